// Shows how far a software install or a boot program update has come, and runs the dialogs that it needs on its way.
#pragma once

#include "framework/DialogBase.h"
#include "tools/install/SoftwareInstall.h"

#include <map>

class QLabel;
class QProgressBar;

namespace qvhr {

// The user cannot close it. It ends with Cancel when the install has failed, and its opener then disconnects.
class CDlgInstallReport : public DialogBase, public InstallHost
{
public:
    CDlgInstallReport(Console& console, InstallKind kind, InstallMode state);

    void ShowStep(InstallStep step) override;
    void ShowProgress(std::uint32_t done, std::uint32_t total) override;

private:
    void AddStepLines(QBoxLayout& page, InstallKind kind);

    void OnInitDialog() override;
    void OnEnded(DialogResult) override { m_install.Stop(); }
    void OnOK() override {}
    void OnCancel() override {}
    void OnCloseRequest() override { EndInstall(DialogResult::Cancel); }

    RomSelection SelectRom(SelectionMode mode) override;
    DialogResult ResetForDownload() override;
    Reconnection Reconnect() override;
    bool AskRetry(Status failure) override;
    void HideProgress() override { SetRunsHidden(true); }
    bool IsClosing() const override;
    void EndInstall(DialogResult result) override { EndDialog(result); }

    SoftwareInstall m_install;
    InstallMode m_firstState;
    std::map<InstallStep, QLabel*> m_stepLines;
    QProgressBar* m_bar;
    QLabel* m_percentage;
};

} // namespace qvhr
