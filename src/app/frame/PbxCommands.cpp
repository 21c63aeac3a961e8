#include "app/frame/PbxCommands.h"

#include "app/dialogs/CDlgAddInfo.h"
#include "app/frame/CommandSet.h"
#include "comm/CClsCommunication.h"
#include "data/CPbxDataManager.h"
#include "framework/CScreenManager.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "framework/SystemDataFolder.h"
#include "framework/UserSettings.h"
#include "texts/Common.h"
#include "texts/Shell.h"

#include <QScopedValueRollback>

namespace qvhr {
namespace {

constexpr std::uint16_t TransferFromPbxPlace = 0x6302;
constexpr std::uint16_t TransferToPbxPlace = 0x6303;
constexpr std::uint16_t DisaOgmClearPlace = 0x6304;
constexpr std::uint16_t BvCardInitializePlace = 0x6305;
constexpr std::uint32_t RefusedCode = 0x012F0000;

} // namespace

// A command that makes the PBX erase recordings.
struct PbxCommands::Erasure {
    TextId warning;
    DataResult (CPbxDataManager::*write)();
    TextId done;
    TextId refused;
    std::uint16_t place;
};

PbxCommands::PbxCommands(Console& console, CommandSet& commands, FrameDialogs dialogs)
    : m_console(console), m_dialogs(std::move(dialogs))
{
    BindConnection(commands);
    BindMaintenance(commands);
    connect(&console, &Console::QuickSetupDue, this, [this] { RunQuickSetup(false); });
    connect(&console, &Console::InstallContinuationDue, this,
            [this](InstallMode mode) { RunSoftwareInstall(false, mode); });
}

void PbxCommands::OpenHiddenDialog(HiddenDialog dialog)
{
    switch (dialog) {
    case HiddenDialog::ModelSetting:
        return RunDialog(m_dialogs.modelSetting, DialogId::Maintenance);
    case HiddenDialog::BootProgramInstall:
        return RunSoftwareInstall(true, m_console.User().GetInstallMode());
    case HiddenDialog::InstallRecovery:
        return RunSoftwareInstall(false, InstallMode::Download);
    case HiddenDialog::TraceData:
        return RunDialog(m_dialogs.traceData, DialogId::Maintenance);
    case HiddenDialog::Memory:
        return RunDialog(m_dialogs.memory, DialogId::Maintenance);
    case HiddenDialog::AdditionalInformation:
        return RunDialog(MakerOf<CDlgAddInfo>(), DialogId::Maintenance);
    case HiddenDialog::HiddenProgramming:
        return RunDialog(m_dialogs.hiddenProgramming, DialogId::Maintenance);
    case HiddenDialog::PbxInformation:
        return RunDialog(m_dialogs.pbxInformation, DialogId::PbxInformation);
    }
}

void PbxCommands::BindConnection(CommandSet& commands)
{
    BindDialog(commands, Command::Connect, m_dialogs.connect, DialogId::Command);
    BindDialog(commands, Command::ProfileSetup, m_dialogs.profileSetup, DialogId::Workflow);
    BindDialog(commands, Command::InstallerLevel, m_dialogs.installerCode, DialogId::Preferences);
    BindDialog(commands, Command::UserLevel, m_dialogs.userCode, DialogId::Preferences);
    if (m_dialogs.disconnect)
        commands.Bind(Command::Disconnect, [this] { OnDisconnect(); });
    commands.Bind(Command::TransferToPbx, [this] { OnTransferToPbx(); });
    commands.Bind(Command::TransferFromPbx, [this] { OnTransferFromPbx(); });
}

void PbxCommands::BindMaintenance(CommandSet& commands)
{
    if (m_dialogs.softwareInstall)
        commands.Bind(Command::SoftwareInstall,
                      [this] { RunSoftwareInstall(false, m_console.User().GetInstallMode()); });
    if (m_dialogs.quickSetup)
        commands.Bind(Command::QuickSetup, [this] { RunQuickSetup(true); });
    BindDialog(commands, Command::ResetNormal, m_dialogs.resetNormal, DialogId::Automatic, {text::AskResetNormal});
    BindDialog(commands, Command::ResetDefault, m_dialogs.resetDefault, DialogId::Automatic,
               {text::AskResetDefault, text::AskResetDefaultLoss});
    BindDialog(commands, Command::SystemDataClear, m_dialogs.systemDataClear, DialogId::Command);
    BindDialog(commands, Command::CountrySetting, m_dialogs.countrySetting, DialogId::Command);
    commands.Bind(Command::DisaOgmClear, [this] {
        RunErasure({text::AskDisaOgmClear, &CPbxDataManager::WriteItem0257, text::DisaOgmCleared,
                    text::DisaOgmNotCleared, DisaOgmClearPlace});
    });
    commands.Bind(Command::BvCardInitialize, [this] {
        RunErasure({text::AskBvCardInitialize, &CPbxDataManager::WriteItem0328, text::BvCardInitialized,
                    text::BvCardNotInitialized, BvCardInitializePlace});
    });
}

void PbxCommands::BindDialog(CommandSet& commands, Command command, const FrameDialogs::Maker& make, DialogId id,
                             const std::vector<TextId>& warnings)
{
    if (!make)
        return;
    commands.Bind(command, [this, make, id, warnings] {
        if (warnings.empty() || Confirm(warnings))
            RunDialog(make, id);
    });
}

void PbxCommands::RunDialog(const FrameDialogs::Maker& make, DialogId id)
{
    if (!make)
        return;
    const std::unique_ptr<DialogBase> dialog = make(m_console);
    dialog->SetDialogId(id);
    if (dialog->DoModal() == DialogResult::LinkFailed)
        emit ExchangeFailed(dialog->GetResult());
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
    RunDialog(m_dialogs.disconnect, DialogId::Command);
    if (!m_console.IsConnected())
        m_console.SetConnectionMode(ConnectionMode::None);
}

void PbxCommands::OnTransferToPbx()
{
    if (const auto path = AskFileToOpen(m_console, SystemDataQuestion(m_console, text::TransferToPbxCaption)))
        FinishTransfer(m_console.Data().SetAllSystemData(*path), *path, TransferToPbxPlace);
}

void PbxCommands::OnTransferFromPbx()
{
    if (const auto path = AskFileToSave(m_console, SystemDataQuestion(m_console, text::TransferFromPbxCaption)))
        FinishTransfer(m_console.Data().GetAllSystemData(*path), *path, TransferFromPbxPlace);
}

void PbxCommands::FinishTransfer(DataResult result, const QString& path, std::uint16_t place)
{
    if (result == DataResult::Done)
        SetSysOpenPathName(path);
    else if (result == DataResult::LinkFailure)
        ReportLinkFailure(place);
}

void PbxCommands::RunQuickSetup(bool startedFromMenu)
{
    if (!m_dialogs.quickSetup || m_quickSetupRuns)
        return;
    const QScopedValueRollback running(m_quickSetupRuns, true);
    if (const auto error = m_dialogs.quickSetup(m_console, startedFromMenu))
        emit ExchangeFailed(*error);
}

void PbxCommands::RunSoftwareInstall(bool bootProgram, InstallMode mode)
{
    // The install reconnects on its way, which would otherwise call for a second one.
    if (!m_dialogs.softwareInstall || m_installRuns)
        return;
    const QScopedValueRollback running(m_installRuns, true);
    const std::unique_ptr<DialogBase> dialog = m_dialogs.softwareInstall(m_console, bootProgram, mode);
    dialog->SetDialogId(DialogId::Workflow);
    const DialogResult result = dialog->DoModal();
    m_console.SetCommResultsIgnored(false);
    if (result == DialogResult::Cancel) {
        m_console.Comm().DemandDisConnect(true);
        m_console.SetWorkState(WorkState::NoData);
    }
}

void PbxCommands::RunErasure(const Erasure& erasure)
{
    if (!Confirm({erasure.warning}))
        return;
    CPbxDataManager& data = m_console.Data();
    data.GetLastError(); // An earlier failure must not be taken for this one's.
    const DataResult result = (data.*erasure.write)();
    if (result == DataResult::Done) {
        ShowInformation(m_console, erasure.done);
    } else if (result == DataResult::LinkFailure) {
        ReportLinkFailure(erasure.place);
    } else {
        const auto error = data.GetLastError();
        ShowError(m_console, erasure.refused,
                  error ? MessageCode::FromStatus(error->status, erasure.place)
                        : MessageCode(RefusedCode | erasure.place));
    }
}

void PbxCommands::ReportLinkFailure(std::uint16_t place)
{
    emit ExchangeFailed({.status = m_console.Data().GetLastError().value_or(ExchangeError{}).status, .place = place});
}

bool PbxCommands::Confirm(const std::vector<TextId>& warnings)
{
    QString question;
    for (const TextId warning : warnings)
        question += m_console.GetText(warning) + '\n';
    return AskYesNo(m_console, question + m_console.GetText(text::AskContinue));
}

} // namespace qvhr
