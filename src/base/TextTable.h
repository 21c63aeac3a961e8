// The UI texts of the current language.
#pragma once

#include "base/FormatText.h"
#include "base/TextId.h"
#include "platform/CodePage.h"

#include <QHash>
#include <QString>

namespace qvhr {

class TextTable
{
public:
    // An id that the table lacks gives NotFoundText(id).
    QString GetText(TextId id) const;

    // Format(text::LineError, lineNumber): arguments that do not fit the text's placeholders do not compile.
    template <char... Kinds>
    QString Format(FormatId<Kinds...> format, const std::type_identity_t<Placeholder<Kinds>>&... arguments) const
    {
        return FormatText(GetText(format.id), {FormatArgument(arguments.value)...});
    }

    // The texts from `first` to `last` that the table holds, each but that of `last` followed by the separator.
    QString GetTextRange(TextId first, TextId last, const QString& separator = "\n") const;

    bool HasText(TextId id) const;
    void SetText(TextId id, const QString& text);

    // Enters the texts of a language file over those that the table holds. When the file cannot be read, every id
    // gets a placeholder that shows its number, and the result is false.
    bool LoadTextTable(const QString& path, CodePage codePage = CodePage::Western);

    // Enters the few texts that report a failed start when no language file is known.
    void SetDefaultTexts();

    static QString NotFoundText(TextId id);

private:
    QHash<std::uint32_t, QString> m_texts;
};

} // namespace qvhr
