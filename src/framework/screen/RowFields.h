// The usual fields of a grid that shows one record of an item after another: extensions, CO lines, doorphones.
#pragma once

#include "framework/screen/Field.h"

namespace qvhr {

// Rows count from 0.
using RowField = std::function<Field(int row)>;

// The heading of a row: its number, from 1.
Label RowNumber(int row);

// Only 1 is on, and whatever else is read becomes 0.
RowField FlagPerRecord(ItemId item);
// With a fallback, a stored value that the list lacks becomes that; without one it stays.
RowField ChoicePerRecord(ItemId item, const Choices& choices, std::optional<int> fallback = {});
// For a setting that the PBX has in the first rows only.
RowField InFirstRows(int rows, RowField field);

} // namespace qvhr
