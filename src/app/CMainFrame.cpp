#include "app/CMainFrame.h"

#include "app/dialogs/CAboutDlg.h"
#include "app/dialogs/CDlgChagneLanguage.h"
#include "app/dialogs/CDlgProgramList.h"
#include "app/dialogs/CDlgScreenCustomize.h"
#include "app/frame/FrameStatusBar.h"
#include "app/frame/Navigation.h"
#include "base/Settings.h"
#include "comm/CClsCommunication.h"
#include "controls/Icons.h"
#include "framework/CScreenManager.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/FormUtilities.h"
#include "framework/HelpLauncher.h"
#include "framework/Messages.h"
#include "framework/ScreenLayoutFile.h"
#include "framework/screen/CViewFormBase.h"
#include "platform/Clock.h"
#include "print/CPrintJob.h"
#include "texts/Common.h"
#include "texts/Shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSessionManager>
#include <QShortcut>

namespace qvhr {
namespace {

using namespace std::chrono_literals;

constexpr QSize DefaultFrameSize(1024, 740);
constexpr QMargins RoomForTitleBar(0, 32, 0, 8);
constexpr int DefaultNavigationWidth = 165;
constexpr auto EndSessionDelay = 1s;

} // namespace

CMainFrame::CMainFrame(Console& console)
    : m_console(console), m_commands(console, this), m_menus(console, *this, m_commands), m_files(console),
      m_pbx(console, m_commands), m_linkLoss(console), m_windows(console, MdiArea()),
      m_statusBar(new FrameStatusBar(console)), m_navigationBar(new CSbxSizeDialogBar(this))
{
    console.SetMainWindow(this);
    setWindowIcon(Icon("application"));
    setStatusBar(m_statusBar);
    SetUpNavigationBar();
    m_tabBar.Install(*this);

    BindCommands();

    connect(&m_menus, &FrameMenus::RecentFileChosen, this, &CMainFrame::OnOpenFromOtherInstance);
    connect(&m_pbx, &PbxCommands::ExchangeFailed, &m_linkLoss, &LinkLoss::OnCommResult);
    connect(&m_commands, &CommandSet::CommandFinished, this, &CMainFrame::RebuildMenus);
    connect(&m_windows, &ScreenWindows::ActiveScreenChanged, &m_commands, &CommandSet::Update);
    connect(&console.Screens(), &CScreenManager::ScreenClosed, this, [this] {
        m_tabBar.UpdateTabWidths();
        m_commands.Update();
    });
    connect(&console, &Console::WorkStateChanged, this, &CMainFrame::OnWorkStateChanged);
    connect(&console, &Console::LinkEnded, this, &CMainFrame::OnWorkStateChanged);
    connect(&console, &Console::LanguageChanged, this, &CMainFrame::RebuildMenus);
    connect(&console, &Console::LanguageChanged, this, &CMainFrame::UpdateNavigationFolders);
    connect(&console, &Console::LanguageChanged, this,
            [this] { setWindowTitle(m_console.GetText(text::ProgramName)); });
    connect(&console.Registry(), &CScreenRegistry::LastDialogClosed, this, &CMainFrame::CloseWhenNoDialogIsLeft);
    // Queued, so that the dialog has begun to run before it is told to end.
    connect(
        &console.Registry(), &CScreenRegistry::DialogOpened, this,
        [this] {
            if (m_ending)
                m_console.Registry().CancelOpenDialogs();
        },
        Qt::QueuedConnection);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &CMainFrame::OnCommitData, Qt::DirectConnection);
}

CMainFrame::~CMainFrame()
{
    // The screens' windows outlive the members, so they must have nothing more to tell.
    m_console.Screens().CloseAllScreens();
}

void CMainFrame::ShowAfterLogon()
{
    setWindowTitle(m_console.GetText(text::ProgramName));
    OnWorkStateChanged();
    const WindowPlacement saved = m_console.Layout().LoadWindowPlacement(FrameWindow::MainFrame);
    // Not left to the window manager: the quick setup may be centred over the window before that has placed it.
    const QRect room = screen()->availableGeometry() - RoomForTitleBar;
    QRect centred({}, DefaultFrameSize.boundedTo(room.size()));
    centred.moveCenter(room.center());
    // A window that was left on a display that has since gone or shrunk, or with its title bar past an edge, comes back
    // wholly into view.
    PlaceOnScreen(*this, saved.normal.isValid() ? saved.normal : centred);
    if (saved.show == ShowState::Maximised)
        showMaximized();
    else
        show();
}

