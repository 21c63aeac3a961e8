#include "controls/grid/GridListEditor.h"

#include "controls/CEditCtrlEx.h"
#include "controls/grid/CGridCellCombo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QScrollBar>

namespace qvhr {

namespace {

bool IsLeavingKey(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::ShortcutOverride)
        return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter ||
           key == Qt::Key_Escape;
}

} // namespace

GridListEditor::GridListEditor(const CGridCellCombo& cell, QWidget* parent) : m_list(new QComboBox(parent))
{
    // A list that drops down below the cell; the menu that some styles show instead ignores the number of rows.
    m_list->setStyleSheet("QComboBox { combobox-popup: 0; }");
    m_list->setMaxVisibleItems(cell.GetVisibleRows());
    m_list->addItems(cell.GetOptions());
    m_list->setCurrentIndex(cell.GetCurrentIndex().value_or(-1));
    m_list->setPlaceholderText(cell.GetText());
    if (cell.GetStyle() == ComboStyle::DropDown) {
        auto* edit = new CEditCtrlEx;
        edit->SetFilter(cell.GetFilter());
        m_list->setLineEdit(edit);
        m_list->setCompleter(nullptr);
        m_list->setInsertPolicy(QComboBox::NoInsert);
        m_list->setEditText(cell.GetText());
        edit->setPlaceholderText({});
    }

    // The arrow keys activate entries too, but only a choice from the open list settles the matter.
    m_list->installEventFilter(this);
    m_list->view()->installEventFilter(this);
    connect(m_list, &QComboBox::activated, this, [this] {
        if (m_droppedDown)
            ReportDone();
    });
}

QWidget& GridListEditor::Widget() const
{
    return *m_list;
}

void GridListEditor::Start(const EditStart& start)
{
    QAbstractItemView& entries = *m_list->view();
    entries.setMinimumWidth(entries.sizeHintForColumn(0) + 2 * entries.verticalScrollBar()->sizeHint().width());
    if (QLineEdit* edit = m_list->lineEdit(); edit && start.key != Qt::Key_Backspace)
        edit->selectAll();
    Type(start);
}

void GridListEditor::DropDown()
{
    if (!m_list->isEditable())
        m_list->showPopup();
}

std::optional<CellValue> GridListEditor::Finish(bool escaped)
{
    m_droppedDown = false;
    m_list->hidePopup();
    const int index = m_list->currentIndex();
    if (escaped || (index < 0 && !m_list->isEditable()))
        return std::nullopt;
    return CellValue{.text = m_list->currentText(), .index = index >= 0 ? std::optional(index) : std::nullopt};
}

bool GridListEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_list && IsLeavingKey(*event)) {
        event->accept();
        if (event->type() == QEvent::KeyPress)
            LeaveOpenList(*static_cast<QKeyEvent*>(event));
        return true;
    }
    if (watched != m_list && event->type() == QEvent::Show)
        m_droppedDown = true;
    else if (watched == m_list && (event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel))
        m_droppedDown = false;
    return false;
}

// The open list would swallow the key, which is to end the edit as it does while the list is closed.
void GridListEditor::LeaveOpenList(QKeyEvent& key)
{
    QComboBox& list = *m_list;
    if (const QModelIndex entry = list.view()->currentIndex(); list.view()->selectionModel()->isSelected(entry))
        list.setCurrentIndex(entry.row());
    list.hidePopup();
    // This destroys the editor.
    QCoreApplication::sendEvent(&list, &key);
}

} // namespace qvhr
