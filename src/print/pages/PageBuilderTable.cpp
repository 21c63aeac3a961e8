// The table behind AllPageBuilders.
#include "data/Items.h"
#include "framework/screen/ExtensionRows.h"
#include "print/pages/AttendantLines.h"
#include "print/pages/PageBuilders.h"
#include "print/pages/SmsLists.h"

namespace qvhr {
namespace {

using namespace item;
using Items = std::vector<ItemId>;
using Screen = ScreenNumber;

constexpr bool LargerPbx = true;

Items operator+(Items items, const Items& more)
{
    items.insert(items.end(), more.begin(), more.end());
    return items;
}

// For pages that name extensions.
Items Labelled(const Items& items)
{
    return items + Items{ExtensionNumbers, ExtensionNames};
}

std::vector<PageKeys> Key(const QString& key)
{
    return {PageKeys{{key}}};
}

// The key with "_M" for model 1 and with "_JP" for model 14.
std::vector<PageKeys> KeyByMarket(const QString& key)
{
    return {{{key + "_M"}, {1}}, {{key + "_JP"}, {14}}, PageKeys{{key}}};
}

std::vector<PageKeys> KeyExcept(const QString& key, ModelCode model, const char* suffix)
{
    return {{{key + suffix}, {model}}, PageKeys{{key}}};
}

std::vector<PageBuilder> SystemBuilders()
{
    return {
        {Screen::SysMain,
         {SystemPassword, Operator, ClockFormat, MusicOnHold, VoiceMailDtmf, VoiceMailPorts, VoiceMailAptPort,
          AutomaticTimeAdjustment},
         KeyExcept("SystemMain", 14, "_JP")},
        {Screen::SysNumberingPlan,
         Labelled({SecondExtensionNames, CoAccessDigit, SecondNumberingPlan}),
         {{{"SysNumPlan_M"}, {1}}, {{"SysNumPlan_RU"}, {2, 23}}, {{"SysNumPlan"}}}},
        {Screen::SysTimeService, {TimeServiceMode, CurrentTimeService, TimeServiceSchedule}, Key("SysTimeService")},
        {Screen::SysAccountCodes, {AccountCodes}, Key("SysAccCode")},
        {Screen::SysTimers,
         {RedialRepeatTimes, RedialInterval, RedialCallingTime, CallHoldRecall, CallTransferRecall, CallForwardStart,
          PickupDialStart, HookswitchFlashRange, CallDurationStart, CoDurationLimit, CoToCoDurationLimit,
          DialingStartTime, NoDialDisconnection, InterdigitTime, DtmfTime, BellOffDetection},
         KeyByMarket("SysTimers")},
        {Screen::SysSMDR,
         {SmdrPort, SmdrSecretDial, SmdrPage, SmdrCalls, SmdrAccountCode, SmdrLanguage, SmdrCallLog, SmdrHotelMode},
         {{{"SysSMDR_M"}, {1}},
          {{"SysSMDR_JP"}, {14}},
          {{"SysSMDR"}, {3, 8, 9, 10, 11, 12, 15, 16, 19, 20, 21}},
          {{"SysSMDR_NOLANG"}}}},
        {Screen::SysCarrier, {CarrierCodes}, Key("SysCarrierCodes")},
        {Screen::SysAutomatic, {AutomaticPauseCodes}, Key("SysAutomaticPauseIns")},
        {Screen::SysP4420, {P4420Dials}, Key("SysQVP4420")},
        {Screen::SysDetail,
         Items{ExtensionRingPattern, RingbackPattern, PagingAccessTone, CallPickupTone, FlashWhenLocked, FlashKeyMode,
               CoIndicator, IncomingLampControl, HoldMode, BellFrequency, ConferencePattern, ConferenceTone} +
             Items{DssOneTouchTransfer, DssIndicationMode, IncomingReverse, DssOffHookMode, PulseBreakRatio,
                   PulseDuringConversation, RedialAfterPulseToTone, CoAccessRotation, DtmfReceiverCheck},
         KeyByMarket("SysDetail")},
    };
}

std::vector<PageBuilder> ExtensionBuilders()
{
    const std::vector<ModelCode> withLanguages{2, 3, 8, 9, 10, 11, 12, 15, 16, 19, 20, 21, 23};
    return {
        {Screen::ExtMain,
         Labelled({AccountCodeMode, TransferToCo, ForwardingToCo, BusyOverride, DndOverride, ParallelTelephone,
                   TamExtension, RoomMonitorAllowed, CoDurationLimited, InternalPulseDetection, LcdLanguage,
                   WirelessPtPort, MessageWaitingForOther, SltMessageWaiting, LcsRecordingMode, ForwardSelection,
                   BgmControl}),
         {{{"ExtMainP1_TW", "ExtMainP2_TW", "ExtMainP3_TW"}, {22}},
          {{"ExtMainP1_HRC", "ExtMainP2_HRC", "ExtMainP3_HRC"}, withLanguages, LargerPbx},
          {{"ExtMainP1", "ExtMainP2", "ExtMainP3"}, withLanguages},
          {{"ExtMainP1_HRC", "ExtMainP2_HRC_NOLANG", "ExtMainP3_HRC"}, {}, LargerPbx},
          {{"ExtMainP1", "ExtMainP2_NOLANG", "ExtMainP3"}}}},
        {Screen::ExtFeature,
         Labelled({CallForwarding, CallPickupDeny, CallWaitingIntercom, CallWaitingOutside, DataLineSecurity,
                   RemoteStationLock, BusyOverrideAccepted, LcsPassword, LogInOut, StationLock, ExtensionDeny, HotLine,
                   PtSetting, TimedReminder, VoiceMailForwarding}),
         {{{"ExtFeatureP1", "ExtFeatureP2", "ExtFeatureP3_TW"}, {22}},
          {{"ExtFeatureP1", "ExtFeatureP2_TW", "ExtFeatureP3"}, {}, LargerPbx},
          {{"ExtFeatureP1", "ExtFeatureP2", "ExtFeatureP3"}}}},
        {Screen::ExtPTPersonal,
         Labelled({ExtensionPasswords, PreferredOutgoingLine, PreferredIncomingLine, OutsideLineRinging, IntercomAlert,
                   CallWaitingToneType, LcsMode}),
         {{{"ExtPTP1", "ExtPTP2"}, {22}},
          {{"ExtPTHRCP1", "ExtPTHRCP2"}, {}, LargerPbx},
          {{"ExtPTP1", "ExtPTP2_JP"}, {14}},
          {{"ExtPTP1", "ExtPTP2"}}}},
        {Screen::ExtFlexible, Labelled({CoKeys, FeatureKeys, MessageKeys}), Key("ExtFlexibleBtn"), ShownExtensions},
        {Screen::ExtDSS, Labelled({DssConsolePort, DssPairedExtension, DssKeys, DssFeatureKeys}),
         KeyExcept("ExtDss", 14, "_JP"), 2},
        {Screen::ExtGroup, Labelled({ExtensionGroup, GroupHunting, GroupHuntingType, GroupPickup}),
         KeyExcept("ExtGroup", 1, "_M")},
    };
}

std::vector<PageBuilder> CoLineBuilders()
{
    return {
        {Screen::CoLineMode, Labelled({CoModeDay, CoModeNight, CoModeLunch}), Key("CoLineMode")},
        {Screen::COIncoming,
         Labelled({CoRingDay, CoRingNight, CoRingLunch, CoRingDelayDay, CoRingDelayNight, CoRingDelayLunch,
                   CoOutgoingDay, CoOutgoingNight, CoOutgoingLunch}),
         Key("CoInOut"), ShownCoLines},
        {Screen::CODetail,
         {CoConnection, CoDialMode, CoPulseSpeed, CoHostAccessCodes, CoGroup, CoPauseTime, CoFlashTime, CoLocalAccess,
          CoCpcTime, CoCpcOutgoing, CoDisconnectTime, CoRingPattern, CoReverseDetection, CoReject},
         {{{"CoDetail_M"}, {1}}, {{"CoDetail_BR"}, {3}}, {{"CoDetail_JP"}, {14}}, {{"CoDetail"}}}},
        {Screen::CODRD,
         Labelled({CoDrd, CoDrd2RingPattern, CoDrd2RingDay, CoDrd2RingNight, CoDrd2RingLunch, CoDrd3RingPattern,
                   CoDrd3RingDay, CoDrd3RingNight, CoDrd3RingLunch}),
         Key("CoDRD"), ShownCoLines, 2},
        {Screen::COLocalCarrier, Labelled({CoLocalCarrierSignal, CoLocalCarrierDial, CoLocalCarrierExtensions}),
         Key("CoLocalCarrier"), ShownCoLines},
    };
}

std::vector<PageBuilder> DiallingBuilders()
{
    return {
        {Screen::SpeedDial, {SpeedDialNames, SpeedDialNumbers}, Key("SpeedDial"), 2},
        {Screen::TRSClass, Labelled({TrsClassDay, TrsClassNight, TrsClassLunch}), Key("TrsClassOfService")},
        {Screen::TRSDeniedCode, ItemRun(TrsDeniedCodes, 4), Key("TrsDeniedCodes")},
        {Screen::TRSExceptionCode, {TrsExceptionCodes}, Key("TrsExceptionCodes")},
        {Screen::TRSEmergency,
         {EmergencyNumbers, TrsSpeedDialClass, TrsStationLockClass, TrsDialCheck, TrsAnswerCheck, TrsCheckTime},
         Key("TrsEmergencyDial")},
        {Screen::ARSCommon, {ArsEnabled, ArsFirstCarrierCode, ArsToneType, ArsTime}, Key("ArsCommon")},
        {Screen::ARSRoutePlan,
         ItemRun(ArsLeadingNumbers, ArsRoutes) + ItemRun(ArsExceptionCodes, ArsRoutes) +
             ItemRun(ArsAuthorisationCodes, ArsRoutes) + ItemRun(ArsItemisedBilling, ArsRoutes) +
             Items{ArsLineGroup, ArsRemovedDigits, ArsAddedNumber, ArsCodeSequence},
         KeyExcept("ArsRoutePlan", 14, "_JP"), ArsRoutes},
        {Screen::ARSItemisedBill, Labelled({ArsItemisedCodes}), Key("ArsItemisedBillCodes")},
    };
}

std::vector<PageBuilder> FeatureBuilders()
{
    return {
        {.screen = Screen::DISAAutoAttendant,
         .items =
             Labelled(Items{AttendantMode, AttendantWaitTime, AttendantMenu} + ItemRun(AttendantSubMenus, MenuDigits)),
         .variants = Key("DisaAutoAttendant"),
         .prepare = ListAttendantLines},
        {Screen::DISASettings,
         Labelled({DisaSecurityType, DisaCodeLength, DisaToneAfterCode, DisaSecurityCodes, DisaBusyMode,
                   DisaInterceptMode, DisaNoDialMode, DisaDelayedAnswer, DisaWaitAfterOgm, DisaRingBeforeIntercept,
                   DisaRingAfterIntercept, DisaInternalInterceptTime, DisaOgmMuteTime, DisaFaxExtension,
                   DisaFaxToneDetection, DisaCyclicToneDetection, DisaRingbackTone}),
         {{{"DisaSettings_HRC"}, {}, LargerPbx}, {{"DisaSettings"}}}},
        {Screen::DISAIncoming, Labelled({DisaIncomingExtensions}), Key("DisaIncomingPermission")},
        {Screen::UCD,
         {UcdGroup, UcdWaitingMessage, UcdBusyMode, UcdInterceptMode, UcdInterval, UcdBusyWaitingTime,
          UcdRingBeforeIntercept, UcdRingAfterIntercept},
         Key("UcdUcd")},
        {Screen::DoorRing,
         Labelled({DoorRingDay, DoorRingNight, DoorRingLunch, DoorOpenerDay, DoorOpenerNight, DoorOpenerLunch}),
         Key("DoorphoneRingingOpeners"), 2},
        {Screen::DoorOthers,
         {DoorRingPattern, DoorAccessCode, DoorRingTime, DoorOpenTime, DoorChime, DoorChimeAssignment,
          DoorChimePattern},
         Key("DoorphoneOthers")},
        {Screen::BVMain, Labelled({VoiceMessageEnabled, VoiceMessageResource, VoiceMessageAccessCodes}),
         Key("BVMMain")},
        {Screen::BVOthers,
         {VoiceMessageQuality, VoiceMessageRecordingTime, OgmRecordingTime, CoVoiceMessageDay, CoVoiceMessageNight,
          CoVoiceMessageLunch},
         Key("BVMOthers")},
        {Screen::PayTone,
         Labelled({PayToneDetection, PayToneFlash, PayToneCurrency, PayToneCharge, PayToneSmdrCharge, PayToneSmdrZeros,
                   PayToneSecretPrinting, SmdrCallLog, SmdrHotelMode, BudgetLimitAction, BudgetLimited, BudgetAmounts}),
         Key("PayTone")},
        {Screen::CIDMain,
         {CallerIdDetection, CallerIdType, CallerIdWaiting, CallerIdAreaCodes, CallerIdModification,
          CallerIdOtherModification, CallerIdSmdrFormat, CallerIdSmdrIncoming, CallerIdWaitingTime, CallerIdCas,
          CallerIdChecksum, CallerIdAddition},
         KeyByMarket("CidMain")},
        {Screen::CIDForSLT,
         Labelled({SltRingRatio, SltBellOnTime, SltCallerIdType, SltLineAccessNumber, SltCallerId, SltRinging,
                   SltFixedBell}),
         KeyExcept("CidSLT", 22, "_TW")},
        {Screen::CIDCallLog,
         Labelled({CallLogCommonArea, CallLogPriority, CallLogCheck, CallLogPersonalArea, CallLogAnswered}),
         {{{"CidCallLog"}, {22}}, {{"CidCallLog_HRC"}, {}, LargerPbx}, {{"CidCallLog"}}}},
        {.screen = Screen::SMS,
         .items = Labelled({SmsCentreNumber, SmsCoLocation, SmsExtensionLocation}),
         .variants = Key("Sms"),
         .prepare = ListSmsLocations},
    };
}

std::vector<PageBuilder> CollectBuilders()
{
    std::vector<PageBuilder> all;
    for (const auto area : {SystemBuilders, ExtensionBuilders, CoLineBuilders, DiallingBuilders, FeatureBuilders})
        std::ranges::move(area(), std::back_inserter(all));
    return all;
}

} // namespace

std::span<const PageBuilder> AllPageBuilders()
{
    static const std::vector<PageBuilder> builders = CollectBuilders();
    return builders;
}

} // namespace qvhr
