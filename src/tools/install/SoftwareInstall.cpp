#include "tools/install/SoftwareInstall.h"

#include "base/CFileAccess.h"
#include "comm/CClsCommunication.h"
#include "data/CPbxDataManager.h"
#include "data/PbxIdentity.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "framework/UserSettings.h"
#include "texts/Install.h"
#include "texts/Shell.h"
#include "tools/LinkActions.h"
#include "tools/install/InstallBackup.h"

#include <utility>

namespace qvhr {

namespace {

using namespace std::chrono_literals;

constexpr auto RestartTime = 15s;
constexpr std::uint32_t Whole = 100;

// A failed boot program update has this status in its code, whatever the PBX has answered.
constexpr int BootProgramStatus = 0xC5;
constexpr std::uint16_t BootProgramNotSentPlace = 0x3202;
constexpr std::uint16_t BootProgramFailedPlace = 0x3204;

// A download that timed out or broke off has no PBX at the other end any more, while a refusal still has one.
bool HasLostTheLink(Status status)
{
    return status == Status::Failed || status == Status::DownloadStartTimeOut ||
           status == Status::DownloadDataTimeOut || status == Status::DownloadEndTimeOut;
}

} // namespace

SoftwareInstall::SoftwareInstall(Console& console, InstallHost& host, InstallKind kind)
    : m_console(console), m_host(host), m_kind(kind), m_timer(console.GetClock())
{}

void SoftwareInstall::Start(InstallMode state)
{
    // A PBX that runs again after an interrupted download may have its old software and data. But it may also have
    // taken the new software unseen, and then the next backup holds the factory's data in place of the site's.
    if (State() == InstallMode::Download && state == InstallMode::Backup)
        m_earlierBackup = KeepEarlierBackup(m_console);
    SetState(state);

    if (m_kind == InstallKind::BootProgram) {
        const bool installPending = state != InstallMode::None && state != InstallMode::Idle;
        return installPending ? m_host.EndInstall(DialogResult::Ok) : RunBootProgramUpdate();
    }
    switch (state) {
    case InstallMode::None:
        RemoveFileNoThrow(BackupPath(m_console));
        return StartInstall();
    case InstallMode::Backup:
        return StartInstall();
    case InstallMode::Download:
        return StartDownloadOnly();
    case InstallMode::Idle:
        return m_host.EndInstall(DialogResult::Ok);
    case InstallMode::Restore:
        return RunRestoreStep();
    }
}

void SoftwareInstall::Stop()
{
    m_timer.Stop();
    m_console.Comm().CommWinHandleClear();
}

InstallMode SoftwareInstall::State() const
{
    return m_console.User().GetInstallMode();
}

void SoftwareInstall::SetState(InstallMode state)
{
    m_console.User().SetInstallMode(state);
}

bool SoftwareInstall::SelectRom(SelectionMode mode)
{
    m_host.HideProgress();
    RomSelection selection = m_host.SelectRom(mode);
    m_rom = std::move(selection.rom);
    if (selection.result != DialogResult::Ok && m_kind == InstallKind::Software)
        SetState(InstallMode::None);
    if (EndIfClosing())
        return false;
    if (selection.result == DialogResult::Ok)
        return true;
    // A PBX that only waits for its software is of no use connected.
    const bool staysConnected = selection.result == DialogResult::Cancel && mode != SelectionMode::DownloadOnly;
    m_host.EndInstall(staysConnected ? DialogResult::Ok : DialogResult::Cancel);
    return false;
}

void SoftwareInstall::BeginStep(InstallStep step)
{
    // The link drops whenever the PBX restarts.
    if (m_kind == InstallKind::Software)
        m_console.SetCommResultsIgnored(true);
    m_host.ShowStep(step);
    m_host.ShowProgress(0, Whole);
}

void SoftwareInstall::StartInstall()
{
    if (!SelectRom(SelectionMode::Install))
        return;
    SetState(InstallMode::Backup);
    RunBackupStep();
}

void SoftwareInstall::StartDownloadOnly()
{
    if (SelectRom(SelectionMode::DownloadOnly))
        PrepareDownloadStep();
}

void SoftwareInstall::RunBootProgramUpdate()
{
    if (SelectRom(SelectionMode::BootProgram))
        RunDownloadStep();
}

void SoftwareInstall::RunBackupStep()
{
    BeginStep(InstallStep::Backup);
    const DataResult result = m_console.Data().GetAllSystemData(BackupPath(m_console), true);
    if (EndIfClosing())
        return;
    if (result != DataResult::Done)
        return OnTransferFailed(result);
    PrepareDownloadStep();
}

void SoftwareInstall::PrepareDownloadStep()
{
    // An install that was resumed at the restore has no file yet.
    if (m_rom.image.isEmpty())
        return StartDownloadOnly();

    BeginStep(InstallStep::Download);
    const DialogResult reset = m_host.ResetForDownload();
    // Unless the PBX has refused, it may be in its download mode now, and then the backup is all there is.
    if (reset != DialogResult::Cancel)
        SetState(InstallMode::Download);
    if (EndIfClosing())
        return;
    if (reset != DialogResult::Ok) {
        if (!AskRetry(Status::Failed))
            return;
        DropLink(m_console, true);
        SetState(InstallMode::Download);
    }
    m_resetRequested = true;
    ReconnectLater();
}

void SoftwareInstall::RunDownloadStep()
{
    BeginStep(InstallStep::Download);
    if (!m_console.Comm().DemandDownLoad({this, &SoftwareInstall::OnDownLoadResult}, static_cast<std::uint8_t>(m_kind),
                                         m_rom.image, m_rom.checkValue)) {
        m_console.Comm().CommWinHandleClear();
        OnDownLoadFailed(Status::Failed, BootProgramNotSentPlace);
    }
}

void SoftwareInstall::OnDownLoadResult(const CommResult& result)
{
    if (result.message == CommMessage::DownloadProgress)
        return m_host.ShowProgress(result.bytesSent, result.totalBytes);

    CClsCommunication& comm = m_console.Comm();
    comm.CommWinHandleClear();
    if (const Status status = comm.AnswerDownLoad(); status != Status::Ok)
        return OnDownLoadFailed(status, BootProgramFailedPlace);
    if (m_kind == InstallKind::BootProgram)
        return Complete(m_console.GetText(text::BootUpdateDone));

    SetState(InstallMode::Restore);
    BeginStep(InstallStep::Restore);
    DropLink(m_console, false);
    ReconnectLater();
}

void SoftwareInstall::OnDownLoadFailed(Status status, std::uint16_t bootProgramPlace)
{
    m_host.ShowProgress(0, Whole);
    // The frame says so at once, not only when the user has answered what comes next.
    if (HasLostTheLink(status))
        DropLink(m_console, false);
    if (m_kind == InstallKind::Software)
        return OfferRetry(status);
    ShowError(m_console, text::CommunicationError, MessageCode::FromStatus(BootProgramStatus, bootProgramPlace));
    m_host.EndInstall(DialogResult::Cancel);
}

void SoftwareInstall::RunRestoreStep()
{
    BeginStep(InstallStep::Restore);
    const DataResult result = m_console.Data().SetAllSystemData(BackupPath(m_console), true);
    if (result != DataResult::Done)
        return OnTransferFailed(result);

    m_console.SetCommResultsIgnored(false);
    // The state goes first: a restore that is still pending must never be without its file.
    SetState(InstallMode::None);
    RemoveFileNoThrow(BackupPath(m_console));
    QString message = m_console.Format(text::InstallDone, m_console.Identity().GetTextB());
    if (!m_earlierBackup.isEmpty())
        message += "\n\n" + m_console.Format(text::EarlierBackupKept, m_earlierBackup);
    Complete(message);
}

void SoftwareInstall::ReconnectLater()
{
    m_timer.Start(RestartTime, [this] { Reconnect(); });
}

void SoftwareInstall::Reconnect()
{
    const Reconnection link = m_host.Reconnect();
    if (EndIfClosing())
        return;
    if (!link.connected)
        return OfferRetry(link.status);

    // A download only ever follows a reset of its own, so that the PBX holds nothing of an attempt that broke off.
    const bool inDownloadMode = link.status == Status::AccessLevel2;
    if (inDownloadMode && std::exchange(m_resetRequested, false))
        RunDownloadStep();
    else if (inDownloadMode || State() == InstallMode::Download)
        PrepareDownloadStep();
    else if (State() == InstallMode::Backup)
        RunBackupStep();
    else
        RunRestoreStep();
}

void SoftwareInstall::OnTransferFailed(DataResult result)
{
    DropLink(m_console, result != DataResult::LinkFailure);
    if (AskRetry(Status::Failed))
        ReconnectLater();
}

void SoftwareInstall::OfferRetry(Status failure)
{
    if (!AskRetry(failure))
        return;
    DropLink(m_console, true);
    ReconnectLater();
}

bool SoftwareInstall::AskRetry(Status failure)
{
    if (!m_host.IsClosing() && m_host.AskRetry(failure) && !m_host.IsClosing())
        return true;
    m_host.EndInstall(DialogResult::Cancel);
    return false;
}

void SoftwareInstall::Complete(const QString& message)
{
    SetState(InstallMode::None);
    m_host.HideProgress();
    ShowInformation(m_console, message);
    m_host.EndInstall(m_host.IsClosing() ? DialogResult::Cancel : DialogResult::Ok);
}

bool SoftwareInstall::EndIfClosing()
{
    const bool closing = m_host.IsClosing();
    if (closing)
        m_host.EndInstall(DialogResult::Cancel);
    return closing;
}

} // namespace qvhr
