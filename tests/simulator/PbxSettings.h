// What a simulated PBX is and how it is wired. Its password is program 002, as on the real one.
#pragma once

#include "tests/simulator/Wire.h"

#include <map>
#include <string>

namespace qvhr::test {

// The values are the byte in the answer to the greeting. The console calls them access levels 0, 1 and 2.
enum class PbxMode : std::uint8_t { Running = 0x00, FirstStart = 0x01, Download = 0x10 };

enum class Delivery {
    FrameByFrame,
    Joined,     // all that answers one request arrives in one read
    ByteByByte, // each byte is a read of its own
};

struct ModemSettings {
    bool echo = false;
    // Replaces the usual answer to the commands that start with the key ("ATD", "+++"). Each text is a read of its
    // own, exactly as given: {"\r\nRING\r\n", "\r\nCONNECT\r\n"}. With none the modem stays silent.
    std::map<std::string, std::vector<std::string>> answers;
};

struct PbxSettings {
    PbxMode mode = PbxMode::Running;
    std::uint8_t type = 0;
    std::uint8_t model = 0;
    std::string romVersion = "SIM516-00001"; // twelve characters
    std::string softwareVersion = "1.0.0";
    std::string bootVersion = "1.0";
    std::string versionAfterDownload = "1.1.0"; // a downloaded image does not tell its version
    WireBytes trace = WireBytes(300, 'T');
    Delivery delivery = Delivery::FrameByFrame;
    std::optional<ModemSettings> modem; // set: a modem stands in front
};

} // namespace qvhr::test
