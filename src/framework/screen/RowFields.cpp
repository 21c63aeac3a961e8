#include "framework/screen/RowFields.h"

#include "texts/Common.h"

namespace qvhr {

Label RowNumber(int row)
{
    return {text::PlainNumber, row + 1};
}

RowField FlagPerRecord(ItemId item)
{
    return [item](int row) { return Flag(PlaceOf(item, row)).Normalised(); };
}

RowField ChoicePerRecord(ItemId item, const Choices& choices, std::optional<int> fallback)
{
    return [item, choices, fallback](int row) {
        Field field = Choice(PlaceOf(item, row), choices);
        return fallback ? field.OrElse(*fallback) : field;
    };
}

RowField InFirstRows(int rows, RowField field)
{
    return [rows, field = std::move(field)](int row) { return row < rows ? field(row) : Field(); };
}

} // namespace qvhr
