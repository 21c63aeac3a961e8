#include "print/pages/ScreenValues.h"

#include "base/Secrets.h"
#include "data/Items.h"
#include "framework/screen/ExtensionRows.h"
#include "texts/Print.h"

namespace qvhr {

QString ScreenValues::Text(const Place& place) const
{
    constexpr int MaskLength = 8;
    const std::string bytes = items.Text(place);
    if (IsSecret(place.item) && !bytes.empty())
        return QString(MaskLength, QChar::fromLatin1(SecretMask));
    return DecodeText(CodePageForModel(model), QByteArray::fromStdString(bytes));
}

QString ScreenValues::ExtensionName(int extension) const
{
    return Text(PlaceOf(item::ExtensionNames, extension));
}

int ScreenValues::ExtensionNumber(int extension) const
{
    return qvhr::ExtensionNumber(items, extension);
}

QString ScreenValues::FormatExtension(int extension) const
{
    const QString name = ExtensionName(extension);
    const QString number = QString::asprintf("%3d", ExtensionNumber(extension));
    return name.isEmpty() ? number : name + '(' + number + ')';
}

QString ScreenValues::FormatExtensionJack(int extension) const
{
    return FormatExtensionJack(extension, text::PrintedNamedJack, text::PrintedJack);
}

QString ScreenValues::FormatExtensionJack(int extension, FormatId<'d', 's', 'd'> named,
                                          FormatId<'d', 'd'> unnamed) const
{
    const QString name = ExtensionName(extension);
    if (name.isEmpty())
        return texts.Format(unnamed, extension + 1, ExtensionNumber(extension));
    return texts.Format(named, extension + 1, name, ExtensionNumber(extension));
}

std::vector<ItemId> ItemRun(ItemId first, int count)
{
    std::vector<ItemId> run;
    for (int step = 0; step < count; ++step)
        run.push_back(first + step);
    return run;
}

} // namespace qvhr
