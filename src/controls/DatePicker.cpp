#include "controls/DatePicker.h"

#include "controls/DateTimeTyping.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace qvhr {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent)
{
    setCalendarPopup(true);
    // A date is typed in the field. The calendar's own editor for that leaks when it is open as the window closes.
    calendarWidget()->setDateEditEnabled(false);
    KeepKeysAfterYearEdit();
    DateTimeTyping::Install(*this);
}

// The date edit opens its calendar only for a press on its arrow, so a key presses it.
void DatePicker::OpenCalendar()
{
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.subControls = QStyle::SC_All;
    const QPoint arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    mousePressEvent(&press);
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    const bool opens =
        event->key() == Qt::Key_F4 || (event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier));
    if (opens && !isReadOnly())
        return OpenCalendar();
    QDateEdit::keyPressEvent(event);
}

// The calendar hides its year editor when the year is entered but leaves the keys with it, so that the calendar no
// longer answers them until it is clicked.
void DatePicker::KeepKeysAfterYearEdit()
{
    QCalendarWidget* calendar = calendarWidget();
    for (QSpinBox* year : calendar->findChildren<QSpinBox*>())
        connect(year, &QSpinBox::editingFinished, calendar, [calendar, year] {
            if (year->hasFocus() && !year->isVisible())
                calendar->setFocus(Qt::OtherFocusReason);
        });
}

} // namespace qvhr
