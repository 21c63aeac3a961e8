#include "controls/grid/GridKeyboard.h"

#include "controls/grid/CGridControl.h"
#include "controls/grid/GridEditing.h"
#include "controls/grid/GridModel.h"
#include "controls/grid/GridSelection.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace qvhr {

namespace {

bool IsEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool Holds(const QKeyEvent& key, Qt::KeyboardModifier modifier)
{
    return key.modifiers().testFlag(modifier);
}

// Steps off the edge of a merged area; `own` when there is nowhere to go.
int Beyond(const GridAxis& axis, int edge, int step, int own)
{
    const int next = axis.Next(edge, step);
    return next == edge ? own : next;
}

} // namespace

GridKeyboard::GridKeyboard(CGridControl& grid, const GridModel& model, GridSelection& selection, GridEditing& editing)
    : m_grid(grid), m_model(model), m_selection(selection), m_editing(editing)
{}

bool GridKeyboard::KeyPressed(const QKeyEvent& key)
{
    // Keys that the editor has no use for come up to the grid, and must not move the focus from under it.
    if (m_editing.IsOpen() && !IsTab(key))
        return key.key() < Qt::Key_F1 || key.key() > Qt::Key_F35;
    return Command(key) || Navigate(key) || Type(key);
}

// The key that ended an edit acts as if it had been pressed in the grid, and the edited cell is selected again, with
// its notifications, even where the key leads nowhere else. The key goes no further: an Escape that closes an editor
// leaves its dialog open.
void GridKeyboard::Replay(CGridCellPos editedCell, const QKeyEvent& key)
{
    if (!m_grid.IsFocusWithin() || !m_model.IsEntry(editedCell))
        return;
    const bool moved = m_selection.Focus() != editedCell;
    if (moved)
        MoveTo(editedCell);
    const QScopedValueRollback replaying(m_reselect, !moved);
    if (IsTab(key)) {
        Command(key);
    } else if (key.key() == Qt::Key_Escape) {
        m_grid.ClearMarkedRange();
        if (m_reselect)
            MoveTo(editedCell);
    } else {
        Navigate(key);
    }
}

bool GridKeyboard::Claims(const QKeyEvent& key) const
{
    const bool copies = key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Paste);
    return (copies && m_grid.Options().contextMenuEnabled) || key.key() == Qt::Key_F2;
}

bool GridKeyboard::IsTab(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && !Holds(key, Qt::ControlModifier);
}

void GridKeyboard::MoveTo(CGridCellPos cell, bool extend)
{
    m_selection.Keep(false);
    if (!extend)
        m_selection.SetAnchor(cell);
    emit m_grid.SelectionChanging(cell.row, cell.column);
    m_selection.Extend(m_selection.DefaultUnit(), cell);
    m_selection.SetFocus(cell);
    emit m_grid.SelectionChanged(cell.row, cell.column);
}

void GridKeyboard::RestoreFocusCell()
{
    if (const CGridCellPos cell = m_selection.Current(); !m_model.Has(m_selection.Focus()) && m_model.Has(cell))
        MoveTo(cell);
}

void GridKeyboard::Tab(bool forward)
{
    m_editing.End();
    const CGridCellPos focus = m_selection.Focus();
    if (forward)
        emit m_grid.TabNext(focus.row, focus.column);
    else
        emit m_grid.TabPrevious(focus.row, focus.column);
    if (m_grid.IsFocusWithin())
        m_grid.PassFocusOn(forward);
}

bool GridKeyboard::Command(const QKeyEvent& key)
{
    const CGridCellPos focus = m_selection.Focus();
    const bool copiesRows = m_grid.Options().contextMenuEnabled;
    if (IsTab(key)) {
        Tab(key.key() == Qt::Key_Tab && !Holds(key, Qt::ShiftModifier));
    } else if (key.key() == Qt::Key_Escape) {
        // Escape drops a marked row first. Only when there is none does it go on to the window: in a dialog it cancels.
        const bool marked = m_grid.GetCopyMode() == CopyMode::RowMarked;
        m_grid.ClearMarkedRange();
        return marked;
    } else if (copiesRows && key.matches(QKeySequence::Copy)) {
        return m_grid.CopyMarkedRow();
    } else if (copiesRows && key.matches(QKeySequence::Paste)) {
        m_grid.PasteMarkedRow();
    } else {
        return m_model.Has(focus) && CellCommand(key, focus);
    }
    return true;
}

