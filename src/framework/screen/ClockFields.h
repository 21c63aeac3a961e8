// The controls of a form that edit item::DateTime.
#pragma once

#include "framework/screen/FormControl.h"

namespace qvhr {

class FormSection;

QWidget& AddDatePicker(Form& form, FormSection& section, ControlSpec spec);
// It shows the clock face; the half of the day is a choice beside it.
void AddTimePicker(Form& form, FormSection& section, ControlSpec spec);
// 0 before noon, 1 from noon on.
Value HalfOfDay();

// Writes the clock anew as the pickers show it, which puts a wrong weekday or a date that was never set right.
void NormaliseClock(ItemSet& record);

} // namespace qvhr
