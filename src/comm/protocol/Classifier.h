// Judges what the PBX sent against what the console is waiting for.
#pragma once

#include "comm/Status.h"
#include "comm/protocol/Command.h"

#include <QByteArray>

#include <optional>

namespace qvhr {

class BlockStream;

// What the console is waiting for: the answer to `frame`, or the next block of `stream`.
struct Request {
    Command command;
    QByteArray frame;
    BlockStream* stream = nullptr;
};

struct Reply {
    Status status = Status::Ok;
    QByteArray frame;
};

// Nothing for a known frame of another command, which is to be dropped. A block that is due goes into the stream.
std::optional<Status> Classify(const QByteArray& packet, const Request& request);

bool IsAliveCheck(const QByteArray& packet);

// The contents of answers that Classify has accepted.
std::uint8_t PbxTypeOf(const QByteArray& backSpaceAnswer);
std::uint8_t ModelOf(const QByteArray& versionAnswer);
QByteArray RomVersionOf(const QByteArray& versionAnswer);
QByteArray FirmwareVersionOf(const QByteArray& versionAnswer);
QByteArray BootVersionOf(const QByteArray& bootVersionAnswer);
QByteArray MemoryOf(const QByteArray& memoryAnswer);

} // namespace qvhr
