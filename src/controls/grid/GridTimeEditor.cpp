#include "controls/grid/GridTimeEditor.h"

#include <QDateTimeEdit>

namespace qvhr {

GridTimeEditor::GridTimeEditor(const CGridCellDateTime& cell, QWidget* parent)
    : m_style(cell.GetStyle()), m_initialTime(cell.GetTime())
{
    if (m_style == DateTimeStyle::Date) {
        m_edit = new QDateEdit(m_initialTime.date(), parent);
        m_edit->setDisplayFormat(CGridCellDateTime::DateFormat.toString());
    } else {
        m_edit = new QTimeEdit(CGridCellDateTime::OnDial(m_initialTime.time()), parent);
        m_edit->setDisplayFormat(CGridCellDateTime::TimeFormat.toString());
        m_edit->setTimeRange({1, 0}, {12, 59});
    }
    m_edit->setWrapping(true);
    m_edit->setAlignment(cell.GetFormat());
}

QWidget& GridTimeEditor::Widget() const
{
    return *m_edit;
}

void GridTimeEditor::Start(const EditStart& start)
{
    m_edit->setSelectedSection(m_edit->sectionAt(0));
    Type(start);
}

// Escape too keeps what has been set.
std::optional<CellValue> GridTimeEditor::Finish(bool)
{
    m_edit->interpretText();
    QDateTime time = m_initialTime;
    if (m_style == DateTimeStyle::Date) {
        time.setDate(m_edit->date());
    } else {
        const QTime was = m_initialTime.time();
        const int hour = m_edit->time().hour() % 12 + (was.hour() < 12 ? 0 : 12);
        time.setTime({hour, m_edit->time().minute(), was.second(), was.msec()});
    }
    return CellValue{.time = time};
}

} // namespace qvhr
