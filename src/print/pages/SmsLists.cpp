#include "print/pages/SmsLists.h"

#include "data/Items.h"
#include "framework/PbxVariant.h"
#include "framework/screen/ExtensionRows.h"
#include "texts/Sms.h"

#include <functional>

namespace qvhr {
namespace {

QString FormatSmsExtensionLine(const ScreenValues& values, int extension)
{
    return values.texts.Format(text::SmsJackCell, extension + 1, values.ExtensionNumber(extension));
}

// A record whose location does not exist joins no list.
ScreenValues::SmsLists SortByLocation(const ScreenValues& values, ItemId locations, int records,
                                      const std::function<QString(int)>& lineOf)
{
    ScreenValues::SmsLists lists;
    for (int record = 0; record < records; ++record) {
        const int location = values.Number(PlaceOf(locations, record));
        if (location >= 1 && location <= SmsLocations)
            lists[location - 1] << lineOf(record);
    }
    return lists;
}

} // namespace

int ListSmsLocations(ScreenValues& values)
{
    values.smsCoLines = SortByLocation(values, item::SmsCoLocation, ShownCoLines,
                                       [&](int line) { return values.texts.Format(text::SmsCoLine, line + 1); });
    values.smsExtensions = SortByLocation(values, item::SmsExtensionLocation, ShownExtensions,
                                          [&](int extension) { return FormatSmsExtensionLine(values, extension); });
    return 1;
}

} // namespace qvhr
