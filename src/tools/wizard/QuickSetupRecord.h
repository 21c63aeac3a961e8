// What the pages of the quick setup edit, and the rules by which they do it. Extensions and lines count from 0.
#pragma once

#include "data/ItemSet.h"
#include "data/NumberingPlans.h"

namespace qvhr {

class CPbxDataManager;

// The CO lines whose ringing the quick setup assigns.
inline constexpr int QuickSetupLines = 3;

struct QuickSetupRecord {
    QuickSetupRecord();

    // Takes the starting values that come from the default system data file.
    bool LoadDefaults(const CPbxDataManager& data);

    ItemSet items; // every item that the quick setup can write
    ItemSet defaults;
};

// Items 408 to 416.
std::vector<ItemId> RingingItems();

// The numbers that a plan gives to the jacks. A plan that is not 1 or 2 counts as 3.
NumberRange NumbersOfPlan(const NumberingPlans& plans, int plan);

// The numbers of a plan that none of the shown extensions has.
class FreeNumbers
{
public:
    FreeNumbers() = default;
    FreeNumbers(NumberRange plan, const ItemSet& items);

    const std::vector<int>& List() const { return m_numbers; }
    // The extension's old number becomes free. An extension that is not shown and had the new one gets another.
    void Assign(ItemSet& items, int extension, int number);

private:
    std::vector<int> m_numbers;
};

// Lets the line ring at once at its first `extensions` extensions, in every time service.
void RingAtExtensions(ItemSet& items, int line, int extensions);
// Sends the line's calls straight to one jack, counted from 1, in every time service.
void RingAtJack(ItemSet& items, int line, int jack);

} // namespace qvhr
