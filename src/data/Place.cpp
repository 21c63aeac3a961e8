#include "data/Place.h"

#include "data/ItemTable.h"

#include <algorithm>

namespace qvhr {

Place PlaceOf(ItemId item, int record, int field)
{
    return SpecOf(item).PlaceAt(record, field);
}

bool IsName(const Place& place)
{
    const ItemSpec* item = FindItem(place.item);
    if (!item || place.storage != Storage::Text)
        return false;
    const RecordLayout& layout = item->layout;
    return std::ranges::any_of(layout.fields, [&](const FieldSpec& field) {
        if (!field.isName || field.width != place.width)
            return false;
        const int within = place.offset - layout.leadingBytes - field.offset;
        return field.offset < 0 ? within == 0 : within >= 0 && layout.size > 0 && within % layout.size == 0;
    });
}

int RecordCount(ItemId item)
{
    return SpecOf(item).command.records;
}

int FieldCount(ItemId item)
{
    return static_cast<int>(SpecOf(item).layout.fields.size());
}

} // namespace qvhr
