// The tags of the pages of flexible buttons and DSS consoles. Both list the keys from the last to the first.
#include "print/tags/TagRules.h"
#include "texts/Print.h"

namespace qvhr::tags {
namespace {

constexpr int TelephoneKeys = 12; // of either kind
constexpr int DssKeysPerColumn = 16;

// A key of the page's extension or console. Its field 0 is the type.
Source KeyOfPage(ItemId keys, int keysPerOwner, const CellIndex& key)
{
    const CellIndex record([=](const TagCell& cell) {
        const int number = key.Of(cell);
        return number >= 0 && number < keysPerOwner ? KeyRecord(keys, cell.index.page, number) : -1;
    });
    return {keys, record};
}

// A key of the text type is free while its text is empty.
Rule TextKeyKind(const Source& key, TextId empty, TextId filled)
{
    return [=](const ScreenValues& values, const TagCell& cell) {
        return values.texts.GetText(values.Text(key.Field(field::KeyText).PlaceFor(cell)).isEmpty() ? empty : filled);
    };
}

Rule KeyType(const Source& key, const Choices& types, TextId empty = text::EmptyKey, TextId filled = text::TextKey)
{
    return ByValue(key, {{{TextKeyType}, TextKeyKind(key, empty, filled)}}, Choice(key, types));
}

Case KeyText(const Source& key)
{
    return {{TextKeyType}, Text(key.Field(field::KeyText))};
}

Rule KeyNumber(const Source& key, TextId prefix)
{
    return Joined(Fixed(prefix), "", Number(key.Field(field::Value)));
}

Rule KeyExtension(const Source& key, TextId prefix)
{
    return [=](const ScreenValues& values, const TagCell& cell) -> QString {
        const int extension = ExtensionOfJack(values.Number(key.Field(field::Value).PlaceFor(cell)));
        const QString name = values.ExtensionName(extension);
        const int number = values.ExtensionNumber(extension);
        if (name.isEmpty())
            return values.texts.GetText(prefix) + QString::number(number);
        return name + QString::asprintf(" (%3d)", number);
    };
}

Choices CoKeyTypes()
{
    return {{0, text::KeyType0},   {1, text::KeyType1},   {2, text::KeyType2},   {4, text::KeyType4},
            {5, text::KeyType5},   {6, text::KeyType6},   {7, text::KeyType7},   {8, text::KeyType8},
            {9, text::KeyType9},   {10, text::KeyType10}, {11, text::KeyType11}, {12, text::KeyType12},
            {13, text::KeyType13}, {14, text::KeyType14}, {15, text::KeyType15}, {16, text::KeyType16},
            {17, text::KeyType17}, {18, text::KeyType18}};
}

Rule CoKeyLabel(const Source& key)
{
    return ByValue(key, {
                            {{0}, KeyNumber(key, text::KeyType0Prefix)},
                            {{1}, KeyNumber(key, text::KeyType1Prefix)},
                            {{2, 16}, KeyExtension(key, text::KeyExtensionPrefix)},
                            {{11, 12, 15}, KeyExtension(key, text::KeyOtherExtensionPrefix)},
                            KeyText(key),
                            {{4, 5, 6, 7, 8, 9, 10, 13, 14, 17, 18}, Blank()},
                        });
}

RuleSet FlexibleButtons()
{
    const Source co = KeyOfPage(item::CoKeys, TelephoneKeys, TelephoneKeys - Row);
    const Source feature = KeyOfPage(item::FeatureKeys, TelephoneKeys, TelephoneKeys - Row);
    const Source message{item::MessageKeys, Page};
    return {{"ExtFlexibleBtn"},
            {
                {"%extjack", ExtensionJack(Page)},
                {"%cobutton", KeyType(co, CoKeyTypes())},
                {"%colabel", CoKeyLabel(co)},
                {"%pfbutton", KeyType(feature, {})},
                {"%pflabel", ByValue(feature, {KeyText(feature)})},
                {"%msgbutton", KeyType(message, {{2, text::KeyType2}, {5, text::MessageKeyType5}})},
                {"%msglabel",
                 ByValue(message,
                         {{{2}, KeyExtension(message, text::KeyExtensionPrefix)}, KeyText(message), {{5}, Blank()}})},
            }};
}

Choices DssKeyTypes()
{
    return {{2, text::DssKeyType2},   {6, text::DssKeyType6},   {7, text::DssKeyType7},   {8, text::DssKeyType8},
            {9, text::DssKeyType9},   {11, text::DssKeyType11}, {12, text::DssKeyType12}, {13, text::DssKeyType13},
            {14, text::DssKeyType14}, {15, text::DssKeyType15}, {16, text::DssKeyType16}, {17, text::KeyType17},
            {18, text::KeyType18}};
}

Rule DssKeyLabel(const Source& key)
{
    return ByValue(key, {
                            {{2, 6, 16}, KeyExtension(key, text::KeyExtensionPrefix)},
                            {{11, 12, 15}, KeyExtension(key, text::KeyOtherExtensionPrefix)},
                            KeyText(key),
                            {{7, 8, 9, 13, 14, 17, 18}, Blank()},
                        });
}

RuleSet DssConsole()
{
    const Source dss =
        KeyOfPage(item::DssKeys, 2 * DssKeysPerColumn, DssKeysPerColumn * FromColumn(4) + DssKeysPerColumn - Row);
    const Source feature = KeyOfPage(item::DssFeatureKeys, DssKeysPerColumn, DssKeysPerColumn - Row);
    const Source paired{item::DssPairedExtension, Page};
    return {{"ExtDss", "ExtDss_JP"},
            {
                {"%consoleno", Counter(Page + 1, text::ConsoleNumber)},
                {"%consoleport", NumberedOrNone({item::DssConsolePort, Page}, text::ConsolePort, text::NoConsolePort)},
                {"%extension", ByValue(paired, {{{0}, Fixed(text::NoPairedExtension)}}, JackNamedBy(paired))},
                {"%dssbutton", KeyType(dss, DssKeyTypes(), text::EmptyDssKey, text::DssTextKey)},
                {"%dsslabel", DssKeyLabel(dss)},
                {"%pfbutton", KeyType(feature, {})},
                {"%pflabel", ByValue(feature, {KeyText(feature)})},
            }};
}

} // namespace

std::vector<RuleSet> KeyRules()
{
    return {FlexibleButtons(), DssConsole()};
}

} // namespace qvhr::tags
