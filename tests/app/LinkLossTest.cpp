// The line drops under each dialog that can be open while the console is connected.
#include "app/dialogs/CAboutDlg.h"
#include "controls/CSbxSizeDialogBar.h"
#include "controls/grid/CGridControl.h"
#include "data/CPbxDataManager.h"
#include "framework/CDlgMessageDialog.h"
#include "framework/CScreenManager.h"
#include "framework/CScreenRegistry.h"
#include "print/CDlgPrintDone.h"
#include "screens/feature/AttendantTreeView.h"
#include "tests/app/support/FrameFixture.h"
#include "tests/framework/support/FormControls.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"
#include "tests/tools/support/RomFiles.h"
#include "texts/Shell.h"
#include "tools/install/CDlgInstallReport.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>
#include <QTest>

namespace qvhr::test {
namespace {

using Action = std::function<void(QWidget&)>;
using enum ScreenNumber;

enum Button { Ok = 1, Yes = 1007, Apply = 1006, FormOk = 1007, FormCancel = 1008, Next = 1084, CancelWizard = 1287 };

// `open` brings up the first dialog, and each step works the latest one so that a further one opens.
struct Route {
    const char* name;
    std::function<void()> open;
    std::vector<Action> steps;
};

Action Press(int button)
{
    return [button](QWidget& window) {
        // A dialog may first have to ask the PBX.
        ASSERT_TRUE(WaitUntil([&] { return Control(window, button).isEnabled(); }));
        Click(window, button);
    };
}

Action Open(Cell cell)
{
    return [cell](QWidget& window) { OpenRow(window, cell); };
}

Action Then(const Action& first, const Action& second)
{
    return [=](QWidget& window) {
        first(window);
        second(window);
    };
}

Action PickLast(int id)
{
    return [id](QWidget& window) { Pick(window, id, Control<QComboBox>(window, id).count() - 1); };
}

Action Tick(Cell cell)
{
    return [cell](QWidget& window) { Toggle(window, cell); };
}

void PrintToFile(QWidget& printers)
{
    Then(PickLast(1082), Press(Ok))(printers);
}

class LinkLossTest : public FrameFixture
{
protected:
    std::function<void()> ByCommand(Command command)
    {
        return [this, command] { Choose(command); };
    }

    // With a screen behind it that has an unsaved edit.
    std::function<void()> OverAnEdit(Command command)
    {
        return [this, command] {
            EditHoldRecall();
            Choose(command);
        };
    }

    std::function<void()> OnScreen(ScreenNumber screen, const Action& action)
    {
        return [this, screen, action] { action(OpenScreen(screen)); };
    }

    // The first step of a route through the About box.
    static Action Keyword(HiddenDialog dialog)
    {
        return [dialog](QWidget& about) { emit dynamic_cast<CAboutDlg&>(about).KeywordEntered(dialog); };
    }

    // The frame shows the link gone while its loss is still being reported.
    void ExpectReportOverAnOfflineFrame()
    {
        ExpectDialog<CDlgMessageDialog>([this](CDlgMessageDialog& message) {
            Console& console = GetConsole();
            EXPECT_TRUE(message.GetMessageText().startsWith(console.GetText(text::CommunicationError)));
            EXPECT_EQ(Control<QLabel>(*m_frame->statusBar(), 1).text(), console.GetText(text::StatusNoData));
            EXPECT_FALSE(m_frame->findChild<CSbxSizeDialogBar*>()->isVisible());
            message.EndDialog(DialogResult::Ok);
        });
    }

    void ExpectEachSurvivesACut(const std::vector<Route>& routes)
    {
        for (const Route& route : routes) {
            for (std::size_t depth = 0; depth <= route.steps.size(); ++depth) {
                SCOPED_TRACE(testing::Message() << route.name << ", dialog " << depth + 1);
                for (std::size_t step = 0; step < depth; ++step)
                    ExpectAnyDialog(route.steps[step]);
                ExpectAnyDialog([this](QWidget&) { CutLine(); });
                ExpectReportOverAnOfflineFrame();
                route.open();
                ASSERT_NO_FATAL_FAILURE(ExpectRecovery());
            }
        }
    }

