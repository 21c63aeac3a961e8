// The lists of the voice message settings that are more than a run of texts.
#pragma once

#include "framework/choices/Choices.h"

namespace qvhr::choices {

Choices VoiceMessageResource();
// None, or a number from 1 to 24.
Choices CoVoiceMessage();

} // namespace qvhr::choices
