// The names of the data items and of the fields of their records. An item whose comment gives no records is one word.
#pragma once

#include "data/ItemId.h"

namespace qvhr::item {

// clang-format off
// System
// 1 record: field::Date "YYMMDDW", field::Time "HHMMP"; always read afresh
inline constexpr ItemId DateTime = ProgramItem(0);
inline constexpr ItemId SpeedDialNumbers = ProgramItem(1); // 100 entries, text of 32
inline constexpr ItemId SystemPassword = ProgramItem(2); // text of 7
inline constexpr ItemId DssConsolePort = ProgramItem(3); // 2 consoles: the jack of the console, 0 none
inline constexpr ItemId DssPairedExtension = ProgramItem(4); // 2 consoles: the jack of the paired telephone, 0 none
inline constexpr ItemId DssOneTouchTransfer = ProgramItem(5);
inline constexpr ItemId TimeServiceMode = ProgramItem(6); // 0 manual, 1 automatic
// 7 days: field::DayStart to field::LunchEnd, texts "HHMMP" or empty
inline constexpr ItemId TimeServiceSchedule = ProgramItem(7);
inline constexpr ItemId Operator = ProgramItem(8); // the operator's jack, 0 none
// 24 extensions, text of 4; the plan (1 to 3) is field::NumberingPlan of record 0
inline constexpr ItemId ExtensionNumbers = ProgramItem(9);
inline constexpr ItemId ClockFormat = ProgramItem(10);
inline constexpr ItemId SpeedDialNames = ProgramItem(11); // 100 entries, text of 16
inline constexpr ItemId SecondNumberingPlan = ProgramItem(12); // 10 entries, text of 10
inline constexpr ItemId P4420Dials = ProgramItem(13); // 9 keys, text of 24
inline constexpr ItemId GroupHunting = ProgramItem(100); // 8 extension groups, flag
inline constexpr ItemId GroupHuntingType = ProgramItem(101); // 8 extension groups, 0 or 1
// 4 records (0 is jack 07, 1 is jack 08): the flag, and field::PortIndex
inline constexpr ItemId VoiceMailPorts = ProgramItem(102);
inline constexpr ItemId VoiceMailDtmf = ProgramItem(103);
inline constexpr ItemId HoldMode = ProgramItem(104);
inline constexpr ItemId ConferenceTone = ProgramItem(105);
inline constexpr ItemId PagingAccessTone = ProgramItem(106);
inline constexpr ItemId DtmfReceiverCheck = ProgramItem(107); // 6 receivers, flag
inline constexpr ItemId FlashWhenLocked = ProgramItem(108);
inline constexpr ItemId CoIndicator = ProgramItem(109);
inline constexpr ItemId FlashKeyMode = ProgramItem(110);
inline constexpr ItemId MusicOnHold = ProgramItem(111);
inline constexpr ItemId DssIndicationMode = ProgramItem(112);
inline constexpr ItemId RedialRepeatTimes = ProgramItem(113);
inline constexpr ItemId RedialInterval = ProgramItem(114);
inline constexpr ItemId ExtensionRingPattern = ProgramItem(115);
inline constexpr ItemId ConferencePattern = ProgramItem(116);
inline constexpr ItemId CallPickupTone = ProgramItem(117);
inline constexpr ItemId PulseDuringConversation = ProgramItem(118);
inline constexpr ItemId RedialAfterPulseToTone = ProgramItem(119);
inline constexpr ItemId BellFrequency = ProgramItem(120);
inline constexpr ItemId CoAccessDigit = ProgramItem(121); // which digit reaches a CO line and which the operator
inline constexpr ItemId CoAccessRotation = ProgramItem(122);
inline constexpr ItemId PulseBreakRatio = ProgramItem(123);
inline constexpr ItemId TrsDialCheck = ProgramItem(125); // flag
inline constexpr ItemId DssOffHookMode = ProgramItem(126);
inline constexpr ItemId GroupPickup = ProgramItem(127); // 8 extension groups, flag
inline constexpr ItemId RingbackPattern = ProgramItem(128);
inline constexpr ItemId VoiceMailAptPort = ProgramItem(130); // 0 none
inline constexpr ItemId SecondVoiceMailAptPort = ProgramItem(131); // on no screen
inline constexpr ItemId RedialCallingTime = ProgramItem(141);
inline constexpr ItemId SltRingRatio = ProgramItem(142);
inline constexpr ItemId SltBellOnTime = ProgramItem(143);
inline constexpr ItemId SmsCentreNumber = ProgramItem(145); // text of 16
inline constexpr ItemId SmsCoLocation = ProgramItem(146); // 8 CO lines, 0 none
inline constexpr ItemId SmsExtensionLocation = ProgramItem(147); // 24 extensions, 0 none
inline constexpr ItemId SltCallerIdType = ProgramItem(150);
inline constexpr ItemId SltLineAccessNumber = ProgramItem(151);
inline constexpr ItemId AutomaticTimeAdjustment = ProgramItem(152);
inline constexpr ItemId IncomingReverse = ProgramItem(153);

// Timers
inline constexpr ItemId CallHoldRecall = ProgramItem(200);
inline constexpr ItemId CallTransferRecall = ProgramItem(201);
inline constexpr ItemId CallForwardStart = ProgramItem(202);
inline constexpr ItemId PickupDialStart = ProgramItem(203);
inline constexpr ItemId CallDurationStart = ProgramItem(204);
inline constexpr ItemId CoToCoDurationLimit = ProgramItem(205); // 1 to 32
inline constexpr ItemId DialingStartTime = ProgramItem(206);
inline constexpr ItemId HookswitchFlashRange = ProgramItem(207);
inline constexpr ItemId InterdigitTime = ProgramItem(208);
inline constexpr ItemId DtmfTime = ProgramItem(210);
inline constexpr ItemId NoDialDisconnection = ProgramItem(211);
inline constexpr ItemId CoDurationLimit = ProgramItem(212); // 1 to 32
inline constexpr ItemId BellOffDetection = ProgramItem(213);
inline constexpr ItemId VoiceMessageRecordingTime = ProgramItem(214); // 1 to 20
inline constexpr ItemId OgmRecordingTime = ProgramItem(215); // 1 to 15

// Toll restriction and route selection
inline constexpr ItemId CarrierCodes = ProgramItem(300); // 20 codes, text of 10
inline constexpr ItemId TrsSpeedDialClass = ProgramItem(301);
inline constexpr ItemId TrsDeniedCodes = ProgramItem(302); // to 305: + 0 to 3 for classes 2 to 5; 20 codes, text of 11
inline constexpr ItemId TrsExceptionCodes = ProgramItem(306); // 80 codes, text of 11
inline constexpr ItemId EmergencyNumbers = ProgramItem(309); // 5 numbers, text of 24
inline constexpr ItemId AccountCodes = ProgramItem(310); // 50 codes, text of 4
inline constexpr ItemId AutomaticPauseCodes = ProgramItem(311); // 40 codes, text of 11
inline constexpr ItemId TrsStationLockClass = ProgramItem(312);
inline constexpr ItemId ArsEnabled = ProgramItem(350); // 8 CO lines, flag
inline constexpr ItemId ArsLeadingNumbers = ProgramItem(351); // to 354: + route 0 to 3; 80 numbers, text of 7
inline constexpr ItemId ArsExceptionCodes = ProgramItem(355); // to 358: + route 0 to 3; 80 codes, text of 7
inline constexpr ItemId ArsFirstCarrierCode = ProgramItem(359); // text of 4
inline constexpr ItemId ArsRemovedDigits = ProgramItem(360); // 4 routes
inline constexpr ItemId ArsAddedNumber = ProgramItem(361); // 4 routes, text of 20
inline constexpr ItemId ArsToneType = ProgramItem(362);
inline constexpr ItemId ArsTime = ProgramItem(363);
inline constexpr ItemId ArsLineGroup = ProgramItem(364); // 4 routes, 0 for no particular group
inline constexpr ItemId Hidden366 = ProgramItem(366);
// To 384: + route 0 to 3; 8 CO line groups, text of 20
inline constexpr ItemId ArsAuthorisationCodes = ProgramItem(381);
inline constexpr ItemId ArsItemisedBilling = ProgramItem(385); // to 388: + route 0 to 3; 8 CO line groups, flag
inline constexpr ItemId ArsItemisedCodes = ProgramItem(389); // 24 extensions, text of 3
inline constexpr ItemId ArsCodeSequence = ProgramItem(390); // 4 routes

// CO lines: 8 records each, one per line. Day, night and lunch follow each other.
inline constexpr ItemId CoConnection = ProgramItem(400); // flag
inline constexpr ItemId CoDialMode = ProgramItem(401);
inline constexpr ItemId CoPulseSpeed = ProgramItem(402);
inline constexpr ItemId CoHostAccessCodes = ProgramItem(403); // fields 0 to 7: texts of 2
inline constexpr ItemId CoGroup = ProgramItem(404);
inline constexpr ItemId CoOutgoingDay = ProgramItem(405); // fields 0 to 23: a flag per extension
inline constexpr ItemId CoOutgoingNight = ProgramItem(406); // likewise
inline constexpr ItemId CoOutgoingLunch = ProgramItem(407); // likewise
inline constexpr ItemId CoRingDay = ProgramItem(408); // likewise
inline constexpr ItemId CoRingNight = ProgramItem(409); // likewise
inline constexpr ItemId CoRingLunch = ProgramItem(410); // likewise
inline constexpr ItemId CoRingDelayDay = ProgramItem(411); // fields 0 to 23: 0 to 3 per extension
inline constexpr ItemId CoRingDelayNight = ProgramItem(412); // likewise
inline constexpr ItemId CoRingDelayLunch = ProgramItem(413); // likewise
inline constexpr ItemId CoModeDay = ProgramItem(414); // field::Mode, field::Value
inline constexpr ItemId CoModeNight = ProgramItem(415); // likewise
inline constexpr ItemId CoModeLunch = ProgramItem(416); // likewise
inline constexpr ItemId CoPauseTime = ProgramItem(417);
inline constexpr ItemId CoFlashTime = ProgramItem(418);
inline constexpr ItemId CoLocalAccess = ProgramItem(419); // flag
inline constexpr ItemId CoCpcTime = ProgramItem(420);
inline constexpr ItemId CoCpcOutgoing = ProgramItem(421); // flag
inline constexpr ItemId CoDisconnectTime = ProgramItem(422);
inline constexpr ItemId CoRingPattern = ProgramItem(423);
inline constexpr ItemId CoReverseDetection = ProgramItem(424); // flag
inline constexpr ItemId CoReject = ProgramItem(425); // flag
inline constexpr ItemId CoDrd = ProgramItem(426); // flag
inline constexpr ItemId CoDrd2RingDay = ProgramItem(427); // fields 0 to 23: a flag per extension
inline constexpr ItemId CoDrd2RingNight = ProgramItem(428); // likewise
inline constexpr ItemId CoDrd2RingLunch = ProgramItem(429); // likewise
inline constexpr ItemId CoDrd3RingDay = ProgramItem(430); // likewise
inline constexpr ItemId CoDrd3RingNight = ProgramItem(431); // likewise
inline constexpr ItemId CoDrd3RingLunch = ProgramItem(432); // likewise
inline constexpr ItemId CoDrd2RingPattern = ProgramItem(433);
inline constexpr ItemId CoDrd3RingPattern = ProgramItem(434);
inline constexpr ItemId CoLocalCarrierSignal = ProgramItem(435);
inline constexpr ItemId CoLocalCarrierDial = ProgramItem(436); // text of 32
inline constexpr ItemId CoLocalCarrierExtensions = ProgramItem(437); // fields 0 to 23: a flag per extension
inline constexpr ItemId CoVoiceMessageDay = ProgramItem(438); // 0 none, or 1 to 24
inline constexpr ItemId CoVoiceMessageNight = ProgramItem(439); // likewise
inline constexpr ItemId CoVoiceMessageLunch = ProgramItem(440); // likewise

// DISA and UCD
inline constexpr ItemId AttendantMode = ProgramItem(500);
inline constexpr ItemId AttendantMenu = ProgramItem(501); // 10 digits: field::Mode, field::Value, field::MenuState
inline constexpr ItemId DisaFaxExtension = ProgramItem(503); // 0 none
inline constexpr ItemId DisaDelayedAnswer = ProgramItem(504);
inline constexpr ItemId DisaWaitAfterOgm = ProgramItem(505);
inline constexpr ItemId DisaBusyMode = ProgramItem(506); // field::Mode, field::Value
inline constexpr ItemId DisaInterceptMode = ProgramItem(507);
inline constexpr ItemId DisaRingBeforeIntercept = ProgramItem(508);
inline constexpr ItemId DisaRingAfterIntercept = ProgramItem(509);
inline constexpr ItemId DisaNoDialMode = ProgramItem(510);
inline constexpr ItemId DisaSecurityType = ProgramItem(511);
inline constexpr ItemId DisaSecurityCodes = ProgramItem(512); // 4 codes, text of 10
inline constexpr ItemId DisaCyclicToneDetection = ProgramItem(513);
inline constexpr ItemId DisaFaxToneDetection = ProgramItem(514);
inline constexpr ItemId DisaInternalInterceptTime = ProgramItem(515);
inline constexpr ItemId DisaIncomingExtensions = ProgramItem(516); // 24 extensions, flag
inline constexpr ItemId AttendantWaitTime = ProgramItem(517);
inline constexpr ItemId DisaToneAfterCode = ProgramItem(518); // flag
inline constexpr ItemId DisaOgmMuteTime = ProgramItem(519);
inline constexpr ItemId UcdGroup = ProgramItem(520);
inline constexpr ItemId UcdInterval = ProgramItem(521); // field::Amount, field::Unit (0 minutes, 1 seconds)
inline constexpr ItemId UcdBusyWaitingTime = ProgramItem(522);
inline constexpr ItemId UcdBusyMode = ProgramItem(523); // field::Mode, field::Value
inline constexpr ItemId UcdInterceptMode = ProgramItem(524);
inline constexpr ItemId UcdRingBeforeIntercept = ProgramItem(525);
inline constexpr ItemId UcdRingAfterIntercept = ProgramItem(526);
inline constexpr ItemId UcdWaitingMessage = ProgramItem(527);
inline constexpr ItemId DisaCodeLength = ProgramItem(530);
inline constexpr ItemId DisaRingbackTone = ProgramItem(531);
// To 549: + first digit; records 0 to 9, then SubMenuRecord(); fields as in 501
inline constexpr ItemId AttendantSubMenus = ProgramItem(540);
inline constexpr ItemId ClearDisaMessages = ProgramItem(599); // write-only

// Extensions: 24 records each, one per jack
inline constexpr ItemId ExtensionGroup = ProgramItem(600); // 1 to 8
inline constexpr ItemId TrsClassDay = ProgramItem(601); // 1 to 5
inline constexpr ItemId TrsClassNight = ProgramItem(602); // 1 to 5
inline constexpr ItemId TrsClassLunch = ProgramItem(603); // 1 to 5
inline constexpr ItemId ExtensionNames = ProgramItem(604); // text of 10
inline constexpr ItemId AccountCodeMode = ProgramItem(605);
inline constexpr ItemId TransferToCo = ProgramItem(606); // flag
inline constexpr ItemId ForwardingToCo = ProgramItem(607); // flag
inline constexpr ItemId BusyOverride = ProgramItem(608); // flag
inline constexpr ItemId DndOverride = ProgramItem(609); // flag
inline constexpr ItemId ParallelTelephone = ProgramItem(610); // flag
inline constexpr ItemId TamExtension = ProgramItem(611); // flag
inline constexpr ItemId RoomMonitorAllowed = ProgramItem(612); // flag
inline constexpr ItemId CoDurationLimited = ProgramItem(613); // flag
inline constexpr ItemId InternalPulseDetection = ProgramItem(614); // flag
inline constexpr ItemId LcdLanguage = ProgramItem(615);
inline constexpr ItemId SecondExtensionNames = ProgramItem(616); // text of 10
inline constexpr ItemId WirelessPtPort = ProgramItem(617);
inline constexpr ItemId MessageWaitingForOther = ProgramItem(618); // flag
inline constexpr ItemId SltMessageWaiting = ProgramItem(619); // flag
inline constexpr ItemId LcsRecordingMode = ProgramItem(620);
inline constexpr ItemId VoiceMessageResource = ProgramItem(621);
inline constexpr ItemId VoiceMessageEnabled = ProgramItem(622); // flag
inline constexpr ItemId VoiceMessageAccessCodes = ProgramItem(625); // text of 10
inline constexpr ItemId BgmControl = ProgramItem(626); // flag
inline constexpr ItemId SltRinging = ProgramItem(627); // 0 to 15
inline constexpr ItemId SltCallerId = ProgramItem(628); // flag
inline constexpr ItemId SltFixedBell = ProgramItem(629);

// Doorphones: 4 records each, one per doorphone
inline constexpr ItemId DoorRingDay = ProgramItem(700); // fields 0 to 23: a flag per extension
inline constexpr ItemId DoorRingNight = ProgramItem(701); // likewise
inline constexpr ItemId DoorRingLunch = ProgramItem(702); // likewise
inline constexpr ItemId DoorOpenerDay = ProgramItem(703); // likewise
inline constexpr ItemId DoorOpenerNight = ProgramItem(704); // likewise
inline constexpr ItemId DoorOpenerLunch = ProgramItem(705); // likewise
inline constexpr ItemId DoorRingPattern = ProgramItem(706);
inline constexpr ItemId DoorAccessCode = ProgramItem(707); // flag
inline constexpr ItemId DoorRingTime = ProgramItem(708);
inline constexpr ItemId DoorOpenTime = ProgramItem(709);
inline constexpr ItemId DoorChime = ProgramItem(710);
inline constexpr ItemId DoorChimeAssignment = ProgramItem(711);
inline constexpr ItemId DoorChimePattern = ProgramItem(712);

// SMDR and the voice message card
inline constexpr ItemId SmdrPort = ProgramItem(800); // field::Parity to field::BaudRate
inline constexpr ItemId SmdrPage = ProgramItem(801); // field::PageLength, field::SkipPerforation
inline constexpr ItemId SmdrCalls = ProgramItem(802); // field::OutgoingCalls, field::IncomingCalls
inline constexpr ItemId SmdrSecretDial = ProgramItem(803); // flag
inline constexpr ItemId SmdrAccountCode = ProgramItem(805);
inline constexpr ItemId SmdrLanguage = ProgramItem(806);
inline constexpr ItemId VoiceMessageQuality = ProgramItem(807);
inline constexpr ItemId InitialiseVoiceCard = ProgramItem(808); // write-only

// Caller ID, hidden programming and maintenance
inline constexpr ItemId CallerIdDetection = ProgramItem(900); // 8 CO lines, flag
inline constexpr ItemId CallerIdAreaCodes = ProgramItem(901); // 5 entries, text of 6
// 5 entries: field::RemovedDigits, field::AddedNumber (text of 4)
inline constexpr ItemId CallerIdModification = ProgramItem(902);
inline constexpr ItemId CallerIdOtherModification = ProgramItem(903); // the separate entry; fields as in 902
inline constexpr ItemId CallLogPriority = ProgramItem(904); // 24 extensions
inline constexpr ItemId CallerIdAddition = ProgramItem(905); // flag
inline constexpr ItemId CallerIdSmdrFormat = ProgramItem(906);
inline constexpr ItemId CallerIdSmdrIncoming = ProgramItem(907); // flag
inline constexpr ItemId CallerIdWaitingTime = ProgramItem(908);
inline constexpr ItemId CallLogCheck = ProgramItem(909); // 24 extensions, flag
inline constexpr ItemId CallerIdType = ProgramItem(910); // 8 CO lines
inline constexpr ItemId Hidden911 = ProgramItem(911);
inline constexpr ItemId Hidden912 = ProgramItem(912);
inline constexpr ItemId CallerIdWaiting = ProgramItem(913); // 8 CO lines, flag
inline constexpr ItemId CallerIdCas = ProgramItem(914);
inline constexpr ItemId CallerIdChecksum = ProgramItem(915); // flag
inline constexpr ItemId SmdrCallLog = ProgramItem(927); // flag
inline constexpr ItemId SmdrHotelMode = ProgramItem(929);
inline constexpr ItemId Hidden950 = ProgramItem(950);
inline constexpr ItemId Hidden951 = ProgramItem(951);
inline constexpr ItemId Hidden953 = ProgramItem(953);
inline constexpr ItemId Hidden954 = ProgramItem(954);
inline constexpr ItemId Hidden955 = ProgramItem(955);
inline constexpr ItemId Hidden956 = ProgramItem(956);
inline constexpr ItemId Hidden957 = ProgramItem(957);
inline constexpr ItemId Hidden958 = ProgramItem(958);
inline constexpr ItemId Hidden959 = ProgramItem(959);
inline constexpr ItemId Hidden960 = ProgramItem(960);
inline constexpr ItemId Hidden961 = ProgramItem(961);
inline constexpr ItemId Hidden962 = ProgramItem(962);
inline constexpr ItemId ForwardSelection = ProgramItem(963); // 24 extensions, flag
inline constexpr ItemId Hidden964 = ProgramItem(964);
inline constexpr ItemId Hidden965 = ProgramItem(965);
inline constexpr ItemId TrsAnswerCheck = ProgramItem(966); // flag
inline constexpr ItemId TrsCheckTime = ProgramItem(967);
inline constexpr ItemId IncomingLampControl = ProgramItem(968); // flag
inline constexpr ItemId Hidden969 = ProgramItem(969);
inline constexpr ItemId Hidden970 = ProgramItem(970);
inline constexpr ItemId Hidden971 = ProgramItem(971);
inline constexpr ItemId Hidden972 = ProgramItem(972);
inline constexpr ItemId Hidden973 = ProgramItem(973);
inline constexpr ItemId Hidden974 = ProgramItem(974);
inline constexpr ItemId Hidden975 = ProgramItem(975);
inline constexpr ItemId Hidden976 = ProgramItem(976);
inline constexpr ItemId Hidden977 = ProgramItem(977);
inline constexpr ItemId Hidden978 = ProgramItem(978); // one character
inline constexpr ItemId Hidden979 = ProgramItem(979); // one character
inline constexpr ItemId Hidden980 = ProgramItem(980);
inline constexpr ItemId Hidden981 = ProgramItem(981);
inline constexpr ItemId AdditionalInformation = ProgramItem(992); // 10 words of 16 flags
inline constexpr ItemId CountryCode = ProgramItem(995); // write-only
inline constexpr ItemId FirmwareDetail = ProgramItem(996); // text of 16; never written
inline constexpr ItemId SystemDataClear = ProgramItem(999); // write-only; field::ClearAll and the six areas behind it

// Keys: field::Mode is the key's type, field::Value its number, field::KeyText its text of 24 (type 3). The number
// lies at the start of the text, so empty the text before setting a number.
inline constexpr ItemId CoKeys{0x10010000}; // P..BC: 24 extensions by 12 keys, see KeyRecord()
inline constexpr ItemId FeatureKeys{0x10010001}; // P..BF: likewise; always type 3
inline constexpr ItemId MessageKeys{0x10010002}; // P..BM: 24 extensions
inline constexpr ItemId DssKeys{0x10020000}; // D..BD: 2 consoles by 32 keys
inline constexpr ItemId DssFeatureKeys{0x10020001}; // D..BF: 2 consoles by 16 keys; always type 3

// Extension features: 24 records each unless said
inline constexpr ItemId StationLock{0x10030000}; // SN70: field::Mode, field::Value (the code, text of 4)
inline constexpr ItemId CallForwarding{0x10030001}; // SN71: field::Mode, field::Value (the destination, text of 32)
inline constexpr ItemId VoiceMailForwarding{0x10030003}; // SN719
inline constexpr ItemId CallPickupDeny{0x10030004}; // SN72: flag
inline constexpr ItemId DataLineSecurity{0x10030005}; // SN730: flag
inline constexpr ItemId CallWaitingOutside{0x10030006}; // SN731: flag
inline constexpr ItemId CallWaitingIntercom{0x10030007}; // SN732: flag
inline constexpr ItemId BusyOverrideAccepted{0x10030008}; // SN733: 0 denies the override
inline constexpr ItemId ExtensionDeny{0x10030009}; // SN734: flag
inline constexpr ItemId PtSetting{0x1003000A}; // SN735: flag
inline constexpr ItemId LogInOut{0x1003000B}; // SN736
inline constexpr ItemId CallLogPersonalArea{0x1003000C}; // SN737
inline constexpr ItemId CallLogCommonArea{0x1003000D}; // SN737: a single value
inline constexpr ItemId CallLogAnswered{0x1003000E}; // SN738
inline constexpr ItemId HotLine{0x1003000F}; // SN74: field::Mode, field::Value (the number, text of 32)
inline constexpr ItemId TimedReminder{0x10030010}; // SN76: field::Mode, field::Value (the time, text "HHMMP")
inline constexpr ItemId RemoteStationLock{0x10030011}; // SNRL: flag
inline constexpr ItemId LcsPassword{0x10030012}; // SN77*: field::Mode, field::Value (text of 3)
// SN78: a single value: 1 day, 2 night, 3 lunch, 0 when automatic
inline constexpr ItemId CurrentTimeService{0x10030013};

// Personal settings of proprietary telephones: 24 records each
inline constexpr ItemId LcsMode{0x10040000}; // PP#1
inline constexpr ItemId PreferredOutgoingLine{0x10040001}; // PP1: field::Mode, field::Value
inline constexpr ItemId PreferredIncomingLine{0x10040002}; // PP2: field::Mode, field::Value
inline constexpr ItemId OutsideLineRinging{0x10040003}; // PP3: fields 0 to 7: a flag per CO line
inline constexpr ItemId IntercomAlert{0x10040004}; // PP4
inline constexpr ItemId CallWaitingToneType{0x10040005}; // PP5
inline constexpr ItemId ExtensionPasswords{0x10040006}; // PP7: text of 4

// Pay tone. These have places but are not in the catalogue, so the data manager refuses them.
inline constexpr ItemId PayToneDetection = ProgramItem(920); // 8 CO lines, flag
inline constexpr ItemId PayToneCurrency = ProgramItem(921); // text of 3
inline constexpr ItemId PayToneSmdrCharge = ProgramItem(922);
inline constexpr ItemId PayToneSmdrZeros = ProgramItem(923);
inline constexpr ItemId PayToneSecretPrinting = ProgramItem(924); // flag
inline constexpr ItemId BudgetLimited = ProgramItem(925); // 24 extensions, flag
inline constexpr ItemId BudgetLimitAction = ProgramItem(926);
inline constexpr ItemId PayToneFlash = ProgramItem(928); // 8 CO lines, flag
inline constexpr ItemId PayToneCharge{0x10040007}; // PPW4: text of 8
inline constexpr ItemId BudgetAmounts{0x10040008}; // PPW7: 24 extensions, text of 8
// clang-format on

} // namespace qvhr::item

