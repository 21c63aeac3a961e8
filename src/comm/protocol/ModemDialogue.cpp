#include "comm/protocol/ModemDialogue.h"

namespace qvhr::modem {

using namespace std::chrono_literals;

namespace {

// The end of the first line that begins with one of the words. A line lies between two line feeds.
std::optional<qsizetype> FindLine(const QByteArray& text, std::initializer_list<const char*> words)
{
    for (qsizetype begin = text.indexOf('\n'); begin >= 0;) {
        const qsizetype end = text.indexOf('\n', begin + 1);
        const QByteArrayView line = QByteArrayView(text).sliced(begin + 1);
        if (end >= 0 &&
            std::any_of(words.begin(), words.end(), [&](const char* word) { return line.startsWith(word); }))
            return end + 1;
        begin = end;
    }
    return std::nullopt;
}

} // namespace

CommandRule RuleOf(Command command)
{
    switch (command) {
    case Command::MdmInitialize:
        return {10s, Status::ModemTestTimeOut, Status::ModemTestNotSent};
    case Command::MdmOffHook:
        return {10s, Status::ModemOffHookTimeOut, Status::ModemOffHookNotSent};
    case Command::MdmDial:
        return {60s, Status::ModemDialTimeOut, Status::ModemDialNotSent};
    case Command::MdmInit:
        return {10s, Status::ModemInitTimeOut, Status::ModemInitNotSent};
    case Command::MdmOnline:
        return {60s, Status::ModemOnlineTimeOut, Status::ModemOnlineNotSent};
    case Command::MdmEscape:
        return {10s, Status::ModemEscapeTimeOut, Status::ModemEscapeNotSent};
    default:
        return {10s, Status::ModemOnHookTimeOut, Status::ModemOnHookNotSent};
    }
}

QByteArray DialCommand(const SConnectInfo& info)
{
    switch (info.dialMode) {
    case DialMode::Tone:
        return "ATDT" + info.phoneNumber.Text() + '\r';
    case DialMode::Pulse:
        return "ATDP" + info.phoneNumber.Text() + '\r';
    }
    return "ATD\r";
}

// Modems ignore the top bit of a command character.
bool IsDiallable(const QByteArray& number)
{
    return std::all_of(number.begin(), number.end(), [](char c) { return (c & 0x7F) >= ' ' && (c & 0x7F) <= '~'; });
}

std::optional<qsizetype> FindResultEnd(const QByteArray& text)
{
    return FindLine(
        text, {"OK", "NG", "CONNECT", "ERROR", "BUSY", "NO CARRIER", "NO DIAL", "NO ANSWER", "DELAYED", "BLACKLISTED"});
}

bool IsExpectedResult(Command command, const QByteArray& text)
{
    if (command == Command::MdmDial || command == Command::MdmOnline)
        return FindLine(text, {"CONNECT"}).has_value();
    return FindLine(text, {"OK"}) || (command == Command::MdmInitialize && FindLine(text, {"NG"}));
}

bool ReportsCarrierLost(const QByteArray& text)
{
    return text.endsWith("\r\n") && FindLine(text, {"ERROR", "NO CARRIER"});
}

} // namespace qvhr::modem
