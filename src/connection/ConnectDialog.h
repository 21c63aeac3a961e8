// What the logon and the connect dialog share: the panel that chooses the link, and the connect sequence.
#pragma once

#include "base/ConsoleTypes.h"
#include "comm/SConnectInfo.h"
#include "comm/Status.h"
#include "framework/DialogBase.h"
#include "framework/Messages.h"

namespace qvhr {

class ConnectPanel;
struct SVersionInfo;
struct VersionAnswer;

// Why a link was not opened: the port's lock file where that could not be written, else the usual text.
Wording RefusalText(const Console& console, const VersionAnswer& answer, const Wording& usual);

class ConnectDialog : public DialogBase
{
public:
    // The status of the last attempt, a refused one included. After a success it is the access level.
    Status GetStatus() const { return m_status; }

protected:
    // The texts and message codes by which the two dialogs differ.
    struct Outcomes {
        std::uint16_t refusedPlace; // the places of a wrong password, the two refusals and the rest follow it
        std::uint32_t wrongModelCode;
        std::uint32_t wrongTypeCode;
        TextId noConnection;
        TextId wrongPassword;
        TextId wrongPbx;
        TextId otherModelFirst;
        TextId otherModelLast;
        WorkState stateAfterDisconnect;
    };

    ConnectDialog(Console& console, const Outcomes& outcomes);

    // Connects as the panel says. A success ends the dialog; after a failure the user can try again.
    void ConnectAsChosen();
    // Connects without the panel, and ends the dialog either way. `otherPassword` is tried if the first is refused.
    void Reconnect(const SConnectInfo& info, const QByteArray& otherPassword = {});
    void Disconnect();

    void OnEnded(DialogResult result) override;
    bool BreakOff() override;

    ConnectPanel* m_panel = nullptr;

private:
    void Request(const SConnectInfo& info);
    void OnCommResult();
    void OnAnswerConnect();
    bool IsAcceptable(const SVersionInfo& version);
    bool IsModelAcceptable(ModelCode model);
    void ShowFailingStatus();
    void Adopt(const SVersionInfo& version);
    void GiveUp();

    Outcomes m_outcomes;
    SConnectInfo m_info;
    QByteArray m_otherPassword;
    Status m_status = Status::Ok;
    std::optional<Status> m_lineFailure; // reported while the question about the model was open
    bool m_reconnecting = false;
    bool m_connected = false;
};

} // namespace qvhr
