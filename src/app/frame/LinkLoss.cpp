#include "app/frame/LinkLoss.h"

#include "comm/CClsCommunication.h"
#include "framework/CScreenManager.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "texts/Shell.h"
#include "tools/LinkActions.h"

namespace qvhr {

LinkLoss::LinkLoss(Console& console) : m_console(console)
{
    console.Comm().CommSetMainWnd(
        {this, [this](const CommResult& result) { OnCommResult({.status = static_cast<int>(result.status)}); }});
    connect(&console, &Console::ErrorReported, this, &LinkLoss::OnCommResult);
    connect(&console.Registry(), &CScreenRegistry::LastDialogClosed, this, &LinkLoss::CloseDataWhenFree);
}

void LinkLoss::OnCommResult(ErrorPair error)
{
    // Without a connection the result is a stray one, which must not cost the user the data of a file.
    if (!m_console.IsConnected() || m_step != Step::Idle)
        return;
    // A software install expects the link to drop and connects again itself; the console only stops saying that it
    // is connected.
    if (m_console.AreCommResultsIgnored()) {
        DropLink(m_console, false);
        return;
    }
    m_step = Step::Reporting;
    m_console.Comm().DemandDisConnect(false);
    m_console.EndLink();
    ShowError(m_console, text::CommunicationError, MessageCode::FromStatus(error.status, error.place));

    // The code that reported the failure may still be at work in a screen or a dialog.
    QMetaObject::invokeMethod(this, &LinkLoss::CancelDialogs, Qt::QueuedConnection);
}

void LinkLoss::CancelDialogs()
{
    m_step = Step::WaitingForDialogs;
    m_console.Registry().CancelOpenDialogs(CancelMode::KeepOfflineDialogs);
    CloseDataWhenFree();
}

void LinkLoss::CloseDataWhenFree()
{
    if (m_step != Step::WaitingForDialogs || m_console.Registry().HasOpenDialogs())
        return;
    m_step = Step::Idle;
    m_console.Screens().CloseAllScreens();
    m_console.SetWorkState(WorkState::NoData);
    // When several dialogs go at once, a window manager may hand the keyboard to one that has gone too.
    if (QWidget* frame = m_console.GetMainWindow())
        frame->activateWindow();
}

} // namespace qvhr
