// The course of a software install or a boot program update.
//
//   None --file chosen--> Backup --PBX reset--> Download --image taken--> Restore --data written--> None
//
// Each state is stored as it is reached, so that an install can go on after the console was ended. The PBX restarts
// before and after the download, so every step but the first, and every retry, begins with a pause and a reconnect.
#pragma once

#include "framework/InstallMode.h"
#include "platform/SingleShotTimer.h"
#include "tools/install/InstallHost.h"

namespace qvhr {

class Console;
struct CommResult;

class SoftwareInstall : public QObject
{
public:
    SoftwareInstall(Console& console, InstallHost& host, InstallKind kind);

    // Stores `state` and goes on from there, until the host is told of the end: Ok when the install is complete or
    // was never begun, Cancel when it has failed or been abandoned.
    void Start(InstallMode state);
    // Nothing more is sent, and the stored state stays.
    void Stop();

private:
    InstallMode State() const;
    void SetState(InstallMode state);
    // Ends the install when it gives false; so does AskRetry.
    bool SelectRom(SelectionMode mode);
    void BeginStep(InstallStep step);

    void StartInstall();
    void StartDownloadOnly();
    void RunBootProgramUpdate();

    void RunBackupStep();
    void PrepareDownloadStep();
    void RunDownloadStep();
    void OnDownLoadResult(const CommResult& result);
    void OnDownLoadFailed(Status status, std::uint16_t bootProgramPlace);
    void RunRestoreStep();

    void ReconnectLater();
    void Reconnect();
    void OnTransferFailed(DataResult result);
    void OfferRetry(Status failure);
    bool AskRetry(Status failure);
    void Complete(const QString& message);
    bool EndIfClosing();

    Console& m_console;
    InstallHost& m_host;
    InstallKind m_kind;
    RomFile m_rom;
    SingleShotTimer m_timer;
    bool m_resetRequested = false;
    QString m_earlierBackup; // empty unless this run has kept one
};

} // namespace qvhr
