#include "screens/feature/DisaRules.h"

#include "data/Items.h"
#include "framework/PbxVariant.h"
#include "framework/choices/DisaChoices.h"

namespace qvhr {

namespace {

constexpr int ShortestCode = 4;
constexpr int LongestCode = 10;

bool IsDisaMode(int lineMode)
{
    return lineMode == 2 || lineMode == 3;
}

} // namespace

int SecurityCodeLength(const ItemSet& items)
{
    const int extraDigits = items.Number(PlaceOf(item::DisaCodeLength));
    return extraDigits >= 0 && extraDigits < LongestCode - ShortestCode ? ShortestCode + extraDigits : LongestCode;
}

void ClearSecurityCodes(ItemSet& items)
{
    for (int code = 0; code < RecordCount(item::DisaSecurityCodes); ++code)
        items.SetText(PlaceOf(item::DisaSecurityCodes, code), {});
}

std::optional<Place> FindBadSecurityCode(const ItemSet& items)
{
    for (int code = 0; code < RecordCount(item::DisaSecurityCodes); ++code) {
        const Place place = PlaceOf(item::DisaSecurityCodes, code);
        const std::string digits = items.Text(place);
        if (!digits.empty() && std::ssize(digits) != SecurityCodeLength(items))
            return place;
    }
    return std::nullopt;
}

bool BusyModeHasDestination(const ItemSet& items)
{
    return items.Number(PlaceOf(item::DisaBusyMode, 0, field::Mode)) == choices::DisaBusyModeWithDestination;
}

int BusyDestination(const ItemSet& items)
{
    if (!BusyModeHasDestination(items))
        return 0;
    const int stored = items.Number(PlaceOf(item::DisaBusyMode, 0, field::Value));
    return stored == 0 ? 1 : stored;
}

std::vector<ChangeNotice::Change> FaxFlagChanges(const ItemSet& before, const ItemSet& after)
{
    const int previous = before.Number(PlaceOf(item::DisaFaxExtension));
    const int chosen = after.Number(PlaceOf(item::DisaFaxExtension));
    std::vector<ChangeNotice::Change> changes;
    for (const int jack : {chosen, previous}) {
        if (chosen != previous && jack >= 1 && jack <= RecordCount(item::DataLineSecurity))
            changes.push_back({PlaceOf(item::DataLineSecurity, jack - 1), jack == chosen ? 1 : 0});
    }
    return changes;
}

bool IsAttendantOn(const ItemSet& items)
{
    return items.Number(PlaceOf(item::AttendantMode)) == 1;
}

bool IsAttendantUnreachable(const ItemSet& items)
{
    for (const ItemId modes : {item::CoModeDay, item::CoModeNight, item::CoModeLunch}) {
        for (int line = 0; line < ShownCoLines; ++line) {
            if (IsDisaMode(items.Number(PlaceOf(modes, line, field::Mode))))
                return false;
        }
    }
    return IsAttendantOn(items);
}

} // namespace qvhr
