// Small checks and repairs of texts.
#pragma once

#include <QByteArray>

#include <optional>
#include <string_view>

namespace qvhr {

// The value of a text of decimal digits only. Nothing for a sign, a blank, no digit, or a value beyond an int.
std::optional<int> ParseNumberText(QByteArrayView text);

// What may be entered in a telephone number.
inline constexpr std::string_view DialCharacters = "0123456789*#FfPp[]Ss-";

// What IsDialString found wrong.
struct DialFaults {
    bool tooLong = false;
    bool invalidCharacter = false;
    bool invalidStart = false; // the first character is '-', 'S', '[' or ']'
    bool openBracket = false;

    bool Any() const { return tooLong || invalidCharacter || invalidStart || openBracket; }
    friend bool operator==(const DialFaults&, const DialFaults&) = default;
};

// Cleans a telephone number in place: only the characters of "0123456789*#FP[]S-" in upper case, no more than
// `maximumLength` of them, and from the second on every 'S', '[' and ']' rewritten as '[' and ']' in turn.
DialFaults IsDialString(QByteArray& dial, int maximumLength);

} // namespace qvhr