    void ExpectRecovery()
    {
        Console& console = GetConsole();
        ASSERT_TRUE(WaitUntil([&] { return console.GetWorkState() == WorkState::NoData; }));
        ASSERT_TRUE(AllDialogsCame());
        EXPECT_TRUE(WaitUntil([&] { return m_frame->MdiArea().subWindowList().isEmpty(); }));
        EXPECT_FALSE(console.Registry().HasOpenDialogs());
        EXPECT_FALSE(QApplication::overrideCursor());
        EXPECT_TRUE(ActionOf(Command::Connect).isEnabled());
        EXPECT_EQ(SentCommands(), std::vector<std::string>{});

        Connect();
        EditHoldRecall();
        Click(OpenScreen(SysTimers), FormOk);
        EXPECT_EQ(SentCommands().size(), 1u);
        Pbx().Program({"200S/0/"});
        console.Data().ResetItems();
    }
};

TEST_F(LinkLossTest, UnderTheDialogsOfScreens)
{
    const Action editAttendant = [](QWidget& screen) {
        dynamic_cast<AttendantTreeView&>(Control(screen, 1163)).Select({0});
        Click(screen, 1083);
    };
    const Action editLocation = [](QWidget& screen) {
        auto& grid = Control<CGridControl>(screen, 103);
        grid.SelectCellAndFocus(grid.GetFixedRowCount(), grid.GetFixedColumnCount());
        QTest::keyClick(&grid, Qt::Key_Return);
    };
    const Action firstPassword = [](QWidget& screen) { TypeInto(screen, {102, 0, 0}, "1111"); };
    const Action shortPassword = [](QWidget& screen) { TypeInto(screen, 1028, "1"); };
    const Action badImport = [](QWidget& dialog) {
        WriteWholeFile(HomePath("dials.csv"), "nonsense\r\n");
        ChooseFile(dynamic_cast<QFileDialog&>(dialog), HomePath("dials.csv"));
    };

    StartConnected();
    Pbx().Program({"SNRLE04/1/"});
    ExpectEachSurvivesACut({
        {"save question", OnScreen(SysMain, Then(shortPassword, Press(FormCancel))), {Press(Yes)}},
        {"plan question", OnScreen(SysNumberingPlan, PickLast(1063))},
        {"time service editor", OnScreen(SysTimeService, Then(Press(1064), Press(1067)))},
        {"colour", OnScreen(SysTimeService, Then(Press(1064), Press(1084)))},
        {"extension detail", OnScreen(ExtMain, Open({101, 0}))},
        {"personal detail", OnScreen(ExtPTPersonal, Open({101, 0}))},
        {"remote locks", OnScreen(ExtPTPersonal, Then(firstPassword, Press(Apply)))},
        {"import", OnScreen(SpeedDial, Press(1009)), {badImport}},
        {"export", OnScreen(SpeedDial, Press(1010))},
        {"attendant entry", OnScreen(DISAAutoAttendant, Then(Press(1160), editAttendant))},
        {"SMS location", OnScreen(SMS, editLocation)},
    });
}

TEST_F(LinkLossTest, UnderTheDialogsOfTheMenus)
{
    StartConnected({.model = 9});
    ExpectEachSurvivesACut({
        {"exit", OverAnEdit(Command::Exit), {Press(Yes)}},
        {"disconnect", OverAnEdit(Command::Disconnect)},
        {"print", OverAnEdit(Command::Print), {PrintToFile}},
        {"profiles", OverAnEdit(Command::ProfileSetup), {Press(1083)}},
        {"transfer to PBX", ByCommand(Command::TransferToPbx)},
        {"transfer from PBX", ByCommand(Command::TransferFromPbx)},
        {"reset", ByCommand(Command::ResetDefault)},
        {"data clear", ByCommand(Command::SystemDataClear)},
        {"message clear", ByCommand(Command::DisaOgmClear)},
        {"country", ByCommand(Command::CountrySetting)},
    });
}

TEST_F(LinkLossTest, UnderTheWizard)
{
    const Action next = Press(Next);
    StartConnected();
    ExpectEachSurvivesACut({
        {"from the menu", ByCommand(Command::QuickSetup), {next, next, next, next, Press(CancelWizard)}},
        {"by itself", [this] { GetConsole().SetWorkState(WorkState::ConnectedForSetup); }, {next}},
    });
}

TEST_F(LinkLossTest, UnderTheHiddenDialogs)
{
    using enum HiddenDialog;
    const Action editHidden = Then(Tick({100, 3, 0}), [](QWidget& dialog) { TypeInto(dialog, {100, 3, 1}, "77"); });
    const auto about = ByCommand(Command::About);
    StartConnected();
    ExpectEachSurvivesACut({
        {"model", about, {Keyword(ModelSetting), Then(PickLast(1004), Press(Ok))}},
        {"trace", about, {Keyword(TraceData)}},
        {"memory", about, {Keyword(Memory)}},
        {"additional", about, {Keyword(AdditionalInformation), Then(Tick({100, 0, 0}), Press(FormCancel))}},
        {"hidden", about, {Keyword(HiddenProgramming), Then(editHidden, Press(FormCancel))}},
        {"information", about, {Keyword(PbxInformation)}},
    });
}

TEST_F(LinkLossTest, UnderTheSelectionOfAnInstall)
{
    LetRun<CDlgInstallReport>();
    StartConnected();
    ExpectEachSurvivesACut({{"install", ByCommand(Command::SoftwareInstall), {Press(SelectButton)}}});
}

TEST_F(LinkLossTest, DialogsThatNeedNoPbxStayUntilTheUserLeavesThem)
{
    StartConnected();
    for (const Command command : {Command::Language, Command::UserLevel, Command::ScreenCustomize}) {
        SCOPED_TRACE(static_cast<int>(command));
        Choose(Command::ProgramList);
        ExpectAnyDialog([this](QWidget& dialog) {
            CutLine();
            ASSERT_TRUE(WaitUntil([this] { return AllDialogsCame(); }));
            Settle();
            Settle();
            EXPECT_TRUE(IsOpen(SysTimers));
            dialog.close();
        });
        ExpectMessage(text::CommunicationError);
        OverAnEdit(command)();
        ExpectRecovery();
    }
}

TEST_F(LinkLossTest, UnderAnExchange)
{
    const QString pdf = HomePath("site.pdf");
    const auto print = [&] {
        // As after a refused write, when the data are no longer held.
        GetConsole().Data().ResetItems();
        ExpectAnyDialog(PrintToFile);
        AnswerFileDialog(pdf);
        ExpectReportOverAnOfflineFrame();
        Choose(Command::Print);
    };
    const auto reported = [this](const std::function<void()>& action) {
        return [this, action] {
            ExpectReportOverAnOfflineFrame();
            action();
        };
    };
    const std::function<void()> exchanges[] = {
        reported([this] { GetConsole().Screens().OpenScreen(SysDetail); }),
        reported(OnScreen(SysTimers, Press(FormOk))),
        print,
    };

    WriteWholeFile(pdf, "earlier");
    LetRun<CDlgPrintDone>();
    StartConnected();
    for (const auto& exchange : exchanges) {
        EditHoldRecall();
        CutLineAtNextRequest();
        exchange();
        EXPECT_TRUE(WaitUntil([this] { return AllDialogsCame(); }));
        Pbx().TakeRecord();
        ExpectRecovery();
    }
    EXPECT_EQ(ReadWholeFile(pdf), "earlier");
}

} // namespace
} // namespace qvhr::test
