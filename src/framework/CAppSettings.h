// What every window needs to show a text: the texts of the language, the fonts and the model's code page.
#pragma once

#include "base/TextTable.h"

#include <QFont>

namespace qvhr {

class CAppSettings
{
public:
    // Reads the settings Font and Model. The text table starts empty.
    CAppSettings();

    TextTable& Texts() { return m_texts; }
    CodePage GetCodePage() const { return m_codePage; }
    // The application gives it to every window.
    const QFont& GetFont() const { return m_font; }
    const QFont& GetSmallFont() const { return m_smallFont; }

private:
    TextTable m_texts;
    CodePage m_codePage;
    QFont m_font;
    QFont m_smallFont;
};

} // namespace qvhr
