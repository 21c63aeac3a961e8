// The numbers that go with dialogs: how they end, what they are registered as, and the failure they hand back.
#pragma once

#include <cstdint>

namespace qvhr {

enum class DialogResult {
    Ok = 1,
    Cancel = 2,     // also Escape and the close box
    LinkFailed = 3, // an exchange with the PBX failed; GetResult says which
    Yes = 6,
    No = 7,
    Special = 8,
    Next = 100,
    Back = 101,
    ValueEntered = 102,
    LeaveWizard = 200,
};

// What a dialog is registered as. It decides whether the dialog outlives a lost connection.
enum class DialogId {
    Automatic = 0,
    Preferences = 1, // language, screen customisation, programmer code
    Command = 2,
    Workflow = 3, // takes every dialog that was opened from it along when it is closed
    TimeService = 104,
    LogonSetup = 3001,
    Maintenance = 3003,
    ConnectSetup = 4101,
    ProfileEditor = 4104,
    PbxInformation = 4215,
};

// A failed exchange: its status word, and the code of the place in the console that asked for it.
struct ErrorPair {
    int status = 0;
    std::uint16_t place = 0;

    bool operator==(const ErrorPair&) const = default;
};

} // namespace qvhr
