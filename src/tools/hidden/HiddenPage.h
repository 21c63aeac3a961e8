// One page of hidden programming: a grid of names, select boxes and values.
#pragma once

#include "controls/grid/CGridControl.h"
#include "tools/hidden/HiddenRows.h"
#include "tools/hidden/SelectStates.h"

namespace qvhr {

class Console;

// What the pages work on together. `values` differs from `snapshot` only where the user has edited a selected row.
struct HiddenData {
    ItemSet snapshot; // as last read or written
    ItemSet values;
    SelectStates selection;
};

class HiddenPage : public CGridControl
{
public:
    HiddenPage(Console& console, HiddenRows rows, HiddenData& data);
    ~HiddenPage() override;

    void ShowValues();
    // The cell of the first selected number that is out of its range.
    std::optional<CGridCellPos> FindBadNumber() const;
    // Gives the row of the cell back the value that was last read or written.
    void RestoreLoadedValue(const CGridCellPos& cell);

private:
    // Rows are those of the grid, whose row 0 is the heading.
    const HiddenRow& RowAt(int row) const { return m_rows.at(row - 1); }
    bool HasSubLabels() const;
    int ValueColumn() const { return GetColumnCount() - 1; }

    void ShapeHeadings();
    void ShapeRow(int row);
    void ShapeValueCell(int row);
    void FitColumns(const Console& console);
    void ShowRow(int row);
    void OnEdited(int row, int column);
    void TakeValue(int row);

    const TextTable& m_texts;
    HiddenRows m_rows;
    HiddenData& m_data;
};

} // namespace qvhr
