// The frames of the maintenance link: length, group, code, data, checksum. Numbers are little-endian.
#pragma once

#include <QByteArray>

#include <cstdint>

namespace qvhr {

struct FrameType {
    std::uint8_t group = 0;
    std::uint8_t code = 0;

    bool operator==(const FrameType&) const = default;
};

// How the console answers a block of a stream.
enum class BlockResult : std::uint8_t { Accepted = 0, BadSequence = 1, BadKind = 2, Stop = 0x10 };

namespace frames {

constexpr int HeaderLength = 3;
constexpr int MinLength = HeaderLength + 1;
constexpr int MaxLength = 255;
constexpr int DownloadBlockLength = 120;

constexpr FrameType PassWordType{0x00, 0x01};
constexpr FrameType LengthErrType{0xF0, 0xFD};
constexpr FrameType ChkSamErrType{0xF0, 0xFE};

QByteArray Byte(unsigned value);
QByteArray Word(std::uint16_t value);
QByteArray Long(std::uint32_t value);

std::uint8_t ByteAt(const QByteArray& frame, qsizetype position);
std::uint16_t WordAt(const QByteArray& frame, qsizetype position);
FrameType TypeOf(const QByteArray& frame);

// The bytes from `position` up to the checksum.
QByteArray DataFrom(const QByteArray& frame, qsizetype position);

// Whether the length byte and the checksum are both right.
bool IsIntact(const QByteArray& frame);

QByteArray Make(FrameType type, const QByteArray& data);

QByteArray BackSpace();
QByteArray PassWord(const QByteArray& password);
QByteArray Version();
QByteArray BootVersion();
QByteArray DisConnect();
QByteArray DwnLoadStart(std::uint8_t kind);
QByteArray DwnLoadData(const QByteArray& download, std::uint32_t offset);
QByteArray DwnLoadEnd(std::uint16_t checkValue);
QByteArray SysEdit(std::uint8_t option, const QByteArray& text);
QByteArray SysEditData(BlockResult result, std::uint16_t sequence);
QByteArray SysShow(std::uint8_t option, const QByteArray& text);
QByteArray SysShowData(BlockResult result, std::uint16_t sequence);
QByteArray Model(std::uint8_t model);
QByteArray Reset(std::uint8_t mode);
QByteArray MemoryRead(std::uint32_t address, std::uint8_t length);
QByteArray MemoryWrite(std::uint32_t address, const QByteArray& data);
QByteArray Trace();
QByteArray TraceData(BlockResult result, std::uint16_t sequence);
QByteArray AliveCheck();
QByteArray LengthErr(FrameType damaged);
QByteArray ChkSamErr(FrameType damaged);

} // namespace frames

} // namespace qvhr
