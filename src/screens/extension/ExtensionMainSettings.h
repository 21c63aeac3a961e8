// The settings of the extension main screen, and which extensions have them on which PBX.
#pragma once

#include "screens/extension/ExtensionSetting.h"

namespace qvhr {

// Every setting, in the order in which the items are read and written.
ExtensionSettings ExtensionMainSettings(PbxVariant pbx);

} // namespace qvhr
