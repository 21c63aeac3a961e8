// Misbehaviour that a test can ask of the simulated PBX.
#pragma once

#include "tests/simulator/Wire.h"

#include <limits>

namespace qvhr::test {

enum class FaultKind {
    // The request is not carried out:
    Refusal,           // the answer carries `result`
    ReportBadLength,   // F0 FD naming the request
    ReportBadChecksum, // F0 FE naming the request
    HangUp,            // the line drops; a modem says NO CARRIER

    // The request is carried out but its frame is spoilt. An error frame that names it brings it again.
    Silence,
    BadChecksum,
    BadLength,      // intact, but without its data
    WrongSequence,  // blocks and download answers: the number is one too high
    WrongBlockKind, // blocks: a kind that cannot come here
    Substitute,     // `bytes` go out in its place
};

constexpr int Always = std::numeric_limits<int>::max();

// Counts the frames that the PBX is about to send, repeats included: those of `step`, or all without one.
// {.kind = FaultKind::HangUp, .skip = 3} cuts the line in place of the fourth frame from now.
struct Fault {
    FaultKind kind = FaultKind::Silence;
    std::optional<Step> step;
    int skip = 0;
    int times = 1;
    std::uint8_t result = 1;
    WireBytes bytes;
};

} // namespace qvhr::test
