#include "controls/grid/GridEditing.h"

#include "controls/AltChords.h"
#include "controls/grid/CGridControl.h"
#include "controls/grid/GridModel.h"

#include <QApplication>
#include <QKeyEvent>

namespace qvhr {

bool IsFocusBorrowed(Qt::FocusReason reason)
{
    // The list of a combo box takes the focus without giving that reason.
    return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason || QApplication::activePopupWidget();
}

GridEditing::GridEditing(CGridControl& grid, GridModel& model, Observer observer)
    : m_grid(grid), m_model(model), m_observer(std::move(observer))
{}

bool GridEditing::CanEdit(CGridCellPos cell) const
{
    return m_model.IsEntry(cell) && m_grid.IsCellEditable(cell.row, cell.column) && m_model.Cell(cell)->HasEditor();
}

void GridEditing::Begin(CGridCellPos position, const EditStart& start)
{
    End();
    if (!CanEdit(position) || m_grid.GetCellRect(position.row, position.column).isEmpty())
        return;
    m_grid.EnsureVisible(position.row, position.column);
    if (!MayBegin(position))
        return;
    m_grid.ClearMarkedRange();
    if (!CanEdit(position) || IsOpen())
        return;

    const CGridCell& cell = *m_model.Cell(position);
    m_cell = position;
    m_editor = cell.CreateEditor(m_grid.viewport());
    m_editor->SetDoneHandler([this] { End(); });
    QWidget& widget = m_editor->Widget();
    widget.setFont(cell.GetFont());
    QRect place = m_grid.GetCellRect(position.row, position.column).adjusted(-1, -1, 0, 0);
    place.setHeight(m_editor->HeightOver(place.height()));
    widget.setGeometry(place & m_grid.viewport()->rect());
    widget.installEventFilter(this);
    widget.show();
    widget.setFocus();
    if (m_editor)
        m_editor->Start(start);
}

void GridEditing::DropDown()
{
    if (m_editor)
        m_editor->DropDown();
}

void GridEditing::Paste()
{
    if (m_editor)
        m_editor->Paste();
}

void GridEditing::End(const QKeyEvent* key)
{
    if (!m_editor)
        return;
    const CGridCellPos cell = m_cell;
    m_editor->Widget().removeEventFilter(this);
    const std::optional<CellValue> value = m_editor->Finish(key && key->key() == Qt::Key_Escape);
    Close();
    if (value)
        OnEndEditCell(cell, *value);
    if (key)
        m_observer.replayKey(cell, *key);
    emit m_grid.EditEnded(cell.row, cell.column);
}

void GridEditing::Cancel()
{
    if (m_editor)
        Close();
}

void GridEditing::Toggle(CGridCellPos position)
{
    const CGridCellCheck* cell = m_grid.GetCheckCell(position.row, position.column);
    if (!cell || !cell->CanToggle())
        return;
    OnEndEditCell(position, {.text = cell->GetText(), .checked = !cell->GetCheck()});
    m_grid.ClearMarkedRange();
}

void GridEditing::SetTextWithNotify(CGridCellPos position, const QString& text)
{
    if (!m_grid.IsCellEditable(position.row, position.column) || !MayBegin(position))
        return;
    if (const CGridCell* cell = m_model.Cell(position)) {
        CellValue value = cell->GetValue();
        value.text = cell->Admit(text);
        OnEndEditCell(position, value);
    }
}

void GridEditing::Cut(const GridCellSet& cells)
{
    for (const CGridCellPos position : GridCellSet(cells)) {
        if (const CGridCell* cell = m_model.Cell(position); cell && cell->GetType() == CellType::Text)
            SetTextWithNotify(position, {});
    }
}

bool GridEditing::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && !IsFocusBorrowed(static_cast<QFocusEvent*>(event)->reason())) {
        End();
        if (!m_grid.hasFocus())
            m_observer.focusLeft();
    } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!EndsEdit(key) && !(IsAltChord(key) && m_editor->KeepsMnemonics()))
            return false;
        event->accept();
        if (event->type() == QEvent::KeyPress && EndsEdit(key))
            End(&key);
        return true;
    }
    return false;
}

bool GridEditing::MayBegin(CGridCellPos cell)
{
    bool allow = true;
    emit m_grid.BeginEdit(cell.row, cell.column, allow);
    return allow;
}

bool GridEditing::EndsEdit(const QKeyEvent& key) const
{
    const bool control = key.modifiers().testFlag(Qt::ControlModifier);
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return !control;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return control;
    case Qt::Key_Left:
    case Qt::Key_Right:
        return control && m_editor->EndsOnSideArrows();
    default:
        return false;
    }
}

void GridEditing::Close()
{
    QWidget& widget = m_editor->Widget();
    widget.removeEventFilter(this);
    m_editor.reset();
    if (m_grid.IsFocusWithin())
        m_grid.setFocus();
    widget.hide();
    // The widget may be in the middle of the event that closed it.
    widget.deleteLater();
}

void GridEditing::OnEndEditCell(CGridCellPos position, const CellValue& value)
{
    CGridCell* cell = m_model.StoredCell(position);
    if (!cell)
        return;
    const CellValue old = cell->GetValue();
    cell->SetValue(value);
    if (cell->GetValue() == old)
        return;

    bool accept = cell->ValidateEdit(cell->GetText());
    if (accept)
        emit m_grid.EndEdit(position.row, position.column, accept);
    if (accept)
        m_model.SetModified(true, position);
    else if (CGridCell* current = m_model.StoredCell(position))
        current->SetValue(old);
}

} // namespace qvhr
