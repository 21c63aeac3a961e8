// The kind of link as the dialogs, the profiles and the last logon choices number it. The connection record and the
// connection mode each have another numbering.
#pragma once

#include <cstdint>

namespace qvhr {

enum class ProfileLink : std::uint8_t { Rs232c = 0, Usb = 1, Modem = 2 };

} // namespace qvhr
