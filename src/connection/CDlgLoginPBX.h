// Connects the running console to the PBX, reconnects it silently, or disconnects it. It sets the connection mode
// and the work state itself, and ends with Ok when it has done what its phase asks.
#pragma once

#include "connection/ConnectDialog.h"

namespace qvhr {

enum class ConnectPhase {
    Reconnect = 0, // hidden, the way the PBX was last reached
    Connect = 1,
    Disconnect = 2, // hidden, without waiting for the PBX
};

class CDlgLoginPBX : public ConnectDialog
{
public:
    explicit CDlgLoginPBX(Console& console);

    void SetConnectPhase(ConnectPhase phase) { m_phase = phase; }

private:
    void OnInitDialog() override;
    void OnOK() override { ConnectAsChosen(); }
    void BuildControls();
    void ReconnectAsBefore();

    ConnectPhase m_phase = ConnectPhase::Connect;
};

} // namespace qvhr
