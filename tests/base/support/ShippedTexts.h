// The real texts, for tests of what needs a text table but no console.
#pragma once

#include "base/ConsoleTypes.h"
#include "base/TextTable.h"
#include "platform/Folders.h"

namespace qvhr::test {

inline QString ShippedLanguageFile(Language language)
{
    return ShippedPath("Language/" + LanguageName(language) + "/Language.ini");
}

inline TextTable ShippedTexts(Language language = Language::British)
{
    TextTable texts;
    texts.LoadTextTable(ShippedLanguageFile(language));
    return texts;
}

} // namespace qvhr::test
