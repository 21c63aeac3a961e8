#include "base/Settings.h"
#include "data/PbxIdentity.h"
#include "framework/CAppSettings.h"
#include "framework/FileHistory.h"
#include "framework/HelpLauncher.h"
#include "framework/ProgrammerCodes.h"
#include "framework/UserSettings.h"
#include "platform/SerialPorts.h"
#include "tests/framework/support/ConsoleFixture.h"
#include "tests/framework/support/OpenedPages.h"
#include "tests/support/TemporaryHome.h"
#include "texts/Common.h"

namespace qvhr::test {
namespace {

class ConsoleTest : public ConsoleFixture
{
protected:
    bool Loads() { return Console(m_clock, SerialPorts::System()).LoadAppSettings(); }
    static void FillTheDisk() { RemoveSetting(setting::CheckDiskSize); }
};

TEST_F(ConsoleTest, OnlyARequiredSettingFailsTheStart)
{
    const std::vector<std::pair<SettingName, bool>> settings{
        {setting::LanguagePath, true},
        {setting::DefaultLanguage, true},
        {setting::CommPathName, true},
        {setting::LastCommPathName, true},
        {setting::DefaultSystemDataPathName, true},
        {setting::Model, true},
        {setting::InstallLanguage, true},
        {setting::InstallPath, true},
        {setting::ProfilePath, true},
        {setting::HelpPath, true},
        {setting::DefaultInstallerPrgCode, true},
        {setting::DefaultUserPrgCode, true},
        {setting::PBXType, true},
        {setting::MapPathName, false},
        {setting::CommLogPath, false},
        {setting::HiddenSelectStatePathName, false},
        {setting::Font, false},
    };
    const QByteArray complete = ReadWholeFile(HomePath("machine.ini"));
    for (const auto& [name, required] : settings) {
        for (const char* file : {"user.ini", "USER/PrgCode.ini", "INSTALLER/PrgCode.ini"})
            QFile::remove(HomePath(file));
        WriteWholeFile(HomePath("machine.ini"), complete);
        RemoveSetting(name);
        EXPECT_EQ(Loads(), !required) << name.name;
    }
}

TEST_F(ConsoleTest, OnlyTheUsersCodeMayBeEmpty)
{
    WriteWholeFile(HomePath("USER/PrgCode.ini"), "");
    EXPECT_EQ(GetConsole().Codes().LevelOf(""), Level::User);
    EXPECT_EQ(GetConsole().Codes().LevelOf("setup516"), Level::Installer);
    EXPECT_FALSE(GetConsole().Codes().SetProgrammerCode(Level::Installer, ""));

    WriteWholeFile(HomePath("INSTALLER/PrgCode.ini"), "");
    EXPECT_FALSE(Loads());
}

TEST_F(ConsoleTest, AFullDiskNeitherLosesACodeNorTakesANewOne)
{
    ASSERT_TRUE(GetConsole().Codes().SetProgrammerCode(Level::Installer, "abc"));
    EXPECT_EQ(ReadWholeFile(HomePath("INSTALLER/PrgCode.ini")), "MOEMAN");

    FillTheDisk();
    EXPECT_FALSE(Start().Codes().SetProgrammerCode(Level::Installer, "new"));
    EXPECT_EQ(GetConsole().Codes().LevelOf("new"), Level::None);
    EXPECT_EQ(Start().Codes().LevelOf("abc"), Level::Installer);
}

TEST_F(ConsoleTest, EachLevelKeepsItsFourNewestFiles)
{
    for (const char* path : {"a", "b", "c", "d", "b", "e"})
        GetConsole().History().AddFileHistory(path);
    EXPECT_EQ(Start().History().GetFileHistory(), QStringList({"e", "b", "d", "c"}));
    GetConsole().History().RemoveFileHistory("b");
    EXPECT_EQ(Start().History().GetFileHistory(), QStringList({"e", "d", "c"}));

    // An empty slot is passed over, and a missing one ends the list.
    WriteSetting(setting::FileHistory(Level::User, 0), "");
    WriteSetting(setting::FileHistory(Level::User, 1), "second");
    WriteSetting(setting::FileHistory(Level::User, 3), "fourth");
    EXPECT_EQ(Start({.level = Level::User}).History().GetFileHistory(), QStringList{"second"});
}

TEST_F(ConsoleTest, TheLanguageIsKeptAndAMissingOneChangesNothing)
{
    ASSERT_TRUE(GetConsole().LoadLanguage(Language::American));
    EXPECT_FALSE(Start().LoadLanguage(Language::Spanish));
    EXPECT_EQ(GetConsole().GetLanguage(), Language::American);
    EXPECT_EQ(GetConsole().GetText(text::StartFailed), "System initialize failed.");
}

TEST_F(ConsoleTest, AStartWithoutTheLanguagesFileShowsPlaceholders)
{
    WriteSetting(setting::DefaultLanguage, static_cast<std::uint32_t>(Language::Spanish));
    EXPECT_EQ(GetConsole().GetText(text::StartFailed), "Resource No = 218");
    EXPECT_EQ(GetConsole().GetLanguage(), Language::British);
    EXPECT_FALSE(ReadSetting(setting::Language));
}

TEST_F(ConsoleTest, ATranslationIsReadInTheModelsCodePageOverTheBritishTexts)
{
    WriteWholeFile(HomePath("Language/BRITISH/Language.ini"), "10220,Yes\n10221,No\n");
    WriteWholeFile(HomePath("Language/RUSSIAN/Language.ini"), "10220,\xC4\xE0\r\n");
    WriteWholeFile(HomePath("Help/RUSSIAN/Screenhelp.ini"), "");
    WriteSetting(setting::LanguagePath, HomePath("Language"));
    WriteSetting(setting::HelpPath, HomePath("Help"));
    WriteSetting(setting::Language, static_cast<std::uint32_t>(Language::Russian));
    RemoveSetting(setting::Font);

    EXPECT_EQ(Start({.model = 2}).GetText(text::MessageYes), QString("\u0414\u0430"));
    EXPECT_EQ(GetConsole().GetText(text::MessageNo), "No");
}

TEST_F(ConsoleTest, ATextTakesWhatTheModelsCodePageHoldsAndANameWhatThePbxHolds)
{
    const struct {
        ModelCode model;
        QString heldInNames, heldElsewhere, neverHeld;
    } cases[] = {
        {0, "Aé€,/", "ë~\\", "ś→⅝Ж"},
        {2, "ЖжёA", "~", "éś→"},
        {8, "ŁŹ", "ś~", "→Ж"},
    };
    for (const auto& each : cases) {
        const Console& console = Start({.model = each.model});
        for (const QChar character : each.heldInNames)
            EXPECT_TRUE(console.PbxHolds(character, true)) << each.model << ' ' << QString(character).toStdString();
        for (const QChar character : each.heldElsewhere) {
            EXPECT_FALSE(console.PbxHolds(character, true)) << each.model << ' ' << QString(character).toStdString();
            EXPECT_TRUE(console.PbxHolds(character, false)) << each.model << ' ' << QString(character).toStdString();
        }
        for (const QChar character : each.neverHeld)
            EXPECT_FALSE(console.PbxHolds(character, false)) << each.model << ' ' << QString(character).toStdString();
    }
}

TEST_F(ConsoleTest, TheFontFollowsItsSetting)
{
    WriteSetting(setting::Font, "-16:0:0:0:700:1:0:0:0:3:2:1:34:Liberation Serif");
    const QFont font = GetConsole().Settings().GetFont();
    EXPECT_EQ(font.family(), "Liberation Serif");
    EXPECT_EQ(font.pointSize(), 12);
    EXPECT_TRUE(font.bold() && font.italic() && !font.underline());
}

TEST_F(ConsoleTest, HelpPagesOpenAsFilesOfTheCurrentLanguage)
{
    WriteWholeFile(HomePath("My Help/BRITISH/Screenhelp.ini"), "1,index.html\r\n106,\"a; b #1.html\"\r\n");
    WriteWholeFile(HomePath("My Help/AMERICAN/Screenhelp.ini"), "1,start.html\n");
    WriteSetting(setting::HelpPath, HomePath("My Help"));
    OpenedPages opened;

    GetConsole().Help().ShowHelpPage(106);
    GetConsole().Help().ShowHelpPage(107);
    GetConsole().LoadLanguage(Language::American);
    GetConsole().Help().ShowHelpIndex();
    EXPECT_EQ(opened.paths,
              QStringList({HomePath("My Help/BRITISH/a; b #1.html"), HomePath("My Help/AMERICAN/start.html")}));
}

TEST_F(ConsoleTest, TheWorkStateTakesEffectOnlyAfterTheLogon)
{
    Console& console = Start({.level = Level::None});
    int changes = 0;
    QObject::connect(&console, &Console::WorkStateChanged, [&] { ++changes; });
    EXPECT_FALSE(console.SetWorkState(WorkState::NoData));

    console.SetLevel(Level::User);
    console.User().SetSystemDataPathName("site.qvd");
    console.Identity().SetModelIndex(3);
    EXPECT_FALSE(console.SetWorkState(WorkState{8}));
    EXPECT_TRUE(console.SetWorkState(WorkState::NoData));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(console.User().GetSystemDataPathName(), "site.qvd");

    console.CompleteLogon();
    console.SetWorkState(WorkState::NoData);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(console.User().GetSystemDataPathName(), "");
    EXPECT_EQ(console.Identity().GetModelIndex(), PbxIdentity::None);
}

TEST_F(ConsoleTest, AConnectionStartsTheQuickSetupOrGoesOnWithAnInstall)
{
    struct Case {
        WorkState state;
        std::uint32_t storedMode;
        ConnectionMode link;
        QString due;
    };
    for (const Case& each : {
             Case{WorkState::Connected, 1, ConnectionMode::Rs232c, ""},
             Case{WorkState::ConnectedForSetup, 6, ConnectionMode::Modem, "setup"},
             Case{WorkState::ConnectedForSetup, 4, ConnectionMode::Usb, "setup"},
             Case{WorkState::ConnectedForSetup, 5, ConnectionMode::Usb, "install 5"},
             Case{WorkState::Connected, 3, ConnectionMode::Rs232c, "install 2"},
             Case{WorkState::ConnectedForInstall, 1, ConnectionMode::Rs232c, "install 3"},
             Case{WorkState::ConnectedForInstall, 3, ConnectionMode::Modem, ""},
             Case{WorkState::FileOpen, 2, ConnectionMode::None, ""},
         }) {
        WriteSetting(setting::InstallMode, each.storedMode);
        Console& console = Start();
        QString due;
        QObject::connect(&console, &Console::QuickSetupDue, [&] { due += "setup"; });
        QObject::connect(&console, &Console::InstallContinuationDue,
                         [&](InstallMode mode) { due += "install " + QString::number(static_cast<int>(mode)); });
        console.SetConnectionMode(each.link);
        console.SetWorkState(each.state);
        EXPECT_EQ(due, each.due) << static_cast<int>(each.state) << ' ' << each.storedMode;
    }
}

} // namespace
} // namespace qvhr::test
