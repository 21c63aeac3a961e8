// The files in which PBX software is handed out. docs/software-install.md describes their format.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <variant>

class QIODevice;

namespace qvhr {

// The values are those of the file's header and of the frame that starts a download.
enum class InstallKind : std::uint8_t { Software = 0, BootProgram = 1 };

// What a file has to be made for.
struct RomTarget {
    int pbxKind = 0;
    int area = 0;
    InstallKind kind = InstallKind::Software;
};

struct RomFile {
    QString version;
    std::uint16_t checkValue = 0; // only the PBX knows how to compute it
    QByteArray image;
};

enum class RomFault { HeaderTooShort, NotForTarget, ImageTooShort };

// Reads the file once, so that the bytes that were checked are the bytes that are sent.
std::variant<RomFile, RomFault> ReadRomFile(QIODevice& file, const RomTarget& target);

// The name of a kind of PBX in messages; empty for a kind that takes no ROM file.
QString RomModelText(int pbxKind);

// A console knows the data of no software whose first version field is above its own.
bool IsRomSupported(const QString& romVersion, const QString& consoleVersion);
bool IsRomNotOlder(const QString& romVersion, const QString& pbxVersion);

} // namespace qvhr
