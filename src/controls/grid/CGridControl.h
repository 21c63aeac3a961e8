// The table that most screens are edited in: cells under fixed heading rows and beside fixed heading columns.
//
// Signals are sent while the grid is at work, and their handlers may change or replace cells. Hold on to a row and a
// column, never to a cell pointer.
#pragma once

#include "controls/grid/CGridCellCheck.h"
#include "controls/grid/CGridCellCombo.h"
#include "controls/grid/CGridCellDateTime.h"
#include "controls/grid/CGridDefaultCell.h"

#include <QAbstractScrollArea>
#include <QIcon>

#include <functional>
#include <memory>
#include <vector>

class QMimeData;

namespace qvhr {

class GridAxis;
class TextTable;

class CGridControl : public QAbstractScrollArea
{
    Q_OBJECT

public:
    using CellCompare = std::function<int(const CGridCell&, const CGridCell&)>;
    using ItemSource = std::function<void(SGridItem&)>;

    explicit CGridControl(const TextTable& texts, QWidget* parent = nullptr);
    ~CGridControl() override;

    GridOptions& Options() { return m_options; }
    const GridOptions& Options() const { return m_options; }

    // Shape. The counts include the fixed rows and columns.
    int GetRowCount() const;
    int GetColumnCount() const;
    int GetFixedRowCount() const;
    int GetFixedColumnCount() const;
    void SetRowCount(int count);
    void SetColumnCount(int count);
    void SetFixedRowCount(int count);
    void SetFixedColumnCount(int count);
    void DeleteAllItems();
    bool IsValid(int row, int column) const;
    void MergeCells(int minRow, int minColumn, int maxRow, int maxColumn);
    CGridCellPos GetMergeMaster(int row, int column) const;

    // Sizes; -1 outside the grid. A row of height 0 is hidden. SetColumnWidth stores at least 24.
    int GetRowHeight(int row) const;
    int GetColumnWidth(int column) const;
    bool SetRowHeight(int row, int height);
    bool SetColumnWidth(int column, int width);
    // A column that is wider already stays as it is.
    void WidenColumn(int column, int least);
    bool HideColumn(int column);
    bool AutoSizeColumn(int column, std::optional<AutoSizeStyle> style = {});
    bool AutoSizeRow(int row);
    // Fits every column and row to its headings, its texts, the entries of its lists and the length of its fields.
    void AutoSize();
    // The size hint asks for all rows, or for no more than so many below the headings.
    void SetPreferredRowCount(int rows);
    // From now on the size hint asks for the width that the columns have now, whatever widths they are given later:
    // wider columns scroll inside the grid instead of pushing aside what lies beside it.
    void KeepPreferredWidth();
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Cells; null outside the grid and for a cell of another type.
    CGridCell* GetCell(int row, int column) const;
    CGridCellCheck* GetCheckCell(int row, int column) const;
    CGridCellCombo* GetComboCell(int row, int column) const;
    CGridCellDateTime* GetDateTimeCell(int row, int column) const;
    CGridDefaultCell& GetDefaultCell(bool fixedRow, bool fixedColumn) const;
    // The new cell takes over everything that a standard cell has.
    bool SetCellType(int row, int column, CellType type);
    bool SetItem(const SGridItem& item);
    bool SetItemText(int row, int column, const QString& text);
    QString GetItemText(int row, int column) const;
    bool SetItemData(int row, int column, std::int32_t data);
    std::int32_t GetItemData(int row, int column) const;
    bool SetItemState(int row, int column, CellStates state);
    CellStates GetItemState(int row, int column) const;
    bool SetItemEditable(int row, int column, bool editable);
    bool IsCellEditable(int row, int column) const;
    // Fixed, FixedRow and FixedColumn as they apply.
    CellStates GetFixedType(int row, int column) const;
    void SetModified(bool modified, int row = -1, int column = -1);
    bool IsModified() const;
    void SetImageList(const std::vector<QIcon>& images, QSize size = {16, 16});
    QIcon GetImage(int index) const;
    QSize GetImageSize() const { return m_imageSize; }
    void Refresh();

    // From now on the grid keeps no cells: `source`, or else a handler of GetDispInfo, fills in each as it is needed.
    void SetVirtualMode(ItemSource source = {});
    bool IsVirtualMode() const;

    // Orders the rows below the headings; by the cells' texts when there is no compare function.
    bool SortItems(int column, bool ascending);
    void SetCompareFunction(CellCompare compare);

    // Geometry, in the viewport's co-ordinates. A merged cell counts as its whole area.
    QRect GetCellRect(int row, int column) const;
    CGridCellPos GetCellFromPt(QPoint point, bool allowFixed = true) const;
    CGridCellPos GetTopLeftNonFixedCell() const;
    CGridCellRange GetVisibleNonFixedCellRange() const;
    bool IsCellVisible(int row, int column) const;
    void EnsureVisible(int row, int column);

