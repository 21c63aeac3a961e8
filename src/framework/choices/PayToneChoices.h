// The lists of the pay tone settings that are more than a run of texts.
#pragma once

#include "framework/choices/Choices.h"

namespace qvhr::choices {

Choices PayToneSmdrCharge();
Choices BudgetLimitAction();

} // namespace qvhr::choices
