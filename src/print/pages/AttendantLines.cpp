#include "print/pages/AttendantLines.h"

#include "data/Items.h"
#include "texts/Disa.h"

namespace qvhr {
namespace {

enum class Kind { Unassigned = 0, Extension = 1, Group = 2, Menu = MenuMode };

constexpr int DeepestLevel = 2;
constexpr int IndentPerLevel = 6;

// Ten records of an item, one for each digit.
struct Menu {
    ItemId item;
    int firstRecord = 0;
    int level = 0;

    Menu Below(int digit) const
    {
        return level == 0 ? Menu{item::AttendantSubMenus + digit, 0, 1} : Menu{item, SubMenuRecord(digit, 0), 2};
    }
};

struct Entry {
    int digit = 0;
    Kind kind = Kind::Unassigned;
    int value = 0;
    bool isMarked = false;
};

Entry ReadEntry(const ScreenValues& values, const Menu& menu, int digit)
{
    const auto read = [&](int field) { return values.Number(PlaceOf(menu.item, menu.firstRecord + digit, field)); };
    return {digit, static_cast<Kind>(read(field::Mode)), read(field::Value), read(field::MenuState) == 1};
}

QString FormatExtensionEntry(const ScreenValues& values, int digit, int jack)
{
    if (jack < 1 || jack > RecordCount(item::ExtensionNumbers))
        return values.texts.Format(text::AttendantUnknownJack, digit, jack);
    const int extension = ExtensionOfJack(jack);
    const QString name = values.ExtensionName(extension);
    if (name.isEmpty())
        return values.texts.Format(text::AttendantExtension, digit, values.ExtensionNumber(extension));
    return values.texts.Format(text::AttendantNamedExtension, digit, name,
                               values.Text(PlaceOf(item::ExtensionNumbers, extension)));
}

// Nothing for an entry that is not printed.
std::optional<QString> FormatAttendantLine(const ScreenValues& values, int level, const Entry& entry)
{
    switch (entry.kind) {
    case Kind::Unassigned:
        return QString::number(entry.digit) + " []";
    case Kind::Extension:
        return FormatExtensionEntry(values, entry.digit, entry.value);
    case Kind::Group:
        return values.texts.Format(text::AttendantGroup, entry.digit, entry.value);
    case Kind::Menu:
        if (level == DeepestLevel)
            break;
        return values.texts.Format(level == 0 ? text::AttendantSecondMenu : text::AttendantThirdMenu, entry.digit) +
               (entry.isMarked ? " *" : "");
    }
    return std::nullopt;
}

void ListMenu(ScreenValues& values, const Menu& menu)
{
    for (int digit = 0; digit < MenuDigits; ++digit) {
        const Entry entry = ReadEntry(values, menu, digit);
        const auto line = FormatAttendantLine(values, menu.level, entry);
        if (!line)
            continue;
        values.attendantLines << QString(IndentPerLevel * menu.level, ' ') + *line;
        if (entry.kind == Kind::Menu)
            ListMenu(values, menu.Below(digit));
    }
}

} // namespace

int ListAttendantLines(ScreenValues& values)
{
    constexpr int LinesPerPage = AttendantRows * AttendantColumns;
    values.attendantLines.clear();
    ListMenu(values, {item::AttendantMenu});
    return (static_cast<int>(values.attendantLines.size()) + LinesPerPage - 1) / LinesPerPage;
}

} // namespace qvhr
