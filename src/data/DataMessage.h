// A message that the data layer wants the user to see.
#pragma once

#include "base/MessageCode.h"
#include "base/TextId.h"

#include <optional>

namespace qvhr {

struct DataMessage {
    enum class Kind {
        Error,
        Warning,
        Information,
        Question, // Yes or No, with No as the default
    };

    Kind kind = Kind::Error;
    TextId text = TextId::None;
    TextId secondLine = TextId::None;
    std::optional<MessageCode> code;
};

} // namespace qvhr