bool GridKeyboard::CellCommand(const QKeyEvent& key, CGridCellPos focus)
{
    if (IsEnter(key) && m_grid.Options().enterActsAsDoubleClick) {
        m_editing.Begin(focus);
        emit m_grid.DoubleClicked(focus.row, focus.column);
    } else if (key.key() == Qt::Key_Delete) {
        m_grid.ClearMarkedRange();
        m_editing.Cut(m_selection.Cells());
    } else if (key.key() == Qt::Key_Space && m_grid.GetCheckCell(focus.row, focus.column)) {
        m_editing.Toggle(focus);
    } else if (key.key() == Qt::Key_Space || key.key() == Qt::Key_F2) {
        m_editing.Begin(focus);
    } else {
        return false;
    }
    return true;
}

bool GridKeyboard::Navigate(const QKeyEvent& key)
{
    if (!m_model.Has(m_selection.Focus())) {
        // After a click on a heading or beside the cells, the first key to move brings the focus cell back.
        const bool moves = IsEnter(key) || (key.key() >= Qt::Key_Home && key.key() <= Qt::Key_PageDown);
        if (moves)
            RestoreFocusCell();
        return moves;
    }

    const std::optional<CGridCellPos> reached = TargetOf(key);
    if (!reached)
        return false;
    const CGridCellPos master = m_model.Area(*reached).TopLeft();
    const CGridCellPos target = m_model.IsEntry(master) ? master : *reached;
    if (target != m_selection.Focus() || m_reselect)
        MoveTo(target, Holds(key, Qt::ShiftModifier) && !IsEnter(key));
    m_grid.EnsureVisible(target.row, target.column);
    return true;
}

bool GridKeyboard::Type(const QKeyEvent& key)
{
    // Ctrl and Alt together are how some keyboards reach their third characters, and others by an AltGr key that is an
    // Alt key as well.
    const bool alt = Holds(key, Qt::AltModifier) && !Holds(key, Qt::GroupSwitchModifier);
    const bool isShortcut = Holds(key, Qt::ControlModifier) != alt;
    const QString text = key.text();
    if (isShortcut || text.isEmpty() || !(text.front().isPrint() || key.key() == Qt::Key_Backspace))
        return false;
    m_editing.Begin(m_selection.Focus(), {.typed = text, .key = key.key()});
    return true;
}

std::optional<CGridCellPos> GridKeyboard::TargetOf(const QKeyEvent& key)
{
    const GridAxis& rows = m_model.Rows();
    const GridAxis& columns = m_model.Columns();
    const auto [row, column] = m_selection.Focus();
    const CGridCellRange area = m_model.Area({row, column});
    const bool control = Holds(key, Qt::ControlModifier);

    const int enter = Holds(key, Qt::ShiftModifier) ? Qt::Key_Up : Qt::Key_Down;
    switch (IsEnter(key) ? enter : key.key()) {
    case Qt::Key_Down:
        return CGridCellPos{Beyond(rows, area.maxRow, 1, row), column};
    case Qt::Key_Up:
        return CGridCellPos{Beyond(rows, area.minRow, -1, row), column};
    case Qt::Key_Right:
        return CGridCellPos{row, Beyond(columns, area.maxColumn, 1, column)};
    case Qt::Key_Left:
        return CGridCellPos{row, Beyond(columns, area.minColumn, -1, column)};
    case Qt::Key_PageDown:
        return CGridCellPos{RowAfterPage(row, 1), column};
    case Qt::Key_PageUp:
        return CGridCellPos{RowAfterPage(row, -1), column};
    case Qt::Key_Home:
        return CGridCellPos{control ? rows.FirstShown() : row, columns.FirstShown()};
    case Qt::Key_End:
        return CGridCellPos{control ? rows.LastShown() : row, columns.LastShown()};
    default:
        return std::nullopt;
    }
}

int GridKeyboard::RowAfterPage(int row, int step)
{
    const GridAxis& rows = m_model.Rows();
    const int top = rows.First();
    m_grid.verticalScrollBar()->triggerAction(step > 0 ? QScrollBar::SliderPageStepAdd : QScrollBar::SliderPageStepSub);
    const int moved = rows.First() - top;
    if (moved == 0)
        return step > 0 ? rows.LastShown() : rows.FirstShown();
    const int reached = std::max(rows.FirstShown(), std::min(row + moved, rows.LastShown()));
    return rows.Size(reached) > 0 ? reached : rows.Next(reached, step);
}

} // namespace qvhr
