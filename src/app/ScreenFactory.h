// From the number of a screen to its class.
#pragma once

#include "framework/ScreenNumber.h"

#include <memory>

namespace qvhr {

class Console;
class CViewFormBase;

// Null for a number that opens no screen.
std::unique_ptr<CViewFormBase> CreateScreen(Console& console, ScreenNumber screen);

} // namespace qvhr
