#include "tools/LinkActions.h"

#include "comm/CClsCommunication.h"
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

MessageCode WriteOutcome::Code(std::uint16_t place) const
{
    return failure ? MessageCode::FromStatus(failure->status, place) : place::Refusal(place);
}

ErrorPair WriteOutcome::Error(std::uint16_t place) const
{
    return {.status = failure ? failure->status : ToNumber(Status::Failed), .place = place};
}

WriteOutcome WriteToPbx(Console& console, const ItemSet& items)
{
    CPbxDataManager& data = console.Data();
    data.GetLastError(); // An earlier failure must not be taken for this one's.
    const DataResult result = data.SetData(items);
    return {result, data.GetLastError()};
}

WriteOutcome WriteConsoleCountry(Console& console)
{
    const auto found = std::ranges::find(ModelsByCountryCode, console.GetModel());
    if (found == std::end(ModelsByCountryCode))
        return {};
    ItemSet items{item::CountryCode};
    items.SetNumber(PlaceOf(item::CountryCode), static_cast<int>(found - ModelsByCountryCode) + 1);
    return WriteToPbx(console, items);
}

} // namespace qvhr
