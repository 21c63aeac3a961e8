// The menus of the automated attendant as an indented list, each menu right after the digit that opens it.
#pragma once

#include "print/pages/ScreenValues.h"

namespace qvhr {

inline constexpr int AttendantRows = 30;
inline constexpr int AttendantColumns = 4;

// Fills ScreenValues::attendantLines, and returns the number of pages that they take.
int ListAttendantLines(ScreenValues& values);

} // namespace qvhr
