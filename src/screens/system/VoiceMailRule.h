// How a voice mail system is connected to jacks 07 and 08, and what that means for other settings.
#pragma once

#include "data/ItemSet.h"
#include "framework/screen/ChangeNotice.h"

namespace qvhr {

enum class VoiceMailMode { Disabled, Dtmf, Apt };

VoiceMailMode VoiceMailModeOf(const ItemSet& record);

// Brings the DTMF switch, the ports and the APT port into line with the mode. APT without a port is no connection.
void SetVoiceMailMode(ItemSet& record, VoiceMailMode mode);

// While both jacks are APT ports they form a hunting group of their own. These are the values that set the group up
// or dissolve it when the APT port changes; none for any other change.
std::vector<ChangeNotice::Change> AptPortSideEffects(const ItemSet& before, const ItemSet& after);

} // namespace qvhr
