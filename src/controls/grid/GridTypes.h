// The values that the grid and its users exchange: positions, ranges, cell states, options and the item record.
#pragma once

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QString>

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <set>

namespace qvhr {

// -1 in either member means no cell. Positions sort row by row.
struct CGridCellPos {
    int row = -1;
    int column = -1;

    auto operator<=>(const CGridCellPos&) const = default;
};

using GridCellSet = std::set<CGridCellPos>;

// Both corners belong to the range.
struct CGridCellRange {
    int minRow = -1;
    int minColumn = -1;
    int maxRow = -1;
    int maxColumn = -1;

    static CGridCellRange Between(CGridCellPos a, CGridCellPos b)
    {
        return {std::min(a.row, b.row), std::min(a.column, b.column), std::max(a.row, b.row),
                std::max(a.column, b.column)};
    }

    bool IsValid() const { return minRow >= 0 && minColumn >= 0 && minRow <= maxRow && minColumn <= maxColumn; }
    bool Contains(CGridCellPos cell) const
    {
        return cell.row >= minRow && cell.row <= maxRow && cell.column >= minColumn && cell.column <= maxColumn;
    }
    CGridCellPos TopLeft() const { return {minRow, minColumn}; }
    int RowSpan() const { return maxRow - minRow + 1; }
    int ColumnSpan() const { return maxColumn - minColumn + 1; }

    // Row by row; an invalid range has no cells.
    template <class Visit>
    void ForEach(Visit visit) const
    {
        for (int row = minRow; IsValid() && row <= maxRow; ++row) {
            for (int column = minColumn; column <= maxColumn; ++column)
                visit(CGridCellPos{row, column});
        }
    }

    bool operator==(const CGridCellRange&) const = default;
};

enum class CellState : std::uint32_t {
    Focused = 0x01,
    Selected = 0x02,
    DropHighlighted = 0x04,
    ReadOnly = 0x08,
    Fixed = 0x10,
    FixedRow = 0x20,
    FixedColumn = 0x40,
    Modified = 0x80,
};
Q_DECLARE_FLAGS(CellStates, CellState)

// The numbers go to the clipboard with a copied row.
enum class CellType { Text = 1, Check = 2, Combo = 3, DateTime = 4 };

// A cell that is not available can be neither edited nor toggled, whatever else it says.
enum class Availability {
    Available,
    Dimmed, // grey text: the setting has no effect just now
    Shaded, // grey background
    Blank,  // grey background and nothing on it: there is no such setting
};

enum class TextTurn { None, Upwards, Downwards };

enum class CopyMode { NothingMarked = 1, RowMarked = 2 };

// How much of the selection is left out of the row copy.
enum class MarkKind { NoneExcluded, SomeExcluded, AllExcluded, PasteOnly };

enum class GridLines { None, Horizontal, Vertical, Both };

enum class AutoSizeStyle { Headings = 1, Entries = 2, Both = 3 };

struct GridOptions {
    bool editable = true;
    GridLines lines = GridLines::Both;

    // An invalid colour is left to the palette. The background is what shows beyond the cells.
    QColor lineColour{192, 192, 192};
    QColor backgroundColour;
    QColor tipTextColour;
    QColor tipBackColour;

    // The copy and paste of a marked row, with their context menu. A row is pasted only where the number is the same.
    bool contextMenuEnabled = false;
    int ownerScreenNumber = 0;

    bool dragAndDrop = false;
    bool dropWithinGroup = false;
    bool titleTips = false;
    bool enterActsAsDoubleClick = false;

    bool selectionEnabled = true;
    bool listMode = false; // whole rows are selected
    bool singleRowSelection = false;
    bool singleColumnSelection = false;
    bool fixedColumnClickSelectsRow = true;
    bool fixedRowClickSelectsColumn = false;
    bool fixedRowClickSorts = false;
    bool trackFocusCell = true; // tints the headings of the focus cell
    bool frameFocusCell = true;

    bool columnResize = true;
    bool rowResize = false;
    bool rowsShrinkToNothing = true; // when their divider is dragged
    bool hiddenLinesReopen = true;   // by dragging from just past the divider that hides them
    AutoSizeStyle autoSizeStyle = AutoSizeStyle::Both;
};

// What to set in one cell; members without a value are left as they are.
struct SGridItem {
    int row = -1;
    int column = -1;
    std::optional<QString> text;
    std::optional<Qt::Alignment> format;
    std::optional<int> image;
    std::optional<std::int32_t> data;
    std::optional<CellStates> state;
    std::optional<QColor> backColour;
    std::optional<QColor> textColour;
    std::optional<QFont> font;
    std::optional<int> margin;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CellStates)

} // namespace qvhr
