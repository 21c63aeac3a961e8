// A date field with a drop-down calendar that is worked by key as well as by mouse.
#pragma once

#include <QDateEdit>

namespace qvhr {

class DatePicker : public QDateEdit
{
public:
    explicit DatePicker(QWidget* parent = nullptr);

    // The calendar, as F4 or Alt+Down opens it.
    void OpenCalendar();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void KeepKeysAfterYearEdit();
};

} // namespace qvhr
