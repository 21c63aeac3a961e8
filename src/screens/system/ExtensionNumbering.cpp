#include "screens/system/ExtensionNumbering.h"

#include "base/TextUtilities.h"
#include "data/ExtensionNumbers.h"
#include "data/Items.h"

namespace qvhr {

namespace {

std::set<int> NumbersIn(NumberRange range)
{
    std::set<int> numbers;
    for (int number = range.first; number <= range.last; ++number)
        numbers.insert(numbers.end(), number);
    return numbers;
}

std::set<int> NumbersOfFirstJacks(const ItemSet& record, int jacks)
{
    std::set<int> numbers;
    for (int jack = 0; jack < jacks; ++jack) {
        if (const auto number = NumberOfJack(record, jack))
            numbers.insert(*number);
    }
    return numbers;
}

std::set<int> Without(std::set<int> numbers, const std::set<int>& taken)
{
    for (const int number : taken)
        numbers.erase(number);
    return numbers;
}

bool NumberingDiffers(const ItemSet& record, const ItemSet& snapshot)
{
    for (int jack = 0; jack < EditedJacks; ++jack) {
        if (NumberOfJack(record, jack) != NumberOfJack(snapshot, jack))
            return true;
    }
    return record.Number(NumberingPlanPlace()) != snapshot.Number(NumberingPlanPlace());
}

} // namespace

int PlanNumberOf(const ItemSet& record)
{
    const int plan = record.Number(NumberingPlanPlace());
    return plan >= 1 && plan <= static_cast<int>(std::tuple_size_v<NumberingPlans>) ? plan : 1;
}

std::optional<int> NumberOfJack(const ItemSet& record, int jack)
{
    return ParseNumberText(QByteArray::fromStdString(record.Text(PlaceOf(item::ExtensionNumbers, jack))));
}

void GiveDefaultNumbers(ItemSet& record, const NumberingPlan& plan)
{
    for (int jack = 0; jack < EditedJacks; ++jack)
        SetExtensionNumber(record, jack, plan.defaults.first + jack);
}

std::set<int> NumbersOnOffer(const NumberingPlan& plan, const ItemSet& snapshot)
{
    std::set<int> numbers = NumbersIn(plan.available);
    numbers.merge(NumbersOfFirstJacks(snapshot, EditedJacks));
    return numbers;
}

std::set<int> NumbersOnOfferInNewPlan(const NumberingPlan& plan)
{
    return Without(NumbersIn(plan.available), NumbersIn({plan.defaults.first + EditedJacks, plan.defaults.last}));
}

std::set<int> NumbersForJack(const ItemSet& record, int jack, std::set<int> onOffer)
{
    std::set<int> numbers = Without(std::move(onOffer), NumbersOfFirstJacks(record, EditedJacks));
    if (const auto own = NumberOfJack(record, jack))
        numbers.insert(*own);
    return numbers;
}

void RenumberOtherJacks(ItemSet& record, const ItemSet& snapshot, const NumberingPlan& plan)
{
    if (!NumberingDiffers(record, snapshot))
        return;
    const int jacks = RecordCount(item::ExtensionNumbers);
    for (int jack = EditedJacks; jack < jacks; ++jack) {
        const std::set<int> unused = Without(NumbersIn(plan.available), NumbersOfFirstJacks(record, jacks));
        if (!unused.empty())
            SetExtensionNumber(record, jack, *unused.begin());
    }
}

} // namespace qvhr
