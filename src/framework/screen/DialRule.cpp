#include "framework/screen/DialRule.h"

#include "base/TextUtilities.h"
#include "texts/Common.h"

namespace qvhr {

void NormaliseDials(ItemSet& items, std::span<const Place> dials)
{
    for (const Place& place : dials) {
        QByteArray dial = QByteArray::fromStdString(items.Text(place));
        IsDialString(dial, place.width);
        items.ChangeText(place, dial.toStdString());
    }
}

std::optional<Objection> CheckDials(const ItemSet& items, std::span<const Place> dials, const DialCodes& codes)
{
    for (const Place& place : dials) {
        QByteArray dial = QByteArray::fromStdString(items.Text(place));
        const DialFaults faults = IsDialString(dial, place.width);
        if (faults.invalidStart)
            return Objection{text::DialBadStart, codes.badStart, place};
        if (faults.openBracket)
            return Objection{text::DialBracketOpen, codes.openBracket, place};
    }
    return std::nullopt;
}

std::vector<Place> DialsOf(ItemId item)
{
    std::vector<Place> dials;
    for (int record = 0; record < RecordCount(item); ++record)
        dials.push_back(PlaceOf(item, record));
    return dials;
}

} // namespace qvhr
