#include "app/CQVHRMainteConsoleApp.h"

#include "app/CMainFrame.h"
#include "base/FirstStart.h"
#include "comm/CClsCommunication.h"
#include "connection/CDlgLogon.h"
#include "connection/DialogTransfer.h"
#include "controls/Icons.h"
#include "framework/CAppSettings.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/HelpLauncher.h"
#include "framework/Messages.h"
#include "framework/UserSettings.h"
#include "texts/Common.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>

namespace qvhr {

namespace {

constexpr MessageCode NoLanguagePath{0x012F6101};
constexpr MessageCode SettingMissing{0x012F6102};

void BringToFront(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

} // namespace

CQVHRMainteConsoleApp::CQVHRMainteConsoleApp(Clock& clock, SerialPorts& ports)
{
    if (!m_instance.Acquire())
        return;
    // A set-up that fails leaves no settings, which fails the chain below.
    SetUpFirstStart();
    m_endSignals = std::make_unique<TerminationSignals>();
    m_console = std::make_unique<Console>(clock, ports);
    m_transfer = std::make_unique<DialogTransfer>(*m_console);
    m_startFailed = !m_console->LoadAppSettings();
    // Holding the instance, this console is the only one that writes its folders.
    m_console->RemoveLeftOvers();
    QObject::connect(m_endSignals.get(), &TerminationSignals::Received, m_console.get(), [this] { OnEndRequested(); });
    QObject::connect(&m_instance, &SingleInstance::StartedAgain, m_console.get(),
                     [this](const QString& file) { OnStartedAgain(file); });
    // The desktop's own launcher would not tell when xdg-open finds no program for a help page.
    QDesktopServices::setUrlHandler("file", &m_pageOpener, "Open");
    QObject::connect(&m_pageOpener, &DesktopOpener::NotOpened, m_console.get(),
                     [this](const QString& path) { m_console->Help().ReportNotShown(path); });
}

CQVHRMainteConsoleApp::~CQVHRMainteConsoleApp()
{
    if (m_console)
        QDesktopServices::unsetUrlHandler("file");
}

bool CQVHRMainteConsoleApp::InitInstance(const QString& file)
{
    if (!m_console) {
        m_instance.HandOver(file);
        return false;
    }
    QApplication::setFont(m_console->Settings().GetFont());
    QApplication::setWindowIcon(Icon("application"));
    if (m_startFailed) {
        ReportFailedStart();
        return false;
    }

    m_frame = std::make_unique<CMainFrame>(*m_console);
    if (!LogOn(file)) {
        m_frame.reset();
        return false;
    }
    m_console->CompleteLogon();
    m_frame->ShowAfterLogon();
    // The logon could only store the state; now the window is there to follow it.
    m_console->SetWorkState(m_console->GetWorkState());
    // Asked for while the logon still ran, the end could not close the window, which was not there yet.
    if (m_endRequested)
        m_frame->EndWithoutQuestions();
    return !m_endRequested;
}

void CQVHRMainteConsoleApp::ReportFailedStart()
{
    const bool hasLanguage = !m_console->Paths().languagePath.isEmpty();
    if (!hasLanguage || !m_console->Texts().HasText(text::StartFailed))
        m_console->Settings().Texts().SetDefaultTexts();
    ShowError(*m_console, text::StartFailed, hasLanguage ? SettingMissing : NoLanguagePath);
}

bool CQVHRMainteConsoleApp::LogOn(const QString& file)
{
    CDlgLogon logon(*m_console);
    if (!file.isEmpty()) {
        m_console->User().SetSystemDataPathName(QFileInfo(file).absoluteFilePath());
        logon.SetLogonMode(LogonMode::OpenFile);
    }
    return logon.DoModal() == DialogResult::Ok;
}

void CQVHRMainteConsoleApp::OnStartedAgain(const QString& file)
{
    const bool loggedOn = m_frame && m_frame->isVisible();
    if (loggedOn)
        BringToFront(*m_frame);
    if (QWidget* front = m_console->GetOwnerWindow(); front && front != m_frame.get())
        BringToFront(*front);
    if (loggedOn && !file.isEmpty())
        m_frame->OnOpenFromOtherInstance(file);
}

// Ended by the system, the console still lets go of the PBX and the port, as Exit does but without asking.
void CQVHRMainteConsoleApp::OnEndRequested()
{
    m_endRequested = true;
    m_console->Comm().CommPrepareForEnd();
    if (m_frame)
        m_frame->EndWithoutQuestions();
    else
        m_console->Registry().CancelOpenDialogs();
}

} // namespace qvhr
