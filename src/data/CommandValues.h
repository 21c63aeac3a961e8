// How a record is written between the slashes of its set command.
#pragma once

#include "data/ItemSet.h"

namespace qvhr {

struct ItemSpec;

struct CommandValues {
    enum class Outcome {
        Command,
        NoCommand, // the record is left out
        Invalid,   // no command can express the record
    };

    Outcome outcome = Outcome::Command;
    std::vector<std::string> values;

    // Whether no value could end the command early or start another.
    bool AreSafe() const;

    bool operator==(const CommandValues&) const = default;
};

CommandValues EncodeLine(const ItemSpec& spec, const ItemBytes& item, int line, int model);

// Decimal, filled with zeros on the left.
std::string PadNumber(int number, int digits);

} // namespace qvhr
