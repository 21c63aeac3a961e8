// ScreenInfo.ini: where the user left each window, and how wide the columns of the screens' grids.
#pragma once

#include "framework/ScreenNumber.h"

#include <QRect>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace qvhr {

class Console;

enum class FrameWindow { MainFrame, NavigationBar };
using LayoutWindow = std::variant<FrameWindow, ScreenNumber>;

enum class ShowState { NotSaved = 0, Normal = 1, Minimised = 2, Maximised = 3 };

struct WindowPlacement {
    ShowState show = ShowState::NotSaved;
    QRect normal; // Where the window is when it is neither minimised nor maximised. Not valid when none was saved.

    bool operator==(const WindowPlacement&) const = default;
};

struct GridColumns {
    std::vector<int> widths;
    std::optional<std::pair<int, int>> extras; // Two numbers that a screen keeps beside the widths.

    bool operator==(const GridColumns&) const = default;
};

// A layout is a convenience: what cannot be read is empty, and what cannot be written is lost without a word.
class ScreenLayoutFile
{
public:
    explicit ScreenLayoutFile(const Console& console) : m_console(console) {}

    void SaveWindowPlacement(LayoutWindow window, const WindowPlacement& placement);
    WindowPlacement LoadWindowPlacement(LayoutWindow window) const;

    // Without widths nothing is written.
    void SaveGridColumnWidths(ScreenNumber screen, int gridId, const GridColumns& columns);
    GridColumns LoadGridColumnWidths(ScreenNumber screen, int gridId) const;

    // Everything returns to its default.
    void Remove();

private:
    QString Path() const;
    void Write(LayoutWindow window, const QString& key, const std::vector<int>& numbers);
    std::vector<int> Read(LayoutWindow window, const QString& key) const;

    const Console& m_console;
};

} // namespace qvhr
