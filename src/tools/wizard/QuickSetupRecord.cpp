#include "tools/wizard/QuickSetupRecord.h"

#include "data/CPbxDataManager.h"
#include "data/ExtensionNumbers.h"
#include "data/Items.h"
#include "framework/screen/ExtensionRows.h"

#include <algorithm>

namespace qvhr {

namespace {

constexpr int TimeServices = 3; // day, night and lunch
constexpr int FirstOperator = 1;

enum CoMode { NormalMode = 0, DirectMode = 1 };

bool IsInUse(const ItemSet& items, int number)
{
    for (int extension = 0; extension < RecordCount(item::ExtensionNumbers); ++extension) {
        if (ExtensionNumber(items, extension) == number)
            return true;
    }
    return false;
}

void SetCoMode(ItemSet& items, int line, CoMode mode, int value)
{
    for (int service = 0; service < TimeServices; ++service) {
        items.SetNumber(PlaceOf(item::CoModeDay + service, line, field::Mode), mode);
        items.SetNumber(PlaceOf(item::CoModeDay + service, line, field::Value), value);
    }
}

void SetRow(ItemSet& items, ItemId dayTable, int line, int extensions, int value)
{
    for (int service = 0; service < TimeServices; ++service) {
        for (int extension = 0; extension < extensions; ++extension)
            items.SetNumber(PlaceOf(dayTable + service, line, extension), value);
    }
}

} // namespace

QuickSetupRecord::QuickSetupRecord()
    : items{item::SystemDataClear, item::Operator, item::CoAccessDigit, item::ExtensionNumbers,
            item::ExtensionNames,  item::DateTime, item::SystemPassword},
      defaults{item::CoAccessDigit,    item::ExtensionNumbers, item::CoRingDelayDay, item::CoRingDelayNight,
               item::CoRingDelayLunch, item::CoModeDay,        item::CoModeNight,    item::CoModeLunch}
{
    for (const ItemId id : RingingItems())
        items.Add(id);
    items.SetNumber(PlaceOf(item::SystemDataClear, 0, field::ClearAll), 1);
    for (int line = 0; line < QuickSetupLines; ++line)
        SetRow(items, item::CoRingDay, line, ShownExtensions, 1);
}

bool QuickSetupRecord::LoadDefaults(const CPbxDataManager& data)
{
    if (!data.GetDefaultItems(defaults))
        return false;
    defaults.Add(item::Operator);
    defaults.SetNumber(PlaceOf(item::Operator), FirstOperator);
    for (const ItemId id : defaults.Ids())
        items.SetBytes(id, defaults.Bytes(id));
    return true;
}

std::vector<ItemId> RingingItems()
{
    return {item::CoRingDay,        item::CoRingNight, item::CoRingLunch, item::CoRingDelayDay, item::CoRingDelayNight,
            item::CoRingDelayLunch, item::CoModeDay,   item::CoModeNight, item::CoModeLunch};
}

NumberRange NumbersOfPlan(const NumberingPlans& plans, int plan)
{
    return (plan == 1 || plan == 2 ? plans[plan - 1] : plans.back()).defaults;
}

FreeNumbers::FreeNumbers(NumberRange plan, const ItemSet& items)
{
    for (int number = plan.first; number <= plan.last; ++number)
        m_numbers.push_back(number);
    for (int extension = 0; extension < ShownExtensions; ++extension)
        std::erase(m_numbers, ExtensionNumber(items, extension));
}

void FreeNumbers::Assign(ItemSet& items, int extension, int number)
{
    std::erase(m_numbers, number);
    if (const int old = ExtensionNumber(items, extension); old != 0 && old != number)
        m_numbers.push_back(old);
    SetExtensionNumber(items, extension, number);

    for (int hidden = ShownExtensions; hidden < RecordCount(item::ExtensionNumbers); ++hidden) {
        if (ExtensionNumber(items, hidden) != number)
            continue;
        const auto spare = std::ranges::find_if(m_numbers, [&](int free) { return !IsInUse(items, free); });
        if (spare != m_numbers.end())
            SetExtensionNumber(items, hidden, *spare);
    }
}

void RingAtExtensions(ItemSet& items, int line, int extensions)
{
    SetRow(items, item::CoRingDay, line, extensions, 1);
    SetRow(items, item::CoRingDelayDay, line, extensions, 0);
    SetCoMode(items, line, NormalMode, 0);
}

void RingAtJack(ItemSet& items, int line, int jack)
{
    SetCoMode(items, line, DirectMode, jack);
}

} // namespace qvhr
