#include "framework/screen/ExtensionRows.h"

#include "framework/Console.h"
#include "framework/screen/Form.h"
#include "texts/Common.h"

namespace qvhr {

namespace {
constexpr int JackColumnWidth = 40;
constexpr int ExtensionColumnWidth = 165;
constexpr int JacksOfModel22 = 4;
constexpr int ProprietaryOnLargerPbx = 4;
} // namespace

int FittedJacks(PbxVariant variant)
{
    return variant.model == 22 ? JacksOfModel22 : ShownExtensions;
}

int ProprietaryExtensions(PbxVariant variant)
{
    return variant.pbxType == PbxType::Larger && !variant.IsModel({22}) ? ProprietaryOnLargerPbx : ShownExtensions;
}

ItemSet ExtensionNameItems()
{
    return {item::ExtensionNumbers, item::ExtensionNames};
}

Follow FollowExtensionNames(ItemId trigger)
{
    return {trigger, ExtensionNameItems().Ids()};
}

QString ExtensionName(const Console& console, const ItemSet& record, int extension)
{
    return console.ToUnicode(QByteArray::fromStdString(record.Text(PlaceOf(item::ExtensionNames, extension))));
}

QString JackText(const Console& console, const ItemSet& record, int extension, FormatId<'d', 's', 'd'> named,
                 FormatId<'d', 'd'> unnamed)
{
    const QString name = ExtensionName(console, record, extension);
    const int number = ExtensionNumber(record, extension);
    return name.isEmpty() ? console.Format(unnamed, extension + 1, number)
                          : console.Format(named, extension + 1, name, number);
}

Label ExtensionLabel(const Form& form, int extension, FormatId<'s', 'd'> named)
{
    return Label([&form, extension, named](const TextTable& texts) {
        const QString name = ExtensionName(form.GetConsole(), form.Record(), extension);
        const int number = ExtensionNumber(form.Record(), extension);
        return name.isEmpty() ? texts.Format(text::UnnamedExtension, number) : texts.Format(named, name, number);
    });
}

Label JackLabel(const Form& form, int extension, FormatId<'d', 's', 'd'> named, FormatId<'d', 'd'> unnamed)
{
    return Label([&form, extension, named, unnamed](const TextTable&) {
        return JackText(form.GetConsole(), form.Record(), extension, named, unnamed);
    });
}

FormGrid& AddExtensionColumns(FormGrid& grid, const Form& form, const ExtensionHeadings& headings, int first)
{
    grid.Labels({.heading = headings.jack, .width = JackColumnWidth},
                [first](int row) { return Label(text::JackNumber, first + row + 1); });
    return grid.Labels({.heading = headings.extension, .width = ExtensionColumnWidth},
                       [&](int row) { return ExtensionLabel(form, first + row, headings.named); });
}

} // namespace qvhr
