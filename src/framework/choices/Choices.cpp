#include "framework/choices/Choices.h"

#include <algorithm>

namespace qvhr {

Choices::Choices(TextRun texts, int firstValue)
{
    for (int index = 0; index < texts.count; ++index)
        Add(firstValue + index, texts[index]);
}

Choices Choices::Numbered(FormatId<'d'> format, int first, int last, int firstValue)
{
    Choices choices;
    for (int number = first; number <= last; ++number)
        choices.Add(firstValue + number - first, {format, number});
    return choices;
}

Choices Choices::operator+(const Choices& more) const
{
    Choices joined = *this;
    joined.m_options.insert(joined.m_options.end(), more.m_options.begin(), more.m_options.end());
    return joined;
}

Choices Choices::Only(std::initializer_list<int> values) const
{
    Choices some;
    for (const int value : values)
        some.m_options.push_back(m_options.at(IndexOf(value).value()));
    return some;
}

std::optional<int> Choices::IndexOf(int value) const
{
    const auto found = std::ranges::find(m_options, value, &Option::value);
    if (found == m_options.end())
        return std::nullopt;
    return static_cast<int>(found - m_options.begin());
}

QStringList Choices::Texts(const TextTable& texts) const
{
    QStringList list;
    for (const Option& option : m_options)
        list << option.label.Resolve(texts);
    return list;
}

std::optional<QString> Choices::TextOf(int value, const TextTable& texts) const
{
    if (const auto index = IndexOf(value))
        return m_options[*index].label.Resolve(texts);
    return std::nullopt;
}

} // namespace qvhr
