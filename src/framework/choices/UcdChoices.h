// The lists of the UCD group that are more than a run of texts.
#pragma once

#include "framework/choices/Choices.h"

namespace qvhr::choices {

Choices UcdGroup();
// The outgoing messages, from 1; the waiting message can also be none.
Choices UcdMessage();
Choices UcdWaitingMessage();

Choices UcdBusyMode();
// Whether the busy mode plays the message of field::Value.
bool UcdBusyModeHasMessage(int mode);

} // namespace qvhr::choices
