// The cells of a grid, with the sizes of its rows and columns and the geometry that follows from them.
#pragma once

#include "controls/grid/CGridDefaultCell.h"
#include "controls/grid/GridAxis.h"

#include <array>
#include <functional>

namespace qvhr {

class GridModel
{
public:
    using CellCompare = std::function<int(const CGridCell&, const CGridCell&)>;
    using ItemSource = std::function<void(SGridItem&)>;

    // The cells are told which grid they are in; the model itself does not use it.
    explicit GridModel(CGridControl* owner);

    GridAxis& Rows() { return m_rows; }
    GridAxis& Columns() { return m_columns; }
    const GridAxis& Rows() const { return m_rows; }
    const GridAxis& Columns() const { return m_columns; }
    void Resize(int rows, int columns);

    bool Has(CGridCellPos cell) const { return m_rows.Has(cell.row) && m_columns.Has(cell.column); }
    bool Has(CGridCellRange range) const { return range.IsValid() && Has(CGridCellPos{range.maxRow, range.maxColumn}); }
    bool IsFixed(CGridCellPos cell) const;
    // In the grid and not fixed.
    bool IsEntry(CGridCellPos cell) const { return Has(cell) && !IsFixed(cell); }
    CGridCellRange Entries() const;

    // In virtual mode the same object for every position, valid until the next call.
    CGridCell* Cell(CGridCellPos position) const;
    // Null in virtual mode, where nothing can be stored.
    CGridCell* StoredCell(CGridCellPos position) const { return IsVirtual() ? nullptr : Cell(position); }
    CGridDefaultCell& DefaultCell(bool fixedRow, bool fixedColumn) const;
    void SetDefaultFont(const QFont& font);
    bool SetCellType(CGridCellPos position, CellType type);
    static void Apply(const SGridItem& item, CGridCell& cell);

    bool IsVirtual() const { return bool(m_source); }
    void SetItemSource(ItemSource source);

    void Merge(CGridCellRange range);
    // The merged area that the cell belongs to, or the cell alone.
    CGridCellRange Area(CGridCellPos cell) const;
    QRect AreaRect(CGridCellRange area) const;
    CGridCellPos CellAt(QPoint point, bool allowFixed = true) const;

    void SetModified(bool modified, CGridCellPos position = {});
    bool IsModified() const { return m_modified; }

    void SetCompare(CellCompare compare) { m_compare = std::move(compare); }
    bool Sort(int column, bool ascending);
    int SortColumn() const { return m_sortColumn; }
    bool SortsAscending() const { return m_sortAscending; }

private:
    using Row = std::vector<std::unique_ptr<CGridCell>>;

    std::unique_ptr<CGridCell> CreateCell(CGridCellPos position) const;
    void Unmerge(CGridCellRange range);

    CGridControl* m_owner;
    GridAxis m_rows;
    GridAxis m_columns;
    std::vector<Row> m_cells;
    mutable std::array<CGridDefaultCell, 4> m_defaults;
    ItemSource m_source;
    mutable CGridCell m_virtualCell;
    CellCompare m_compare;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
    bool m_modified = false;
};

} // namespace qvhr
