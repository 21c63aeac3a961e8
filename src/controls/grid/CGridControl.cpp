#include "controls/grid/CGridControl.h"

#include "controls/grid/GridAutoSize.h"
#include "controls/grid/GridDragDrop.h"
#include "controls/grid/GridEditing.h"
#include "controls/grid/GridKeyboard.h"
#include "controls/grid/GridModel.h"
#include "controls/grid/GridMouse.h"
#include "controls/grid/GridPainter.h"
#include "controls/grid/GridPlainText.h"
#include "controls/grid/GridRowCopy.h"
#include "controls/grid/GridScrolling.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>

namespace qvhr {

namespace {

// Tells the source of a virtual grid which cells are about to be asked for, and when that is over.
class CacheHintScope
{
public:
    CacheHintScope(CGridControl& grid, CGridCellRange range) : m_grid(grid) { Send(range); }
    ~CacheHintScope() { Send({}); }

private:
    void Send(CGridCellRange range)
    {
        if (m_grid.IsVirtualMode())
            emit m_grid.CacheHint(range);
    }

    CGridControl& m_grid;
};

} // namespace

struct CGridControl::Pieces {
    Pieces(CGridControl& owner, const TextTable& textTable) : grid(owner), texts(textTable) {}

    void LoseFocus()
    {
        mouse.Abandon();
        selection.Reset();
    }

