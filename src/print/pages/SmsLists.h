// The CO lines and extensions of each SMS location.
#pragma once

#include "print/pages/ScreenValues.h"

namespace qvhr {

// Fills ScreenValues::smsCoLines and smsExtensions, and returns the number of pages that they take.
int ListSmsLocations(ScreenValues& values);

} // namespace qvhr
