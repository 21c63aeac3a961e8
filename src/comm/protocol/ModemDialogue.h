// The Hayes commands that the library sends, and the modem's answers to them.
#pragma once

#include "comm/SConnectInfo.h"
#include "comm/Status.h"
#include "comm/protocol/Command.h"

#include <chrono>
#include <optional>

namespace qvhr::modem {

struct CommandRule {
    std::chrono::seconds limit;
    Status timeOut;
    Status notSent;
};

CommandRule RuleOf(Command command);
QByteArray DialCommand(const SConnectInfo& info);

// A control character in a number would end the dial command and start another.
bool IsDiallable(const QByteArray& number);

// The length of `text` up to the end of its first result line. An echo, "RING" or a progress line is no result.
std::optional<qsizetype> FindResultEnd(const QByteArray& text);

// Whether the result line of `text` is the one that `command` asks for.
bool IsExpectedResult(Command command, const QByteArray& text);

bool ReportsCarrierLost(const QByteArray& text);

} // namespace qvhr::modem
