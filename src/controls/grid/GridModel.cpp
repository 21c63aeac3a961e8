#include "controls/grid/GridModel.h"

#include "controls/grid/CGridCellCheck.h"
#include "controls/grid/CGridCellCombo.h"
#include "controls/grid/CGridCellDateTime.h"

#include <numeric>
#include <utility>

namespace qvhr {

namespace {

std::unique_ptr<CGridCell> MakeCell(CellType type)
{
    switch (type) {
    case CellType::Check:
        return std::make_unique<CGridCellCheck>();
    case CellType::Combo:
        return std::make_unique<CGridCellCombo>();
    case CellType::DateTime:
        return std::make_unique<CGridCellDateTime>();
    case CellType::Text:
        break;
    }
    return std::make_unique<CGridCell>();
}

int CompareCellText(const CGridCell& left, const CGridCell& right)
{
    return left.GetText().compare(right.GetText());
}

// An area that begins among the fixed lines keeps those, however far the rest is scrolled out.
int EndOf(const GridAxis& axis, int first, int last)
{
    const int end = axis.Origin(last) + axis.Size(last);
    return first < axis.FixedCount() && last >= axis.FixedCount() ? std::max(end, axis.FixedExtent()) : end;
}

} // namespace

GridModel::GridModel(CGridControl* owner) : m_owner(owner)
{
    DefaultCell(true, false).SetFormat(Qt::AlignCenter);
    DefaultCell(true, true).SetFormat(Qt::AlignCenter);
}

void GridModel::Resize(int rows, int columns)
{
    m_rows.SetCount(rows, DefaultCell(false, false).GetHeight());
    m_columns.SetCount(columns, DefaultCell(false, false).GetWidth());
    m_cells.resize(IsVirtual() ? 0 : rows);
    for (int row = 0; row < std::ssize(m_cells); ++row) {
        Row& cells = m_cells[row];
        const int kept = static_cast<int>(cells.size());
        cells.resize(columns);
        for (int column = kept; column < columns; ++column)
            cells[column] = CreateCell({row, column});
    }
    SetModified(true);
}

bool GridModel::IsFixed(CGridCellPos cell) const
{
    return Has(cell) && (cell.row < m_rows.FixedCount() || cell.column < m_columns.FixedCount());
}

CGridCellRange GridModel::Entries() const
{
    return {m_rows.FixedCount(), m_columns.FixedCount(), m_rows.Count() - 1, m_columns.Count() - 1};
}

CGridCell* GridModel::Cell(CGridCellPos position) const
{
    if (!Has(position))
        return nullptr;
    if (!IsVirtual())
        return m_cells[position.row][position.column].get();

    SGridItem item{position.row, position.column};
    m_source(item);
    m_virtualCell = *CreateCell(position);
    Apply(item, m_virtualCell);
    return &m_virtualCell;
}

CGridDefaultCell& GridModel::DefaultCell(bool fixedRow, bool fixedColumn) const
{
    return m_defaults[(fixedRow ? 2 : 0) + (fixedColumn ? 1 : 0)];
}

void GridModel::SetDefaultFont(const QFont& font)
{
    for (CGridDefaultCell& cell : m_defaults)
        cell.SetFont(font);
}

bool GridModel::SetCellType(CGridCellPos position, CellType type)
{
    const CGridCell* old = StoredCell(position);
    if (!old)
        return false;
    auto cell = MakeCell(type);
    const QString ownText = cell->GetText();
    *cell = *old;
    if (type == CellType::DateTime)
        cell->SetText(ownText);
    m_cells[position.row][position.column] = std::move(cell);
    return true;
}

void GridModel::Apply(const SGridItem& item, CGridCell& cell)
{
    if (item.text)
        cell.SetText(*item.text);
    if (item.data)
        cell.SetData(*item.data);
    if (item.image)
        cell.SetImage(*item.image);
    if (item.state)
        cell.SetState(*item.state);
    if (item.format)
        cell.SetFormat(*item.format);
    if (item.backColour)
        cell.SetBackClr(*item.backColour);
    if (item.textColour)
        cell.SetTextClr(*item.textColour);
    if (item.font)
        cell.SetFont(item.font);
    if (item.margin)
        cell.SetMargin(*item.margin);
}

void GridModel::SetItemSource(ItemSource source)
{
    m_source = std::move(source);
    Resize(m_rows.Count(), m_columns.Count());
}

void GridModel::Merge(CGridCellRange range)
{
    if (IsVirtual() || !Has(range))
        return;
    range.ForEach([this](CGridCellPos cell) { Unmerge(Area(cell)); });
    if (range.RowSpan() * range.ColumnSpan() > 1)
        range.ForEach([&](CGridCellPos cell) { Cell(cell)->SetMergeRange(range); });
}

CGridCellRange GridModel::Area(CGridCellPos position) const
{
    const CGridCell* cell = StoredCell(position);
    if (!cell || !cell->IsMerged())
        return CGridCellRange::Between(position, position);
    // The grid may have shrunk since the merge.
    CGridCellRange area = cell->GetMergeRange();
    area.maxRow = std::min(area.maxRow, m_rows.Count() - 1);
    area.maxColumn = std::min(area.maxColumn, m_columns.Count() - 1);
    return area;
}

QRect GridModel::AreaRect(CGridCellRange area) const
{
    if (!Has(area))
        return {};
    return {QPoint(m_columns.Origin(area.minColumn), m_rows.Origin(area.minRow)),
            QPoint(EndOf(m_columns, area.minColumn, area.maxColumn) - 1, EndOf(m_rows, area.minRow, area.maxRow) - 1)};
}

CGridCellPos GridModel::CellAt(QPoint point, bool allowFixed) const
{
    const auto index = [allowFixed](const GridAxis& axis, int coordinate) {
        const int found = axis.IndexAt(coordinate);
        return allowFixed || found >= axis.FixedCount() ? found : -1;
    };
    return Area({index(m_rows, point.y()), index(m_columns, point.x())}).TopLeft();
}

void GridModel::SetModified(bool modified, CGridCellPos position)
{
    if (position.column < 0 || position.column == m_sortColumn)
        m_sortColumn = -1;
    if (position.row < 0 || position.column < 0) {
        m_modified = modified;
    } else if (CGridCell* cell = StoredCell(position)) {
        cell->SetModified(modified);
        m_modified |= modified;
    }
    if (m_modified)
        return;
    for (const Row& row : m_cells) {
        for (const auto& cell : row)
            cell->SetModified(false);
    }
}

bool GridModel::Sort(int column, bool ascending)
{
    if (!m_columns.Has(column))
        return false;
    m_sortColumn = column;
    m_sortAscending = ascending;
    const int first = m_rows.FixedCount();
    if (IsVirtual() || m_rows.Count() - first < 2)
        return false;

    std::vector<int> order(m_cells.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin() + first, order.end(), [&](int leftRow, int rightRow) {
        const CGridCell& left = *m_cells[leftRow][column];
        const CGridCell& right = *m_cells[rightRow][column];
        const int result = m_compare ? m_compare(left, right) : CompareCellText(left, right);
        return ascending ? result < 0 : result > 0;
    });

    std::vector<Row> unsorted = std::exchange(m_cells, {});
    const GridAxis heights = m_rows;
    for (int row = 0; row < std::ssize(order); ++row) {
        m_cells.push_back(std::move(unsorted[order[row]]));
        m_rows.SetSize(row, heights.Size(order[row]));
        for (const auto& cell : m_cells.back()) {
            cell->SetCoords({row, cell->GetCoords().column});
            // A merge within the row moves with it; one across rows cannot outlast the sort.
            const CGridCellRange merge = cell->GetMergeRange();
            if (row >= first && merge.IsValid()) {
                cell->SetMergeRange(merge.RowSpan() == 1 ? CGridCellRange{row, merge.minColumn, row, merge.maxColumn}
                                                         : CGridCellRange{});
            }
        }
    }
    return true;
}

std::unique_ptr<CGridCell> GridModel::CreateCell(CGridCellPos position) const
{
    auto cell = std::make_unique<CGridCell>();
    cell->SetGrid(m_owner);
    cell->SetCoords(position);
    return cell;
}

void GridModel::Unmerge(CGridCellRange range)
{
    range.ForEach([this](CGridCellPos cell) { Cell(cell)->SetMergeRange({}); });
}

} // namespace qvhr