void CMainFrame::OnOpenFromOtherInstance(const QString& path)
{
    m_files.OnOpenFromOtherInstance(path);
    RebuildMenus();
}

bool CMainFrame::OnQueryEndSession()
{
    if (m_console.IsConnected() || !ConfirmExit())
        return false;
    m_console.Registry().CancelOpenDialogs();
    m_exitConfirmed = true;
    m_console.GetClock().CallAfter(EndSessionDelay, this, [this] { close(); });
    return true;
}

void CMainFrame::EndWithoutQuestions()
{
    m_exitConfirmed = true;
    m_ending = true;
    m_console.Registry().CancelOpenDialogs();
    CloseWhenNoDialogIsLeft();
}

void CMainFrame::CloseWhenNoDialogIsLeft()
{
    if (!m_ending || m_console.Registry().HasOpenDialogs())
        return;
    // A window that waits for the line to go down closes, and ends the console, by itself.
    if (isVisible() && !close())
        return;
    QCoreApplication::quit();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_link == Link::ClosingDown) {
        event->ignore();
        return;
    }
    if (m_link == Link::Down)
        return;
    if (!m_exitConfirmed && !ConfirmExit()) {
        event->ignore();
        RebuildMenus();
        return;
    }
    m_exitConfirmed = true;
    const bool wasConnected = m_console.IsConnected();
    m_files.CloseSystemData();
    m_console.Comm().CommPrepareForEnd();
    if (wasConnected)
        m_console.Comm().DemandDisConnect(true);
    SaveLayout();
    if (CloseWhenLinkIsDown())
        event->ignore();
    else
        m_link = Link::Down;
}

// Ended at once, the console would leave a modem off the hook: its hang-up takes about two seconds, through which
// the window stays and says so. A Disconnect just before may still be under way, and nothing else may start meanwhile.
bool CMainFrame::CloseWhenLinkIsDown()
{
    if (!m_console.Comm().CommNotifyWhenClosed({this, [this](const CommResult&) { OnLinkDown(); }}))
        return false;
    m_link = Link::ClosingDown;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    statusBar()->showMessage(m_console.GetText(text::StatusEndingLink));
    return true;
}

void CMainFrame::OnLinkDown()
{
    QApplication::restoreOverrideCursor();
    m_link = Link::Down;
    close();
    if (m_ending)
        QCoreApplication::quit();
}

void CMainFrame::BindCommands()
{
    m_commands.Bind(Command::New, [this] { m_files.OnFileNew(); });
    m_commands.Bind(Command::Open, [this] { m_files.OnFileOpen(); });
    m_commands.Bind(Command::Close, [this] { m_files.OnFileClose(); });
    m_commands.Bind(Command::Save, [this] { m_files.OnFileSave(); });
    m_commands.Bind(Command::SaveAs, [this] { m_files.OnFileSaveAs(); });
    m_commands.Bind(Command::ProgramList, [this] { OnProgramList(); });
    m_commands.Bind(Command::Print, [this] { CPrintJob(m_console, m_pageFormats).PrintCurrentScreen(); });
    m_commands.Bind(Command::PrintAll, [this] { CPrintJob(m_console, m_pageFormats).PrintSelectedScreens(); });
    m_commands.Bind(Command::Exit, [this] { close(); });

    m_commands.Bind(Command::Toolbar, [this] { m_menus.ToggleToolBar(); });
    m_commands.Bind(Command::Language, [this] { CDlgChagneLanguage(m_console).DoModal(); });
    m_commands.Bind(Command::ScreenCustomize, [this] { CDlgScreenCustomize(m_console).DoModal(); });

    m_commands.Bind(Command::Cascade, [this] { MdiArea().cascadeSubWindows(); });
    m_commands.Bind(Command::Tile, [this] { m_windows.Tile(Qt::Vertical); });
    m_commands.Bind(Command::TileVertically, [this] { m_windows.Tile(Qt::Horizontal); });

    m_commands.Bind(Command::Help, [this] { m_console.Help().ShowHelpIndex(); });
    m_commands.Bind(Command::About, [this] { OnAbout(); });
    new QShortcut(Qt::Key_F1, this, this, [this] { OnHelpKey(); });
    new QShortcut(Qt::Key_F6, this, this, [this] { OnSwitchPaneKey(); });
}

