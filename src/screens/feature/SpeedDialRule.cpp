#include "screens/feature/SpeedDialRule.h"

#include "base/TextUtilities.h"
#include "data/Items.h"
#include "texts/SpeedDial.h"

#include <algorithm>

namespace qvhr {

namespace {

// Unlike IsDialString this rule leaves the case of a number alone, and a small "s" is no bracket.
bool IsBracket(char character)
{
    return character == 'S' || character == '[' || character == ']';
}

std::optional<Objection> CheckNumber(const std::string& number, const Place& place)
{
    if (number.find_first_not_of(DialCharacters) != std::string::npos)
        return Objection{text::SpeedDialBadCharacter, {0x0120920F, 0x0120922F, 0x0120921F}, place};
    if (!number.empty() && (number.front() == '-' || IsBracket(number.front())))
        return Objection{text::SpeedDialBadStart, {0x01209201, 0x01209221, 0x01209211}, place};
    if (std::ranges::count_if(number, IsBracket) % 2 != 0)
        return Objection{text::SpeedDialBracketOpen, {0x01209202, 0x01209222, 0x01209212}, place};
    return std::nullopt;
}

std::string WithPairedBrackets(std::string number)
{
    bool open = false;
    for (char& character : number) {
        if (IsBracket(character))
            character = std::exchange(open, !open) ? ']' : '[';
    }
    return number;
}

} // namespace

std::string WithoutTrailingBlanks(std::string name)
{
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

void NormaliseSpeedDials(ItemSet& items)
{
    for (int entry = 0; entry < RecordCount(item::SpeedDialNumbers); ++entry) {
        const Place name = PlaceOf(item::SpeedDialNames, entry);
        const Place number = PlaceOf(item::SpeedDialNumbers, entry);
        items.ChangeText(name, WithoutTrailingBlanks(items.Text(name)));
        if (!CheckNumber(items.Text(number), number))
            items.ChangeText(number, WithPairedBrackets(items.Text(number)));
    }
}

std::optional<Objection> CheckSpeedDials(const ItemSet& items)
{
    for (int entry = 0; entry < RecordCount(item::SpeedDialNumbers); ++entry) {
        const Place number = PlaceOf(item::SpeedDialNumbers, entry);
        if (auto objection = CheckNumber(items.Text(number), number))
            return objection;
    }
    return std::nullopt;
}

} // namespace qvhr
