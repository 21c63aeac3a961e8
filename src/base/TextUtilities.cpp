#include "base/TextUtilities.h"

#include <algorithm>

namespace qvhr {

std::optional<int> ParseNumberText(QByteArrayView text)
{
    if (!std::all_of(text.begin(), text.end(), [](char digit) { return digit >= '0' && digit <= '9'; }))
        return std::nullopt;
    bool fits = false;
    const int number = text.toInt(&fits);
    return fits ? std::optional(number) : std::nullopt;
}

DialFaults IsDialString(QByteArray& dial, int maximumLength)
{
    constexpr QByteArrayView Brackets("S[]");

    DialFaults faults;
    faults.tooLong = dial.size() > maximumLength;
    const qsizetype givenLength = dial.size();
    dial.removeIf([&](char character) { return DialCharacters.find(character) == std::string_view::npos; });
    faults.invalidCharacter = dial.size() < givenLength;
    dial = dial.left(maximumLength).toUpper();
    faults.invalidStart = !dial.isEmpty() && (dial.front() == '-' || Brackets.contains(dial.front()));
    for (qsizetype index = 1; index < dial.size(); ++index) {
        if (Brackets.contains(dial[index])) {
            dial[index] = faults.openBracket ? ']' : '[';
            faults.openBracket = !faults.openBracket;
        }
    }
    return faults;
}

} // namespace qvhr
