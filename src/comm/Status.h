// The status word that every exchange leaves. Its number reaches the user inside message codes.
#pragma once

namespace qvhr {

// "Bad length" and "bad checksum" name the PBX's answer; "... reported" is the PBX's complaint about our frame.
enum class Status : int {
    Ok = 0,
    Stopped = 1, // a show or trace exchange that the console stopped

    // A connect succeeds with the access level that the PBX granted.
    AccessLevel0 = 0,
    AccessLevel1 = 1,
    AccessLevel2 = 2,

    BackSpaceRefusedF0 = 50,
    BackSpaceRefusedF1 = 51,
    BackSpaceBadLength = 52,
    BackSpaceBadChecksum = 53,
    BackSpaceTimeOut = 54,

    PasswordRefused = 55,
    PasswordLengthReported = 56,
    PasswordChecksumReported = 57,
    PasswordBadLength = 58,
    PasswordBadChecksum = 59,
    PasswordTimeOut = 60,

    VersionRefused = 61,
    VersionLengthReported = 62,
    VersionBadLength = 64,
    VersionBadChecksum = 65,
    VersionTimeOut = 66,

    EditRefused = 68,
    EditLengthReported = 69,
    EditBadLength = 71,
    EditBadChecksum = 72,
    EditTimeOut = 73,

    ShowRefused = 82,
    ShowBadLength = 85,
    ShowBadChecksum = 86,
    ShowTimeOut = 87,
    ShowDataBadSequence = 88,
    ShowDataBadKind = 89,
    ShowDataBadLength = 90,
    ShowDataBadChecksum = 91,
    ShowDataTimeOut = 92,

    DownloadStartRefused = 96,
    DownloadStartFailed = 97,
    DownloadStartLengthReported = 98,
    DownloadStartChecksumReported = 99,
    DownloadStartBadLength = 100,
    DownloadStartBadChecksum = 101,
    DownloadStartTimeOut = 102,
    DownloadDataRefused = 103,
    DownloadDataFailed = 104,
    DownloadStoppedByPbx = 105,
    DownloadDataLengthReported = 106,
    DownloadDataChecksumReported = 107,
    DownloadDataWrongBlock = 108,
    DownloadDataBadLength = 109,
    DownloadDataBadChecksum = 110,
    DownloadDataTimeOut = 111,
    DownloadEndRefused = 112,
    DownloadEndFailed = 113,
    DownloadEndLengthReported = 114,
    DownloadEndChecksumReported = 115,
    DownloadEndBadLength = 116,
    DownloadEndBadChecksum = 117,
    DownloadEndTimeOut = 118,

    MemoryWriteRefused = 119,
    MemoryWriteBadLength = 122,
    MemoryWriteBadChecksum = 123,
    MemoryWriteTimeOut = 124,
    MemoryReadRefused = 125,
    MemoryReadLengthReported = 126,
    MemoryReadBadLength = 128,
    MemoryReadBadChecksum = 129,
    MemoryReadTimeOut = 130,

    TraceRefused = 131,
    TraceBadLength = 134,
    TraceBadChecksum = 135,
    TraceTimeOut = 136,
    TraceDataBadSequence = 137,
    TraceDataBadKind = 138,
    TraceDataBadLength = 139,
    TraceDataBadChecksum = 140,
    TraceDataTimeOut = 141,

    ResetRefused = 145,
    ResetLengthReported = 146,
    ResetBadLength = 148,
    ResetBadChecksum = 149,
    ResetTimeOut = 150,

    ModelRefused = 151,
    ModelBadLength = 154,
    ModelBadChecksum = 155,
    ModelTimeOut = 156,

    BootVersionRefused = 157,
    BootVersionBadLength = 160,
    BootVersionBadChecksum = 161,
    BootVersionTimeOut = 162,

    AliveCheckBadLength = 163,
    AliveCheckBadChecksum = 164,
    LengthReportBadLength = 167,
    OtherLengthReported = 168,
    ChecksumReportBadLength = 171,
    OtherChecksumReported = 172,

    // Not connected, busy, line lost, an unexpected frame or retries used up.
    Failed = 175,

    // 176 to 198 and 201 stand for result codes of the USB library.
    UsbLibraryMissing = 199,
    UsbFunctionMissing = 200,
    UsbNoPbx = 203,
    UsbNotOpen = 204,
    UsbSendFailed = 205,

    PortNotOpened = 203,
    NoDataSetReady = 204,
    PortSettingsRefused = 205,
    PortNotStarted = 206,

    ModemTestTimeOut = 208,
    ModemInitTimeOut = 209,
    ModemOffHookTimeOut = 210,
    ModemOnlineTimeOut = 211,
    ModemDialTimeOut = 212,
    ModemEscapeTimeOut = 213,
    ModemOnHookTimeOut = 214,
    NoInitString = 215,
    BadPhoneNumber = 216,
    ModemTestNotSent = 217,
    ModemOnlineNotSent = 218,
    ModemOffHookNotSent = 219,
    ModemDialNotSent = 220,
    ModemInitNotSent = 221,
    ModemOnHookNotSent = 222,
    ModemEscapeNotSent = 223,
    AliveAnswerNotSent = 224,
};

constexpr int ToNumber(Status status)
{
    return static_cast<int>(status);
}

// Whether this is the status of a connect that succeeded.
constexpr bool IsAccessLevel(Status status)
{
    return status >= Status::AccessLevel0 && status <= Status::AccessLevel2;
}

} // namespace qvhr
