// A text that is looked up each time it is shown, so that it follows the language.
#pragma once

#include "base/TextTable.h"

#include <QString>

#include <functional>

namespace qvhr {

class Label
{
public:
    using Source = std::function<QString(const TextTable&)>;

    Label() = default;
    Label(TextId id) : m_id(id) {}
    // For what is the same in every language, such as a number.
    Label(const QString& literal) : m_source([literal](const TextTable&) { return literal; }) {}
    explicit Label(Source source) : m_source(std::move(source)) {}

    template <char... Placeholders, typename... Arguments>
    Label(FormatId<Placeholders...> format, const Arguments&... arguments)
        : m_source([=](const TextTable& texts) { return texts.Format(format, arguments...); })
    {}

    bool IsEmpty() const { return m_id == TextId::None && !m_source; }

    QString Resolve(const TextTable& texts) const
    {
        if (m_source)
            return m_source(texts);
        return IsEmpty() ? QString() : texts.GetText(m_id);
    }

private:
    TextId m_id = TextId::None;
    Source m_source;
};

} // namespace qvhr
