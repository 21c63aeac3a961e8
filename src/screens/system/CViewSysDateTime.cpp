#include "screens/system/CViewSysDateTime.h"

#include "data/Items.h"
#include "framework/CAppSettings.h"
#include "framework/Console.h"
#include "framework/screen/ClockFields.h"
#include "texts/System.h"

namespace qvhr {

namespace {

enum ControlId { DatePicker = 1025, TimePicker = 1026, HalfDayCombo = 1082 };
constexpr int ClockHint = DatePicker;

} // namespace

CViewSysDateTime::CViewSysDateTime(Console& console)
    : CViewFormBase(console, ScreenNumber::SysDateTime,
                    {.items = {item::DateTime}, .steps = {.read = 0x9601, .write = {0x9602, 0x9604, 0x9603}}})
{}

void CViewSysDateTime::Build(FormSection& form)
{
    AddDatePicker(GetForm(), form, {.control = DatePicker, .hint = ClockHint, .label = text::ClockDate})
        .setFont(m_console.Settings().GetSmallFont());
    FormSection& time = form.Row(text::ClockTime);
    time.Combo({.control = HalfDayCombo, .hint = ClockHint}, Choice(HalfOfDay(), text::ClockHalfDays));
    AddTimePicker(GetForm(), time, {.control = TimePicker, .hint = ClockHint});
}

// A clock with the wrong weekday, or one that was never set, counts as changed, so that OK puts it right.
void CViewSysDateTime::Gather(ItemSet& outgoing) const
{
    NormaliseClock(outgoing);
}

} // namespace qvhr
