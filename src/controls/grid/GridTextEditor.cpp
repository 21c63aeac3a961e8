#include "controls/grid/GridTextEditor.h"

#include "controls/CEditCtrlEx.h"

namespace qvhr {

namespace {

void GrowToFit(QLineEdit& edit)
{
    constexpr int Frame = 6;
    const int needed = edit.fontMetrics().horizontalAdvance(edit.text() + "  ") + Frame;
    const int room = edit.parentWidget()->width() - edit.x();
    edit.resize(std::max(edit.width(), std::min(needed, room)), edit.height());
}

} // namespace

GridTextEditor::GridTextEditor(const CGridCell& cell, QWidget* parent) : m_edit(new CEditCtrlEx(parent))
{
    m_edit->SetFilter(cell.GetFilter());
    m_edit->setAlignment(cell.GetFormat() & Qt::AlignHorizontal_Mask);
    m_edit->setText(cell.GetText());
    m_initialText = m_edit->text();
    QObject::connect(m_edit, &QLineEdit::textEdited, m_edit, [edit = m_edit] { GrowToFit(*edit); });
}

QWidget& GridTextEditor::Widget() const
{
    return *m_edit;
}

void GridTextEditor::Start(const EditStart& start)
{
    if (start.key == Qt::Key_Backspace)
        m_edit->end(false);
    else
        m_edit->selectAll();
    Type(start);
}

std::optional<CellValue> GridTextEditor::Finish(bool escaped)
{
    if (escaped || m_edit->text() == m_initialText)
        return std::nullopt;
    return CellValue{.text = m_edit->text()};
}

} // namespace qvhr
