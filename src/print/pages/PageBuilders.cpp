#include "print/pages/PageBuilders.h"

#include "data/CPbxDataManager.h"
#include "data/Items.h"
#include "framework/Console.h"

namespace qvhr {
namespace {

FormatConditions ConditionsOf(const ItemSet& items)
{
    if (!items.Contains(item::VoiceMailDtmf))
        return {};
    return {items.Number(PlaceOf(item::VoiceMailDtmf)), items.Number(PlaceOf(item::VoiceMailAptPort))};
}

} // namespace

const QStringList& PageBuilder::KeysFor(PbxVariant variant) const
{
    const bool isLarger = variant.pbxType == PbxType::Larger;
    const auto fits = [&](const PageKeys& candidate) {
        const bool modelFits = candidate.models.empty() || std::ranges::count(candidate.models, variant.model) > 0;
        return modelFits && (isLarger || !candidate.onlyLargerPbx);
    };
    return std::find_if(variants.begin(), variants.end() - 1, fits)->keys;
}

const PageBuilder* FindPageBuilder(ScreenNumber screen)
{
    const auto builders = AllPageBuilders();
    const auto found = std::ranges::find(builders, screen, &PageBuilder::screen);
    return found == builders.end() ? nullptr : &*found;
}

std::optional<std::vector<FilledPage>> BuildPages(const PageBuilder& builder, PbxVariant variant, ScreenValues values,
                                                  CPrintFormatReader& reader, const Paper& paper)
{
    const int repeats = builder.prepare ? builder.prepare(values) : builder.repeats;
    std::vector<FilledPage> pages;
    for (const QString& key : builder.KeysFor(variant)) {
        const CPrintPageFormat* format = reader.LoadPage(key, ConditionsOf(values.items));
        if (!format)
            return std::nullopt;
        for (int page = 0; page < repeats; ++page) {
            for (int second = 0; second < builder.secondRepeats; ++second)
                pages.push_back(FillPage(*format, paper, values, {page, second}));
        }
    }
    return pages;
}

int CountPages(const PageBuilder& builder, Console& console)
{
    int repeats = builder.repeats;
    if (builder.prepare) {
        ScreenValues values{console.Texts(), console.GetModel(), ItemSet(builder.items)};
        if (console.Data().GetData(values.items, false) == DataResult::Done)
            repeats = builder.prepare(values);
    }
    return static_cast<int>(builder.KeysFor(console.Variant()).size()) * repeats * builder.secondRepeats;
}

} // namespace qvhr
