#include "ProgramTable.h"

#include "framework/ScreenCatalog.h"
#include "framework/ScreenTable.h"

#include <set>

namespace qvhr::help {
namespace {

constexpr PbxType PbxTypes[] = {PbxType::Other, PbxType::Base, PbxType::Larger};

// No setting depends on a combination of model and type, so the two can be told apart.
struct Presence {
    std::set<ModelCode> models;
    std::set<PbxType> types;

    void Add(PbxVariant variant)
    {
        models.insert(variant.model);
        types.insert(variant.pbxType);
    }
    bool operator==(const Presence&) const = default;
};

std::vector<PbxVariant> AllVariants()
{
    std::vector<PbxVariant> variants;
    for (ModelCode model = 0; model < ModelCount; ++model) {
        for (const PbxType type : PbxTypes)
            variants.push_back({model, type});
    }
    return variants;
}

Presence PresenceOf(ScreenNumber screen)
{
    Presence presence;
    for (const PbxVariant variant : AllVariants()) {
        if (IsOffered(screen, variant))
            presence.Add(variant);
    }
    return presence;
}

QString NameModels(QStringList models)
{
    const QString last = models.takeLast();
    return models.isEmpty() ? "model " + last : "models " + models.join(", ") + " and " + last;
}

QString Describe(const Presence& presence)
{
    if (presence.models.empty())
        return "Not on any model.";

    QStringList with;
    QStringList without;
    for (ModelCode model = 0; model < ModelCount; ++model)
        (presence.models.contains(model) ? with : without) << QString::number(model);

    QStringList sentences;
    if (with.size() < without.size())
        sentences << "Only on " + NameModels(with) + '.';
    else if (!without.isEmpty())
        sentences << "Not on " + NameModels(without) + '.';
    for (const PbxType type : PbxTypes) {
        if (!presence.types.contains(type))
            sentences << QString("Not on PBX type %1.").arg(static_cast<int>(type));
    }
    return sentences.join(' ');
}

} // namespace

std::vector<Program> AllPrograms(const TextTable& texts)
{
    struct Found {
        ScreenCatalogEntry entry;
        Presence presence;
    };
    std::map<TextId, Found> byLabel;
    for (const PbxVariant variant : AllVariants()) {
        for (const ScreenCatalogEntry& entry : ExportCatalog(variant)) {
            if (IsOffered(entry.screen, variant))
                byLabel.try_emplace(entry.label, Found{entry}).first->second.presence.Add(variant);
        }
    }

    std::vector<Program> programs;
    for (const auto& [label, found] : byLabel) {
        const bool asItsScreen = found.presence == PresenceOf(found.entry.screen);
        programs.push_back({.label = texts.GetText(label),
                            .title = texts.GetText(found.entry.title),
                            .screen = found.entry.screen,
                            .restriction = asItsScreen ? QString() : Describe(found.presence)});
    }
    return programs;
}

QString RestrictionOf(ScreenNumber screen)
{
    return Describe(PresenceOf(screen));
}

} // namespace qvhr::help
