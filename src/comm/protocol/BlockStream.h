// Follows the blocks in which the PBX streams show data or trace data.
#pragma once

#include "comm/Status.h"
#include "comm/protocol/Command.h"
#include "comm/protocol/Frames.h"

#include <QByteArrayList>

namespace qvhr {

class BlockStream
{
public:
    static constexpr int MaxTraceLength = 65536;

    // Command::SysShowData or Command::TraceData.
    explicit BlockStream(Command command) : m_isTrace(command == Command::TraceData) {}

    // Takes an intact block if it is the one due. A block that is refused changes nothing.
    Status Accept(const QByteArray& frame);

    bool HasEnded() const { return m_phase == Phase::Ended; }
    std::uint16_t Sequence() const { return m_sequence; }

    // The lines of the last show block accepted, and all trace data so far.
    const QByteArrayList& Lines() const { return m_lines; }
    const QByteArray& Trace() const { return m_trace; }

private:
    enum class Phase { NotBegun, Running, Ended };

    bool IsDue(std::uint8_t kind) const;
    Status TakeLines(const QByteArray& text);
    Status TakeTrace(const QByteArray& data);

    bool m_isTrace;
    Phase m_phase = Phase::NotBegun;
    std::uint16_t m_sequence = 0xFFFF;
    QByteArrayList m_lines;
    QByteArray m_trace;
};

} // namespace qvhr
