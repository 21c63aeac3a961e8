#include "app/frame/Navigation.h"
#include "framework/CScreenCustomizeTable.h"
#include "framework/CScreenManager.h"
#include "framework/ScreenLayoutFile.h"
#include "tests/app/support/FrameFixture.h"
#include "tests/support/Wait.h"

#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace qvhr::test {
namespace {

using enum Command;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

const QStringList ScreenMenu{"View", "System Data Setting Menu"};

class FrameMenusTest : public FrameFixture
{
protected:
    std::vector<Command> Enabled() const
    {
        std::vector<Command> commands{New,
                                      Save,
                                      TransferToPbx,
                                      ProgramList,
                                      Print,
                                      PrintAll,
                                      Command::Connect,
                                      Disconnect,
                                      SoftwareInstall,
                                      DisaOgmClear,
                                      CountrySetting,
                                      Tile};
        std::erase_if(commands, [this](Command command) { return !ActionOf(command).isEnabled(); });
        return commands;
    }

    QStringList Folders()
    {
        QStringList labels;
        for (const NavigationFolder& folder : NavigationFolders(GetConsole()))
            labels << folder.label;
        return labels;
    }

    QString Pane(int id) const { return Control<QLabel>(*m_frame->statusBar(), id).text(); }
    CSbxSizeDialogBar& NavigationBar() const { return *m_frame->findChild<CSbxSizeDialogBar*>(); }
};

TEST_F(FrameMenusTest, CommandsFollowTheWorkStateAndTheOpenScreens)
{
    StartFrame({.model = 8});
    EXPECT_THAT(Enabled(), ElementsAre(New, Command::Connect));
    Choose(New);
    EXPECT_THAT(Enabled(), ElementsAre(New, Save, ProgramList, PrintAll));
    OpenScreen(ScreenNumber::TRSClass);
    EXPECT_THAT(Enabled(), ElementsAre(New, Save, ProgramList, Print, PrintAll, Tile));

    Choose(Close);
    Connect();
    EXPECT_THAT(Enabled(),
                ElementsAre(TransferToPbx, ProgramList, Disconnect, SoftwareInstall, DisaOgmClear, CountrySetting));
    OpenScreen(ScreenNumber::TRSClass);
    EXPECT_THAT(Enabled(), ElementsAre(ProgramList, Print, Disconnect, Tile));

    GetConsole().SetConnectionMode(ConnectionMode::Modem);
    GetConsole().Screens().CloseAllScreens();
    EXPECT_THAT(Enabled(), ElementsAre(TransferToPbx, ProgramList, Disconnect, DisaOgmClear, CountrySetting));
}

TEST_F(FrameMenusTest, GroupsAreOfferedAndNumberedByModelAndType)
{
    StartWithNewData({.model = 1});
    EXPECT_EQ(MenuEntries(ScreenMenu).mid(4),
              QStringList({"5.Toll Restriction", "6.DISA", "7.Doorphone", "8.Voice Message", "9.Caller ID", "a.SMS"}));
    EXPECT_EQ(MenuEntries(ScreenMenu + QStringList("3.CO Line")).mid(2), QStringList({"3.Detail", "4.Local Carrier"}));
    EXPECT_THAT(MenuEntries({"View"}), Not(Contains("Language...")));

    StartWithNewData({.pbxType = PbxType::Larger});
    EXPECT_EQ(MenuEntries(ScreenMenu).mid(8), QStringList({"9.Doorphone", "a.Caller ID", "b.SMS"}));
    EXPECT_EQ(Folders().mid(8), QStringList({"9.Doorphone", "10.Caller ID", "11.SMS"}));
    EXPECT_EQ(MenuEntries({"Utility"}).mid(3), QStringList({"System Data Clear...", "DISA OGM Clear..."}));
}

TEST_F(FrameMenusTest, BarsFollowTheConnection)
{
    StartWithNewData({.model = 5});
    EXPECT_EQ(MenuEntries(ScreenMenu + QStringList("1.System")).value(0), "2.Main");
    EXPECT_EQ(NavigationBar().FolderBar().GetItemData(0), 1102);
    EXPECT_EQ(Pane(3), "");

    Choose(Close);
    EXPECT_TRUE(MenuEntries(ScreenMenu).isEmpty());
    EXPECT_TRUE(NavigationBar().isHidden());
    EXPECT_EQ(Pane(1), "No data");

    Connect();
    EXPECT_EQ(MenuEntries(ScreenMenu + QStringList("1.System")).value(0), "1.Date and Time");
    EXPECT_EQ(NavigationBar().FolderBar().GetItemData(0), 1101);
    EXPECT_FALSE(NavigationBar().isHidden());
    EXPECT_EQ(Pane(1), "Connected to the PBX");
    EXPECT_TRUE(Pane(2).startsWith("PBX version "));
    EXPECT_EQ(Pane(3), "QV-HRA516 area 5, type 1");
}

TEST_F(FrameMenusTest, TheUserSeesWhatTheInstallerLeftAndCannotReachTheRest)
{
    CScreenCustomizeTable& table = GetConsole().Customization();
    for (const CustomizeItem item : std::initializer_list<CustomizeItem>{
             ScreenGroup::Extension, ScreenNumber::TRSDeniedCode, ToolItem::ResetNormal, ToolItem::ResetDefault})
        table.SetItemShown(item, false);
    ASSERT_EQ(table.SaveCustomizeTable(), FileResult::Ok);

    StartWithNewData({.level = Level::User});
    EXPECT_THAT(MenuEntries({"View"}), ElementsAre("Toolbar", "Language...", "Programmer Code", ScreenMenu.last()));
    EXPECT_THAT(MenuEntries({"View", "Programmer Code"}), ElementsAre("User Level..."));
    EXPECT_THAT(MenuEntries({"Utility"}), Not(Contains("System Reset")));
    EXPECT_EQ(Folders().mid(0, 2), QStringList({"1.System", "3.CO Line"}));
    EXPECT_THAT(MenuEntries(ScreenMenu + QStringList("5.Toll Restriction")),
                ElementsAre("1.Classes", "3.Exception Codes", "4.Emergency Dial"));

    // A dialog that opened would fail the test, since none is expected.
    for (const Command command : {InstallerLevel, ScreenCustomize})
        emit ActionOf(command).triggered();
}

TEST_F(FrameMenusTest, TheNavigationBarGivesUpTheKeyboardWhenTheDataIsClosed)
{
    StartWithNewData();
    CFolderBarCtrl& bar = NavigationBar().FolderBar();
    bar.setFocus();
    ASSERT_TRUE(WaitUntil([&] { return bar.hasFocus(); }));
    Choose(Command::Close);
    EXPECT_FALSE(bar.hasFocus());
}

TEST_F(FrameMenusTest, MenuAndNavigationOpenScreensByNumber)
{
    StartWithNewData();
    m_frame->findChild<QAction*>("32852")->trigger();
    EXPECT_TRUE(IsOpen(ScreenNumber::TRSClass));
    emit NavigationBar().ItemChosen(1600, 1602);
    EXPECT_TRUE(IsOpen(ScreenNumber::ARSRoutePlan));

    emit NavigationBar().ItemChosen(1500, 1601);
    emit NavigationBar().ItemChosen(2100, 2101);
    GetConsole().Screens().OpenScreen(ScreenNumber::PayTone);
    EXPECT_EQ(m_frame->MdiArea().subWindowList().size(), 2);
}

TEST_F(FrameMenusTest, TheNavigationBarNamesItsTwoViews)
{
    StartWithNewData();
    QContextMenuEvent click(QContextMenuEvent::Mouse, {}, {});
    QApplication::sendEvent(&NavigationBar().FolderBar(), &click);
    QStringList entries;
    for (const QAction* entry : NavigationBar().findChild<QMenu*>()->actions())
        entries << entry->iconText();
    EXPECT_THAT(entries, ElementsAre("Small Icons", "Large Icons"));
}

TEST_F(FrameMenusTest, WindowAndBarsComeBackAsTheyWereLeft)
{
    const QRect place(30, 40, 700, 500);
    StartWithNewData().setGeometry(place);
    Choose(Toolbar);
    NavigationBar().FolderBar().SetSmallIconView(true);
    m_frame->resizeDocks({&NavigationBar()}, {222}, Qt::Horizontal);
    Settle();
    AnswerMessage(DialogResult::Yes);
    Choose(Exit);

    StartWithNewData();
    EXPECT_EQ(m_frame->geometry(), place);
    EXPECT_TRUE(m_frame->findChild<QToolBar*>()->isHidden());
    EXPECT_TRUE(NavigationBar().FolderBar().IsSmallIconView());
    EXPECT_EQ(NavigationBar().width(), 222);

    GetConsole().Layout().SaveWindowPlacement(FrameWindow::MainFrame, {ShowState::Normal, {9000, 9000, 700, 500}});
    StartFrame();
    EXPECT_TRUE(m_frame->screen()->geometry().contains(m_frame->geometry()));
}

// The desktop frames the window only once it is shown, and the frame's title bar is where the window is grabbed.
TEST_F(FrameMenusTest, TheWindowComesBackWithItsTitleBarOnTheScreen)
{
    StartFrame();
    const QRect room = m_frame->screen()->availableGeometry();
    for (const QRect& left : {QRect(100, 0, 600, 400), QRect(-40, room.bottom() - 300, 600, 400),
                              QRect(room.right() - 500, 10, 600, room.height())}) {
        GetConsole().Layout().SaveWindowPlacement(FrameWindow::MainFrame, {ShowState::Normal, left});
        StartFrame();
        Settle();
        EXPECT_GT(m_frame->geometry().top(), m_frame->frameGeometry().top());
        EXPECT_TRUE(room.contains(m_frame->frameGeometry())) << left.x() << ',' << left.y();
    }
}

} // namespace
} // namespace qvhr::test
