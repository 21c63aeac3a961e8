// The console's current parameters of both serial links, kept in a file of 452 bytes.
#pragma once

#include "base/FileResult.h"
#include "data/ConnectionProfileRecord.h"

#include <QString>

namespace qvhr {

struct LinkSettings {
    SerialPortParams rs232c;
    ModemLinkParams modem;
};

static_assert(sizeof(LinkSettings) == 452 && std::is_trivially_copyable_v<LinkSettings>);

// The defaults when the file is missing or short.
LinkSettings LoadLinkSettings(const QString& path);
// A failure leaves the old file.
[[nodiscard]] FileResult SaveLinkSettings(const QString& path, const LinkSettings& settings);

} // namespace qvhr
