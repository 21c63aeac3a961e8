#include "comm/protocol/BlockStream.h"

#include "base/Bytes.h"

namespace qvhr {

namespace {

constexpr int KindPosition = 3;
constexpr int SequencePosition = 4;
constexpr int DataPosition = 6;

enum BlockKind : std::uint8_t { Only, First, Middle, Last };

} // namespace

Status BlockStream::Accept(const QByteArray& frame)
{
    const std::uint8_t kind = frames::ByteAt(frame, KindPosition);
    if (!IsDue(kind))
        return m_isTrace ? Status::TraceDataBadKind : Status::ShowDataBadKind;

    const std::uint16_t due = m_sequence + 1;
    if (frames::WordAt(frame, SequencePosition) != due)
        return m_isTrace ? Status::TraceDataBadSequence : Status::ShowDataBadSequence;

    const QByteArray data = frames::DataFrom(frame, DataPosition);
    const Status status = m_isTrace ? TakeTrace(data) : TakeLines(data);
    if (status == Status::Ok) {
        m_sequence = due;
        m_phase = kind == Only || kind == Last ? Phase::Ended : Phase::Running;
    }
    return status;
}

bool BlockStream::IsDue(std::uint8_t kind) const
{
    if (m_phase == Phase::NotBegun)
        return kind == Only || kind == First;
    return kind == Middle || kind == Last;
}

Status BlockStream::TakeLines(const QByteArray& text)
{
    QByteArrayList lines = UpToNul(text).split('\r');
    lines.removeLast();
    if (lines.isEmpty())
        return Status::ShowDataBadLength;
    m_lines = lines;
    return Status::Ok;
}

Status BlockStream::TakeTrace(const QByteArray& data)
{
    if (m_trace.size() + data.size() > MaxTraceLength)
        return Status::TraceDataBadLength;
    m_trace += data;
    return Status::Ok;
}

} // namespace qvhr
