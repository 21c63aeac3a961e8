#include "framework/choices/ExtensionChoices.h"

#include "data/Items.h"
#include "data/Place.h"
#include "framework/PbxVariant.h"
#include "texts/Common.h"
#include "texts/Extension.h"

namespace qvhr::choices {

Choices LcdLanguage()
{
    return {{0, text::LcdLanguage0}, {2, text::LcdLanguage2},   {3, text::LcdLanguage3},   {4, text::LcdLanguage4},
            {5, text::LcdLanguage5}, {6, text::LcdLanguage6},   {7, text::LcdLanguage7},   {8, text::LcdLanguage8},
            {9, text::LcdLanguage9}, {10, text::LcdLanguage10}, {11, text::LcdLanguage11}, {12, text::LcdLanguage12}};
}

Choices LcdLanguage(ModelCode model)
{
    const PbxVariant pbx{.model = model};
    if (pbx.IsModel({8, 9, 10, 11, 12, 16, 21}))
        return LcdLanguage().Only({0, 2, 4, 5, 6, 7, 8, 9, 11});
    if (pbx.IsModel({1, 15, 19, 20}))
        return LcdLanguage().Only({0, 8});
    switch (model) {
    case 2:
        return LcdLanguage().Only({0, 3});
    case 3:
        return LcdLanguage().Only({0, 2});
    case 14:
        return LcdLanguage().Only({0, 10});
    case 23:
        return LcdLanguage().Only({0, 3, 12});
    default:
        return LcdLanguage().Only({0});
    }
}

int DefaultLcdLanguage(ModelCode model)
{
    constexpr std::pair<ModelCode, int> Languages[] = {{2, 3},  {3, 2},  {10, 7}, {11, 8}, {14, 10}, {15, 8},
                                                       {16, 8}, {19, 8}, {20, 8}, {21, 4}, {23, 12}};
    const auto* found = std::ranges::find(Languages, model, &std::pair<ModelCode, int>::first);
    return found != std::end(Languages) ? found->second : 0;
}

Choices PreferredOutgoingModes()
{
    return text::PreferredOutgoingEntries;
}

Choices PreferredIncomingModes()
{
    return {{0, text::PreferredIncoming0}, {1, text::PreferredIncoming1}};
}

Choices ExtensionGroup()
{
    return Choices::Numbered(text::PlainNumber, 1, RecordCount(item::GroupHunting), 1);
}

} // namespace qvhr::choices
