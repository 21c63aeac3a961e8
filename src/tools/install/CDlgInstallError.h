// Says why a step of the software install has failed, and lets the user retry it or abandon the install.
#pragma once

#include "comm/Status.h"
#include "framework/DialogBase.h"

namespace qvhr {

// Ends with Ok for Retry. The user cannot abandon the install without saving a backup that the PBX still needs.
class CDlgInstallError : public DialogBase
{
public:
    CDlgInstallError(Console& console, Status failure);

private:
    void OnCancel() override { OnCancelInstall(); }
    void OnCloseRequest() override;
    void OnCancelInstall();
    bool IsBackupNeeded() const;
    bool SaveCopyOfBackup();
};

} // namespace qvhr
