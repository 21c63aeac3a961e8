#include "data/Place.h"

#include "data/ItemTable.h"

namespace qvhr {

Place PlaceOf(ItemId item, int record, int field)
{
    return SpecOf(item).PlaceAt(record, field);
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
