#include "platform/Files.h"

#include "platform/ToolkitSettings.h"
#include "tests/support/StoppedSave.h"
#include "tests/support/TemporaryHome.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QScopeGuard>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <filesystem>

namespace qvhr::test {
namespace {

// Copies that a user may keep beside the console's files, named as a careful user or another program would.
const QStringList UsersCopies = {"user.ini.backup", "user.ini.AbCdEf", ".user.ini.swp", "QtProject.conf.backup",
                                 "QtProject.conf.AbCdEf"};

class LeftOvers : public testing::Test
{
protected:
    void SetUp() override
    {
        WriteWholeFile(m_file, "old\n");
        WriteWholeFile(HomePath("QtProject.conf"), "[FileDialog]\n");
        // Older than any write that a test kills.
        for (const QString& name : UsersCopies) {
            WriteWholeFile(HomePath(name), "the user's\n");
            QFile copy(HomePath(name));
            ASSERT_TRUE(copy.open(QFile::ReadWrite));
            copy.setFileTime(QDateTime::currentDateTime().addDays(-1), QFile::FileModificationTime);
        }
        m_before = Files();
    }

    static QStringList Files() { return QDir(HomePath()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    // The files that are there now and were not before.
    QStringList Added() const
    {
        QStringList added = Files();
        added.removeIf([&](const QString& name) { return m_before.contains(name); });
        return added;
    }

    void ExpectAsBefore() const
    {
        EXPECT_EQ(Files(), m_before);
        EXPECT_EQ(ReadWholeFile(m_file), "old\n");
        for (const QString& name : UsersCopies)
            EXPECT_EQ(ReadWholeFile(HomePath(name)), "the user's\n") << qPrintable(name);
    }

    const QString m_file = HomePath("user.ini");
    QStringList m_before;
};

// The new content has no name until it replaces the file, where the file system allows that, so that a kill can
// leave it behind only just before the rename.
TEST_F(LeftOvers, AKilledSaveLeavesNewContentThatOnlyItsOwnCleanUpRemovesOnceNoSaveHoldsIt)
{
    const std::tuple<StoppedSave::At, bool, int> cases[] = {{StoppedSave::At::Sync, true, 0},
                                                            {StoppedSave::At::Rename, true, 1},
                                                            {StoppedSave::At::Sync, false, 1},
                                                            {StoppedSave::At::Rename, false, 1}};
    for (const auto& [at, unnamedFiles, leftOver] : cases) {
        SCOPED_TRACE(testing::Message() << "at " << static_cast<int>(at) << (unnamedFiles ? "" : ", named"));
        StoppedSave save(m_file, at, unnamedFiles);
        ASSERT_TRUE(save.IsStopped());
        const QStringList added = Added();
        ASSERT_EQ(added.size(), leftOver);
        for (const QString& name : added)
            EXPECT_EQ(ReadWholeFile(HomePath(name)), "new content\n");

        RemoveLeftOverReplacements(HomePath());
        RemoveLeftOverToolkitSettings(HomePath());
        EXPECT_EQ(Added(), added) << "removed while the save was running";
        save.Kill();
        RemoveLeftOverReplacements(HomePath());
        ExpectAsBefore();
    }
}

// A data file's folder is the user's, and no start clears it. It may hold many files, or be one that may be written
// and not read, so the save finds what was left by its names.
TEST_F(LeftOvers, ASaveRemovesWhatKilledSavesOfTheSameFileLeftAndNothingElseWithoutReadingTheFolder)
{
    const QString other = HomePath("machine.ini");
    WriteWholeFile(other, "old\n");
    m_before = Files();
    KillSaveAtRename(m_file);
    KillSaveAtRename(m_file);
    KillSaveAtRename(other);
    const QStringList killed = Added();
    ASSERT_EQ(killed.size(), 3);
    // Named, so that it is seen while it writes.
    StoppedSave running(m_file, StoppedSave::At::Sync, false);
    ASSERT_TRUE(running.IsStopped());
    QStringList expected = Added();
    expected.removeIf([&](const QString& name) { return killed.contains(name) && name.startsWith(".user.ini"); });
    ASSERT_EQ(expected.size(), 2) << "the other file's and the running save's";

    StoppedSave save(m_file, StoppedSave::At::Listing);
    EXPECT_FALSE(save.IsStopped()) << "the save has read the folder";
    EXPECT_EQ(ReadWholeFile(m_file), "new content\n");
    EXPECT_EQ(Added(), expected);
    for (const QString& name : UsersCopies)
        EXPECT_EQ(ReadWholeFile(HomePath(name)), "the user's\n") << qPrintable(name);
}

// A name is no proof: a user may keep a file, a link or a second name of a file under the very name that the console
// gives its replacements, and a save of another console holds its own there.
TEST_F(LeftOvers, ASaveKeepsWhatOthersKeepUnderTheNamesOfItsReplacements)
{
    const QString stem = HomePath(".user.ini.qvhr-unsaved-");
    WriteWholeFile(stem + "000000", "the user's\n");
    WriteWholeFile(stem + "AbC123", "the user's\n");
    std::filesystem::create_symlink("user.ini.backup", (stem + "000001").toStdString());
    std::filesystem::create_hard_link(HomePath("user.ini.backup").toStdString(), (stem + "000002").toStdString());
    StoppedSave running(m_file, StoppedSave::At::Rename);
    ASSERT_TRUE(running.IsStopped());
    m_before = Files();
    ASSERT_TRUE(m_before.contains(".user.ini.qvhr-unsaved-000003")) << "the running save's";

    for (const bool unnamedFiles : {true, false}) {
        SCOPED_TRACE(unnamedFiles ? "unnamed" : "named");
        StoppedSave save(m_file, StoppedSave::At::End, unnamedFiles);
        EXPECT_EQ(ReadWholeFile(m_file), "new content\n");
        EXPECT_EQ(Files(), m_before);
        for (const char* tag : {"000000", "AbC123", "000001", "000002"})
            EXPECT_EQ(ReadWholeFile(stem + tag), "the user's\n") << tag;
        WriteWholeFile(m_file, "old\n");
    }
}

// Where the user keeps files of his own under the first names that a save gives its new content, a killed save leaves
// it under another, which the next save of the file still finds, also where killed saves have taken every name that
// the user left free. A start leaves the user's files too.
TEST_F(LeftOvers, TheNextSaveFindsWhatAKilledSaveLeftUnderAnyOfItsNames)
{
    const QString stem = HomePath(".user.ini.qvhr-unsaved-");
    const QStringList tags = {"000000", "000001", "000002", "000003", "000004", "AbC123"};
    for (const QString& tag : tags)
        WriteWholeFile(stem + tag, "the user's\n");
    m_before = Files();
    // One kill, and as many as there are numbered names that the user has left.
    for (const int kills : {1, 11}) {
        SCOPED_TRACE(kills);
        for (int kill = 0; kill < kills; ++kill)
            KillSaveAtRename(m_file);
        ASSERT_EQ(Added().size(), kills);

        WriteWholeFile(m_file, "old\n");
        StoppedSave save(m_file, StoppedSave::At::End);
        EXPECT_EQ(ReadWholeFile(m_file), "new content\n");
        EXPECT_EQ(Files(), m_before);
    }
    RemoveLeftOverReplacements(HomePath());
    for (const QString& tag : tags)
        EXPECT_EQ(ReadWholeFile(stem + tag), "the user's\n") << qPrintable(tag);
}

TEST_F(LeftOvers, AKilledWriteOfTheToolkitsStateLeavesALockAndNewContentThatTheCleanUpRemoves)
{
    KillSaveAtRename(HomePath(), StoppedSave::Writer::Toolkit);
    ASSERT_EQ(Added().size(), 2);

    RemoveLeftOverReplacements(HomePath());
    EXPECT_EQ(Added().size(), 2) << "the console's clean-up took the toolkit's files";
    RemoveLeftOverToolkitSettings(HomePath());
    ExpectAsBefore();
}

// Renamed over, a link would be cut off from the file that it names, which would keep the old content.
TEST(ReplacementFile, ASaveThroughLinksReplacesTheFileThatTheyLeadTo)
{
    const QString file = HomePath("common/site.qvd");
    WriteWholeFile(file, "old");
    QDir(HomePath()).mkpath("links");
    std::filesystem::create_symlink("../common/site.qvd", HomePath("links/site.qvd").toStdString());
    std::filesystem::create_symlink(HomePath("links/site.qvd").toStdString(), HomePath("site.qvd").toStdString());

    ASSERT_TRUE(ReplaceFileContent(HomePath("site.qvd"), "new"));

    EXPECT_EQ(ReadWholeFile(file), "new");
    for (const char* link : {"site.qvd", "links/site.qvd"})
        EXPECT_TRUE(QFileInfo(HomePath(link)).isSymLink()) << link;
}

TEST(ToolkitSettings, TheFileDialogKeepsItsStateInTheFolderGiven)
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const auto restore = qScopeGuard([&] { KeepToolkitSettingsIn(desktop); });
    QFile::remove(desktop + "/QtProject.conf");
    KeepToolkitSettingsIn(HomePath("settings"));

    QFileDialog(nullptr, {}, HomePath()).show();

    EXPECT_TRUE(ReadWholeFile(HomePath("settings/QtProject.conf")).contains("lastVisited"));
    EXPECT_FALSE(QFile::exists(desktop + "/QtProject.conf"));
}

} // namespace
} // namespace qvhr::test
