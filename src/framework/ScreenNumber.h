// The names of the program screens and of their groups.
#pragma once

namespace qvhr {

enum class ScreenGroup {
    System = 1,
    Extension = 2,
    CoLine = 3,
    SpeedDial = 4,
    Trs = 5,
    Ars = 6,
    Disa = 7,
    Ucd = 8,
    Doorphone = 9,
    VoiceMessage = 10,
    PayTone = 11,
    CallerId = 12,
    Sms = 13,
};

// The group times 100, plus the place in the group. A screen's class is its name here behind "CView".
enum class ScreenNumber {
    None = 0,
    SysDateTime = 101,
    SysMain = 102,
    SysNumberingPlan = 103,
    SysTimeService = 104,
    SysAccountCodes = 105,
    SysTimers = 106,
    SysSMDR = 107,
    SysCarrier = 108,
    SysAutomatic = 109,
    SysP4420 = 110,
    SysDetail = 111,
    ExtMain = 201,
    ExtFeature = 202,
    ExtPTPersonal = 203,
    ExtFlexible = 204,
    ExtDSS = 205,
    ExtGroup = 206,
    CoLineMode = 301,
    COIncoming = 302,
    CODetail = 303,
    CODRD = 304,
    COLocalCarrier = 305,
    SpeedDial = 401,
    TRSClass = 501,
    TRSDeniedCode = 502,
    TRSExceptionCode = 503,
    TRSEmergency = 504,
    ARSCommon = 601,
    ARSRoutePlan = 602,
    ARSItemisedBill = 603,
    DISAAutoAttendant = 701,
    DISASettings = 702,
    DISAIncoming = 703,
    UCD = 801,
    DoorRing = 901,
    DoorOthers = 902,
    BVMain = 1001,
    BVOthers = 1002,
    PayTone = 1101,
    CIDMain = 1201,
    CIDForSLT = 1202,
    CIDCallLog = 1203,
    SMS = 1301,
};

constexpr int ToInt(ScreenNumber screen)
{
    return static_cast<int>(screen);
}

constexpr ScreenGroup GroupOf(ScreenNumber screen)
{
    return static_cast<ScreenGroup>(ToInt(screen) / 100);
}

} // namespace qvhr
