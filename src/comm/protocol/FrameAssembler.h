// Cuts the byte stream of a serial line into packets.
#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace qvhr {

struct Packet {
    enum class Kind {
        Frame,       // as long as its first byte says; not checked yet
        ModemText,   // ends with a complete line
        CarrierLost, // the modem's word that the call has ended
        Noise,       // thrown away; only the log sees it
    };

    Kind kind;
    QByteArray bytes;
};

// Every byte that goes in comes out in exactly one packet, in order.
class FrameAssembler
{
public:
    enum class Mode { Frames, FramesThroughModem, ModemCommand };

    static constexpr int MaxBuffered = 1024;

    Mode CurrentMode() const { return m_mode; }
    void SetMode(Mode mode) { m_mode = mode; }

    std::vector<Packet> Add(const QByteArray& chunk);

    // Gives up the incomplete packet, as noise.
    std::vector<Packet> Discard();

private:
    std::optional<Packet> NextPacket();
    std::optional<Packet> NextFrame();
    std::optional<Packet> NextFrameOrModemText();
    std::optional<Packet> NextModemResult();
    Packet Cut(Packet::Kind kind, qsizetype length);

    Mode m_mode = Mode::Frames;
    QByteArray m_buffer;
};

} // namespace qvhr
