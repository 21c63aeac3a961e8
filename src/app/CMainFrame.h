// The main window. It puts the pieces in frame/ together and keeps them in line with the state of the console.
#pragma once

#include "app/frame/CommandSet.h"
#include "app/frame/FileCommands.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/LinkLoss.h"
#include "app/frame/PbxCommands.h"
#include "app/frame/ScreenWindows.h"
#include "controls/CMDITabBar.h"
#include "controls/CSbxMDIFrameWndSizeDock.h"
#include "platform/SleepInhibitor.h"
#include "print/format/CPrintPageFormat.h"

class QSessionManager;

namespace qvhr {

class CDlgProgramList;
class CSbxSizeDialogBar;
class FrameStatusBar;

class CMainFrame : public CSbxMDIFrameWndSizeDock
{
    Q_OBJECT

public:
    explicit CMainFrame(Console& console);
    ~CMainFrame() override;

    // Shows the window where it was left, with the menus of the level.
    void ShowAfterLogon();
    // Opens the file that a second start of the program was given.
    void OnOpenFromOtherInstance(const QString& path);
    // Whether the desktop may log off or shut down. When it may, the window closes shortly afterwards.
    bool OnQueryEndSession();
    // Closes the window as Exit does, but asks nothing and does not wait for the user: the dialogs that are open, and
    // those that open meanwhile, are cancelled, and the window closes as soon as the last of them has gone.
    void EndWithoutQuestions();

    // The menus alone decide which bars are shown.
    QMenu* createPopupMenu() override { return nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BindCommands();
    void SetUpNavigationBar();
    void RebuildMenus();
    void UpdateNavigationFolders();
    void OnWorkStateChanged();
    void OnProgramList();
    void OnAbout();
    void OnHelpKey();
    void OnSwitchPaneKey();
    void OnCommitData(QSessionManager& session);
    bool ConfirmExit();
    void CloseWhenNoDialogIsLeft();
    void SaveLayout();
    bool CloseWhenLinkIsDown();
    void OnLinkDown();

    Console& m_console;
    CommandSet m_commands;
    FrameMenus m_menus;
    FileCommands m_files;
    PbxCommands m_pbx;
    LinkLoss m_linkLoss;
    ScreenWindows m_windows;
    CMDITabBar m_tabBar;
    SleepInhibitor m_sleepInhibitor;
    PageFormatMap m_pageFormats; // Those that printing has read so far.
    FrameStatusBar* m_statusBar;
    CSbxSizeDialogBar* m_navigationBar;
    std::unique_ptr<CDlgProgramList> m_programList; // Made when it is first asked for.
    bool m_exitConfirmed = false;
    bool m_ending = false; // without questions
    // At the close.
    enum class Link { Unknown, ClosingDown, Down } m_link = Link::Unknown;
};

} // namespace qvhr
