#include "app/dialogs/CAboutDlg.h"
#include "app/dialogs/CDlgAddInfo.h"
#include "app/dialogs/CDlgChagneLanguage.h"
#include "app/dialogs/CDlgProgramList.h"
#include "app/dialogs/CDlgScreenCustomize.h"
#include "app/dialogs/ProgramGrid.h"
#include "base/Settings.h"
#include "framework/CScreenCustomizeTable.h"
#include "framework/CScreenManager.h"
#include "framework/CScreenRegistry.h"
#include "framework/CheckTree.h"
#include "framework/ScreenLayoutFile.h"
#include "framework/ScreenTable.h"
#include "platform/Keyboard.h"
#include "tests/app/support/FrameFixture.h"
#include "tests/controls/support/GridInput.h"
#include "tests/support/Presentable.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"
#include "texts/Common.h"

#include <QDir>

namespace qvhr::test {
namespace {

using ShellDialogsTest = FrameFixture;
using testing::Contains;

constexpr int Ok = 1;
constexpr int Cancel = 2;

const QString SpanishTitle = "Consola de mantenimiento QV-HRA516";

// Spanish beside British, the same texts but for the program's name; its help is left to the test.
void InstallSpanish()
{
    const QByteArray british = ReadWholeFile(*ReadSetting(setting::LanguagePath) + "/BRITISH/Language.ini");
    QByteArray spanish = british;
    spanish.replace("10001,QV-HRA516 Maintenance Console\n", "10001," + SpanishTitle.toUtf8() + '\n');
    for (const auto& [language, texts] :
         {std::pair(Language::British, british), std::pair(Language::Spanish, spanish)}) {
        const QString folder = HomePath("Language/") + LanguageName(language);
        QDir().mkpath(folder);
        WriteWholeFile(folder + "/Language.ini", texts);
    }
    WriteSetting(setting::LanguagePath, HomePath("Language"));
    WriteSetting(setting::InstallLanguage, 6);
}

// Types with Ctrl and Alt held, then lets go.
void TypeKeyword(QWidget& about, const QString& word, bool shift = true, bool capsLock = false)
{
    const auto modifiers = Qt::ControlModifier | Qt::AltModifier | (shift ? Qt::ShiftModifier : Qt::NoModifier);
    for (const QChar letter : word) {
        QKeyEvent press(QEvent::KeyPress, letter.unicode(), modifiers, 0, 0, capsLock ? NativeCapsLock : 0);
        QApplication::sendEvent(&Control(about, Ok), &press);
    }
    QTest::keyRelease(&Control(about, Ok), Qt::Key_Alt);
}

TEST_F(ShellDialogsTest, KeywordsServeOnlyAConnectedInstallerWithoutScreens)
{
    const auto opened = [this](const QString& word, bool shift = true, bool capsLock = false) {
        CAboutDlg about(GetConsole());
        std::optional<HiddenDialog> dialog;
        QObject::connect(&about, &CAboutDlg::KeywordEntered, [&](HiddenDialog entered) { dialog = entered; });
        TypeKeyword(about, word, shift, capsLock);
        return dialog;
    };
    StartConnected();
    EXPECT_EQ(opened("YUNIP"), HiddenDialog::TraceData);
    EXPECT_EQ(opened("DOL1KELDSAW", false, true), HiddenDialog::BootProgramInstall);
    EXPECT_FALSE(opened("YUNIP", true, true));
    EXPECT_FALSE(opened("YUN1IP"));

    WriteSetting(setting::KeywordTraceData, "");
    WriteSetting(setting::KeywordMemory, "PEEK");
    EXPECT_FALSE(opened(""));
    EXPECT_FALSE(opened("GHOFXT"));
    GetConsole().SetConnectionMode(ConnectionMode::Modem);
    EXPECT_FALSE(opened("MTUVAE"));
    EXPECT_EQ(opened("PEEK"), HiddenDialog::Memory);

    OpenScreen(ScreenNumber::TRSClass);
    EXPECT_FALSE(opened("PEEK"));
    StartWithNewData();
    EXPECT_FALSE(opened("PEEK"));
    StartConnected({.level = Level::User});
    EXPECT_FALSE(opened("PEEK"));
}

TEST_F(ShellDialogsTest, AdditionalInformationWritesTheTickedFlagsAndReportsALostLink)
{
    StartConnected();
    Pbx().Program({"992S1/1000000000000001/"});
    ExpectDialog<CAboutDlg>([](CAboutDlg& about) { TypeKeyword(about, "JQRBEZ"); });
    ExpectDialog<CDlgAddInfo>([&](CDlgAddInfo& dialog) {
        const auto& grid = Control<CGridControl>(dialog, 100);
        EXPECT_TRUE(grid.GetCheckCell(2, 1)->GetCheck() && grid.GetCheckCell(2, 16)->GetCheck());
        grid.GetCheckCell(2, 2)->SetCheck(true);
        Click(dialog, 1006);
        EXPECT_THAT(SentCommands(), Contains("992S1/1100000000000001/"));

        grid.GetCheckCell(10, 16)->SetCheck(true);
        Click(dialog, 1008);
        CutLineAtNextRequest();
        Click(dialog, 1007);
    });
    ExpectMessage(text::SaveChanges, DialogResult::Cancel);
    ExpectMessage("00AF2001");
    Choose(Command::About);
    EXPECT_TRUE(WaitUntil([&] { return !GetConsole().IsConnected(); }));
}

TEST_F(ShellDialogsTest, TheProgramListFindsASettingAndJumpsToIt)
{
    StartWithNewData();
    Choose(Command::ProgramList);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QWidget& list = **std::ranges::find(windows, "Program List", &QWidget::windowTitle);
    auto& all = Control<ProgramGrid>(list, 100);
    EXPECT_EQ(all.GetRowCount() - 1, 261) << "not the clock, nor the local carrier of model 1";
    EXPECT_FALSE(Control(list, 1083).isEnabled() || Control(list, 1084).isEnabled());

    emit all.Clicked(0, 0);
    const QString first = all.GetItemText(1, 0);
    emit all.Clicked(0, 0);
    EXPECT_EQ(all.GetItemText(all.GetRowCount() - 1, 0), first);

    const ScreenCatalogEntry entry = FindCatalogEntry({}, ScreenNumber::SysTimers, 201).value();
    const QString title = GetConsole().GetText(entry.title);
    TypeInto(list, 1157, title.mid(1).toUpper());
    Click(list, 1084);
    EXPECT_EQ(Control<QLabel>(list, 1154).text(), "Found: 1");
    Click(list, 1083);
    ASSERT_TRUE(IsOpen(ScreenNumber::SysTimers));
    EXPECT_TRUE(Control<QLabel>(*m_frame, 1013).text().endsWith(title));
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.windowHandle()->transientParent(), m_frame->windowHandle()) << "it stays in front of the screens";

    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    GetConsole().Screens().OpenScreen(ScreenNumber::TRSClass, 101);
    m_frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    EXPECT_TRUE(Control<QLabel>(*GetConsole().Registry().GetActiveScreen(), 1013).text().startsWith('['))
        << "a screen without an editor shows the hint too";

