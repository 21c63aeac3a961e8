// Makes the HTML of a help page from its source and from what the console's tables know.
#pragma once

#include "HelpSource.h"
#include "ProgramTable.h"

namespace qvhr::help {

class HelpWriter
{
public:
    HelpWriter(const TextTable& texts, QString languageTag);

    QString Html(const Page& page) const;

private:
    QString Title(const Page& page) const;
    QString TitleOfScreen(ScreenNumber screen) const;
    QString Whereabouts(ScreenNumber screen) const;
    QString Content(const Page& page, const Block& block) const;
    QString Settings(const Page& page, const Block& rules) const;
    QString SettingsWithoutEditor(ScreenNumber screen) const;
    QString ScreenIndex() const;
    QString ProgramIndex() const;

    const TextTable& m_texts;
    QString m_languageTag;
    std::vector<Program> m_programs;
};

} // namespace qvhr::help
