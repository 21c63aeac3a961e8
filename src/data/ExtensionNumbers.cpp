#include "data/ExtensionNumbers.h"

#include "data/Items.h"

namespace qvhr {

Place NumberingPlanPlace()
{
    return PlaceOf(item::ExtensionNumbers, 0, field::NumberingPlan);
}

int ExtensionNumber(const ItemSet& items, int extension)
{
    int number = 0;
    for (const char digit : items.Text(PlaceOf(item::ExtensionNumbers, extension))) {
        if (digit < '0' || digit > '9')
            break;
        number = 10 * number + (digit - '0');
    }
    return number;
}

void SetExtensionNumber(ItemSet& items, int extension, int number)
{
    items.SetText(PlaceOf(item::ExtensionNumbers, extension), std::to_string(number));
}

void NumberInTurn(ItemSet& items, int first)
{
    for (int extension = 0; extension < RecordCount(item::ExtensionNumbers); ++extension)
        SetExtensionNumber(items, extension, first + extension);
}

} // namespace qvhr
