#include "base/ConsoleTypes.h"

#include <algorithm>
#include <initializer_list>

namespace qvhr {

namespace {

bool IsOneOf(ModelCode model, std::initializer_list<ModelCode> models)
{
    return std::find(models.begin(), models.end(), model) != models.end();
}

} // namespace

QString LevelName(Level level)
{
    switch (level) {
    case Level::Installer:
        return "INSTALLER";
    case Level::User:
        return "USER";
    case Level::None:
        break;
    }
    return {};
}

QString LanguageName(Language language)
{
    switch (language) {
    case Language::American:
        return "AMERICAN";
    case Language::British:
        return "BRITISH";
    case Language::Spanish:
        return "SPANISH";
    case Language::Italian:
        return "ITALIAN";
    case Language::Japanese:
        return "JAPANESE";
    case Language::Russian:
        return "RUSSIAN";
    }
    return {};
}

CodePage CodePageForModel(ModelCode model)
{
    if (IsOneOf(model, {2, 23}))
        return CodePage::Cyrillic;
    if (IsOneOf(model, {8, 9, 10}))
        return CodePage::CentralEuropean;
    return model == 21 ? CodePage::Greek : CodePage::Western;
}

ModelMatch CheckModelCompatibility(ModelCode model, ModelCode other)
{
    if (!IsValidModel(model) || !IsValidModel(other))
        return ModelMatch::Incompatible;
    if (model == other)
        return ModelMatch::Same;

    const auto bothIn = [&](std::initializer_list<ModelCode> group) {
        return IsOneOf(model, group) && IsOneOf(other, group);
    };
    const bool related = bothIn({0, 4, 6, 7, 17, 18, 24, 25, 26}) || bothIn({8, 9}) || bothIn({9, 10, 11, 16, 21}) ||
                         bothIn({15, 19, 20});
    return related ? ModelMatch::SameGroup : ModelMatch::Incompatible;
}

} // namespace qvhr
