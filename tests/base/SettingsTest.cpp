#include "base/Settings.h"

#include "base/CRegistryAccess.h"
#include "base/FirstStart.h"
#include "base/Scrambler.h"
#include "platform/Folders.h"
#include "tests/support/TemporaryHome.h"

#include <QDir>
#include <gtest/gtest.h>

namespace qvhr::test {

TEST(FirstStart, SetsUpFoldersAndCodes)
{
    ASSERT_TRUE(SetUpFirstStart());

    for (const PathSetting& folder :
         {setting::InstallPath, setting::ProfilePath, setting::CommLogPath, setting::LanguagePath})
        EXPECT_TRUE(QFileInfo(ReadSetting(folder).value()).isDir()) << folder.name;
    for (const char* level : {"USER", "INSTALLER"}) {
        EXPECT_TRUE(QFileInfo(HomePath(level)).isDir());
        EXPECT_EQ(QDir(HomePath(level)).entryList(QDir::Files), QDir(ShippedPath(level)).entryList(QDir::Files));
    }
    EXPECT_EQ(UnscrambleText(ReadSetting(setting::DefaultInstallerPrgCode).value().toLatin1()), "setup516");
    EXPECT_EQ(UnscrambleText(ReadSetting(setting::DefaultUserPrgCode).value().toLatin1()), "user516");
    EXPECT_EQ(ReadSetting(setting::DefaultSystemPassword), "5907");
}

TEST(FirstStart, StoresNoPlaceSoThatProgramAndHomeCanBeMoved)
{
    ASSERT_TRUE(SetUpFirstStart());

    const QString stored = ReadWholeFile(HomePath("machine.ini"));
    EXPECT_FALSE(stored.contains(ShippedPath()));
    EXPECT_FALSE(stored.contains(DataFolder()));
}

TEST(FirstStart, IsTriedAgainAfterAFailureButNeverAfterSuccess)
{
    WriteWholeFile(HomePath("USER"), "a file where a folder belongs");
    EXPECT_FALSE(SetUpFirstStart());
    QFile::remove(HomePath("USER"));
    WriteWholeFile(HomePath("USER/ScreenCustomize.ini"), "mine");

    ASSERT_TRUE(SetUpFirstStart());
    EXPECT_EQ(ReadWholeFile(HomePath("USER/ScreenCustomize.ini")), "mine");

    ASSERT_TRUE(RemoveSetting(setting::Model));
    EXPECT_TRUE(SetUpFirstStart());
    EXPECT_FALSE(ReadSetting(setting::Model));
}

TEST(Settings, PathsFollowTheFoldersAndTheModel)
{
    WriteSetting(setting::Model, 21);
    WriteSetting(setting::PBXType, 2);
    const std::pair<QString, QString> cases[] = {
        {"$SHIPPED/$MODEL-$TYPE", ShippedPath("21-2")},
        {"$DATA", HomePath()},
        {"$DATABASE/$DATA", "$DATABASE/$DATA"},
        {"", ""},
    };
    for (const auto& [stored, path] : cases) {
        WriteSetting(setting::MapPathName, stored);
        EXPECT_EQ(ReadSetting(setting::MapPathName), path);
    }
}

TEST(Settings, AFileInTheInstallFolderWinsOverTheShippedOne)
{
    ASSERT_TRUE(SetUpFirstStart());
    EXPECT_EQ(InstalledFilePath("PrintFormat.xml"), ShippedPath("PrintFormat.xml"));

    WriteWholeFile(HomePath("PrintFormat.xml"), "mine");
    EXPECT_EQ(InstalledFilePath("PrintFormat.xml"), HomePath("PrintFormat.xml"));
}

TEST(RegistryAccess, HoldsOneKeyAndWritesOnlyWhenOpenedForThat)
{
    CRegistryAccess key;
    EXPECT_FALSE(key.Close());
    EXPECT_FALSE(key.Open(SettingsScope::User, "USER"));
    ASSERT_TRUE(key.Open(SettingsScope::User, "USER", CRegistryAccess::Mode::Create));
    EXPECT_FALSE(key.Open(SettingsScope::User, "OTHER", CRegistryAccess::Mode::Create));
    EXPECT_TRUE(key.SetString("FileHistory2", "/sites/a.qvd"));
    EXPECT_TRUE(key.Close());

    ASSERT_TRUE(key.Open(SettingsScope::User, "USER"));
    EXPECT_FALSE(key.SetDword("FileHistory2", 1));
    EXPECT_EQ(key.QueryString("FileHistory2"), "/sites/a.qvd");
    EXPECT_EQ(ReadSetting(setting::FileHistory(Level::User, 1)), "/sites/a.qvd");
}

TEST(RegistryAccess, IniValuesNeedAPath)
{
    CRegistryAccess ini;
    EXPECT_FALSE(ini.WriteIniString("S", "K", "1,2"));

    ini.SetIniPath(HomePath("layout.ini"));
    EXPECT_TRUE(ini.WriteIniString("S", "K", "1,2"));
    EXPECT_EQ(ReadWholeFile(HomePath("layout.ini")), "[S]\nK=1,2\n");
    EXPECT_EQ(ini.ReadIniString("S", "K", "none"), "1,2");
    EXPECT_EQ(ini.ReadIniString("S", "Other", "none"), "none");
}

} // namespace qvhr::test
