// The one input filter: which characters a field takes, in which form, and how many.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace qvhr {

// A set of character classes.
enum class CharMask : std::uint32_t {
    Any = 0,
    Digits = 0x001,
    Hex = 0x002,      // 0 to 9 and A to F, kept in upper case
    Star = 0x004,     // *
    Hash = 0x008,     // #
    Wildcard = 0x010, // x, kept in lower case
    Pause = 0x020,    // P, kept in upper case
    Decimal = 0x040,  // the locale's decimal separator, once
    Hyphen = 0x080,   // -
    Flash = 0x100,    // F, kept in upper case
    Brackets = 0x200, // [ and ]

    DialKeys = Digits | Star | Hash,
    DialString = DialKeys | Pause | Hyphen | Flash | Brackets,
};

constexpr CharMask operator|(CharMask left, CharMask right)
{
    return CharMask{static_cast<std::uint32_t>(left) | static_cast<std::uint32_t>(right)};
}

// Whether the two sets share a class.
constexpr bool Has(CharMask mask, CharMask classes)
{
    return (static_cast<std::uint32_t>(mask) & static_cast<std::uint32_t>(classes)) != 0;
}

// Whether the place that a text goes to can hold a character.
using CharacterTest = std::function<bool(QChar)>;

struct CharFilter {
    CharMask mask = CharMask::Any;
    int maxLength = 0;        // 0 for no limit
    bool leadingMarks = true; // whether a text may begin with a hyphen or a bracket
    // A character that the text's destination cannot hold is refused whatever the mask, so that it is not turned
    // into another on the way. None for a text that stays in the console.
    CharacterTest holds;

    // Whether the character belongs to one of the classes and its destination holds it. Double-byte characters
    // belong to none, not even to Any, and neither do the tabs and line ends that come with a pasted text.
    bool Admits(QChar character) const;

    // The admitted characters of the text in their kept form, however many they are.
    QString Clean(QStringView text) const;

    // The same, cut to the maximum length.
    QString Apply(QStringView text) const;
};

} // namespace qvhr
