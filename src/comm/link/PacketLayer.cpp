#include "comm/link/PacketLayer.h"

#include "comm/log/CClsLogoutThread.h"
#include "comm/log/LogMasking.h"

namespace qvhr {

namespace {
constexpr int LongestLoggedChunk = 132;
}

void PacketLayer::AddChunk(const QByteArray& chunk)
{
    const bool isModemAnswer = m_assembler.CurrentMode() == FrameAssembler::Mode::ModemCommand;
    if (m_log.IsOn())
        m_unloggedChunks.push_back({chunk.size(), !isModemAnswer && chunk.size() <= LongestLoggedChunk});
    Accept(m_assembler.Add(chunk));
}

void PacketLayer::AddFrame(const QByteArray& frame)
{
    Queue({Packet::Kind::Frame, frame});
}

std::optional<Packet> PacketLayer::Take()
{
    if (m_waiting.empty())
        return std::nullopt;
    Packet packet = std::move(m_waiting.front());
    m_waiting.pop_front();
    return packet;
}

void PacketLayer::SetMode(FrameAssembler::Mode mode)
{
    DiscardIncomplete();
    m_assembler.SetMode(mode);
}

void PacketLayer::DiscardIncomplete()
{
    Accept(m_assembler.Discard());
}

void PacketLayer::Accept(const std::vector<Packet>& packets)
{
    if (m_log.IsOn())
        LogChunks(packets);
    for (const Packet& packet : packets) {
        if (packet.kind != Packet::Kind::Noise)
            Queue(packet);
    }
}

void PacketLayer::LogChunks(const std::vector<Packet>& packets)
{
    for (const Packet& packet : packets)
        m_maskedBytes += MaskReceived(packet);
    while (!m_unloggedChunks.empty() && m_unloggedChunks.front().length <= m_maskedBytes.size()) {
        const Chunk chunk = m_unloggedChunks.front();
        m_unloggedChunks.pop_front();
        if (chunk.logged)
            m_log.Record(LogKind::Received, m_maskedBytes.left(chunk.length));
        m_maskedBytes = m_maskedBytes.mid(chunk.length);
    }
}

void PacketLayer::Queue(const Packet& packet)
{
    const bool lost = packet.kind == Packet::Kind::CarrierLost;
    if (m_log.IsOn())
        m_log.Record(lost ? LogKind::Status : LogKind::Received, MaskReceived(packet));
    m_waiting.push_back(packet);
}

} // namespace qvhr
