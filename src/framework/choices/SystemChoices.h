// The lists of the system settings that are more than a run of texts.
#pragma once

#include "base/ConsoleTypes.h"
#include "framework/choices/Choices.h"

namespace qvhr::choices {

Choices DialingStartTime(ModelCode model);

// None, or one of the first `jacks` jacks.
Choices Operator(int jacks);
Choices MusicOnHold(ModelCode model);
Choices AptPort();

Choices NumberingPlan();
Choices CoAccessDigit(ModelCode model);

Choices CurrentTimeService();

Choices SmdrBaudRate();
// Every language that some PBX has, and those of one model.
Choices SmdrLanguage();
Choices SmdrLanguage(ModelCode model);

} // namespace qvhr::choices