// Tab stays inside a screen, so it takes a key of its own to reach the navigation bar.
void CMainFrame::OnSwitchPaneKey()
{
    QWidget& bar = m_navigationBar->FolderBar();
    const QMdiSubWindow* window = MdiArea().currentSubWindow();
    if (bar.isVisible() && !bar.hasFocus()) {
        bar.activateWindow();
        bar.setFocus(Qt::TabFocusReason);
    } else if (window && window->focusWidget()) {
        window->focusWidget()->setFocus(Qt::TabFocusReason);
    }
}

void CMainFrame::OnHelpKey()
{
    if (CViewFormBase* screen = m_console.Registry().GetActiveScreen())
        screen->OnFormHelp();
    else
        m_console.Help().ShowHelpIndex();
}

void CMainFrame::SetUpNavigationBar()
{
    const QRect saved = m_console.Layout().LoadWindowPlacement(FrameWindow::NavigationBar).normal;
    EnableDockingSizeBar();
    m_navigationBar->EnableDocking(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    DockControlBar(*m_navigationBar, Qt::LeftDockWidgetArea, saved.isValid() ? saved.width() : DefaultNavigationWidth);
    m_navigationBar->hide();
    m_navigationBar->FolderBar().SetSmallIconView(ReadSetting(setting::SysmenuDisp) == 0u);
    connect(m_navigationBar, &CSbxSizeDialogBar::ItemChosen, this, [this](int folderNode, int itemNode) {
        m_console.Screens().OpenScreen(ScreenNumberFromNavigationItem(folderNode, itemNode));
        m_tabBar.SelectLastTab();
    });
}

void CMainFrame::RebuildMenus()
{
    m_commands.Update();
    m_menus.Update();
    m_statusBar->UpdateStatusBar();
}

void CMainFrame::UpdateNavigationFolders()
{
    m_navigationBar->BuildNavigation(m_console.GetText(text::NavigationTitle), NavigationFolders(m_console));
    m_navigationBar->FolderBar().SetViewMenuTexts(m_console.GetText(text::NavigationSmallIcons),
                                                  m_console.GetText(text::NavigationLargeIcons));
}

void CMainFrame::OnWorkStateChanged()
{
    const WorkState state = m_console.GetShownWorkState();
    const bool hasData = state >= WorkState::NewData;
    if (m_programList && (!hasData || state > WorkState::Connected))
        m_programList->hide();
    if (hasData)
        UpdateNavigationFolders();
    // Merely hidden it would keep the keyboard, which nothing else in the empty window takes, and still open screens.
    m_navigationBar->setEnabled(hasData);
    m_navigationBar->setVisible(hasData);
    if (m_console.IsConnected())
        m_sleepInhibitor.Hold(m_console.GetText(text::ProgramName), m_console.GetText(text::StatusConnected));
    else
        m_sleepInhibitor.Release();
    RebuildMenus();
}

void CMainFrame::OnProgramList()
{
    if (!m_programList)
        m_programList = std::make_unique<CDlgProgramList>(m_console, this);
    m_programList->showNormal();
    m_programList->raise();
    m_programList->activateWindow();
}

void CMainFrame::OnAbout()
{
    CAboutDlg about(m_console);
    // Queued, so that the box has finished with the key before the next dialog takes the keyboard.
    connect(
        &about, &CAboutDlg::KeywordEntered, &about, [this](HiddenDialog dialog) { m_pbx.OpenHiddenDialog(dialog); },
        Qt::QueuedConnection);
    about.DoModal();
}

void CMainFrame::OnCommitData(QSessionManager& session)
{
    if (!isVisible() || !session.allowsInteraction())
        return;
    if (OnQueryEndSession())
        session.release();
    else
        session.cancel();
}

bool CMainFrame::ConfirmExit()
{
    return AskYesNo(m_console, m_console.GetTextRange(text::AskExit, text::AskExitContinue)) &&
           m_files.QuerySaveData() != SaveAnswer::Stop;
}

void CMainFrame::SaveLayout()
{
    WriteSetting(setting::SysmenuDisp, !m_navigationBar->FolderBar().IsSmallIconView());
    ScreenLayoutFile& layout = m_console.Layout();
    layout.SaveWindowPlacement(FrameWindow::MainFrame,
                               {isMaximized() ? ShowState::Maximised : ShowState::Normal, normalGeometry()});
    layout.SaveWindowPlacement(FrameWindow::NavigationBar,
                               {ShowState::Normal, {0, 0, m_navigationBar->DockedWidth(), m_navigationBar->height()}});
}

} // namespace qvhr
