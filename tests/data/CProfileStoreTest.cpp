#include "data/CProfileStore.h"
#include "base/FirstStart.h"
#include "base/Scrambler.h"
#include "base/Settings.h"
#include "data/PbxIdentity.h"
#include "tests/platform/support/FileSizeLimit.h"
#include "tests/support/StoppedSave.h"
#include "tests/support/TemporaryHome.h"
#include "texts/Common.h"

#include <gtest/gtest.h>

namespace qvhr::test {
namespace {

class ProfileStore : public testing::Test
{
protected:
    ProfileStore()
    {
        SetUpFirstStart();
        m_folder.setPath(*ReadSetting(setting::ProfilePath));
        m_record.name = "Harbour";
        m_record.password = "1234567";
    }

    QStringList Files() const { return m_folder.entryList({"*"}, QDir::Files); }

    QDir m_folder;
    ConnectionProfileRecord m_record;
};

TEST_F(ProfileStore, KeepsOneFilePerNameWithThePasswordScrambled)
{
    CProfileStore store(m_folder.path());
    ASSERT_EQ(store.SaveProfile(m_record), FileResult::Ok);
    m_record.linkKind.value = 2;
    m_record.serial.flowControl.value = 1;
    m_record.modem.telephoneNumber = "555";
    m_record.modem.dialMode.value = 1;
    ASSERT_EQ(store.SaveProfile(m_record), FileResult::Ok);

    QByteArray expected(508, 0);
    const std::pair<int, QByteArray> fields[] = {{0, "Harbour"},   {22, ScrambleText("1234567")},
                                                 {52, "\2"},       {56, "COM1"},
                                                 {56 + 34, "\1"},  {94 + 131, "555"},
                                                 {94 + 367, "\1"}, {94 + 371, "COM1"}};
    for (const auto& [offset, bytes] : fields)
        expected.replace(offset, bytes.size(), bytes);
    ASSERT_EQ(Files().size(), 1);
    EXPECT_EQ(ReadWholeFile(m_folder.filePath(Files().first())), expected);
    EXPECT_EQ(CProfileStore(m_folder.path()).GetProfile("Harbour"), m_record);
    EXPECT_TRUE(store.IsProfileNameUnused("harbour"));

    EXPECT_FALSE(store.DeleteProfile("Other"));
    EXPECT_TRUE(store.DeleteProfile("Harbour"));
    EXPECT_TRUE(store.GetProfileNames().isEmpty());
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(ProfileStore, PassesOverShortFilesAndTakesTheLaterOfTwoAlike)
{
    WriteWholeFile(m_folder.filePath("a"), QByteArray("Short").leftJustified(507, 0));
    WriteWholeFile(m_folder.filePath("b"), QByteArray("Twice").leftJustified(508, 0));
    WriteWholeFile(m_folder.filePath("c"), QByteArray("Twice").leftJustified(52, 0).leftJustified(600, 1));
    const CProfileStore store(m_folder.path());
    EXPECT_EQ(store.GetProfileNames(), (QByteArrayList{"Twice", "Twice"}));
    EXPECT_EQ(store.GetProfile("Twice").value().linkKind.value, 1);
    EXPECT_TRUE(CProfileStore(HomePath("missing")).GetProfileNames().isEmpty());
}

TEST_F(ProfileStore, WhatAKilledSaveHasLeftIsNoProfile)
{
    ASSERT_EQ(CProfileStore(m_folder.path()).SaveProfile(m_record), FileResult::Ok);
    const QString path = m_folder.filePath(Files().first());
    KillSaveAtRename(path);
    ASSERT_EQ(m_folder.entryList(QDir::Files | QDir::Hidden).size(), 2);

    EXPECT_TRUE(CProfileStore(m_folder.path()).DeleteProfile("Harbour"));
    EXPECT_TRUE(CProfileStore(m_folder.path()).GetProfileNames().isEmpty());
}

TEST_F(ProfileStore, AFailedSaveOrDeleteChangesNothing)
{
    CProfileStore store(m_folder.path());
    ASSERT_EQ(store.SaveProfile(m_record), FileResult::Ok);
    RemoveSetting(setting::CheckDiskSize);

    ConnectionProfileRecord changed = m_record;
    changed.password = "7654";
    EXPECT_EQ(store.SaveProfile(changed), FileResult::DiskFull);
    changed.name = "New";
    EXPECT_EQ(ProfileFileError(store.SaveProfile(changed)).code, MessageCode{0x01060803});
    WriteSetting(setting::CheckDiskSize, 0);
    {
        const FileSizeLimit limit(100);
        EXPECT_EQ(ProfileFileError(store.SaveProfile(changed)).text, text::FileTooLarge);
    }
    EXPECT_EQ(CProfileStore(m_folder.path()).GetProfile("Harbour"), m_record);

    ASSERT_EQ(Files().size(), 1);
    m_folder.remove(Files().first());
    EXPECT_FALSE(store.DeleteProfile("Harbour"));
    EXPECT_EQ(store.GetProfile("Harbour"), m_record);
}

TEST(PbxIdentity, KeepsItsValuesAgainstBadOnes)
{
    PbxIdentity identity;
    EXPECT_TRUE(identity.SetModelIndex(26) && identity.SetTextA(" 1.0 "));
    identity.SetKind(2);
    EXPECT_FALSE(identity.SetModelIndex(27) || identity.SetTextA("  "));
    identity.SetKind(3);
    EXPECT_EQ(std::tuple(identity.GetModelIndex(), identity.GetTextA(), identity.GetKind()),
              std::tuple(26, QString("1.0"), 2));
}

} // namespace
} // namespace qvhr::test
