#include "tools/install/CDlgInstallError.h"

#include "base/CFileAccess.h"
#include "framework/Messages.h"
#include "framework/SystemDataFolder.h"
#include "framework/UserSettings.h"
#include "texts/Common.h"
#include "texts/Install.h"
#include "texts/Shell.h"
#include "tools/install/InstallBackup.h"
#include "tools/install/InstallNote.h"

namespace qvhr {

namespace {

enum ControlId {
    CancelButton = 1083,
    ReasonLine = 1190,
    ChoiceLine = 1191,
    LinkAdviceLine = 1193,
    DiskAdviceLine = 1194,
};
constexpr std::uint16_t CopyPlace = 0x3205;

TextId ReasonFor(Status failure)
{
    switch (failure) {
    case Status::BackSpaceRefusedF0:
        return text::InstallLoginRefused;
    case Status::BackSpaceRefusedF1:
        return text::InstallSessionRefused;
    case Status::DownloadStartFailed:
        return text::InstallStartFailed;
    case Status::DownloadEndFailed:
        return text::InstallEndFailed;
    default:
        return text::InstallStepFailed;
    }
}

} // namespace

CDlgInstallError::CDlgInstallError(Console& console, Status failure) : DialogBase(console)
{
    SetCaption(text::InstallErrorCaption);
    QBoxLayout* page = MakeFixedPage();
    page->setSpacing(10);
    const TextId reason = ReasonFor(failure);
    page->addWidget(MakeInstallNote(console, ReasonLine, reason));
    page->addWidget(MakeInstallNote(console, ChoiceLine, text::InstallRetryOrCancel));
    if (reason == text::InstallStepFailed) {
        page->addWidget(MakeInstallNote(console, LinkAdviceLine, text::InstallCheckLink));
        page->addWidget(MakeInstallNote(console, DiskAdviceLine, text::InstallCheckDisk));
    }
    AddButtonRow(*page, {{text::InstallRetry}, {text::InstallCancel, CancelButton}});
}

void CDlgInstallError::OnCloseRequest()
{
    // Nobody is there to name a file, so the install stays pending.
    if (IsBackupNeeded())
        EndDialog(DialogResult::Cancel);
    else
        OnCancelInstall();
}

void CDlgInstallError::OnCancelInstall()
{
    if (IsBackupNeeded() && !SaveCopyOfBackup())
        return;
    // A PBX that is left in its download mode starts another install at the next connect, which restores the backup.
    const bool keepBackup = m_console.User().GetInstallMode() == InstallMode::Download;
    m_console.User().SetInstallMode(InstallMode::None);
    if (!keepBackup)
        RemoveFileNoThrow(BackupPath(m_console));
    EndDialog(DialogResult::Cancel);
}

bool CDlgInstallError::IsBackupNeeded() const
{
    const InstallMode state = m_console.User().GetInstallMode();
    return (state == InstallMode::Download || state == InstallMode::Restore) && FileExists(BackupPath(m_console));
}

bool CDlgInstallError::SaveCopyOfBackup()
{
    if (!AskYesNoWarily(m_console, m_console.GetTextRange(text::AskAbandonInstall, text::AskAbandonInstallEnd)))
        return false;
    const auto path =
        AskFileToSave(m_console, SystemDataQuestion(m_console, text::SaveBackupCaption, text::TransferFromPbxFilter));
    if (!path)
        return false;
    SetSysOpenPathName(*path);

    const FileResult copied = CopyBackup(m_console, *path);
    if (copied != FileResult::Ok)
        ShowError(m_console, WriteFailureText(copied), MessageCode::FromFileResult(copied, CopyPlace));
    return copied == FileResult::Ok;
}

} // namespace qvhr