    // Whether the grid or its editor has the keyboard focus, or will have when the window is active again.
    bool IsFocusWithin() const;
    // Hands the keyboard focus to the next or the previous control in the Tab order.
    void PassFocusOn(bool forward);

    // The focus cell and the selection exist only while the grid has the keyboard focus.
    CGridCellPos GetFocusCell() const;
    // The focus cell, or the one that it will be again when the keyboard focus returns.
    CGridCellPos GetCurrentCell() const;
    CGridCellPos SetFocusCell(int row, int column);
    // Also scrolls the cell into view and takes the keyboard focus.
    void SelectCellAndFocus(int row, int column);
    void SetSelectedRange(CGridCellRange range, bool select = true);
    void ResetSelectedRange();
    bool IsCellSelected(int row, int column) const;
    // Not valid when nothing is selected.
    CGridCellRange GetSelectedCellRange() const;

    // Editing. Menus and shortcuts take no focus, so whoever reads the cells for them calls EndEditing first.
    void EditCell(int row, int column);
    void EndEditing();
    void CancelEditing();
    // The open editor: a line edit, a combo box or a date and time edit. Null when there is none.
    QWidget* GetEditWnd() const;
    // Enters a text as the user would, with BeginEdit and EndEdit.
    void SetTextWithNotify(int row, int column, const QString& text);

    // The copy and paste of a marked row; see GridOptions::contextMenuEnabled.
    bool CopyMarkedRow();
    void PasteMarkedRow();
    void ClearMarkedRange();
    CGridCellRange GetMarkedRange() const;
    CopyMode GetCopyMode() const;
    // RowMarked lets this grid take a row that was marked in another. Sends nothing.
    void SetCopyMode(CopyMode mode);
    MarkKind GetMarkKind() const;
    // The cells that the last paste wrote, row by row.
    std::vector<CGridCellPos> GetPastedCells() const;
    // Each of the columns starts a unit of `width` (2 or 3) columns that are only copied together.
    void SetCopyColumnList(const std::vector<int>& columns, int width);
    // By absolute column. A value can be pasted into another column of its own group; group 0 has no others.
    void SetColumnGroups(const std::vector<int>& groups);
    // The cells that are neither copied nor pasted into.
    void AddRangeToMarkMap(int minRow, int minColumn, int maxRow, int maxColumn, bool keep = true);
    void SetCellExcluded(int row, int column, bool excluded);

    // Plain text through the clipboard.
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnEditSelectAll();

    // Drag and drop; see GridOptions::dragAndDrop. The range of a key has the group number of that key.
    void SetMapRange(int key, int minRow, int minColumn, int maxRow, int maxColumn);
    void SetKeyedWord(int key, int group);
    int GetCellGroup(int row, int column) const;
    CGridCellPos GetDragOverCell() const;
    // What a drag of the focus cell carries; null when it cannot be dragged.
    std::unique_ptr<QMimeData> CreateDragText() const;

signals:
    void Clicked(int row, int column);
    void DoubleClicked(int row, int column);
    void RightClicked(int row, int column);
    void SelectionChanging(int row, int column);
    void SelectionChanged(int row, int column);
    // Once for every move, however it came about; (-1, -1) when the focus cell goes.
    void FocusCellChanged(int row, int column);

    // Before an editor opens or Delete empties a cell.
    void BeginEdit(int row, int column, bool& allow);
    // The user has changed the cell, or toggled its check box. Refusing puts the old value back.
    void EndEdit(int row, int column, bool& accept);
    // An editor has closed, with or without a change, and the key that closed it has been acted on.
    void EditEnded(int row, int column);

    // Unless a handler moves the keyboard focus, it then goes on along the Tab order.
    void TabNext(int row, int column);
    void TabPrevious(int row, int column);

    void RowMarked(int row, int column);
    void MarkCleared();
    // A paste sends no EndEdit; GetPastedCells tells what it wrote.
    void PasteDone(int row, int column);
    void PasteRefused(int row, int column);

    void BeginDrag(int row, int column);
    // The drag that began in this grid is over, whether it was dropped or not.
    void EndDrag();
    // The grid moves no text itself.
    void DropDone(int row, int column);

    // By the user, with the mouse.
    void ColumnResized(int column, int width);

    // In virtual mode: these cells are about to be asked for. An empty range follows.
    void CacheHint(qvhr::CGridCellRange range);
    void GetDispInfo(qvhr::SGridItem& item);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Pieces;

    void Resize(int rows, int columns);
    void SetFixedCounts(int rows, int columns);
    bool SetSize(GridAxis& axis, int index, int size);
    int HeightBesideHorizontalBar(int width) const;
    void SizesChanged();

    GridOptions m_options;
    std::vector<QIcon> m_images;
    QSize m_imageSize;
    std::optional<int> m_preferredRows;
    std::optional<int> m_preferredWidth;
    std::unique_ptr<Pieces> d;
};

} // namespace qvhr
