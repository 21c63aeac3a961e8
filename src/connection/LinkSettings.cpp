#include "connection/LinkSettings.h"

#include "base/CFileAccess.h"
#include "connection/LineSettings.h"

#include <cstring>

namespace qvhr {

namespace {
constexpr std::uint8_t DefaultSpeedIndex = 6; // 9600 bps
}

LinkSettings LoadLinkSettings(const QString& path)
{
    LinkSettings settings{.rs232c = DirectLine(DefaultDirectPort), .modem = {.line = DefaultModemLine()}};
    settings.rs232c.speed.value = DefaultSpeedIndex;
    const QByteArray bytes = ReadFileContent(path).value_or(QByteArray());
    if (bytes.size() >= static_cast<qsizetype>(sizeof settings))
        std::memcpy(&settings, bytes.data(), sizeof settings);
    return settings;
}

FileResult SaveLinkSettings(const QString& path, const LinkSettings& settings)
{
    return SaveFileContent(path, QByteArrayView(reinterpret_cast<const char*>(&settings), sizeof settings));
}

} // namespace qvhr
