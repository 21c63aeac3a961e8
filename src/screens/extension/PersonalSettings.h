// The personal settings of the proprietary telephones, and the rules that go with them.
#pragma once

#include "screens/extension/ExtensionSetting.h"

namespace qvhr {

ExtensionSettings PersonalSettings(PbxVariant pbx);

// A preferred line whose mode the lists lack takes the first, and only the mode that names a CO line keeps a number.
void NormalisePreferredLines(ItemSet& items, PbxVariant pbx);

// A password is empty or has four digits, and no two are the same.
std::optional<Objection> CheckExtensionPasswords(const ItemSet& items);

// A new password of the first extension releases the remote station locks. True when there is one to release.
bool ReleasesRemoteLocks(const ItemSet& before, const ItemSet& after);
void ReleaseRemoteLocks(ItemSet& items);

} // namespace qvhr
