// The rules that keep the extension numbers of the 24 jacks apart. Jacks count from 0.
#pragma once

#include "data/ItemSet.h"
#include "data/NumberingPlans.h"

#include <optional>
#include <set>

namespace qvhr {

// The jacks that the user numbers. The console numbers the rest.
inline constexpr int EditedJacks = 8;

// The stored plan, 1 to 3; anything else counts as plan 1.
int PlanNumberOf(const ItemSet& record);

std::optional<int> NumberOfJack(const ItemSet& record, int jack);

void GiveDefaultNumbers(ItemSet& record, const NumberingPlan& plan);

// What the edited jacks can be given: the plan's numbers, and whichever others they held when they were read.
std::set<int> NumbersOnOffer(const NumberingPlan& plan, const ItemSet& snapshot);
// The same for a plan that has just been chosen, which holds back the default numbers of the other jacks.
std::set<int> NumbersOnOfferInNewPlan(const NumberingPlan& plan);
// The jack's own number, and those on offer that no other edited jack holds.
std::set<int> NumbersForJack(const ItemSet& record, int jack, std::set<int> onOffer);

// If the plan or the number of an edited jack differs from the snapshot, each of the other jacks in turn gets the
// lowest number that no jack holds just then.
void RenumberOtherJacks(ItemSet& record, const ItemSet& snapshot, const NumberingPlan& plan);

} // namespace qvhr
