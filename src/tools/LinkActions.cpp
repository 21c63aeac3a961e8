#include "tools/LinkActions.h"

#include "comm/CClsCommunication.h"
#include "connection/CDlgLoginPBX.h"
#include "data/ItemSet.h"
#include "data/Items.h"
#include "framework/Console.h"

#include <algorithm>

namespace qvhr {

namespace {

// The country codes count from 1.
constexpr ModelCode ModelsByCountryCode[] = {9, 8, 11, 16};

} // namespace

void DropLink(Console& console, bool sendFrame)
{
    console.Comm().DemandDisConnect(sendFrame);
    console.SetConnectionMode(ConnectionMode::None);
    console.SetWorkState(WorkState::NoData);
}

Reconnection ReconnectToPbx(Console& console)
{
    CDlgLoginPBX login(console);
    login.SetConnectPhase(ConnectPhase::Reconnect);
    const bool connected = login.DoModal() == DialogResult::Ok;
    return {connected, login.GetStatus()};
}

DataOutcome WriteConsoleCountry(Console& console)
{
    const auto found = std::ranges::find(ModelsByCountryCode, console.GetModel());
    if (found == std::end(ModelsByCountryCode))
        return {};
    ItemSet items{item::CountryCode};
    items.SetNumber(PlaceOf(item::CountryCode), static_cast<int>(found - ModelsByCountryCode) + 1);
    return WriteToPbx(console, items);
}

} // namespace qvhr
