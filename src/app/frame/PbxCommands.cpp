#include "app/frame/PbxCommands.h"

#include "app/dialogs/CDlgAddInfo.h"
#include "app/frame/CommandSet.h"
#include "connection/CDlgLoginPBX.h"
#include "connection/CDlgPBXInf.h"
#include "connection/CDlgProfileList.h"
#include "data/CPbxDataManager.h"
#include "framework/CScreenManager.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "framework/SystemDataFolder.h"
#include "framework/UserSettings.h"
#include "texts/Common.h"
#include "texts/Shell.h"
#include "tools/CDlgProgrammerCode.h"
#include "tools/CDlgSetModel.h"
#include "tools/CDlgSysDataClear.h"
#include "tools/CDlgSystemReset.h"
#include "tools/CDlgTraceData.h"
#include "tools/LinkActions.h"
#include "tools/hidden/CDlgHiddenProg.h"
#include "tools/install/CDlgInstallReport.h"
#include "tools/memory/CDlgMemory.h"
#include "tools/wizard/CQuickSetupDriver.h"

#include <QScopedValueRollback>

namespace qvhr {
namespace {

constexpr std::uint16_t TransferFromPbxPlace = 0x6302;
constexpr std::uint16_t TransferToPbxPlace = 0x6303;
constexpr std::uint16_t DisaOgmClearPlace = 0x6304;
constexpr std::uint16_t BvCardInitializePlace = 0x6305;

} // namespace

// A command that makes the PBX erase recordings.
struct PbxCommands::Erasure {
    TextId warning;
    TextId question;
    DataResult (CPbxDataManager::*write)();
    TextId done;
    TextId refused;
    std::uint16_t place;
};

PbxCommands::PbxCommands(Console& console, CommandSet& commands) : m_console(console)
{
    BindConnection(commands);
    BindMaintenance(commands);
    connect(&console, &Console::QuickSetupDue, this, [this] { RunQuickSetup(false); });
    connect(&console, &Console::InstallContinuationDue, this,
            [this](InstallMode mode) { RunSoftwareInstall(InstallKind::Software, mode); });
}

void PbxCommands::OpenHiddenDialog(HiddenDialog dialog)
{
    switch (dialog) {
    case HiddenDialog::ModelSetting:
        return RunDialog(CDlgSetModel(m_console, ModelSetting::AnyArea), DialogId::Maintenance);
    case HiddenDialog::BootProgramInstall:
        return RunSoftwareInstall(InstallKind::BootProgram, m_console.User().GetInstallMode());
    case HiddenDialog::InstallRecovery:
        return RunSoftwareInstall(InstallKind::Software, InstallMode::Download);
    case HiddenDialog::TraceData:
        return RunDialog(CDlgTraceData(m_console), DialogId::Maintenance);
    case HiddenDialog::Memory:
        return RunDialog(CDlgMemory(m_console), DialogId::Maintenance);
    case HiddenDialog::AdditionalInformation:
        return RunDialog(CDlgAddInfo(m_console), DialogId::Maintenance);
    case HiddenDialog::HiddenProgramming:
        return RunDialog(CDlgHiddenProg(m_console), DialogId::Maintenance);
    case HiddenDialog::PbxInformation:
        return RunDialog(CDlgPBXInf(m_console), DialogId::PbxInformation);
    }
}

void PbxCommands::BindConnection(CommandSet& commands)
{
    commands.Bind(Command::Connect, [this] { RunDialog(CDlgLoginPBX(m_console), DialogId::Command); });
    commands.Bind(Command::Disconnect, [this] { OnDisconnect(); });
    commands.Bind(Command::ProfileSetup, [this] { RunDialog(CDlgProfileList(m_console), DialogId::Workflow); });
    commands.Bind(Command::InstallerLevel,
                  [this] { RunDialog(CDlgProgrammerCode(m_console, Level::Installer), DialogId::Preferences); });
    commands.Bind(Command::UserLevel,
                  [this] { RunDialog(CDlgProgrammerCode(m_console, Level::User), DialogId::Preferences); });
    commands.Bind(Command::TransferToPbx, [this] { OnTransferToPbx(); });
    commands.Bind(Command::TransferFromPbx, [this] { OnTransferFromPbx(); });
}

void PbxCommands::BindMaintenance(CommandSet& commands)
{
    commands.Bind(Command::SoftwareInstall,
                  [this] { RunSoftwareInstall(InstallKind::Software, m_console.User().GetInstallMode()); });
    commands.Bind(Command::QuickSetup, [this] { RunQuickSetup(true); });
    commands.Bind(Command::ResetNormal, [this] {
        RunReset(ResetMode::Normal, {text::AskResetNormal, text::AskResetNormalEnd});
    });
    commands.Bind(Command::ResetDefault, [this] {
        RunReset(ResetMode::Default, {text::AskResetDefault, text::AskResetDefaultLoss, text::AskResetDefaultEnd});
    });
    commands.Bind(Command::SystemDataClear, [this] { RunDialog(CDlgSysDataClear(m_console), DialogId::Command); });
    commands.Bind(Command::CountrySetting,
                  [this] { RunDialog(CDlgSetModel(m_console, ModelSetting::ConsoleCountry), DialogId::Command); });
    commands.Bind(Command::DisaOgmClear, [this] {
        RunErasure({text::AskDisaOgmClear, text::AskDisaOgmClearEnd, &CPbxDataManager::WriteItem0257,
                    text::DisaOgmCleared, text::DisaOgmNotCleared, DisaOgmClearPlace});
    });
    commands.Bind(Command::BvCardInitialize, [this] {
        RunErasure({text::AskBvCardInitialize, text::AskBvCardInitializeEnd, &CPbxDataManager::WriteItem0328,
                    text::BvCardInitialized, text::BvCardNotInitialized, BvCardInitializePlace});
    });
}

void PbxCommands::RunDialog(DialogBase&& dialog, DialogId id)
{
    dialog.SetDialogId(id);
    if (dialog.DoModal() == DialogResult::LinkFailed)
        emit ExchangeFailed(dialog.GetResult());
}

void PbxCommands::OnDisconnect()
{
    CScreenManager& screens = m_console.Screens();
    DialogResult answer = DialogResult::No;
    if (screens.HasUnsavedScreens()) {
        answer = ShowMessage(m_console, {.text = text::AskWriteBeforeDisconnect,
                                         .icon = MessageIcon::Question,
                                         .buttons = MessageButtons::YesNo,
                                         .title = text::ProgramName});
    }
    if (answer == DialogResult::No)
        screens.CloseAllScreens();
    else if (answer != DialogResult::Yes || !screens.ApplyAndCloseAllScreens())
        return;
    CDlgLoginPBX login(m_console);
    login.SetConnectPhase(ConnectPhase::Disconnect);
    login.DoModal();
}

void PbxCommands::OnTransferToPbx()
{
    const auto path =
        AskFileToOpen(m_console, SystemDataQuestion(m_console, text::TransferToPbxCaption, text::TransferToPbxFilter));
    if (!path)
        return;
    const auto transfer = [&](CPbxDataManager& data) { return data.SetAllSystemData(*path); };
    FinishTransfer(RunDataRequest(m_console, transfer), *path, TransferToPbxPlace);
}

void PbxCommands::OnTransferFromPbx()
{
    const auto path = AskFileToSave(
        m_console, SystemDataQuestion(m_console, text::TransferFromPbxCaption, text::TransferFromPbxFilter));
    if (!path)
        return;
    const auto transfer = [&](CPbxDataManager& data) { return data.GetAllSystemData(*path); };
    FinishTransfer(RunDataRequest(m_console, transfer), *path, TransferFromPbxPlace);
}

void PbxCommands::FinishTransfer(const DataOutcome& outcome, const QString& path, std::uint16_t place)
{
    if (outcome.result == DataResult::Done)
        SetSysOpenPathName(path);
    else if (outcome.result == DataResult::LinkFailure)
        emit ExchangeFailed(outcome.Error(place));
}

void PbxCommands::RunQuickSetup(bool startedFromMenu)
{
    // The country page reconnects, which would otherwise call for a second wizard.
    if (m_quickSetupRuns)
        return;
    const QScopedValueRollback running(m_quickSetupRuns, true);
    CQuickSetupDriver driver(m_console);
    driver.SetStartedFromMenu(startedFromMenu);
    if (driver.Run() == QuickSetupResult::LinkFailed)
        emit ExchangeFailed(driver.GetLastError());
}

void PbxCommands::RunSoftwareInstall(InstallKind kind, InstallMode mode)
{
    // The install reconnects on its way, which would otherwise call for a second one.
    if (m_installRuns)
        return;
    const QScopedValueRollback running(m_installRuns, true);
    CDlgInstallReport report(m_console, kind, mode);
    report.SetDialogId(DialogId::Workflow);
    const DialogResult result = report.DoModal();
    m_console.SetCommResultsIgnored(false);
    if (result == DialogResult::Cancel)
        DropLink(m_console, true);
}

void PbxCommands::RunReset(ResetMode mode, const std::vector<TextId>& question)
{
    // The dialog reports a failed link itself.
    if (Confirm(question))
        CDlgSystemReset(m_console, mode).RunSystemReset();
}

void PbxCommands::RunErasure(const Erasure& erasure)
{
    if (!Confirm({erasure.warning, erasure.question}))
        return;
    const DataOutcome outcome = RunDataRequest(m_console, erasure.write);
    if (outcome.result == DataResult::Done)
        ShowInformation(m_console, erasure.done);
    else if (outcome.result == DataResult::LinkFailure)
        emit ExchangeFailed(outcome.Error(erasure.place));
    else
        ShowError(m_console, erasure.refused, outcome.Code(erasure.place));
}

bool PbxCommands::Confirm(const std::vector<TextId>& question)
{
    QStringList lines;
    for (const TextId line : question)
        lines << m_console.GetText(line);
    return AskYesNo(m_console, lines.join('\n'));
}

} // namespace qvhr
