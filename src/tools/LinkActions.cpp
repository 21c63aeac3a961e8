#include "tools/LinkActions.h"

#include "comm/CClsCommunication.h"
#include "connection/CDlgLoginPBX.h"
#include "data/CPbxDataManager.h"
#include "data/DataCodes.h"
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

MessageCode DataOutcome::Code(std::uint16_t place) const
{
    return failure ? MessageCode::FromStatus(failure->status, place) : place::Refusal(place);
}

ErrorPair DataOutcome::Error(std::uint16_t place) const
{
    return {.status = failure ? failure->status : ToNumber(Status::Failed), .place = place};
}

DataOutcome RunDataRequest(Console& console, const std::function<DataResult(CPbxDataManager&)>& request)
{
    CPbxDataManager& data = console.Data();
    data.GetLastError(); // An earlier failure must not be taken for this one's.
    const DataResult result = request(data);
    return {result, data.GetLastError()};
}

DataOutcome WriteToPbx(Console& console, const ItemSet& items)
{
    return RunDataRequest(console, [&](CPbxDataManager& data) { return data.SetData(items); });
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
