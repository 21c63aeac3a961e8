#include "controls/grid/GridTimeEditor.h"

#include "controls/DateTimeTyping.h"
#include "controls/DialTimeEdit.h"

#include <QClipboard>
#include <QGuiApplication>

namespace qvhr {

GridTimeEditor::GridTimeEditor(const CGridCellDateTime& cell, QWidget* parent)
    : m_style(cell.GetStyle()), m_initialTime(cell.GetTime())
{
    if (m_style == DateTimeStyle::Date) {
        m_edit = new QDateEdit(m_initialTime.date(), parent);
        m_edit->setDisplayFormat(CGridCellDateTime::DateFormat.toString());
        m_typing = &DateTimeTyping::Install(*m_edit);
    } else {
        auto* dial = new DialTimeEdit(parent);
        dial->ShowTime(m_initialTime.time());
        m_edit = dial;
        m_typing = &dial->Typing();
        m_typing->SetHalfOfDayHandler([this](bool afternoon) { m_typedAfternoon = afternoon; });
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
    // The edit shows the cell's text, so a place in the one is the same place in the other.
    if (start.clickedAt)
        m_typing->SelectFieldAt(static_cast<int>(*start.clickedAt));
    else
        m_edit->setSelectedSection(m_edit->sectionAt(0));
    Type(start);
}

void GridTimeEditor::Paste()
{
    m_typing->Paste(QGuiApplication::clipboard()->text());
}

// Escape keeps the fields that were typed whole or stepped, but not a digit that waits for its partner: the user
// never finished that one. Any other end takes the waiting digits too.
std::optional<CellValue> GridTimeEditor::Finish(bool escaped)
{
    if (escaped)
        m_typing->Drop();
    else
        m_typing->Settle();
    m_edit->interpretText();
    QDateTime time = m_initialTime;
    if (m_style == DateTimeStyle::Date) {
        time.setDate(m_edit->date());
    } else {
        const QTime was = m_initialTime.time();
        const bool afternoon = m_typedAfternoon.value_or(was.hour() >= 12);
        const int hour = m_edit->time().hour() % 12 + (afternoon ? 12 : 0);
        time.setTime({hour, m_edit->time().minute(), was.second(), was.msec()});
    }
    return CellValue{.time = time};
}

} // namespace qvhr
