// Where one value lies: one field of one record of one item.
#pragma once

#include "data/ItemId.h"

#include <cstddef> // Before <compare>, which moc cannot read as the first standard header.

#include <compare>

namespace qvhr {

enum class Storage {
    Word, // signed, 32 bits, little-endian
    Byte,
    Text, // ends at its first NUL or at its width
};

struct Place {
    ItemId item{};
    int offset = 0;
    int width = 0;
    Storage storage = Storage::Word;

    auto operator<=>(const Place&) const = default;
};

// Records and fields count from 0; data/Items.h says what they are for each item. Like the two counts, this throws
// std::out_of_range for what the item table does not have.
Place PlaceOf(ItemId item, int record = 0, int field = 0);

// Whether the place is a name, which travels in the PBX's own character codes rather than in the code page.
bool IsName(const Place& place);

int RecordCount(ItemId item);
int FieldCount(ItemId item);

} // namespace qvhr
