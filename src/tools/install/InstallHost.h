// The dialogs of a software install, as its state machine sees them.
#pragma once

#include "comm/Status.h"
#include "framework/DialogCodes.h"
#include "tools/LinkActions.h"
#include "tools/install/RomFile.h"

namespace qvhr {

enum class SelectionMode {
    Install = 0,
    DownloadOnly = 1, // the PBX cannot be asked for anything but a download
    BootProgram = 2,
};

enum class InstallStep { Backup, Download, Restore };

struct RomSelection {
    DialogResult result = DialogResult::Cancel;
    RomFile rom; // with DialogResult::Ok
};

class InstallHost
{
public:
    // These return when their dialog has ended.
    virtual RomSelection SelectRom(SelectionMode mode) = 0;
    virtual DialogResult ResetForDownload() = 0;
    virtual Reconnection Reconnect() = 0;
    // False when the user has abandoned the install, which has then been tidied up.
    virtual bool AskRetry(Status failure) = 0;

    virtual void ShowStep(InstallStep step) = 0;
    virtual void ShowProgress(std::uint32_t done, std::uint32_t total) = 0;
    virtual void HideProgress() = 0;

    // The console is closing its dialogs: no further step may begin.
    virtual bool IsClosing() const = 0;
    virtual void EndInstall(DialogResult result) = 0;

protected:
    ~InstallHost() = default;
};

} // namespace qvhr
