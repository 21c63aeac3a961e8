// Edits a time as a clock face shows it, 01:00 to 12:59. The half of the day is left to a control beside it.
#pragma once

#include <QTimeEdit>

namespace qvhr {

class DateTimeTyping;

class DialTimeEdit : public QTimeEdit
{
public:
    explicit DialTimeEdit(QWidget* parent = nullptr);

    // Takes any time of day. Nothing is signalled, and a number that is being typed is not disturbed.
    void ShowTime(QTime timeOfDay);

    DateTimeTyping& Typing() const { return *m_typing; }

private:
    DateTimeTyping* m_typing; // a child
};

} // namespace qvhr