    TypeInto(list, 1157, "no such setting");
    Click(list, 1084);
    EXPECT_FALSE(Control(list, 1083).isEnabled());
    Choose(Command::Close);
    EXPECT_TRUE(list.isHidden());
}

TEST_F(ShellDialogsTest, EscapeInEitherListOfTheProgramListClosesIt)
{
    StartWithNewData();
    for (const bool search : {true, false}) {
        Choose(Command::ProgramList);
        QWidget& list = *QApplication::activeWindow();
        ASSERT_EQ(list.windowTitle(), "Program List");
        auto& grid = Control<ProgramGrid>(list, search ? 101 : 100);
        if (search) {
            TypeInto(list, 1157, "time");
            QTest::keyClick(&Control(list, 1157), Qt::Key_Return);
        } else {
            ClickCell(grid, 3, 1);
        }
        ASSERT_TRUE(grid.hasFocus());
        QTest::keyClick(&grid, Qt::Key_Escape);
        EXPECT_TRUE(list.isHidden()) << (search ? "after a search" : "after a click");
    }
}

TEST_F(ShellDialogsTest, CustomiseTicksFollowTheirGroupsAndAreKeptOnOkAlone)
{
    const auto userSees = [this](CustomizeItem item) { return GetConsole().Customization().IsScreenShown(item, true); };
    const auto toggle = [](QWidget& dialog, CustomizeItem item) {
        auto& tree = Control<CheckTree>(dialog, item.kind == CustomizeItem::Kind::Tool ? 102 : 101);
        tree.setCurrentItem(tree.Find(item));
        QTest::keyClick(&tree, Qt::Key_Space);
    };
    StartFrame({.pbxType = PbxType::Larger});

    ExpectDialog<CDlgScreenCustomize>([&](CDlgScreenCustomize& dialog) {
        EXPECT_FALSE(Control<CheckTree>(dialog, 101).Find(ScreenGroup::VoiceMessage));
        for (const ScreenGroup group : AllScreenGroups()) {
            if (IsOffered(group, GetConsole().Variant()))
                toggle(dialog, group);
        }
        toggle(dialog, ScreenNumber::SysDateTime);
        EXPECT_TRUE(userSees(ScreenGroup::System));
        EXPECT_FALSE(Control(dialog, Ok).isEnabled());
        toggle(dialog, ScreenNumber::SMS);
        EXPECT_TRUE(Control(dialog, Ok).isEnabled());
        Click(dialog, Cancel);
    });
    Choose(Command::ScreenCustomize);
    EXPECT_TRUE(userSees(ScreenNumber::SysMain));

    ExpectDialog<CDlgScreenCustomize>([&](CDlgScreenCustomize& dialog) {
        toggle(dialog, ScreenNumber::UCD);
        toggle(dialog, ToolItem::UtilityMenu);
        toggle(dialog, ToolItem::ResetDefault);
        Click(dialog, Ok);
    });
    Choose(Command::ScreenCustomize);
    StartFrame();
    EXPECT_FALSE(userSees(ScreenGroup::Ucd) || userSees(ToolItem::ResetNormal) || userSees(ToolItem::QuickSetup));
    EXPECT_TRUE(userSees(ToolItem::UtilityMenu) && userSees(ToolItem::SystemReset));
}

TEST_F(ShellDialogsTest, ANewLanguageReachesEveryWindowAndKeepsUnsavedEdits)
{
    WriteSetting(setting::InstallLanguage, 7);
    StartWithNewData();
    const int entry = EditHoldRecall();
    const CViewFormBase& billing = OpenScreen(ScreenNumber::ARSItemisedBill);
    GetConsole().Layout().SaveGridColumnWidths(ScreenNumber::UCD, 1, {{50}});

    ExpectDialog<CDlgChagneLanguage>([&](CDlgChagneLanguage& dialog) {
        auto& languages = Control<QComboBox>(dialog, 1024);
        EXPECT_EQ(languages.currentText(), "English (British)");
        languages.setCurrentText("Spanish");
        Click(dialog, Ok);
        EXPECT_EQ(GetConsole().GetLanguage(), Language::British);
        languages.setCurrentText("English (American)");
        Click(dialog, Ok);
    });
    ExpectMessage("01212101");
    Choose(Command::Language);

    EXPECT_THAT(MenuEntries({"View"}), Contains("Screen Customize..."));
    EXPECT_TRUE(billing.windowTitle().endsWith("Itemized Billing"));
    EXPECT_TRUE(m_frame->findChild<QTabBar*>("1000")->tabText(1).endsWith("Itemized Billing"));
    EXPECT_EQ(HoldRecall().currentIndex(), entry);
    EXPECT_EQ(GetConsole().Layout().LoadGridColumnWidths(ScreenNumber::UCD, 1), GridColumns{});
}

TEST_F(ShellDialogsTest, TheMainWindowIsRetitledInTheNewLanguage)
{
    InstallSpanish();
    const QByteArray help = ReadWholeFile(*ReadSetting(setting::HelpPath) + "/BRITISH/Screenhelp.ini");
    for (const Language language : {Language::British, Language::Spanish}) {
        const QString folder = HomePath("Help/") + LanguageName(language);
        QDir().mkpath(folder);
        WriteWholeFile(folder + "/Screenhelp.ini", help);
    }
    WriteSetting(setting::HelpPath, HomePath("Help"));
    StartWithNewData();

    ExpectDialog<CDlgChagneLanguage>([&](CDlgChagneLanguage& dialog) {
        Control<QComboBox>(dialog, 1024).setCurrentText("Spanish");
        Click(dialog, Ok);
    });
    Choose(Command::Language);
    EXPECT_EQ(m_frame->windowTitle(), SpanishTitle);
}

TEST_F(ShellDialogsTest, ALanguageWithoutItsHelpIsRefusedSoThatTheNextStartFindsOne)
{
    InstallSpanish();
    StartWithNewData();

    ExpectDialog<CDlgChagneLanguage>([&](CDlgChagneLanguage& dialog) {
        Control<QComboBox>(dialog, 1024).setCurrentText("Spanish");
        Click(dialog, Ok);
        EXPECT_EQ(GetConsole().GetLanguage(), Language::British);
        Click(dialog, Cancel);
    });
    ExpectMessage("01212101");
    Choose(Command::Language);
    EXPECT_EQ(ReadSetting(setting::Language), static_cast<std::uint32_t>(Language::British));
    EXPECT_NE(m_frame->windowTitle(), SpanishTitle);
}

TEST_F(ShellDialogsTest, Gallery)
{
    StartWithNewData(GallerySetup());
    const auto present = [](QWidget&& dialog, const char* name) { ExpectPresentable(dialog, name); };
    present(CAboutDlg(GetConsole()), "CAboutDlg");
    present(CDlgAddInfo(GetConsole()), "CDlgAddInfo");
    present(CDlgChagneLanguage(GetConsole()), "CDlgChagneLanguage");
    present(CDlgProgramList(GetConsole(), nullptr), "CDlgProgramList");
    present(CDlgScreenCustomize(GetConsole()), "CDlgScreenCustomize");
}

} // namespace
} // namespace qvhr::test
