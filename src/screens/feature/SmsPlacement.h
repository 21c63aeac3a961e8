// The SMS routing table: each CO line and each extension jack belongs to one of three locations, or to none.
#pragma once

#include "data/ItemSet.h"
#include "data/Items.h"

namespace qvhr {

inline constexpr int SmsNoLocation = 0;

// The CO lines or the jacks of the table. Members count from 0.
struct SmsMembers {
    ItemId locations{};
    int count = 0;
    int perLocation = 0;
};

SmsMembers SmsCoLines();
SmsMembers SmsJacks(int count);

// None for a stored location that the table does not have.
int LocationOf(const ItemSet& items, const SmsMembers& members, int member);
// In rising order, which is the order of their cells.
std::vector<int> MembersAt(const ItemSet& items, const SmsMembers& members, int location);
// None, the member's own location, and those that have room.
std::vector<int> LocationsOpenTo(const ItemSet& items, const SmsMembers& members, int member);

// Does nothing when the location is the member's own, or is not open to it.
void MoveMember(ItemSet& items, const SmsMembers& members, int member, int location);
// Takes the location from the members that find it full, and from those whose location is negative.
void NormalisePlacement(ItemSet& items, const SmsMembers& members);

} // namespace qvhr
