#include "screens/feature/SmsPlacement.h"

#include "data/Items.h"
#include "framework/PbxVariant.h"

#include <array>

namespace qvhr {

namespace {

constexpr int JacksPerLocation = 4;

bool IsOpenTo(const ItemSet& items, const SmsMembers& members, int member, int location)
{
    return location == SmsNoLocation || location == LocationOf(items, members, member) ||
           std::ssize(MembersAt(items, members, location)) < members.perLocation;
}

} // namespace

SmsMembers SmsCoLines()
{
    return {.locations = item::SmsCoLocation, .count = ShownCoLines, .perLocation = ShownCoLines};
}

SmsMembers SmsJacks(int count)
{
    return {.locations = item::SmsExtensionLocation, .count = count, .perLocation = JacksPerLocation};
}

int LocationOf(const ItemSet& items, const SmsMembers& members, int member)
{
    const int stored = items.Number(PlaceOf(members.locations, member));
    return stored >= 1 && stored <= SmsLocations ? stored : SmsNoLocation;
}

std::vector<int> MembersAt(const ItemSet& items, const SmsMembers& members, int location)
{
    std::vector<int> found;
    for (int member = 0; member < members.count; ++member) {
        if (LocationOf(items, members, member) == location)
            found.push_back(member);
    }
    return found;
}

std::vector<int> LocationsOpenTo(const ItemSet& items, const SmsMembers& members, int member)
{
    std::vector<int> open;
    for (int location = SmsNoLocation; location <= SmsLocations; ++location) {
        if (IsOpenTo(items, members, member, location))
            open.push_back(location);
    }
    return open;
}

void MoveMember(ItemSet& items, const SmsMembers& members, int member, int location)
{
    if (location != LocationOf(items, members, member) && IsOpenTo(items, members, member, location))
        items.SetNumber(PlaceOf(members.locations, member), location);
}

void NormalisePlacement(ItemSet& items, const SmsMembers& members)
{
    std::array<int, SmsLocations + 1> placed{};
    for (int member = 0; member < members.count; ++member) {
        const Place place = PlaceOf(members.locations, member);
        const int location = LocationOf(items, members, member);
        if (items.Number(place) < 0 || (location != SmsNoLocation && ++placed[location] > members.perLocation))
            items.SetNumber(place, SmsNoLocation);
    }
}

} // namespace qvhr
