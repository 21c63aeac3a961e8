// The lists of the caller ID settings that are more than a run of texts.
#pragma once

#include "framework/choices/Choices.h"

namespace qvhr::choices {

Choices SltRinging();

} // namespace qvhr::choices
