#include "framework/AttendantTexts.h"

#include "data/ExtensionNumbers.h"
#include "data/Items.h"
#include "texts/Disa.h"

namespace qvhr {

QString AttendantJackText(const TextTable& texts, CodePage codePage, const ItemSet& items, int digit, int jack)
{
    if (jack < 1 || jack > RecordCount(item::ExtensionNumbers))
        return texts.Format(text::AttendantUnknownJack, digit, jack);
    const auto textOf = [&](ItemId id) { return DecodeText(codePage, items.Text(PlaceOf(id, jack - 1))); };
    const QString name = textOf(item::ExtensionNames);
    if (name.isEmpty())
        return texts.Format(text::AttendantExtension, digit, ExtensionNumber(items, jack - 1));
    return texts.Format(text::AttendantNamedExtension, digit, name, textOf(item::ExtensionNumbers));
}

} // namespace qvhr
