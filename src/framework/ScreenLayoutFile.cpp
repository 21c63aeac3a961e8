#include "framework/ScreenLayoutFile.h"

#include "base/CFileAccess.h"
#include "base/CRegistryAccess.h"
#include "framework/Console.h"
#include "framework/ScreenTable.h"

#include <algorithm>

namespace qvhr {
namespace {

constexpr auto PlacementKey = "ScreenInfo";

// The positions of the minimised and the maximised window are the desktop's to choose.
enum PlacementField { Show, MinimisedX, MinimisedY, MaximisedX, MaximisedY, Left, Top, Right, Bottom, PlacementFields };
constexpr int NoPosition = -1;

// Keeps the arithmetic on a damaged file within bounds.
constexpr int LargestNumber = 32767;

QString SectionOf(LayoutWindow window)
{
    if (const auto* screen = std::get_if<ScreenNumber>(&window))
        return LayoutSectionOf(*screen);
    return std::get<FrameWindow>(window) == FrameWindow::MainFrame ? "ID_MAIN_FRAME" : "ID_SYSTEMMENU_BAR";
}

QString GridKey(int gridId)
{
    return QString::asprintf("GridInfo%02d", gridId);
}

} // namespace

void ScreenLayoutFile::SaveWindowPlacement(LayoutWindow window, const WindowPlacement& placement)
{
    const QRect& rect = placement.normal;
    Write(window, PlacementKey,
          {static_cast<int>(placement.show), NoPosition, NoPosition, NoPosition, NoPosition, rect.x(), rect.y(),
           rect.x() + rect.width(), rect.y() + rect.height()});
}

WindowPlacement ScreenLayoutFile::LoadWindowPlacement(LayoutWindow window) const
{
    std::vector<int> fields = Read(window, PlacementKey);
    fields.resize(PlacementFields);
    WindowPlacement placement{.show = static_cast<ShowState>(fields[Show])};
    if (fields[Right] > 0 && fields[Bottom] > 0)
        placement.normal = {fields[Left], fields[Top], fields[Right] - fields[Left], fields[Bottom] - fields[Top]};
    return placement;
}

void ScreenLayoutFile::SaveGridColumnWidths(ScreenNumber screen, int gridId, const GridColumns& columns)
{
    if (columns.widths.empty())
        return;
    std::vector<int> fields{static_cast<int>(columns.widths.size())};
    fields.insert(fields.end(), columns.widths.begin(), columns.widths.end());
    if (columns.extras)
        fields.insert(fields.end(), {columns.extras->first, columns.extras->second});
    Write(screen, GridKey(gridId), fields);
}

GridColumns ScreenLayoutFile::LoadGridColumnWidths(ScreenNumber screen, int gridId) const
{
    const std::vector<int> fields = Read(screen, GridKey(gridId));
    if (fields.empty() || fields.front() < 0 || fields.front() >= std::ssize(fields))
        return {};
    const auto rest = fields.begin() + 1 + fields.front();
    GridColumns columns{.widths = {fields.begin() + 1, rest}};
    if (fields.end() - rest >= 2)
        columns.extras = {rest[0], rest[1]};
    return columns;
}

void ScreenLayoutFile::Remove()
{
    RemoveFileNoThrow(Path());
}

QString ScreenLayoutFile::Path() const
{
    return m_console.Paths().installPath + "/ScreenInfo.ini";
}

void ScreenLayoutFile::Write(LayoutWindow window, const QString& key, const std::vector<int>& numbers)
{
    if (numbers == Read(window, key))
        return;
    QStringList fields;
    for (const int number : numbers)
        fields << QString::number(number);
    CRegistryAccess file;
    file.SetIniPath(Path());
    file.WriteIniString(SectionOf(window), key, fields.join(','));
}

std::vector<int> ScreenLayoutFile::Read(LayoutWindow window, const QString& key) const
{
    CRegistryAccess file;
    file.SetIniPath(Path());
    std::vector<int> numbers;
    if (const QString line = file.ReadIniString(SectionOf(window), key); !line.isEmpty()) {
        for (const QString& field : line.split(','))
            numbers.push_back(std::clamp(field.toInt(), -LargestNumber, LargestNumber));
    }
    return numbers;
}

} // namespace qvhr
