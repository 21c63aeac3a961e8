// Puts values into a text. The text may come from a language file that anybody can edit, so it never reaches printf.
#pragma once

#include <QString>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <variant>

namespace qvhr {

// The value for one placeholder: 'd' takes an integer and 's' a QString.
template <char Kind>
struct Placeholder;

template <>
struct Placeholder<'d'> {
    template <std::integral Integer>
    Placeholder(Integer number) : value(static_cast<std::int64_t>(number))
    {}
    std::int64_t value;
};

template <>
struct Placeholder<'s'> {
    Placeholder(QString text) : value(std::move(text)) {}
    Placeholder(const char* text) : value(text) {}
    QString value;
};

using FormatArgument = std::variant<std::int64_t, QString>;

// Replaces %d, %u, %x, %X and %s, with their width and zero flag, by the arguments in order, and %% by %. Any other
// conversion, and one for which no argument is left, stays as it is.
QString FormatText(const QString& format, std::initializer_list<FormatArgument> arguments);

} // namespace qvhr
