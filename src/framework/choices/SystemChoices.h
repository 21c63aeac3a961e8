// The lists of the system settings that are more than a run of texts.
#pragma once

#include "base/ConsoleTypes.h"
#include "framework/choices/Choices.h"

namespace qvhr::choices {

Choices DialingStartTime(ModelCode model);

} // namespace qvhr::choices
