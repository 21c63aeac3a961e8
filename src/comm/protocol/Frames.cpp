#include "comm/protocol/Frames.h"

#include "base/Bytes.h"

namespace qvhr::frames {

namespace {

std::uint8_t Sum(const QByteArray& bytes)
{
    std::uint8_t sum = 0;
    for (const char byte : bytes)
        sum += static_cast<std::uint8_t>(byte);
    return sum;
}

QByteArray Acknowledgement(FrameType type, BlockResult result, std::uint16_t sequence)
{
    return Make(type, Byte(static_cast<unsigned>(result)) + Word(sequence));
}

} // namespace

QByteArray Byte(unsigned value)
{
    return QByteArray(1, static_cast<char>(value));
}

QByteArray Word(std::uint16_t value)
{
    return LittleEndianBytes<std::uint16_t>(value);
}

QByteArray Long(std::uint32_t value)
{
    return LittleEndianBytes<std::uint32_t>(value);
}

std::uint8_t ByteAt(const QByteArray& frame, qsizetype position)
{
    return static_cast<std::uint8_t>(frame.at(position));
}

std::uint16_t WordAt(const QByteArray& frame, qsizetype position)
{
    return LittleEndianAt<std::uint16_t>(frame, position);
}

FrameType TypeOf(const QByteArray& frame)
{
    return {ByteAt(frame, 1), ByteAt(frame, 2)};
}

QByteArray DataFrom(const QByteArray& frame, qsizetype position)
{
    return frame.chopped(1).mid(position);
}

bool IsIntact(const QByteArray& frame)
{
    return frame.size() >= MinLength && ByteAt(frame, 0) == frame.size() && Sum(frame) == 0xFF;
}

QByteArray Make(FrameType type, const QByteArray& data)
{
    const QByteArray body = Byte(MinLength + data.size()) + Byte(type.group) + Byte(type.code) + data;
    return body + Byte(~Sum(body));
}

QByteArray BackSpace()
{
    return "\b\r";
}

QByteArray PassWord(const QByteArray& password)
{
    return Make(PassWordType, Byte(password.size()) + password + '\r');
}

QByteArray Version()
{
    return Make({0x03, 0x01}, Byte(0));
}

QByteArray BootVersion()
{
    return Make({0x03, 0x03}, Byte(0));
}

QByteArray DisConnect()
{
    return Make({0x00, 0x11}, Byte(0));
}

QByteArray DwnLoadStart(std::uint8_t kind)
{
    return Make({0x01, 0x01}, Byte(kind));
}

QByteArray DwnLoadData(const QByteArray& download, std::uint32_t offset)
{
    const auto blockNumber = static_cast<std::uint16_t>(offset / DownloadBlockLength);
    return Make({0x01, 0x03}, Word(blockNumber) + Long(offset) + download.mid(offset, DownloadBlockLength));
}

QByteArray DwnLoadEnd(std::uint16_t checkValue)
{
    return Make({0x01, 0x05}, Word(~checkValue));
}

QByteArray SysEdit(std::uint8_t option, const QByteArray& text)
{
    return Make({0x02, 0x01}, Byte(option) + text);
}

QByteArray SysEditData(BlockResult result, std::uint16_t sequence)
{
    return Acknowledgement({0x02, 0x04}, result, sequence);
}

QByteArray SysShow(std::uint8_t option, const QByteArray& text)
{
    return Make({0x02, 0x11}, Byte(option) + text);
}

QByteArray SysShowData(BlockResult result, std::uint16_t sequence)
{
    return Acknowledgement({0x02, 0x14}, result, sequence);
}

QByteArray Model(std::uint8_t model)
{
    return Make({0x04, 0x03}, Byte(model));
}

QByteArray Reset(std::uint8_t mode)
{
    return Make({0x04, 0x01}, Byte(mode));
}

QByteArray MemoryRead(std::uint32_t address, std::uint8_t length)
{
    return Make({0x05, 0x01}, Long(address) + Byte(length));
}

QByteArray MemoryWrite(std::uint32_t address, const QByteArray& data)
{
    return Make({0x05, 0x03}, Long(address) + Byte(data.size()) + data);
}

QByteArray Trace()
{
    return Make({0x05, 0x05}, Byte(0));
}

QByteArray TraceData(BlockResult result, std::uint16_t sequence)
{
    return Acknowledgement({0x05, 0x08}, result, sequence);
}

QByteArray AliveCheck()
{
    return Make({0xF0, 0x02}, Byte(0));
}

QByteArray LengthErr(FrameType damaged)
{
    return Make(LengthErrType, Byte(damaged.group) + Byte(damaged.code));
}

QByteArray ChkSamErr(FrameType damaged)
{
    return Make(ChkSamErrType, Byte(damaged.group) + Byte(damaged.code));
}

} // namespace qvhr::frames