namespace qvhr::field {

// Records made of a mode and what goes with it, a number or a text.
inline constexpr int Mode = 0;
inline constexpr int Value = 1;
inline constexpr int KeyText = 2;
inline constexpr int MenuState = 2; // of an attendant entry that opens a menu; the PBX sets it

inline constexpr int Date = 0;
inline constexpr int Time = 1;

inline constexpr int DayStart = 0;
inline constexpr int NightStart = 1;
inline constexpr int LunchStart = 2;
inline constexpr int LunchEnd = 3;

inline constexpr int NumberingPlan = 1;
inline constexpr int PortIndex = 1; // the index that the port's command carries

inline constexpr int Amount = 0;
inline constexpr int Unit = 1;

inline constexpr int Parity = 0;
inline constexpr int NewLineCode = 1;
inline constexpr int WordLength = 2;
inline constexpr int StopBits = 3;
inline constexpr int BaudRate = 4;

inline constexpr int PageLength = 0;
inline constexpr int SkipPerforation = 1;

inline constexpr int OutgoingCalls = 0;
inline constexpr int IncomingCalls = 1;

inline constexpr int RemovedDigits = 0;
inline constexpr int AddedNumber = 1;

inline constexpr int ClearAll = 0;
inline constexpr int FirstClearArea = 1;

} // namespace qvhr::field

namespace qvhr {

// field::Mode of an attendant entry that opens a further menu, and of a key that holds a text.
inline constexpr int MenuMode = 3;
inline constexpr int TextKeyType = 3;

inline constexpr int MenuDigits = 10;

// The digits of item::SystemPassword.
inline constexpr int ShortestPassword = 4;
inline constexpr int LongestPassword = 7;

inline constexpr int ArsRoutes = 4;
inline constexpr int SmsLocations = 3; // counted from 1

// Commands carry only the first records of item::VoiceMailPorts.
inline constexpr int VoiceMailPortCount = 2;
inline constexpr int FirstVoiceMailPortIndex = 3;

// The record of item::AttendantSubMenus that the second and third dialled digits reach.
constexpr int SubMenuRecord(int secondDigit, int thirdDigit)
{
    return MenuDigits + MenuDigits * secondDigit + thirdDigit;
}

// The record of one key of one extension or console, both counted from 0.
int KeyRecord(ItemId keys, int owner, int key);

// Whether the item's values are masked in logs, on paper and on screen.
bool IsSecret(ItemId id);

} // namespace qvhr
