#include "tests/simulator/ProgramTable.h"

#include <algorithm>
#include <charconv>

namespace qvhr::test {
namespace {

// The indexes of a program. With no digits there is one entry, without an index.
struct Indexes {
    char kind;
    int first = 0;
    int last = 0;
    std::size_t digits = 0;
};

constexpr Indexes Single{'S'};
constexpr Indexes Jacks{'E', 1, 24, 2};
constexpr Indexes Lines{'C', 1, 8, 1};
constexpr Indexes Doorphones{'P', 1, 4, 1};
constexpr Indexes Consoles{'D', 1, 2, 1};
constexpr Indexes Digits{'S', 0, 9, 1};

constexpr Indexes Rows(int first, int last, std::size_t digits = 2)
{
    return {'S', first, last, digits};
}

constexpr std::string_view Number = "%d";
constexpr std::string_view TwoDigits = "%02d";
constexpr std::string_view LineFlags = "bbbb_bbbb";
constexpr std::string_view JackFlags = "bbbb_bbbb,bbbb_bbbb,bbbb_bbbb";
constexpr std::string_view MenuEntry = "0|1,%02d|2,%02d|3,%02d,%d";
constexpr std::string_view SubMenuEntry = "0|1,%02d|2,%02d";

struct Programs {
    int first;
    int last;
    Indexes indexes;
    std::string_view pattern;
};

// clang-format off
constexpr Programs Numbered[] = {
    {0, 0, Single, "nnnnnnn,nnnnn"}, {1, 1, Rows(0, 99), "%32s"}, {2, 2, Single, "%7s"}, {3, 4, Consoles, TwoDigits},
    {5, 6, Single, Number}, {7, 7, Rows(0, 6, 1), "^,^,^,^|%5s,%5s,%5s,%5s"}, {8, 8, Single, TwoDigits},
    {9, 9, Rows(1, 24), "%4s"}, {10, 10, Single, Number}, {11, 11, Rows(0, 99), "%16s"}, {12, 12, Digits, "%10s"},
    {13, 13, Rows(0, 8, 1), "%24s"},

    {100, 101, Single, LineFlags}, {102, 102, {'E', 1, 4, 2}, Number}, {103, 106, Single, Number},
    {107, 107, Single, "bbbbbb"}, {108, 123, Single, Number}, {125, 126, Single, Number},
    {127, 127, Single, LineFlags}, {128, 128, Single, Number}, {130, 131, Single, Number}, {141, 142, Single, Number},
    {143, 143, Single, TwoDigits}, {145, 145, Single, "%16s"}, {146, 146, Lines, Number}, {147, 147, Jacks, Number},
    {150, 153, Single, Number},

    {200, 203, Single, Number}, {204, 205, Single, TwoDigits}, {206, 208, Single, Number}, {210, 211, Single, Number},
    {212, 212, Single, TwoDigits}, {213, 213, Single, Number}, {214, 215, Single, TwoDigits},

    {300, 300, Rows(1, 20), "%10s"}, {301, 301, Single, Number}, {302, 305, Rows(1, 20), "%11s"},
    {306, 306, Rows(1, 80), "%11s"}, {309, 309, Rows(1, 5), "%24s"}, {310, 310, Rows(1, 50), "%4s"},
    {311, 311, Rows(1, 40), "%11s"}, {312, 312, Single, Number}, {350, 350, Lines, Number},
    {351, 358, Rows(1, 80), "%7s"}, {359, 359, Single, "%4s"}, {360, 360, Rows(1, 4), Number},
    {361, 361, Rows(1, 4), "%20s"}, {362, 362, Single, Number}, {363, 363, Single, TwoDigits},
    {364, 364, Rows(1, 4), "*|%d"}, {366, 366, Single, Number}, {381, 384, Lines, "%20s"}, {385, 388, Lines, Number},
    {389, 389, Jacks, "%3s"}, {390, 390, Rows(1, 4), Number},

    {400, 402, Lines, Number}, {403, 403, Lines, "%2s..."}, {404, 404, Lines, Number}, {405, 410, Lines, JackFlags},
    {411, 413, Lines, "qqqq_qqqq,qqqq_qqqq,qqqq_qqqq"}, {414, 416, Lines, "%d|1,%02d|2,%d|6,%02d"},
    {417, 419, Lines, Number}, {420, 420, Lines, TwoDigits}, {421, 426, Lines, Number}, {427, 432, Lines, JackFlags},
    {433, 435, Lines, Number}, {436, 436, Lines, "%32s"}, {437, 437, Lines, JackFlags}, {438, 440, Lines, TwoDigits},

    {500, 500, Single, Number}, {501, 501, Digits, MenuEntry}, {503, 503, Single, TwoDigits},
    {504, 505, Single, Number}, {506, 506, Single, "%d|2,%d"}, {507, 511, Single, Number},
    {512, 512, Rows(1, 4, 1), "%10s"}, {513, 515, Single, Number}, {516, 516, Jacks, Number},
    {517, 520, Single, Number}, {521, 521, Single, "%02d,%d"}, {522, 522, Single, Number},
    {523, 523, Single, "%d|1,%d|3,%d"}, {524, 527, Single, Number}, {530, 531, Single, Number},
    {540, 549, Digits, MenuEntry}, {540, 549, Rows(0, 99), SubMenuEntry},

    {600, 603, Jacks, Number}, {604, 604, Jacks, "%10s"}, {605, 614, Jacks, Number}, {615, 615, Jacks, TwoDigits},
    {616, 616, Jacks, "%10s"}, {617, 622, Jacks, Number}, {625, 625, Jacks, "%10s"}, {626, 626, Jacks, Number},
    {627, 627, Jacks, TwoDigits}, {628, 629, Jacks, Number},

    {700, 705, Doorphones, JackFlags}, {706, 712, Doorphones, Number},

    {800, 800, Single, "%d,%d,%d,%d,%d"}, {801, 801, Single, "%02d,%02d"}, {802, 802, Single, "%d,%d"},
    {803, 803, Single, Number}, {805, 805, Single, Number}, {806, 806, Single, TwoDigits}, {807, 807, Single, Number},

    {900, 900, Lines, Number}, {901, 901, Rows(1, 5, 1), "%6s"}, {902, 902, Rows(1, 5, 1), "%d,%4s"},
    {903, 903, Single, "%d,%4s"}, {904, 904, Jacks, Number}, {905, 908, Single, Number}, {909, 909, Jacks, Number},
    {910, 910, Lines, Number}, {911, 912, Single, Number}, {913, 913, Lines, Number}, {914, 915, Single, Number},
    {927, 927, Single, Number}, {929, 929, Single, Number}, {950, 951, Single, "%03d"}, {953, 962, Single, Number},
    {963, 963, Jacks, Number}, {964, 964, Single, Number}, {965, 965, Single, TwoDigits}, {966, 972, Single, Number},
    {973, 974, Single, TwoDigits}, {975, 976, Single, Number}, {977, 977, Single, TwoDigits},
    {978, 979, Single, "%1s"}, {980, 981, Single, TwoDigits}, {992, 992, Digits, "bbbbbbbbbbbbbbbb"},
    {996, 996, Single, "%16s"},
};

struct NamedProgram
{
    const char* name;
    Indexes indexes;
    std::string_view pattern;
};

constexpr NamedProgram Named[] = {
    {"SN70", Jacks, "%d|1,%4s"}, {"SN71", Jacks, "0|4|%d,%32s"}, {"SN719", Jacks, Number}, {"SN72", Jacks, Number},
    {"SN730", Jacks, Number}, {"SN731", Jacks, Number}, {"SN732", Jacks, Number}, {"SN733", Jacks, Number},
    {"SN734", Jacks, Number}, {"SN735", Jacks, Number}, {"SN736", Jacks, Number}, {"SN737", Jacks, Number},
    {"SN737", Single, Number}, {"SN738", Jacks, Number}, {"SN74", Jacks, "%d|%d,%32s"}, {"SN76", Jacks, "0|%d,%5s"},
    {"SNRL", Jacks, Number}, {"SN77*", Jacks, "%d|1,%3s"}, {"SN78", Single, Number},

    {"PP#1", Jacks, Number}, {"PP1", Jacks, "%d|2,%d"}, {"PP2", Jacks, "%d|2,%d"}, {"PP3", Jacks, "%1s..."},
    {"PP4", Jacks, Number}, {"PP5", Jacks, Number}, {"PP7", Jacks, "%4s"},
};
// clang-format on

struct KeyTable {
    std::string_view wildcard; // the letter of the device, a star, the name of the keys and what follows
    int devices;
    int keys;
    std::string_view pattern;
};

constexpr KeyTable KeyTables[] = {
    {"P*BC*", 24, 12, "00,%d|01,%d|02,%02d|11,%02d|12,%02d|15,%02d|16,%02d|03,%24s|04|05|06|07|08|09|10|13|14|17|18"},
    {"P*BF*", 24, 12, "%24s"},
    {"P*BM01", 24, 1, "05|02,%02d|03,%24s"},
    {"D*BD*", 2, 32, "03,%24s|02,%02d|06,%02d|11,%02d|12,%02d|15,%02d|16,%02d|07|08|09|13|14|17|18"},
    {"D*BF*", 2, 16, "%24s"},
};

std::string Padded(int number, std::size_t digits)
{
    const std::string text = std::to_string(number);
    return std::string(digits - std::min(digits, text.size()), '0') + text;
}

void Add(ProgramTable& table, ProgramEntry entry, std::vector<std::size_t>* wildcard)
{
    if (wildcard)
        wildcard->push_back(table.entries.size());
    table.byHeader.emplace(entry.header, table.entries.size());
    table.entries.push_back(std::move(entry));
}

void AddProgram(ProgramTable& table, const std::string& name, Indexes indexes, std::string_view pattern)
{
    const std::string start = name + indexes.kind;
    if (indexes.digits == 0)
        return Add(table, {start, pattern, indexes.kind}, nullptr);

    const bool speedDial = name == "001" || name == "011";
    auto& wildcard = table.byWildcard[start + '*'];
    for (int index = indexes.first; index <= indexes.last; ++index)
        Add(table, {start + Padded(index, indexes.digits), pattern, speedDial ? 'X' : indexes.kind}, &wildcard);
}

void AddKeys(ProgramTable& table, const KeyTable& keys)
{
    const char device = keys.wildcard[0];
    const std::string name(keys.wildcard.substr(2, 2));
    auto& wildcard = table.byWildcard[std::string(keys.wildcard)];
    for (int number = 1; number <= keys.devices; ++number) {
        for (int key = 1; key <= keys.keys; ++key) {
            const std::string header = device + Padded(number, 2) + name + Padded(key, 2);
            Add(table, {header, keys.pattern, device == 'P' ? 'E' : 'D'}, &wildcard);
        }
    }
}

ProgramTable MakeTable()
{
    ProgramTable table;
    for (const Programs& programs : Numbered) {
        for (int number = programs.first; number <= programs.last; ++number)
            AddProgram(table, Padded(number, 3), programs.indexes, programs.pattern);
    }
    // The numbering plan is asked for on its own, beside the extension numbers of "009S*".
    Add(table, {"009S00", Number}, nullptr);
    for (const KeyTable& keys : KeyTables)
        AddKeys(table, keys);
    for (const NamedProgram& program : Named)
        AddProgram(table, program.name, program.indexes, program.pattern);
    return table;
}

// Removes the text up to the separator, and the separator.
std::string_view TakeField(std::string_view& text, char separator)
{
    const std::string_view field = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), field.size() + 1));
    return field;
}

