#include "comm/protocol/Classifier.h"

#include "base/Bytes.h"
#include "comm/protocol/AnswerRule.h"
#include "comm/protocol/BlockStream.h"

namespace qvhr {

namespace {

using frames::ByteAt;

constexpr int ResultPosition = 3;
constexpr int ContentPosition = 4;
constexpr int RomVersionPosition = 5;
constexpr int RomVersionLength = 12;
constexpr int BlockNumberLength = 2;
constexpr int MemoryRangeLength = 5;
constexpr int MemoryCountPosition = 8;
constexpr int MemoryDataPosition = 9;
constexpr int ReportLength = 6;

// The PBX's complaint about one of our frames. An entry without a code stands for its whole group.
struct Complaint {
    std::uint8_t group;
    std::optional<std::uint8_t> code;
    Status length;
    Status checksum = Status::OtherChecksumReported;
};

constexpr Complaint Complaints[] = {
    {0x00, 0x01, Status::PasswordLengthReported, Status::PasswordChecksumReported},
    {0x00, 0x11, Status::PasswordLengthReported, Status::PasswordChecksumReported},
    {0x01, 0x01, Status::DownloadStartLengthReported, Status::DownloadStartChecksumReported},
    {0x01, 0x04, Status::DownloadDataLengthReported, Status::DownloadDataChecksumReported},
    {0x01, 0x05, Status::DownloadEndLengthReported, Status::DownloadEndChecksumReported},
    {0x02, std::nullopt, Status::EditLengthReported},
    {0x03, std::nullopt, Status::VersionLengthReported},
    {0x04, std::nullopt, Status::ResetLengthReported},
    {0x05, std::nullopt, Status::MemoryReadLengthReported},
};

Status StatusOfComplaint(const QByteArray& frame)
{
    const bool aboutLength = frames::TypeOf(frame) == frames::LengthErrType;
    if (frame.size() != ReportLength)
        return aboutLength ? Status::LengthReportBadLength : Status::ChecksumReportBadLength;

    const FrameType named{ByteAt(frame, frames::HeaderLength), ByteAt(frame, frames::HeaderLength + 1)};
    for (const Complaint& complaint : Complaints) {
        if (complaint.group == named.group && complaint.code.value_or(named.code) == named.code)
            return aboutLength ? complaint.length : complaint.checksum;
    }
    return aboutLength ? Status::OtherLengthReported : Status::OtherChecksumReported;
}

// Whether the answer's content begins as the request's data did.
bool Echoes(const QByteArray& frame, const Request& request, int length)
{
    return frame.mid(ContentPosition, length) == request.frame.mid(frames::HeaderLength, length);
}

Status CheckAgainstRequest(const QByteArray& frame, const Request& request)
{
    if (request.command == Command::DwnLoadData && !Echoes(frame, request, BlockNumberLength))
        return Status::DownloadDataWrongBlock;
    if (request.command == Command::MemoryRead &&
        (!Echoes(frame, request, MemoryRangeLength) || MemoryOf(frame).size() < ByteAt(frame, MemoryCountPosition)))
        return Status::MemoryReadBadLength;
    return Status::Ok;
}

} // namespace

std::optional<Status> Classify(const QByteArray& packet, const Request& request)
{
    if (packet.size() < frames::HeaderLength)
        return Status::Failed;
    const FrameType type = frames::TypeOf(packet);
    if (type == frames::LengthErrType || type == frames::ChkSamErrType)
        return StatusOfComplaint(packet);

    const AnswerRule* rule = FindAnswerRule(type);
    if (!rule)
        return Status::Failed;
    if (rule->command != request.command)
        return std::nullopt;

    if (ByteAt(packet, 0) != packet.size() || packet.size() < rule->minLength || packet.size() > rule->maxLength)
        return rule->badLength;
    if (!frames::IsIntact(packet))
        return rule->badChecksum;
    if (request.stream)
        return request.stream->Accept(packet);

    const Status status = rule->StatusOfResult(ByteAt(packet, ResultPosition));
    return status == Status::Ok ? CheckAgainstRequest(packet, request) : status;
}

bool IsAliveCheck(const QByteArray& packet)
{
    return packet.size() >= frames::HeaderLength && frames::TypeOf(packet) == AnswerRuleOf(Command::AliveCheck).type;
}

std::uint8_t PbxTypeOf(const QByteArray& backSpaceAnswer)
{
    return ByteAt(backSpaceAnswer, ContentPosition);
}

std::uint8_t ModelOf(const QByteArray& versionAnswer)
{
    return ByteAt(versionAnswer, ContentPosition);
}

QByteArray RomVersionOf(const QByteArray& versionAnswer)
{
    return UpToNul(versionAnswer.mid(RomVersionPosition, RomVersionLength));
}

QByteArray FirmwareVersionOf(const QByteArray& versionAnswer)
{
    return UpToNul(frames::DataFrom(versionAnswer, RomVersionPosition + RomVersionLength));
}

QByteArray BootVersionOf(const QByteArray& bootVersionAnswer)
{
    return UpToNul(frames::DataFrom(bootVersionAnswer, ContentPosition));
}

QByteArray MemoryOf(const QByteArray& memoryAnswer)
{
    return frames::DataFrom(memoryAnswer, MemoryDataPosition).left(ByteAt(memoryAnswer, MemoryCountPosition));
}

} // namespace qvhr
