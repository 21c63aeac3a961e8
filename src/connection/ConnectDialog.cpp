#include "connection/ConnectDialog.h"

#include "comm/CClsCommunication.h"
#include "connection/ConnectPanel.h"
#include "data/PbxIdentity.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "texts/Common.h"
#include "texts/Connection.h"

#include <utility>

namespace qvhr {

namespace {

// How far each failure's place lies behind Outcomes::refusedPlace.
enum PlaceStep { WrongPassword = 1, RefusedLogin, RefusedSession, NoConnection };

bool CheckPbxType(PbxType consoleType, int reportedType)
{
    return CheckLevelAccess(static_cast<int>(consoleType), reportedType, /*strict=*/true);
}

ConnectionMode ModeOf(LinkKind link)
{
    if (link == LinkKind::Usb)
        return ConnectionMode::Usb;
    return link == LinkKind::Modem ? ConnectionMode::Modem : ConnectionMode::Rs232c;
}

WorkState StateOf(Status accessLevel)
{
    if (accessLevel == Status::AccessLevel1)
        return WorkState::ConnectedForSetup;
    return accessLevel == Status::AccessLevel2 ? WorkState::ConnectedForInstall : WorkState::Connected;
}

} // namespace

ConnectDialog::ConnectDialog(Console& console, const Outcomes& outcomes) : DialogBase(console), m_outcomes(outcomes) {}

void ConnectDialog::ConnectAsChosen()
{
    Request(m_panel->GetConnectInfo());
}

void ConnectDialog::Reconnect(const SConnectInfo& info, const QByteArray& otherPassword)
{
    m_otherPassword = otherPassword;
    m_reconnecting = true;
    Request(info);
}

void ConnectDialog::Disconnect()
{
    m_console.Comm().DemandDisConnect(true);
    m_console.SetConnectionMode(ConnectionMode::None);
    m_console.SetWorkState(m_outcomes.stateAfterDisconnect);
}

Wording RefusalText(const Console& console, const VersionAnswer& answer, const Wording& usual)
{
    if (!answer.lockFailure)
        return usual;
    const PortLockFailure& lock = *answer.lockFailure;
    if (!lock.held)
        return console.Format(text::PortLockNotWritten, lock.lockFile, lock.reason);
    return lock.holder != 0 ? console.Format(text::PortLockHeld, lock.lockFile, lock.holder)
                            : console.Format(text::PortLockUnread, lock.lockFile);
}

// Ended while the PBX keeps it waiting, the console gives the attempt up at once: a PBX that does not answer would
// hold it through every retry.
bool ConnectDialog::BreakOff()
{
    m_console.Comm().DemandDisConnect(true);
    m_console.SetConnectionMode(ConnectionMode::None);
    return true;
}

void ConnectDialog::OnEnded(DialogResult)
{
    // Not before the dialog has gone: the new state can start the quick setup or go on with a software install.
    if (std::exchange(m_connected, false))
        m_console.SetWorkState(StateOf(m_status));
}

void ConnectDialog::Request(const SConnectInfo& info)
{
    m_info = info;
    m_lineFailure.reset();
    SetBusy(true);
    if (!m_console.Comm().DemandConnect({this, [this](const CommResult&) { OnCommResult(); }}, info))
        OnAnswerConnect();
}

void ConnectDialog::OnCommResult()
{
    if (IsBusy())
        OnAnswerConnect();
    else
        m_lineFailure = m_console.Comm().AnswerConnect().status;
}

void ConnectDialog::OnAnswerConnect()
{
    SetBusy(false);
    const VersionAnswer answer = m_console.Comm().AnswerConnect();
    m_status = answer.status;
    if (m_status == Status::PasswordRefused && !m_otherPassword.isEmpty()) {
        SConnectInfo info = m_info;
        info.password = std::exchange(m_otherPassword, {});
        return Request(info);
    }
    if (answer.refused && !m_reconnecting)
        ShowError(
            m_console,
            RefusalText(m_console, answer, m_info.linkKind == LinkKind::Usb ? text::UsbNotOpened : text::PortNotOpened),
            MessageCode::FromStatus(m_status, m_outcomes.refusedPlace), text::ProgramName);
    const bool acceptable = !answer.refused && IsAcceptable(answer.version);
    // Only now: the main window heeds no lost line before the console is connected.
    m_console.Comm().CommWinHandleClear();
    if (acceptable)
        Adopt(answer.version);
    else
        GiveUp();
}

bool ConnectDialog::IsAcceptable(const SVersionInfo& version)
{
    if (version.pbxType != SVersionInfo::NotReported && !CheckPbxType(m_console.GetPBXType(), version.pbxType)) {
        ShowError(m_console, m_outcomes.wrongPbx, MessageCode{m_outcomes.wrongTypeCode});
        Disconnect();
        return false;
    }
    if (!IsAccessLevel(m_status)) {
        ShowFailingStatus();
        return false;
    }
    if (!IsModelAcceptable(version.model)) {
        Disconnect();
        return false;
    }
    if (m_lineFailure) {
        m_status = *m_lineFailure;
        ShowFailingStatus();
        Disconnect();
        return false;
    }
    return true;
}

bool ConnectDialog::IsModelAcceptable(ModelCode model)
{
    const ModelMatch match = CheckModelCompatibility(m_console.GetModel(), model);
    if (match == ModelMatch::SameGroup) {
        const Message question{.text = m_console.GetTextRange(m_outcomes.otherModelFirst, m_outcomes.otherModelLast),
                               .icon = MessageIcon::Exclamation,
                               .buttons = MessageButtons::YesNo,
                               .defaultButton = 1};
        return ShowMessage(m_console, question) == DialogResult::Yes;
    }
    if (match == ModelMatch::Incompatible)
        ShowError(m_console, m_outcomes.wrongPbx, MessageCode{m_outcomes.wrongModelCode});
    return match == ModelMatch::Same;
}

void ConnectDialog::ShowFailingStatus()
{
    const auto show = [this](TextId text, PlaceStep step) {
        const auto place = static_cast<std::uint16_t>(m_outcomes.refusedPlace + step);
        ShowError(m_console, text, MessageCode::FromStatus(m_status, place), text::ProgramName);
    };
    switch (m_status) {
    case Status::PasswordRefused:
        show(m_outcomes.wrongPassword, WrongPassword);
        if (!m_reconnecting)
            m_panel->SelectPassword();
        break;
    case Status::BackSpaceRefusedF0:
        show(text::PbxRefusedLogin, RefusedLogin);
        break;
    case Status::BackSpaceRefusedF1:
        show(text::PbxRefusedSession, RefusedSession);
        break;
    default:
        show(m_outcomes.noConnection, NoConnection);
    }
}

void ConnectDialog::Adopt(const SVersionInfo& version)
{
    PbxIdentity& identity = m_console.Identity();
    identity.SetTextA(m_console.ToUnicode(version.romVersion));
    identity.SetTextB(m_console.ToUnicode(version.firmwareVersion));
    identity.SetModelIndex(version.model);
    identity.SetKind(version.pbxType);
    if (!m_reconnecting) {
        m_panel->SaveLastChoices();
        m_console.SetConnectInfo(m_info);
    }
    m_console.SetConnectionMode(ModeOf(m_info.linkKind));
    m_connected = true;
    EndDialog(DialogResult::Ok);
}

void ConnectDialog::GiveUp()
{
    if (m_reconnecting) {
        m_console.SetConnectionMode(ConnectionMode::None);
        EndDialog(DialogResult::Cancel);
    }
}

} // namespace qvhr
