// The packets that have arrived and wait for their exchange. All that arrives goes into the log on its way here.
#pragma once

#include "comm/protocol/FrameAssembler.h"

#include <deque>

namespace qvhr {

class CClsLogoutThread;

class PacketLayer
{
public:
    explicit PacketLayer(CClsLogoutThread& log) : m_log(log) {}

    // Bytes of a serial line, and a frame that needs no assembly.
    void AddChunk(const QByteArray& chunk);
    void AddFrame(const QByteArray& frame);

    std::optional<Packet> Take();
    void SetMode(FrameAssembler::Mode mode);
    void DiscardIncomplete();

private:
    struct Chunk {
        qsizetype length;
        bool logged;
    };

    void Accept(const std::vector<Packet>& packets);
    void LogChunks(const std::vector<Packet>& packets);
    void Queue(const Packet& packet);

    CClsLogoutThread& m_log;
    FrameAssembler m_assembler;
    std::deque<Packet> m_waiting;

    // A secret can be found only in a whole packet, so a chunk is logged once all its bytes have been masked.
    std::deque<Chunk> m_unloggedChunks;
    QByteArray m_maskedBytes;
};

} // namespace qvhr
