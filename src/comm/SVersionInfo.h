// What the PBX tells about itself at log-in.
#pragma once

#include <QByteArray>

#include <cstdint>

namespace qvhr {

struct SVersionInfo {
    static constexpr std::int32_t NotReported = 0xFFFF;

    std::int32_t pbxType = NotReported;
    std::int32_t model = NotReported;
    QByteArray romVersion;
    QByteArray firmwareVersion; // after a boot version exchange, the boot version
};

} // namespace qvhr
