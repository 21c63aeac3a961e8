#include "comm/protocol/FrameAssembler.h"

#include "comm/protocol/Frames.h"
#include "comm/protocol/ModemDialogue.h"

namespace qvhr {

namespace {
constexpr QByteArrayView LineEnd = "\r\n";
}

std::vector<Packet> FrameAssembler::Add(const QByteArray& chunk)
{
    // The buffer is replaced, never changed in place: it may share its bytes with what other threads hold.
    m_buffer = m_buffer + chunk;
    std::vector<Packet> packets;
    while (std::optional<Packet> packet = NextPacket())
        packets.push_back(std::move(*packet));
    return packets;
}

std::vector<Packet> FrameAssembler::Discard()
{
    if (m_buffer.isEmpty())
        return {};
    return {Cut(Packet::Kind::Noise, m_buffer.size())};
}

std::optional<Packet> FrameAssembler::NextPacket()
{
    if (m_buffer.isEmpty())
        return std::nullopt;
    std::optional<Packet> packet = m_mode == Mode::Frames               ? NextFrame()
                                   : m_mode == Mode::FramesThroughModem ? NextFrameOrModemText()
                                                                        : NextModemResult();
    // The newer half is kept: it may hold the beginning of a result line.
    if (!packet && m_buffer.size() > MaxBuffered)
        return Cut(Packet::Kind::Noise, m_buffer.size() - MaxBuffered / 2);
    return packet;
}

std::optional<Packet> FrameAssembler::NextFrame()
{
    const int length = frames::ByteAt(m_buffer, 0);
    if (length < frames::MinLength)
        return Cut(Packet::Kind::Noise, 1);
    if (m_buffer.size() < length)
        return std::nullopt;
    return Cut(Packet::Kind::Frame, length);
}

// A frame's own data may look like modem text, so an intact frame always comes first.
std::optional<Packet> FrameAssembler::NextFrameOrModemText()
{
    if (frames::IsIntact(m_buffer.left(frames::ByteAt(m_buffer, 0))))
        return NextFrame();
    if (modem::ReportsCarrierLost(m_buffer))
        return Cut(Packet::Kind::CarrierLost, m_buffer.size());
    if (!m_buffer.startsWith(LineEnd))
        return NextFrame();

    // No group is numbered as a line feed, so this is text.
    const qsizetype end = m_buffer.indexOf(LineEnd, LineEnd.size());
    if (end < 0)
        return std::nullopt;
    const qsizetype length = end + LineEnd.size();
    const bool lost = modem::ReportsCarrierLost(m_buffer.left(length));
    return Cut(lost ? Packet::Kind::CarrierLost : Packet::Kind::ModemText, length);
}

std::optional<Packet> FrameAssembler::NextModemResult()
{
    const std::optional<qsizetype> end = modem::FindResultEnd(m_buffer);
    if (!end)
        return std::nullopt;
    return Cut(Packet::Kind::ModemText, *end);
}

Packet FrameAssembler::Cut(Packet::Kind kind, qsizetype length)
{
    Packet packet{kind, m_buffer.left(length)};
    m_buffer = m_buffer.mid(length);
    return packet;
}

} // namespace qvhr
