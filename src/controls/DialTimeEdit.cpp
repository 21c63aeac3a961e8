#include "controls/DialTimeEdit.h"

#include "controls/DateTimeTyping.h"
#include "controls/grid/CGridCellDateTime.h"

namespace qvhr {

DialTimeEdit::DialTimeEdit(QWidget* parent) : QTimeEdit(parent)
{
    // In the PC's own zone some times do not exist.
    setTimeSpec(Qt::UTC);
    setDisplayFormat(CGridCellDateTime::TimeFormat.toString());
    setTimeRange({1, 0}, {12, 59});
    setWrapping(true);
    m_typing = &DateTimeTyping::Install(*this);
}

void DialTimeEdit::ShowTime(QTime timeOfDay)
{
    const QSignalBlocker silent(this);
    if (const QTime onDial = CGridCellDateTime::OnDial(timeOfDay); onDial != time())
        setTime(onDial);
}

} // namespace qvhr
