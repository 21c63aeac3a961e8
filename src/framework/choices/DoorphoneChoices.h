// The lists of the doorphone settings that are more than a run of texts.
#pragma once

#include "framework/choices/Choices.h"

namespace qvhr::choices {

Choices DoorChimeAssignment();
Choices DoorChimePattern();

} // namespace qvhr::choices
