#include "comm/log/LogMasking.h"

#include "base/Secrets.h"
#include "comm/protocol/AnswerRule.h"
#include "comm/protocol/Frames.h"

namespace qvhr {

namespace {

bool IsVisible(char c)
{
    return c > ' ' && c <= '~';
}

// The checksum is made anew: the real one would give away the sum of what was masked.
QByteArray MaskFrame(const QByteArray& frame)
{
    const FrameType type = frames::TypeOf(frame);
    QByteArray data = frames::DataFrom(frame, frames::HeaderLength);
    if (type != frames::PassWordType)
        data = MaskSecrets(data);
    else if (data.size() > 2)
        std::fill(data.begin() + 1, data.end() - 1, SecretMask);
    return frames::Make(type, data);
}

// In damaged bytes nothing tells a secret from other text, so all text goes. The header of a known frame stays.
QByteArray MaskDamaged(const Packet& packet)
{
    QByteArray bytes = packet.bytes;
    const bool hasHeader = bytes.size() >= frames::HeaderLength && FindAnswerRule(frames::TypeOf(bytes));
    std::replace_if(bytes.begin() + (hasHeader ? frames::HeaderLength : 0), bytes.end(), IsVisible, SecretMask);
    return bytes;
}

// What the modem says may have the rest of a frame in front of it. Only its last line is certain to be the modem's.
QByteArray MaskModemText(const Packet& packet)
{
    const qsizetype lastLine = packet.bytes.lastIndexOf('\n', -2) + 1;
    const QByteArray line = packet.bytes.mid(lastLine);
    const bool isText = std::all_of(line.begin(), line.end(),
                                    [](char c) { return IsVisible(c) || c == ' ' || c == '\r' || c == '\n'; });
    return isText ? MaskDamaged(packet).left(lastLine) + MaskSecrets(line) : MaskDamaged(packet);
}

} // namespace

QByteArray MaskSent(const QByteArray& bytes)
{
    return frames::IsIntact(bytes) ? MaskFrame(bytes) : bytes;
}

QByteArray MaskReceived(const Packet& packet)
{
    if (packet.kind == Packet::Kind::ModemText || packet.kind == Packet::Kind::CarrierLost)
        return MaskModemText(packet);
    return frames::IsIntact(packet.bytes) ? MaskFrame(packet.bytes) : MaskDamaged(packet);
}

} // namespace qvhr