std::size_t WidthOf(std::string_view conversion)
{
    std::size_t width = 0;
    std::from_chars(conversion.data() + 1, conversion.data() + conversion.size(), width);
    return width;
}

bool IsNumber(std::string_view value, std::size_t leastDigits)
{
    if (value.size() < leastDigits)
        return false;
    // A number is zero-filled to its width and no further.
    if (value.size() > leastDigits && value.front() == '0')
        return false;
    return value.find_first_not_of("0123456789") == std::string_view::npos;
}

bool MatchesCharacter(char wanted, char got)
{
    const char highest = wanted == 'b' ? '1' : wanted == 'q' ? '3' : wanted == 'n' ? '9' : 0;
    return highest ? got >= '0' && got <= highest : got == wanted;
}

bool MatchesField(std::string_view pattern, std::string_view value)
{
    if (!pattern.starts_with('%'))
        return std::ranges::equal(pattern, value, MatchesCharacter);
    if (pattern.ends_with('d'))
        return IsNumber(value, std::max<std::size_t>(WidthOf(pattern), 1));
    return value.size() <= WidthOf(pattern);
}

bool MatchesAlternative(std::string_view pattern, std::string_view values)
{
    constexpr std::ptrdiff_t LongestList = 8;
    const bool list = pattern.ends_with("...");
    const std::ptrdiff_t fields = std::ranges::count(values, ',') + 1;
    if (list ? fields > LongestList : fields != std::ranges::count(pattern, ',') + 1)
        return false;
    for (std::ptrdiff_t field = 0; field < fields; ++field) {
        if (!MatchesField(list ? pattern : TakeField(pattern, ','), TakeField(values, ',')))
            return false;
    }
    return true;
}

} // namespace

bool ProgramEntry::Accepts(std::string_view values) const
{
    for (std::string_view rest = pattern; !rest.empty();) {
        if (MatchesAlternative(TakeField(rest, '|'), values))
            return true;
    }
    return false;
}

std::string ProgramEntry::BlankValues() const
{
    std::string values;
    for (std::string_view rest = pattern.substr(0, pattern.find('|')); !rest.empty();) {
        const std::string_view field = TakeField(rest, ',');
        if (!field.starts_with('%')) {
            for (const char wanted : field)
                values += MatchesCharacter(wanted, '0') ? '0' : wanted;
        } else if (field.ends_with('d')) {
            values += Padded(0, WidthOf(field));
        }
        if (!rest.empty())
            values += ',';
    }
    return values;
}

const ProgramTable& ProgramTable::Instance()
{
    static const ProgramTable table = MakeTable();
    return table;
}

} // namespace qvhr::test
