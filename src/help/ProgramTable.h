// The catalogue over all models and PBX types, with a sentence on where each entry exists.
#pragma once

#include "base/TextTable.h"
#include "framework/ScreenNumber.h"

#include <vector>

namespace qvhr::help {

struct Program {
    QString label; // "[200]"
    QString title;
    ScreenNumber screen;
    QString restriction; // beyond that of its screen
};

// In the order of the program numbers.
std::vector<Program> AllPrograms(const TextTable& texts);

// "Not on models 1 and 14." and the like; empty for what every PBX has.
QString RestrictionOf(ScreenNumber screen);

} // namespace qvhr::help
