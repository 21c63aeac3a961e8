#include "print/format/PageLayout.h"

#include <algorithm>

namespace qvhr {
namespace {

// In millimetres.
constexpr double TopMargin = 10;
constexpr double LeftMargin = 15;
constexpr double LineHeight = 5;
constexpr double TableGap = 3;
constexpr double WidthUnit = 0.25;

// What lies this far out is off the sheet anyway, and two such values still add up within an int.
constexpr int FarthestDot = 1 << 28;

int Bounded(double dots)
{
    return static_cast<int>(std::clamp<double>(dots, 0, FarthestDot));
}

// A cell that reaches down into later rows.
struct Overhang {
    int endRow = 0;
    int width = 0;
};

class TableLayout
{
public:
    TableLayout(const CPrintTable& table, const Paper& paper, std::vector<PlacedCell>& cells)
        : m_table(table), m_paper(paper), m_cells(cells)
    {
        if (!table.rows.empty()) {
            for (const CPrintCell& cell : table.rows.front().cells)
                m_columns = Bounded(m_columns + cell.colspan);
        }
    }

    // Returns the lower edge.
    int Place(int top)
    {
        for (int row = 0; row < RowCount(); ++row) {
            PlaceRow(row, top);
            top = Bounded(top + m_paper.DotsDown((1 + LowestHeight(m_table.rows[row])) * LineHeight));
        }
        return top;
    }

private:
    int RowCount() const { return static_cast<int>(m_table.rows.size()); }

    static double LowestHeight(const CPrintRow& row)
    {
        return row.cells.empty() ? 0.0 : std::ranges::min_element(row.cells, {}, &CPrintCell::height)->height;
    }

    // A tag that spans columns names them; any other is a value.
    static bool IsHeading(const CPrintRow& row)
    {
        return std::ranges::none_of(
            row.cells, [](const CPrintCell& cell) { return cell.text.startsWith('%') && cell.colspan == 1; });
    }

    void PlaceRow(int row, int top)
    {
        const bool isHeading = IsHeading(m_table.rows[row]);
        int left = m_paper.DotsAcross(LeftMargin);
        int column = 0;
        for (const CPrintCell& cell : m_table.rows[row].cells) {
            for (; m_overhangs[column].endRow > row; ++column)
                left = Bounded(left + m_overhangs[column].width);
            if (column >= m_columns)
                return;

            const int rowspan = std::min(cell.rowspan, RowCount() - row);
            const QRect frame(left, top, m_paper.DotsAcross(cell.width * WidthUnit),
                              m_paper.DotsDown((rowspan + cell.height) * LineHeight));
            m_cells.push_back({.frame = frame,
                               .row = row,
                               .column = column,
                               .align = cell.align,
                               .isHeading = isHeading,
                               .text = cell.text});
            m_overhangs[column] = {row + rowspan, frame.width()};
            left = Bounded(left + frame.width());
            column += cell.colspan;
        }
    }

    const CPrintTable& m_table;
    const Paper& m_paper;
    std::vector<PlacedCell>& m_cells;
    int m_columns = 0;
    std::map<int, Overhang> m_overhangs; // by column
};

} // namespace

int Paper::DotsAcross(double length) const
{
    return Bounded(length * dots.width() / std::max(1, millimetres.width()));
}

int Paper::DotsDown(double length) const
{
    return Bounded(length * dots.height() / std::max(1, millimetres.height()));
}

std::vector<PlacedCell> LayOutPage(const CPrintPageFormat& page, const Paper& paper)
{
    std::vector<PlacedCell> cells;
    int top = paper.DotsDown(TopMargin);
    for (const CPrintTable& table : page.tables) {
        top = Bounded(TableLayout(table, paper, cells).Place(top) + paper.DotsDown(TableGap));
        if (&table == &page.tables.front() && !cells.empty()) {
            cells.front().isTitle = true;
            cells.front().align = CellAlignment::Centre;
        }
    }
    return cells;
}

} // namespace qvhr
