#include "comm/protocol/AnswerRule.h"

#include <algorithm>

namespace qvhr {

namespace {

// NOLINTNEXTLINE(readability-function-size): a table
const std::vector<AnswerRule>& Rules()
{
    using enum Status;
    static const std::vector<AnswerRule> rules{
        {.command = Command::BackSpace,
         .type = {0x00, 0x00},
         .minLength = 6,
         .maxLength = 6,
         .results =
             {{0x01, AccessLevel1}, {0x10, AccessLevel2}, {0xF0, BackSpaceRefusedF0}, {0xF1, BackSpaceRefusedF1}},
         .badLength = BackSpaceBadLength,
         .badChecksum = BackSpaceBadChecksum,
         .timeOut = BackSpaceTimeOut},
        {.command = Command::PassWord,
         .type = {0x00, 0x02},
         .results = {{0x01, PasswordRefused}},
         .refused = PasswordBadChecksum,
         .badLength = PasswordBadLength,
         .badChecksum = PasswordBadChecksum,
         .timeOut = PasswordTimeOut,
         .retried = {PasswordLengthReported, PasswordChecksumReported}},
        {.command = Command::Version,
         .type = {0x03, 0x02},
         .minLength = 19,
         .maxLength = frames::MaxLength,
         .refused = VersionRefused,
         .badLength = VersionBadLength,
         .badChecksum = VersionBadChecksum,
         .timeOut = VersionTimeOut,
         .retried = {VersionLengthReported}},
        {.command = Command::BootVersion,
         .type = {0x03, 0x04},
         .maxLength = frames::MaxLength,
         .refused = BootVersionRefused,
         .badLength = BootVersionBadLength,
         .badChecksum = BootVersionBadChecksum,
         .timeOut = BootVersionTimeOut},
        {.command = Command::DwnLoadStart,
         .type = {0x01, 0x02},
         .results = {{0x01, DownloadStartRefused}},
         .refused = DownloadStartFailed,
         .badLength = DownloadStartBadLength,
         .badChecksum = DownloadStartBadChecksum,
         .timeOut = DownloadStartTimeOut,
         .retried = {DownloadStartLengthReported, DownloadStartChecksumReported}},
        {.command = Command::DwnLoadData,
         .type = {0x01, 0x04},
         .minLength = 7,
         .maxLength = 7,
         .results = {{0x01, DownloadDataRefused}, {0x03, DownloadStoppedByPbx}},
         .refused = DownloadDataFailed,
         .badLength = DownloadDataBadLength,
         .badChecksum = DownloadDataBadChecksum,
         .timeOut = DownloadDataTimeOut,
         .retried = {DownloadDataRefused, DownloadDataFailed, DownloadDataLengthReported, DownloadDataChecksumReported,
                     DownloadDataWrongBlock}},
        {.command = Command::DwnLoadEnd,
         .type = {0x01, 0x06},
         .results = {{0x01, DownloadEndRefused}},
         .refused = DownloadEndFailed,
         .badLength = DownloadEndBadLength,
         .badChecksum = DownloadEndBadChecksum,
         .timeOut = DownloadEndTimeOut,
         .retried = {DownloadEndLengthReported, DownloadEndChecksumReported}},
        {.command = Command::SysEdit,
         .type = {0x02, 0x02},
         .refused = EditRefused,
         .badLength = EditBadLength,
         .badChecksum = EditBadChecksum,
         .timeOut = EditTimeOut,
         .retried = {EditLengthReported}},
        // No exchange waits for it, so it is always dropped.
        {.command = Command::SysEditData, .type = {0x02, 0x03}},
        {.command = Command::SysShow,
         .type = {0x02, 0x12},
         .refused = ShowRefused,
         .badLength = ShowBadLength,
         .badChecksum = ShowBadChecksum,
         .timeOut = ShowTimeOut},
        {.command = Command::SysShowData,
         .type = {0x02, 0x13},
         .minLength = 8,
         .maxLength = frames::MaxLength,
         .badLength = ShowDataBadLength,
         .badChecksum = ShowDataBadChecksum,
         .timeOut = ShowDataTimeOut,
         .retried = {ShowDataBadSequence, ShowDataBadKind}},
        {.command = Command::Reset,
         .type = {0x04, 0x02},
         .refused = ResetRefused,
         .badLength = ResetBadLength,
         .badChecksum = ResetBadChecksum,
         .timeOut = ResetTimeOut,
         .retried = {ResetLengthReported}},
        {.command = Command::Model,
         .type = {0x04, 0x04},
         .refused = ModelRefused,
         .badLength = ModelBadLength,
         .badChecksum = ModelBadChecksum,
         .timeOut = ModelTimeOut},
        {.command = Command::MemoryRead,
         .type = {0x05, 0x02},
         .minLength = 11,
         .maxLength = frames::MaxLength,
         .refused = MemoryReadRefused,
         .badLength = MemoryReadBadLength,
         .badChecksum = MemoryReadBadChecksum,
         .timeOut = MemoryReadTimeOut,
         .retried = {MemoryReadLengthReported}},
        {.command = Command::MemoryWrite,
         .type = {0x05, 0x04},
         .refused = MemoryWriteRefused,
         .badLength = MemoryWriteBadLength,
         .badChecksum = MemoryWriteBadChecksum,
         .timeOut = MemoryWriteTimeOut},
        {.command = Command::Trace,
         .type = {0x05, 0x06},
         .refused = TraceRefused,
         .badLength = TraceBadLength,
         .badChecksum = TraceBadChecksum,
         .timeOut = TraceTimeOut},
        {.command = Command::TraceData,
         .type = {0x05, 0x07},
         .minLength = 8,
         .maxLength = frames::MaxLength,
         .badLength = TraceDataBadLength,
         .badChecksum = TraceDataBadChecksum,
         .timeOut = TraceDataTimeOut,
         .retried = {TraceDataBadSequence, TraceDataBadKind}},
        {.command = Command::AliveCheck,
         .type = {0xF0, 0x01},
         .refused = Ok,
         .badLength = AliveCheckBadLength,
         .badChecksum = AliveCheckBadChecksum},
    };
    return rules;
}

} // namespace

Status AnswerRule::StatusOfResult(std::uint8_t byte) const
{
    if (byte == 0)
        return Status::Ok;
    const auto entry = std::find_if(results.begin(), results.end(), [&](Result result) { return result.byte == byte; });
    return entry == results.end() ? refused : entry->status;
}

bool AnswerRule::IsRetried(Status status) const
{
    return std::find(retried.begin(), retried.end(), status) != retried.end();
}

Status AnswerRule::Reported(Status status) const
{
    const bool isResult =
        std::any_of(results.begin(), results.end(), [&](Result result) { return result.status == status; });
    const bool isOwn = status == Status::Ok || isResult || status == refused || status == timeOut || IsRetried(status);
    return isOwn ? status : Status::Failed;
}

const AnswerRule* FindAnswerRule(FrameType type)
{
    const auto rule = std::find_if(Rules().begin(), Rules().end(), [&](const auto& r) { return r.type == type; });
    return rule == Rules().end() ? nullptr : &*rule;
}

const AnswerRule& AnswerRuleOf(Command command)
{
    return *std::find_if(Rules().begin(), Rules().end(), [&](const auto& r) { return r.command == command; });
}

} // namespace qvhr
