#include "controls/grid/GridAutoSize.h"

#include "controls/grid/CGridCellCombo.h"
#include "controls/grid/GridModel.h"

namespace qvhr {

namespace {

// Longer fields are seldom filled, and their editor grows.
constexpr int WidestField = 20;

// Room for the longest text that can be entered in any cell of the column.
int WidthOfPossibleEntries(const GridModel& model, int column)
{
    int width = 0;
    int longestField = 0;
    QStringList measured;
    for (int row = model.Rows().FixedCount(); row < model.Rows().Count(); ++row) {
        const CGridCell& cell = *model.Cell({row, column});
        if (cell.IsMerged())
            continue;
        if (const int length = std::min(cell.GetMaxLength(), WidestField); length > longestField) {
            longestField = length;
            width = std::max(width, cell.GetTextExtent(QString(length, '0')).width());
        }
        const auto* combo = dynamic_cast<const CGridCellCombo*>(&cell);
        if (!combo || combo->GetOptions() == measured)
            continue;
        measured = combo->GetOptions();
        for (const QString& entry : std::as_const(measured))
            width = std::max(width, cell.GetTextExtent(entry).width() + combo->GetButtonWidth());
    }
    return width;
}

// Shares what the lines lack of `needed` among those that are shown.
void Spread(GridAxis& axis, int first, int last, int needed)
{
    int lacking = needed;
    int shown = 0;
    for (int index = first; index <= last; ++index) {
        lacking -= axis.Size(index);
        shown += axis.Size(index) > 0;
    }
    for (int index = first; index <= last && lacking > 0; ++index) {
        if (axis.Size(index) > 0)
            axis.SetSize(index, axis.Size(index) + (lacking + shown - 1) / shown);
    }
}

} // namespace

int FittingColumnWidth(const GridModel& model, int column, AutoSizeStyle style)
{
    const int first = style == AutoSizeStyle::Entries ? model.Rows().FixedCount() : 0;
    const int end = style == AutoSizeStyle::Headings ? model.Rows().FixedCount() : model.Rows().Count();
    int width = 0;
    for (int row = first; row < end; ++row) {
        if (const CGridCellRange area = model.Area({row, column}); area.ColumnSpan() == 1)
            width = std::max(width, model.Cell(area.TopLeft())->GetCellExtent().width());
    }
    return width;
}

int FittingRowHeight(const GridModel& model, int row)
{
    int height = 0;
    for (int column = 0; column < model.Columns().Count(); ++column) {
        if (const CGridCellRange area = model.Area({row, column}); area.RowSpan() == 1)
            height = std::max(height, model.Cell(area.TopLeft())->GetCellExtent().height());
    }
    return height;
}

void FitAll(GridModel& model)
{
    GridAxis& rows = model.Rows();
    GridAxis& columns = model.Columns();
    for (int column = 0; column < columns.Count(); ++column) {
        if (columns.Size(column) > 0) {
            columns.SetSize(column, std::max({FittingColumnWidth(model, column, AutoSizeStyle::Both),
                                              WidthOfPossibleEntries(model, column), MinimumColumnWidth}));
        }
    }
    for (int row = 0; row < rows.Count(); ++row) {
        if (rows.Size(row) > 0)
            rows.SetSize(row, std::max(FittingRowHeight(model, row), model.DefaultCell(false, false).GetHeight()));
    }
    CGridCellRange{0, 0, rows.Count() - 1, columns.Count() - 1}.ForEach([&](CGridCellPos position) {
        const CGridCellRange area = model.Area(position);
        if (area.TopLeft() != position || area.RowSpan() * area.ColumnSpan() == 1)
            return;
        const QSize extent = model.Cell(position)->GetCellExtent();
        Spread(columns, area.minColumn, area.maxColumn, extent.width());
        Spread(rows, area.minRow, area.maxRow, extent.height());
    });
}

} // namespace qvhr
