// The numbered titles of a screen, in the current language and with the numbers of the current model.
#pragma once

#include "framework/ScreenNumber.h"

#include <QString>

namespace qvhr {

class Console;

// The caption of its window: "1.System - 6.Timers".
QString FormatProgramTitle(const Console& console, ScreenNumber screen);
// The text of its tab: "1.6 Timers".
QString FormatProgramNumber(const Console& console, ScreenNumber screen);

} // namespace qvhr
