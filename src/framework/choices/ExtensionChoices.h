// The lists of the extension settings that are more than a run of texts.
#pragma once

#include "base/ConsoleTypes.h"
#include "framework/choices/Choices.h"

namespace qvhr::choices {

// Every language that some PBX has, and those of one model. A model without the setting has only the first.
Choices LcdLanguage();
Choices LcdLanguage(ModelCode model);
int DefaultLcdLanguage(ModelCode model);

// The modes of a preferred line that name no CO line. The third mode does, in field::Value.
inline constexpr int PreferredCoLineMode = 2;
Choices PreferredOutgoingModes();
Choices PreferredIncomingModes();

Choices ExtensionGroup();

} // namespace qvhr::choices
