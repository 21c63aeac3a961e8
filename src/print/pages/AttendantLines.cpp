#include "print/pages/AttendantLines.h"

#include "data/AttendantTree.h"
#include "framework/AttendantTexts.h"
#include "texts/Disa.h"

namespace qvhr {
namespace {

constexpr int IndentPerLevel = 6;

// Nothing for an entry that is not printed.
std::optional<QString> FormatAttendantLine(const ScreenValues& values, const AAPath& path)
{
    const AAEntry entry = EntryAt(values.items, path);
    const int digit = path.back();
    switch (entry.kind) {
    case AAKind::NotStored:
        return QString::number(digit) + " []";
    case AAKind::Extension:
        return AttendantJackText(values.texts, CodePageForModel(values.model), values.items, digit, entry.value);
    case AAKind::Group:
        return values.texts.Format(text::AttendantGroup, digit, entry.value);
    case AAKind::Menu:
        if (!OpensMenu(values.items, path))
            break;
        return values.texts.Format(path.size() == 1 ? text::AttendantSecondMenu : text::AttendantThirdMenu, digit) +
               (entry.state == 1 ? " *" : "");
    }
    return std::nullopt;
}

void ListMenu(ScreenValues& values, const AAPath& menu)
{
    for (const AAPath& path : PathsBelow(menu)) {
        if (const auto line = FormatAttendantLine(values, path))
            values.attendantLines << QString(IndentPerLevel * std::ssize(menu), ' ') + *line;
        if (OpensMenu(values.items, path))
            ListMenu(values, path);
    }
}

} // namespace

int ListAttendantLines(ScreenValues& values)
{
    constexpr int LinesPerPage = AttendantRows * AttendantColumns;
    values.attendantLines.clear();
    ListMenu(values, {});
    return (static_cast<int>(values.attendantLines.size()) + LinesPerPage - 1) / LinesPerPage;
}

} // namespace qvhr
