#include "framework/screen/ClockFields.h"

#include "controls/DatePicker.h"
#include "controls/DateTimeTyping.h"
#include "controls/DialTimeEdit.h"
#include "controls/grid/CGridCellDateTime.h"
#include "data/ClockText.h"
#include "data/Items.h"
#include "framework/screen/Form.h"

namespace qvhr {

namespace {

QDate DateIn(const ItemSet& record)
{
    return DecodeClockDate(record.Text(PlaceOf(item::DateTime, 0, field::Date)));
}

QTime TimeIn(const ItemSet& record)
{
    return DecodeClockTime(record.Text(PlaceOf(item::DateTime, 0, field::Time))).value_or(QTime(0, 0));
}

void SetHalfOfDay(ItemSet& record, bool afternoon)
{
    SetClock(record, DateIn(record), InHalfOfDay(TimeIn(record), afternoon));
}

} // namespace

QWidget& AddDatePicker(Form& form, FormSection& section, ControlSpec spec)
{
    auto* picker = new DatePicker;
    // In the PC's own zone some days have no midnight.
    picker->setTimeSpec(Qt::UTC);
    picker->setDisplayFormat(CGridCellDateTime::DateFormat.toString());
    picker->setDateRange({FirstClockYear, 1, 1}, {LastClockYear, 12, 31});
    picker->setAlignment(Qt::AlignRight);
    section.Custom(std::move(spec), picker, [&form, picker] {
        const QSignalBlocker silent(picker);
        if (picker->date() != DateIn(form.Record()))
            picker->setDate(DateIn(form.Record()));
    });
    QObject::connect(picker, &QDateEdit::dateChanged, &form, [&form](QDate date) {
        form.Change([&](ItemSet& record) { SetClock(record, date, TimeIn(record)); });
    });
    return *picker;
}

void AddTimePicker(Form& form, FormSection& section, ControlSpec spec)
{
    auto* picker = new DialTimeEdit;
    picker->setAlignment(Qt::AlignRight);
    section.Custom(std::move(spec), picker, [&form, picker] { picker->ShowTime(TimeIn(form.Record())); });
    QObject::connect(picker, &QTimeEdit::timeChanged, &form, [&form](QTime onDial) {
        form.Change([&](ItemSet& record) {
            SetClock(record, DateIn(record), InHalfOfDay(onDial, IsAfternoon(TimeIn(record))));
        });
    });
    // An hour typed as 13 to 23, or 00, chooses the half of the day beside the face, so that what is sent is what
    // was typed.
    picker->Typing().SetHalfOfDayHandler(
        [&form](bool afternoon) { form.Change([afternoon](ItemSet& record) { SetHalfOfDay(record, afternoon); }); });
}

Value HalfOfDay()
{
    return {[](const ItemSet& record) { return IsAfternoon(TimeIn(record)) ? 1 : 0; },
            [](ItemSet& record, int half) { SetHalfOfDay(record, half == 1); }};
}

void NormaliseClock(ItemSet& record)
{
    SetClock(record, DateIn(record), TimeIn(record));
}

} // namespace qvhr
