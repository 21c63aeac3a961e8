// The lists of the DISA settings that are more than a run of texts.
#pragma once

#include "framework/choices/Choices.h"

namespace qvhr::choices {

Choices AttendantWaitTime();

// The one busy mode that has a destination, and the destinations.
inline constexpr int DisaBusyModeWithDestination = 2;
Choices DisaBusyDestination();

} // namespace qvhr::choices
