// Reads arbitrary bytes as a ROM file. Whatever is accepted must be an image that really lies in the file.
#include "tools/install/RomFile.h"

#include <QBuffer>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    using namespace qvhr;
    constexpr int ImageOffset = 256;

    QByteArray content(reinterpret_cast<const char*>(bytes), size);
    QBuffer file(&content);
    file.open(QIODevice::ReadOnly);
    const RomTarget target{.pbxKind = static_cast<int>(size % 4), .kind = static_cast<InstallKind>(size / 4 % 2)};
    const auto result = ReadRomFile(file, target);
    if (const auto* rom = std::get_if<RomFile>(&result)) {
        if (rom->image.isEmpty() || !content.mid(ImageOffset).startsWith(rom->image) ||
            !IsRomSupported(rom->version, rom->version) || !IsRomNotOlder(rom->version, "0.0.0"))
            std::abort();
    }
    return 0;
}
