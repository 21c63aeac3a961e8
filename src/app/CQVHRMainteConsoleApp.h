// The application: one console for each settings folder, its start-up and its main window.
#pragma once

#include "platform/DesktopOpener.h"
#include "platform/SingleInstance.h"
#include "platform/TerminationSignals.h"

#include <memory>

namespace qvhr {

class Clock;
class CMainFrame;
class Console;
class DialogTransfer;
class SerialPorts;

class CQVHRMainteConsoleApp
{
public:
    // Touches no settings and no logs when another console runs. Otherwise it opens the files that are asked of the
    // desktop, which are the help pages, while it lives.
    CQVHRMainteConsoleApp(Clock& clock, SerialPorts& ports);
    ~CQVHRMainteConsoleApp();

    // Takes the user through the logon to the main window. `file` is the system data file named on the command line,
    // if any. False when the program is to end: the start failed or was cancelled, or another console took over.
    bool InitInstance(const QString& file);

    // Null when another console runs.
    Console* GetConsole() const { return m_console.get(); }
    // Null until InitInstance has succeeded.
    CMainFrame* GetMainFrame() const { return m_frame.get(); }

private:
    void ReportFailedStart();
    bool LogOn(const QString& file);
    void OnStartedAgain(const QString& file);
    void OnEndRequested();

    SingleInstance m_instance;
    // Made with the console, and gone after it, so that a second signal cannot cut its farewell to the PBX short.
    std::unique_ptr<TerminationSignals> m_endSignals;
    std::unique_ptr<Console> m_console;
    std::unique_ptr<DialogTransfer> m_transfer;
    std::unique_ptr<CMainFrame> m_frame;
    // Ends before the console, so that no page is reported after it.
    DesktopOpener m_pageOpener;
    bool m_startFailed = false;
    bool m_endRequested = false;
};

} // namespace qvhr
