#include "framework/DataRequest.h"

#include "comm/Status.h"
#include "data/CPbxDataManager.h"
#include "data/DataCodes.h"
#include "framework/Console.h"

namespace qvhr {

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

DataOutcome ReadFromPbx(Console& console, ItemSet& items)
{
    return RunDataRequest(console, [&](CPbxDataManager& data) { return data.GetData(items); });
}

DataOutcome WriteToPbx(Console& console, const ItemSet& items)
{
    return RunDataRequest(console, [&](CPbxDataManager& data) { return data.SetData(items); });
}

} // namespace qvhr