    CGridControl& grid;
    const TextTable& texts;
    GridModel model{&grid};
    GridCopyRules rules;
    GridSelection selection{
        model,
        rules,
        grid.Options(),
        {[this] { grid.Refresh(); }, [this](CGridCellPos cell) { emit grid.FocusCellChanged(cell.row, cell.column); }}};
    GridScrolling scrolling{grid, model};
    GridEditing editing{
        grid,
        model,
        {[this](CGridCellPos cell, const QKeyEvent& key) { keyboard.Replay(cell, key); }, [this] { LoseFocus(); }}};
    GridRowCopy rowCopy{grid, model, selection, rules};
    GridDragDrop dragDrop{grid};
    GridKeyboard keyboard{grid, model, selection, editing};
    GridMouse mouse{grid, model, selection, editing, dragDrop};
};

CGridControl::CGridControl(const TextTable& texts, QWidget* parent)
    : QAbstractScrollArea(parent), d(std::make_unique<Pieces>(*this, texts))
{
    d->model.SetDefaultFont(font());
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    setAcceptDrops(true);
}

CGridControl::~CGridControl() = default;

// Shape

int CGridControl::GetRowCount() const
{
    return d->model.Rows().Count();
}

int CGridControl::GetColumnCount() const
{
    return d->model.Columns().Count();
}

int CGridControl::GetFixedRowCount() const
{
    return d->model.Rows().FixedCount();
}

int CGridControl::GetFixedColumnCount() const
{
    return d->model.Columns().FixedCount();
}

void CGridControl::SetRowCount(int count)
{
    Resize(count, GetColumnCount());
}

void CGridControl::SetColumnCount(int count)
{
    Resize(GetRowCount(), count);
}

void CGridControl::SetFixedRowCount(int count)
{
    SetFixedCounts(count, GetFixedColumnCount());
}

void CGridControl::SetFixedColumnCount(int count)
{
    SetFixedCounts(GetFixedRowCount(), count);
}

void CGridControl::DeleteAllItems()
{
    Resize(0, 0);
}

bool CGridControl::IsValid(int row, int column) const
{
    return d->model.Has(CGridCellPos{row, column});
}

void CGridControl::MergeCells(int minRow, int minColumn, int maxRow, int maxColumn)
{
    d->model.Merge({minRow, minColumn, maxRow, maxColumn});
    Refresh();
}

CGridCellPos CGridControl::GetMergeMaster(int row, int column) const
{
    return d->model.Area({row, column}).TopLeft();
}

void CGridControl::Resize(int rows, int columns)
{
    if (rows < 0 || columns < 0 || (rows == GetRowCount() && columns == GetColumnCount()))
        return;
    CancelEditing();
    d->model.Resize(rows, columns);
    d->selection.Prune();
    SizesChanged();
}

void CGridControl::SetFixedCounts(int rows, int columns)
{
    if (rows < 0 || columns < 0 || (rows == GetFixedRowCount() && columns == GetFixedColumnCount()))
        return;
    CancelEditing();
    ResetSelectedRange();
    Resize(std::max(rows, GetRowCount()), std::max(columns, GetColumnCount()));
    d->model.Rows().SetFixedCount(rows);
    d->model.Columns().SetFixedCount(columns);
    SizesChanged();
}

// Sizes

int CGridControl::GetRowHeight(int row) const
{
    return d->model.Rows().Size(row);
}

int CGridControl::GetColumnWidth(int column) const
{
    return d->model.Columns().Size(column);
}

bool CGridControl::SetRowHeight(int row, int height)
{
    return height >= 0 && SetSize(d->model.Rows(), row, height);
}

bool CGridControl::SetColumnWidth(int column, int width)
{
    return SetSize(d->model.Columns(), column, std::max(width, MinimumColumnWidth));
}

void CGridControl::WidenColumn(int column, int least)
{
    SetColumnWidth(column, std::max(GetColumnWidth(column), least));
}

bool CGridControl::HideColumn(int column)
{
    return SetSize(d->model.Columns(), column, 0);
}

bool CGridControl::AutoSizeColumn(int column, std::optional<AutoSizeStyle> style)
{
    if (GetColumnWidth(column) < 1)
        return false;
    const CacheHintScope hint(*this, {0, column, GetRowCount() - 1, column});
    const int width = FittingColumnWidth(d->model, column, style.value_or(m_options.autoSizeStyle));
    return SetSize(d->model.Columns(), column, width > 0 ? width : MinimumColumnWidth);
}

bool CGridControl::AutoSizeRow(int row)
{
    if (GetRowHeight(row) < 1)
        return false;
    const CacheHintScope hint(*this, {row, 0, row, GetColumnCount() - 1});
    const int height = FittingRowHeight(d->model, row);
    return SetRowHeight(row, height > 0 ? height : GetDefaultCell(false, false).GetHeight());
}

void CGridControl::AutoSize()
{
    const CacheHintScope hint(*this, {0, 0, GetRowCount() - 1, GetColumnCount() - 1});
    FitAll(d->model);
    SizesChanged();
}

void CGridControl::SetPreferredRowCount(int rows)
{
    m_preferredRows = rows;
    updateGeometry();
}

void CGridControl::KeepPreferredWidth()
{
    m_preferredWidth = d->model.Columns().Extent();
    updateGeometry();
}

QSize CGridControl::sizeHint() const
{
    const GridAxis& rows = d->model.Rows();
    const GridAxis& columns = d->model.Columns();
    const int height = rows.Offset(rows.FixedCount() + m_preferredRows.value_or(rows.Count()));
    // Kept whatever widths the columns are given later, so that a drag moves nothing around the grid: a bar that
    // wider columns call for takes its room inside, and the rows then scroll too.
    const int width = m_preferredWidth.value_or(columns.Extent());
    const int verticalBar = height < rows.Extent() ? verticalScrollBar()->sizeHint().width() : 0;
    return QSize(width + verticalBar, std::max(height, HeightBesideHorizontalBar(width))).grownBy(contentsMargins());
}

// The bar that wider columns call for must leave room for a whole row under the headings, or a grid of one row would
// lose it, with nothing to scroll it back by.
int CGridControl::HeightBesideHorizontalBar(int width) const
{
    const GridAxis& rows = d->model.Rows();
    const GridAxis& columns = d->model.Columns();
    if (columns.Extent() <= width || rows.Count() == rows.FixedCount())
        return 0;
    int tallest = 0;
    for (int row = rows.FixedCount(); row < rows.Count(); ++row)
        tallest = std::max(tallest, rows.Size(row));
    return rows.FixedExtent() + tallest + horizontalScrollBar()->sizeHint().height();
}

QSize CGridControl::minimumSizeHint() const
{
    // The headings and a glimpse of the entries, with both scroll bars.
    const int line = GetDefaultCell(false, false).GetHeight();
    const QSize headings(d->model.Columns().FixedExtent(), d->model.Rows().FixedExtent());
    return (headings + QSize(GlimpseOfEntries(d->model), 3 * line)).grownBy(contentsMargins()).boundedTo(sizeHint());
}

bool CGridControl::SetSize(GridAxis& axis, int index, int size)
{
    if (!axis.Has(index))
        return false;
    if (axis.Size(index) != size) {
        axis.SetSize(index, size);
        SizesChanged();
    }
    return true;
}

void CGridControl::SizesChanged()
{
    if (isVisible())
        d->scrolling.ResetScrollBars();
    // A grid that grew or shrank under a divider that is being dragged would take the divider with it.
    if (!d->mouse.IsSizing())
        updateGeometry();
    Refresh();
}

// Cells

CGridCell* CGridControl::GetCell(int row, int column) const
{
    return d->model.Cell({row, column});
}

CGridCellCheck* CGridControl::GetCheckCell(int row, int column) const
{
    return dynamic_cast<CGridCellCheck*>(GetCell(row, column));
}

CGridCellCombo* CGridControl::GetComboCell(int row, int column) const
{
    return dynamic_cast<CGridCellCombo*>(GetCell(row, column));
}

CGridCellDateTime* CGridControl::GetDateTimeCell(int row, int column) const
{
    return dynamic_cast<CGridCellDateTime*>(GetCell(row, column));
}

CGridDefaultCell& CGridControl::GetDefaultCell(bool fixedRow, bool fixedColumn) const
{
    return d->model.DefaultCell(fixedRow, fixedColumn);
}

bool CGridControl::SetCellType(int row, int column, CellType type)
{
    Refresh();
    return d->model.SetCellType({row, column}, type);
}

bool CGridControl::SetItem(const SGridItem& item)
{
    const CGridCellPos position{item.row, item.column};
    CGridCell* cell = d->model.StoredCell(position);
    if (!cell)
        return false;
    d->model.SetModified(true, position);
    GridModel::Apply(item, *cell);
    if (item.state)
        d->selection.SetSelected(position, item.state->testFlag(CellState::Selected));
    return true;
}

bool CGridControl::SetItemText(int row, int column, const QString& text)
{
    return SetItem({.row = row, .column = column, .text = text});
}

QString CGridControl::GetItemText(int row, int column) const
{
    const CGridCell* cell = GetCell(row, column);
    return cell ? cell->GetText() : QString();
}

bool CGridControl::SetItemData(int row, int column, std::int32_t data)
{
    return SetItem({.row = row, .column = column, .data = data});
}

std::int32_t CGridControl::GetItemData(int row, int column) const
{
    const CGridCell* cell = GetCell(row, column);
    return cell ? cell->GetData() : 0;
}

bool CGridControl::SetItemState(int row, int column, CellStates state)
{
    d->selection.SetSelected({row, column}, state.testFlag(CellState::Selected));
    CGridCell* cell = d->model.StoredCell({row, column});
    if (cell)
        cell->SetState(state);
    return cell;
}

CellStates CGridControl::GetItemState(int row, int column) const
{
    const CGridCell* cell = GetCell(row, column);
    return cell ? cell->GetState() : CellStates();
}

bool CGridControl::SetItemEditable(int row, int column, bool editable)
{
    return SetItemState(row, column, GetItemState(row, column).setFlag(CellState::ReadOnly, !editable));
}

bool CGridControl::IsCellEditable(int row, int column) const
{
    const CGridCell* cell = GetCell(row, column);
    return m_options.editable && cell && !cell->IsReadOnly() && cell->IsAvailable();
}

CellStates CGridControl::GetFixedType(int row, int column) const
{
    CellStates type;
    if (d->model.IsFixed({row, column})) {
        type.setFlag(CellState::Fixed);
        type.setFlag(CellState::FixedRow, row < GetFixedRowCount());
        type.setFlag(CellState::FixedColumn, column < GetFixedColumnCount());
    }
    return type;
}

void CGridControl::SetModified(bool modified, int row, int column)
{
    d->model.SetModified(modified, {row, column});
}

bool CGridControl::IsModified() const
{
    return d->model.IsModified();
}

void CGridControl::SetImageList(const std::vector<QIcon>& images, QSize size)
{
    m_images = images;
    m_imageSize = size;
    Refresh();
}

QIcon CGridControl::GetImage(int index) const
{
    return index >= 0 && index < std::ssize(m_images) ? m_images[index] : QIcon();
}

void CGridControl::Refresh()
{
    viewport()->update();
}

void CGridControl::SetVirtualMode(ItemSource source)
{
    CancelEditing();
    if (!source)
        source = [this](SGridItem& item) { emit GetDispInfo(item); };
    d->model.SetItemSource(std::move(source));
    Refresh();
}

bool CGridControl::IsVirtualMode() const
{
    return d->model.IsVirtual();
}

bool CGridControl::SortItems(int column, bool ascending)
{
    EndEditing();
    ResetSelectedRange();
    return d->model.Sort(column, ascending);
}

void CGridControl::SetCompareFunction(CellCompare compare)
{
    d->model.SetCompare(std::move(compare));
}

// Geometry

QRect CGridControl::GetCellRect(int row, int column) const
{
    return d->model.AreaRect(d->model.Area({row, column}));
}

CGridCellPos CGridControl::GetCellFromPt(QPoint point, bool allowFixed) const
{
    return d->model.CellAt(point, allowFixed);
}

CGridCellPos CGridControl::GetTopLeftNonFixedCell() const
{
    return {d->model.Rows().First(), d->model.Columns().First()};
}

CGridCellRange CGridControl::GetVisibleNonFixedCellRange() const
{
    const CGridCellPos first = GetTopLeftNonFixedCell();
    return {first.row, first.column, d->model.Rows().Last(viewport()->height()),
            d->model.Columns().Last(viewport()->width())};
}

bool CGridControl::IsCellVisible(int row, int column) const
{
    return d->model.Rows().IsVisible(row, viewport()->height()) &&
           d->model.Columns().IsVisible(column, viewport()->width());
}

void CGridControl::EnsureVisible(int row, int column)
{
    d->scrolling.EnsureVisible({row, column});
}

// Focus cell and selection

bool CGridControl::IsFocusWithin() const
{
    const QWidget* focus = window()->focusWidget();
    return focus && isAncestorOf(focus);
}

void CGridControl::PassFocusOn(bool forward)
{
    focusNextPrevChild(forward);
}

CGridCellPos CGridControl::GetFocusCell() const
{
    return d->selection.Focus();
}

CGridCellPos CGridControl::GetCurrentCell() const
{
    return d->selection.Current();
}

CGridCellPos CGridControl::SetFocusCell(int row, int column)
{
    return d->selection.SetFocus({row, column});
}

void CGridControl::SelectCellAndFocus(int row, int column)
{
    EndEditing();
    const CGridCellPos cell = IsValid(row, column) ? CGridCellPos{row, column} : d->model.Entries().TopLeft();
    if (d->model.Has(cell)) {
        d->keyboard.MoveTo(cell);
        EnsureVisible(cell.row, cell.column);
    }
    setFocus();
}

void CGridControl::SetSelectedRange(CGridCellRange range, bool select)
{
    d->selection.SetRange(range, select);
}

void CGridControl::ResetSelectedRange()
{
    d->selection.Reset();
}

bool CGridControl::IsCellSelected(int row, int column) const
{
    return d->selection.Contains({row, column});
}

CGridCellRange CGridControl::GetSelectedCellRange() const
{
    const GridCellSet& cells = d->selection.Cells();
    return cells.empty() ? CGridCellRange{GetRowCount(), GetColumnCount(), -1, -1} : BoundsOf(cells);
}

// Editing

void CGridControl::EditCell(int row, int column)
{
    if (!d->editing.CanEdit({row, column}))
        return;
    if (GetFocusCell() != CGridCellPos{row, column})
        SelectCellAndFocus(row, column);
    d->editing.Begin({row, column});
}

void CGridControl::EndEditing()
{
    d->editing.End();
}

void CGridControl::CancelEditing()
{
    d->editing.Cancel();
}

QWidget* CGridControl::GetEditWnd() const
{
    return d->editing.Widget();
}

void CGridControl::SetTextWithNotify(int row, int column, const QString& text)
{
    d->editing.SetTextWithNotify({row, column}, text);
}

// The marked row

bool CGridControl::CopyMarkedRow()
{
    return d->rowCopy.Copy();
}

void CGridControl::PasteMarkedRow()
{
    d->rowCopy.Paste();
}

void CGridControl::ClearMarkedRange()
{
    d->rowCopy.ClearMark();
}

CGridCellRange CGridControl::GetMarkedRange() const
{
    return d->rowCopy.Marked();
}

CopyMode CGridControl::GetCopyMode() const
{
    return d->rules.Mode();
}

void CGridControl::SetCopyMode(CopyMode mode)
{
    d->rowCopy.SetMode(mode);
}

MarkKind CGridControl::GetMarkKind() const
{
    return d->rowCopy.Kind();
}

std::vector<CGridCellPos> CGridControl::GetPastedCells() const
{
    return d->rowCopy.Pasted();
}

void CGridControl::SetCopyColumnList(const std::vector<int>& columns, int width)
{
    d->rules.SetUnits(columns, width);
}

void CGridControl::SetColumnGroups(const std::vector<int>& groups)
{
    d->rules.SetGroups(groups);
}

void CGridControl::AddRangeToMarkMap(int minRow, int minColumn, int maxRow, int maxColumn, bool keep)
{
    GridCellSet& excluded = d->rules.Excluded();
    if (!keep)
        excluded.clear();
    CGridCellRange{minRow, minColumn, maxRow, maxColumn}.ForEach([&](CGridCellPos cell) { excluded.insert(cell); });
}

void CGridControl::SetCellExcluded(int row, int column, bool excluded)
{
    if (excluded)
        d->rules.Excluded().insert({row, column});
    else
        d->rules.Excluded().erase({row, column});
}

// Plain text

void CGridControl::OnEditCut()
{
    if (!m_options.editable)
        return;
    OnEditCopy();
    d->editing.Cut(d->selection.Cells());
}

void CGridControl::OnEditCopy()
{
    if (const CGridCellRange range = GetSelectedCellRange(); range.IsValid()) {
        const CacheHintScope hint(*this, range);
        QGuiApplication::clipboard()->setText(CopyTextFromGrid(*this));
    }
}

void CGridControl::OnEditPaste()
{
    if (d->editing.IsOpen()) {
        d->editing.Paste();
        return;
    }
    CGridCellPos start = GetSelectedCellRange().TopLeft();
    if (!d->model.Has(start))
        start = d->model.Has(GetFocusCell()) ? GetFocusCell() : GetTopLeftNonFixedCell();
    if (const CGridCellRange pasted = PasteTextToGrid(*this, start, QGuiApplication::clipboard()->text());
        pasted.IsValid())
        SetSelectedRange(pasted);
}

void CGridControl::OnEditSelectAll()
{
    const CGridCellPos focus = GetFocusCell();
    emit SelectionChanging(focus.row, focus.column);
    SetSelectedRange(d->model.Entries());
    emit SelectionChanged(focus.row, focus.column);
}

// Drag and drop

void CGridControl::SetMapRange(int key, int minRow, int minColumn, int maxRow, int maxColumn)
{
    d->dragDrop.SetRange(key, {minRow, minColumn, maxRow, maxColumn});
}

void CGridControl::SetKeyedWord(int key, int group)
{
    d->dragDrop.SetGroup(key, group);
}

int CGridControl::GetCellGroup(int row, int column) const
{
    return d->dragDrop.GroupOf({row, column});
}

CGridCellPos CGridControl::GetDragOverCell() const
{
    return d->dragDrop.DragOverCell();
}

std::unique_ptr<QMimeData> CGridControl::CreateDragText() const
{
    return d->dragDrop.CreateDragText();
}

// Events

bool CGridControl::event(QEvent* event)
{
    // Qt would act on both before keyPressEvent sees them.
    if (event->type() == QEvent::KeyPress && GridKeyboard::IsTab(*static_cast<QKeyEvent*>(event)))
        return d->keyboard.KeyPressed(*static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::ShortcutOverride && d->keyboard.Claims(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

bool CGridControl::viewportEvent(QEvent* event)
{
    if (!isEnabled())
        return QAbstractScrollArea::viewportEvent(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        d->mouse.Pressed(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        d->mouse.Moved(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
        d->mouse.Released(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonDblClick:
        d->mouse.DoubleClicked(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::DragEnter:
        d->dragDrop.OnDragEnter(*static_cast<QDropEvent*>(event));
        return true;
    case QEvent::DragMove:
        d->dragDrop.OnDragOver(*static_cast<QDropEvent*>(event));
        return true;
    case QEvent::DragLeave:
        d->dragDrop.OnDragLeave();
        return true;
    case QEvent::Drop:
        d->dragDrop.OnDrop(*static_cast<QDropEvent*>(event));
        return true;
    case QEvent::ToolTip:
        if (m_options.titleTips)
            d->mouse.ShowTitleTip(*static_cast<QHelpEvent*>(event));
        return m_options.titleTips;
    default:
        return QAbstractScrollArea::viewportEvent(event);
    }
}

void CGridControl::paintEvent(QPaintEvent* event)
{
    const CacheHintScope hint(*this, GetVisibleNonFixedCellRange());
    GridPainter(*this, d->model, d->selection).OnDraw(event->rect());
}

void CGridControl::resizeEvent(QResizeEvent*)
{
    EndEditing();
    d->scrolling.ResetScrollBars();
}

void CGridControl::showEvent(QShowEvent*)
{
    d->scrolling.Shown();
}

void CGridControl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        d->model.SetDefaultFont(font());
    QAbstractScrollArea::changeEvent(event);
}

void CGridControl::keyPressEvent(QKeyEvent* event)
{
    event->setAccepted(d->keyboard.KeyPressed(*event));
}

void CGridControl::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty() && !GetEditWnd())
        d->editing.Begin(GetFocusCell(), {.typed = event->commitString()});
}

void CGridControl::contextMenuEvent(QContextMenuEvent* event)
{
    event->setAccepted(m_options.contextMenuEnabled && GetSelectedCellRange().IsValid() && !GetEditWnd());
    if (!event->isAccepted())
        return;
    const QPoint focus = viewport()->mapToGlobal(GetCellRect(GetFocusCell().row, GetFocusCell().column).center());
    d->rowCopy.ShowMenu(d->texts, event->reason() == QContextMenuEvent::Keyboard ? focus : event->globalPos());
}

void CGridControl::focusInEvent(QFocusEvent* event)
{
    // The click that brings the focus makes its own selection.
    if (event->reason() != Qt::MouseFocusReason)
        d->keyboard.RestoreFocusCell();
    Refresh();
}

void CGridControl::focusOutEvent(QFocusEvent* event)
{
    if (!IsFocusBorrowed(event->reason()) && !GetEditWnd())
        d->LoseFocus();
}

void CGridControl::wheelEvent(QWheelEvent* event)
{
    d->scrolling.Wheel(*event);
}

void CGridControl::scrollContentsBy(int, int)
{
    const CGridCellPos before = GetTopLeftNonFixedCell();
    d->scrolling.FollowScrollBars();
    if (GetTopLeftNonFixedCell() != before) {
        EndEditing();
        Refresh();
    }
}

} // namespace qvhr
