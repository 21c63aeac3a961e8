#include "screens/system/CViewSysDateTime.h"

#include "controls/DialTimeEdit.h"
#include "controls/grid/CGridCellDateTime.h"
#include "data/ClockText.h"
#include "data/Items.h"
#include "texts/System.h"

namespace qvhr {

namespace {

enum ControlId { DatePicker = 1025, TimePicker = 1026, HalfDayCombo = 1082 };
constexpr int ClockHint = DatePicker;

QDate DateIn(const ItemSet& record)
{
    return DecodeClockDate(record.Text(PlaceOf(item::DateTime, 0, field::Date)));
}

QTime TimeIn(const ItemSet& record)
{
    return DecodeClockTime(record.Text(PlaceOf(item::DateTime, 0, field::Time))).value_or(QTime(0, 0));
}

Value HalfOfDay()
{
    return {
        [](const ItemSet& record) { return IsAfternoon(TimeIn(record)) ? 1 : 0; },
        [](ItemSet& record, int half) { SetClock(record, DateIn(record), InHalfOfDay(TimeIn(record), half == 1)); }};
}

} // namespace

CViewSysDateTime::CViewSysDateTime(Console& console)
    : CViewFormBase(console, ScreenNumber::SysDateTime,
                    {.items = {item::DateTime}, .steps = {.read = 0x9601, .write = {0x9602, 0x9604, 0x9603}}})
{}

void CViewSysDateTime::Build(FormSection& form)
{
    BuildDate(form);
    BuildTime(form.Row(text::ClockTime));
}

// A clock with the wrong weekday, or one that was never set, counts as changed, so that OK puts it right.
void CViewSysDateTime::Gather(ItemSet& outgoing) const
{
    SetClock(outgoing, DateIn(outgoing), TimeIn(outgoing));
}

void CViewSysDateTime::BuildDate(FormSection& form)
{
    auto* picker = new QDateEdit;
    // In the PC's own zone some days have no midnight.
    picker->setTimeSpec(Qt::UTC);
    picker->setDisplayFormat(CGridCellDateTime::DateFormat.toString());
    picker->setDateRange({FirstClockYear, 1, 1}, {LastClockYear, 12, 31});
    picker->setCalendarPopup(true);
    picker->setAlignment(Qt::AlignRight);
    form.Custom({.control = DatePicker, .hint = ClockHint, .label = text::ClockDate}, picker, [this, picker] {
        const QSignalBlocker silent(picker);
        if (picker->date() != DateIn(Record()))
            picker->setDate(DateIn(Record()));
    });
    connect(picker, &QDateEdit::dateChanged, &GetForm(),
            [this](QDate date) { GetForm().Change([&](ItemSet& record) { SetClock(record, date, TimeIn(record)); }); });
}

void CViewSysDateTime::BuildTime(FormSection& row)
{
    row.Combo({.control = HalfDayCombo, .hint = ClockHint}, Choice(HalfOfDay(), text::ClockHalfDays));

    auto* picker = new DialTimeEdit;
    picker->setAlignment(Qt::AlignRight);
    row.Custom({.control = TimePicker, .hint = ClockHint}, picker,
               [this, picker] { picker->ShowTime(TimeIn(Record())); });
    connect(picker, &QTimeEdit::timeChanged, &GetForm(), [this](QTime onDial) {
        GetForm().Change([&](ItemSet& record) {
            SetClock(record, DateIn(record), InHalfOfDay(onDial, IsAfternoon(TimeIn(record))));
        });
    });
}

} // namespace qvhr
