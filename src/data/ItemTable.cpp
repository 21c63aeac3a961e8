#include "data/ItemTable.h"

#include <algorithm>
#include <stdexcept>

namespace qvhr {
namespace {

// Command shapes. Without a code they take the item's program number.

// `firstIndex` is written as the commands write it.
CommandShape Indexed(char kind, int records, const std::string& firstIndex, std::string code = {})
{
    return {.code = std::move(code),
            .kind = std::string(1, kind),
            .records = records,
            .firstIndex = std::stoi(firstIndex),
            .indexDigits = static_cast<int>(firstIndex.size())};
}

CommandShape Single(std::string code = {})
{
    return {.code = std::move(code), .kind = "S"};
}

CommandShape OneLineOf(int records)
{
    return {.kind = "S", .records = records};
}

CommandShape Rows(int records, const std::string& firstIndex)
{
    return Indexed('S', records, firstIndex);
}

CommandShape PerExtension(std::string code = {})
{
    return Indexed('E', 24, "01", std::move(code));
}

CommandShape PerCoLine()
{
    return Indexed('C', 8, "1");
}

CommandShape PerDoorphone()
{
    return Indexed('P', 4, "1");
}

CommandShape PerConsole()
{
    return Indexed('D', 2, "1");
}

CommandShape Keys(std::string code, int owners, std::string kind, int keys)
{
    return {.code = std::move(code),
            .kind = std::move(kind),
            .records = owners * keys,
            .indexDigits = 2,
            .keysPerOwner = keys};
}

// Fields.

FieldSpec Word(int digits = 1)
{
    return {.digits = digits};
}

FieldSpec Character()
{
    return {.storage = Storage::Byte, .width = 1};
}

FieldSpec Text(int width, int room = 0)
{
    return {.storage = Storage::Text, .width = width, .room = std::max(width, room)};
}

FieldSpec Name(int width)
{
    return {.storage = Storage::Text, .width = width, .room = width, .isName = true};
}

// A field that matters only as far as the command shows it.
FieldSpec AsSent(FieldSpec field)
{
    field.resend = Resend::Never;
    return field;
}

FieldSpec IdleInModeZero(FieldSpec field)
{
    field.resend = Resend::UnlessModeIsZero;
    return field;
}

// Record layouts.

RecordLayout Fields(std::vector<FieldSpec> fields, ValueForm form = ValueForm::Fields)
{
    int size = 0;
    for (FieldSpec& field : fields) {
        field.offset = size;
        size += field.room;
    }
    return {.form = form, .size = size, .fields = std::move(fields)};
}

RecordLayout Just(FieldSpec field, ValueForm form = ValueForm::Fields)
{
    return Fields({field}, form);
}

RecordLayout Row(ValueForm form, int count, FieldSpec field)
{
    return Fields(std::vector<FieldSpec>(count, field), form);
}

RecordLayout ExtensionFlags()
{
    return Row(ValueForm::FlagGroups, 24, Word());
}

RecordLayout WithRules(RecordLayout layout, std::vector<ModeRule> rules, Operand otherModes)
{
    layout.rules = std::move(rules);
    layout.otherModes = otherModes;
    return layout;
}

RecordLayout ValueInModes(std::vector<int> modes)
{
    return WithRules(Row(ValueForm::Mode, 2, AsSent(Word())), {{std::move(modes), Operand::Number}}, Operand::None);
}

RecordLayout CoLineMode()
{
    return WithRules(Row(ValueForm::Mode, 2, Word()), {{{1, 6}, Operand::TwoDigits}, {{2}, Operand::Number}},
                     Operand::None);
}

RecordLayout MenuEntry(ValueForm form)
{
    return WithRules(Row(form, 3, AsSent(Word())),
                     {{{0}, Operand::None}, {{1, 2}, Operand::TwoDigits}, {{MenuMode}, Operand::Menu}},
                     Operand::Invalid);
}

RecordLayout ModeAndText(FieldSpec text, std::vector<ModeRule> rules, Operand otherModes)
{
    return WithRules(Fields({Word(), text}, ValueForm::Mode), std::move(rules), otherModes);
}

RecordLayout StationLockCode()
{
    return ModeAndText(IdleInModeZero(Text(4)), {{{1}, Operand::TextIfFull}}, Operand::None);
}

RecordLayout ForwardingDestination()
{
    return ModeAndText(AsSent(Text(32)), {{{0, 4}, Operand::None}, {{1, 2, 3}, Operand::Text}}, Operand::Invalid);
}

RecordLayout ReminderTime()
{
    return ModeAndText(IdleInModeZero(Text(5, 8)), {{{0}, Operand::None}}, Operand::Text);
}

RecordLayout LcsCode()
{
    return ModeAndText(IdleInModeZero(Text(3, 4)), {{{1}, Operand::Text}}, Operand::None);
}

// The number and the text share the bytes behind the type.
RecordLayout KeyFields(ValueForm form, FieldSpec type, FieldSpec text)
{
    RecordLayout layout = Fields({type, text}, form);
    layout.fields.insert(layout.fields.begin() + field::Value, AsSent({.offset = layout.fields.back().offset}));
    return layout;
}

RecordLayout TextKey(FieldSpec type)
{
    return KeyFields(ValueForm::TextKey, type, Text(24));
}

RecordLayout Key(std::vector<ModeRule> rules)
{
    rules.push_back({{TextKeyType}, Operand::Text});
    return WithRules(KeyFields(ValueForm::Key, Word(2), AsSent(Text(24))), std::move(rules), Operand::NoCommand);
}

RecordLayout CoKey()
{
    return Key({{{0, 1}, Operand::Number},
                {{2, 11, 12, 15, 16}, Operand::TwoDigits},
                {{4, 5, 6, 7, 8, 9, 10, 13, 14, 17, 18}, Operand::None}});
}

RecordLayout MessageKey()
{
    return Key({{{2}, Operand::TwoDigits}, {{5}, Operand::None}});
}

RecordLayout DssKey()
{
    return Key({{{2, 6, 11, 12, 15, 16}, Operand::TwoDigits}, {{7, 8, 9, 13, 14, 17, 18}, Operand::None}});
}

// The plan is the word before the first number.
RecordLayout NumbersAfterPlan()
{
    RecordLayout layout = Just(Text(4), ValueForm::NumberingPlan);
    layout.leadingBytes = 4;
    layout.fields.push_back(AsSent({.offset = -layout.leadingBytes}));
    return layout;
}

// The flag lies second but is field 0, being what everybody but the commands asks for.
RecordLayout FlagAfterIndex()
{
    RecordLayout layout = Row(ValueForm::VoiceMailPort, 2, AsSent(Word()));
    std::swap(layout.fields[0], layout.fields[1]);
    return layout;
}

// NOLINTNEXTLINE(readability-function-size): a table
std::vector<ItemSpec> DescribeItems()
{
    return {
        {item::DateTime, Single(), Fields({Text(7), Text(5)}, ValueForm::DateTime), Access::Live},
        {item::SpeedDialNumbers, Rows(100, "00"), Just(Text(32))},
        {item::SystemPassword, Single(), Just(Text(7, 8))},
        {item::DssConsolePort, PerConsole(), Just(Word(2))},
        {item::DssPairedExtension, PerConsole(), Just(Word(2))},
        {item::DssOneTouchTransfer, Single(), Just(Word())},
        {item::TimeServiceMode, Single(), Just(Word())},
        {item::TimeServiceSchedule, Rows(7, "0"), Row(ValueForm::Schedule, 4, Text(5))},
        {item::Operator, Single(), Just(Word(2))},
        {item::ExtensionNumbers, Rows(24, "01"), NumbersAfterPlan()},
        {item::ClockFormat, Single(), Just(Word())},
        {item::SpeedDialNames, Rows(100, "00"), Just(Name(16))},
        {item::SecondNumberingPlan, Rows(10, "0"), Just(Text(10, 12))},
        {item::P4420Dials, Rows(9, "0"), Just(Text(24))},
        {item::GroupHunting, OneLineOf(8), Just(Word(), ValueForm::FlagGroups)},
        {item::GroupHuntingType, OneLineOf(8), Just(Word(), ValueForm::FlagGroups)},
        {item::VoiceMailPorts, Indexed('E', 4, "01"), FlagAfterIndex()},
        {item::VoiceMailDtmf, Single(), Just(Word())},
        {item::HoldMode, Single(), Just(Word())},
        {item::ConferenceTone, Single(), Just(Word())},
        {item::PagingAccessTone, Single(), Just(Word())},
        {item::DtmfReceiverCheck, OneLineOf(6), Just(Word(), ValueForm::FlagString)},
        {item::FlashWhenLocked, Single(), Just(Word())},
        {item::CoIndicator, Single(), Just(Word())},
        {item::FlashKeyMode, Single(), Just(Word())},
        {item::MusicOnHold, Single(), Just(Word())},
        {item::DssIndicationMode, Single(), Just(Word())},
        {item::RedialRepeatTimes, Single(), Just(Word())},
        {item::RedialInterval, Single(), Just(Word())},
        {item::ExtensionRingPattern, Single(), Just(Word())},
        {item::ConferencePattern, Single(), Just(Word())},
        {item::CallPickupTone, Single(), Just(Word())},
        {item::PulseDuringConversation, Single(), Just(Word())},
        {item::RedialAfterPulseToTone, Single(), Just(Word())},
        {item::BellFrequency, Single(), Just(Word())},
        {item::CoAccessDigit, Single(), Just(Word())},
        {item::CoAccessRotation, Single(), Just(Word())},
        {item::PulseBreakRatio, Single(), Just(Word())},
        {item::TrsDialCheck, Single(), Just(Word())},
        {item::DssOffHookMode, Single(), Just(Word())},
        {item::GroupPickup, OneLineOf(8), Just(Word(), ValueForm::FlagGroups)},
        {item::RingbackPattern, Single(), Just(Word())},
        {item::VoiceMailAptPort, Single(), Just(Word())},
        {item::SecondVoiceMailAptPort, Single(), Just(Word())},
        {item::RedialCallingTime, Single(), Just(Word())},
        {item::SltRingRatio, Single(), Just(Word())},
        {item::SltBellOnTime, Single(), Just(Word(2))},
        {item::SmsCentreNumber, Single(), Just(Text(16))},
        {item::SmsCoLocation, PerCoLine(), Just(Word())},
        {item::SmsExtensionLocation, PerExtension(), Just(Word())},
        {item::SltCallerIdType, Single(), Just(Word())},
        {item::SltLineAccessNumber, Single(), Just(Word())},
        {item::AutomaticTimeAdjustment, Single(), Just(Word())},
        {item::IncomingReverse, Single(), Just(Word())},

        {item::CallHoldRecall, Single(), Just(Word())},
        {item::CallTransferRecall, Single(), Just(Word())},
        {item::CallForwardStart, Single(), Just(Word())},
        {item::PickupDialStart, Single(), Just(Word())},
        {item::CallDurationStart, Single(), Just(Word(2))},
        {item::CoToCoDurationLimit, Single(), Just(Word(2))},
        {item::DialingStartTime, Single(), Just(Word())},
        {item::HookswitchFlashRange, Single(), Just(Word())},
        {item::InterdigitTime, Single(), Just(Word())},
        {item::DtmfTime, Single(), Just(Word())},
        {item::NoDialDisconnection, Single(), Just(Word())},
        {item::CoDurationLimit, Single(), Just(Word(2))},
        {item::BellOffDetection, Single(), Just(Word())},
        {item::VoiceMessageRecordingTime, Single(), Just(Word(2))},
        {item::OgmRecordingTime, Single(), Just(Word(2))},

        {item::CarrierCodes, Rows(20, "01"), Just(Text(10, 12))},
        {item::TrsSpeedDialClass, Single(), Just(Word())},
        {item::TrsDeniedCodes, Rows(20, "01"), Just(Text(11, 12))},
        {item::TrsDeniedCodes + 1, Rows(20, "01"), Just(Text(11, 12))},
        {item::TrsDeniedCodes + 2, Rows(20, "01"), Just(Text(11, 12))},
        {item::TrsDeniedCodes + 3, Rows(20, "01"), Just(Text(11, 12))},
        {item::TrsExceptionCodes, Rows(80, "01"), Just(Text(11, 12))},
        {item::EmergencyNumbers, Rows(5, "01"), Just(Text(24))},
        {item::AccountCodes, Rows(50, "01"), Just(Text(4), ValueForm::FullText)},
        {item::AutomaticPauseCodes, Rows(40, "01"), Just(Text(11, 12))},
        {item::TrsStationLockClass, Single(), Just(Word())},
        {item::ArsEnabled, PerCoLine(), Just(Word())},
        {item::ArsLeadingNumbers, Rows(80, "01"), Just(Text(7, 8))},
        {item::ArsLeadingNumbers + 1, Rows(80, "01"), Just(Text(7, 8))},
        {item::ArsLeadingNumbers + 2, Rows(80, "01"), Just(Text(7, 8))},
        {item::ArsLeadingNumbers + 3, Rows(80, "01"), Just(Text(7, 8))},
        {item::ArsExceptionCodes, Rows(80, "01"), Just(Text(7, 8))},
        {item::ArsExceptionCodes + 1, Rows(80, "01"), Just(Text(7, 8))},
        {item::ArsExceptionCodes + 2, Rows(80, "01"), Just(Text(7, 8))},
        {item::ArsExceptionCodes + 3, Rows(80, "01"), Just(Text(7, 8))},
        {item::ArsFirstCarrierCode, Single(), Just(Text(4))},
        {item::ArsRemovedDigits, Rows(4, "01"), Just(Word())},
        {item::ArsAddedNumber, Rows(4, "01"), Just(Text(20))},
        {item::ArsToneType, Single(), Just(Word())},
        {item::ArsTime, Single(), Just(Word(2))},
        {item::ArsLineGroup, Rows(4, "01"), Just(Word(), ValueForm::StarForZero)},
        {item::Hidden366, Single(), Just(Word())},
        {item::ArsAuthorisationCodes, PerCoLine(), Just(Text(20))},
        {item::ArsAuthorisationCodes + 1, PerCoLine(), Just(Text(20))},
        {item::ArsAuthorisationCodes + 2, PerCoLine(), Just(Text(20))},
        {item::ArsAuthorisationCodes + 3, PerCoLine(), Just(Text(20))},
        {item::ArsItemisedBilling, PerCoLine(), Just(Word())},
        {item::ArsItemisedBilling + 1, PerCoLine(), Just(Word())},
        {item::ArsItemisedBilling + 2, PerCoLine(), Just(Word())},
        {item::ArsItemisedBilling + 3, PerCoLine(), Just(Word())},
        {item::ArsItemisedCodes, PerExtension(), Just(Text(3, 4))},
        {item::ArsCodeSequence, Rows(4, "01"), Just(Word())},

        {item::CoConnection, PerCoLine(), Just(Word())},
        {item::CoDialMode, PerCoLine(), Just(Word())},
        {item::CoPulseSpeed, PerCoLine(), Just(Word())},
        {item::CoHostAccessCodes, PerCoLine(), Row(ValueForm::TextList, 8, Text(2, 4))},
        {item::CoGroup, PerCoLine(), Just(Word())},
        {item::CoOutgoingDay, PerCoLine(), ExtensionFlags()},
        {item::CoOutgoingNight, PerCoLine(), ExtensionFlags()},
        {item::CoOutgoingLunch, PerCoLine(), ExtensionFlags()},
        {item::CoRingDay, PerCoLine(), ExtensionFlags()},
        {item::CoRingNight, PerCoLine(), ExtensionFlags()},
        {item::CoRingLunch, PerCoLine(), ExtensionFlags()},
        {item::CoRingDelayDay, PerCoLine(), Row(ValueForm::DigitGroups, 24, Word())},
        {item::CoRingDelayNight, PerCoLine(), Row(ValueForm::DigitGroups, 24, Word())},
        {item::CoRingDelayLunch, PerCoLine(), Row(ValueForm::DigitGroups, 24, Word())},
        {item::CoModeDay, PerCoLine(), CoLineMode()},
        {item::CoModeNight, PerCoLine(), CoLineMode()},
        {item::CoModeLunch, PerCoLine(), CoLineMode()},
        {item::CoPauseTime, PerCoLine(), Just(Word())},
        {item::CoFlashTime, PerCoLine(), Just(Word())},
        {item::CoLocalAccess, PerCoLine(), Just(Word())},
        {item::CoCpcTime, PerCoLine(), Just(Word(2))},
        {item::CoCpcOutgoing, PerCoLine(), Just(Word())},
        {item::CoDisconnectTime, PerCoLine(), Just(Word())},
        {item::CoRingPattern, PerCoLine(), Just(Word())},
        {item::CoReverseDetection, PerCoLine(), Just(Word())},
        {item::CoReject, PerCoLine(), Just(Word())},
        {item::CoDrd, PerCoLine(), Just(Word())},
        {item::CoDrd2RingDay, PerCoLine(), ExtensionFlags()},
        {item::CoDrd2RingNight, PerCoLine(), ExtensionFlags()},
        {item::CoDrd2RingLunch, PerCoLine(), ExtensionFlags()},
        {item::CoDrd3RingDay, PerCoLine(), ExtensionFlags()},
        {item::CoDrd3RingNight, PerCoLine(), ExtensionFlags()},
        {item::CoDrd3RingLunch, PerCoLine(), ExtensionFlags()},
        {item::CoDrd2RingPattern, PerCoLine(), Just(Word())},
        {item::CoDrd3RingPattern, PerCoLine(), Just(Word())},
        {item::CoLocalCarrierSignal, PerCoLine(), Just(Word())},
        {item::CoLocalCarrierDial, PerCoLine(), Just(Text(32))},
        {item::CoLocalCarrierExtensions, PerCoLine(), ExtensionFlags()},
        {item::CoVoiceMessageDay, PerCoLine(), Just(Word(2))},
        {item::CoVoiceMessageNight, PerCoLine(), Just(Word(2))},
        {item::CoVoiceMessageLunch, PerCoLine(), Just(Word(2))},

        {item::AttendantMode, Single(), Just(Word())},
        {item::AttendantMenu, Rows(10, "0"), MenuEntry(ValueForm::Mode)},
        {item::DisaFaxExtension, Single(), Just(Word(2))},
        {item::DisaDelayedAnswer, Single(), Just(Word())},
        {item::DisaWaitAfterOgm, Single(), Just(Word())},
        {item::DisaBusyMode, Single(), ValueInModes({2})},
        {item::DisaInterceptMode, Single(), Just(Word())},
        {item::DisaRingBeforeIntercept, Single(), Just(Word())},
        {item::DisaRingAfterIntercept, Single(), Just(Word())},
        {item::DisaNoDialMode, Single(), Just(Word())},
        {item::DisaSecurityType, Single(), Just(Word())},
        {item::DisaSecurityCodes, Rows(4, "1"), Just(Text(10, 12))},
        {item::DisaCyclicToneDetection, Single(), Just(Word())},
        {item::DisaFaxToneDetection, Single(), Just(Word())},
        {item::DisaInternalInterceptTime, Single(), Just(Word())},
        {item::DisaIncomingExtensions, PerExtension(), Just(Word())},
        {item::AttendantWaitTime, Single(), Just(Word())},
        {item::DisaToneAfterCode, Single(), Just(Word())},
        {item::DisaOgmMuteTime, Single(), Just(Word())},
        {item::UcdGroup, Single(), Just(Word())},
        {item::UcdInterval, Single(), Fields({Word(2), Word()})},
        {item::UcdBusyWaitingTime, Single(), Just(Word())},
        {item::UcdBusyMode, Single(), ValueInModes({1, 3})},
        {item::UcdInterceptMode, Single(), Just(Word())},
        {item::UcdRingBeforeIntercept, Single(), Just(Word())},
        {item::UcdRingAfterIntercept, Single(), Just(Word())},
        {item::UcdWaitingMessage, Single(), Just(Word())},
        {item::DisaCodeLength, Single(), Just(Word())},
        {item::DisaRingbackTone, Single(), Just(Word())},
        {item::AttendantSubMenus, Rows(110, "0"), MenuEntry(ValueForm::SubMenus)},
        {item::AttendantSubMenus + 1, Rows(110, "0"), MenuEntry(ValueForm::SubMenus)},
        {item::AttendantSubMenus + 2, Rows(110, "0"), MenuEntry(ValueForm::SubMenus)},
        {item::AttendantSubMenus + 3, Rows(110, "0"), MenuEntry(ValueForm::SubMenus)},
        {item::AttendantSubMenus + 4, Rows(110, "0"), MenuEntry(ValueForm::SubMenus)},
        {item::AttendantSubMenus + 5, Rows(110, "0"), MenuEntry(ValueForm::SubMenus)},
        {item::AttendantSubMenus + 6, Rows(110, "0"), MenuEntry(ValueForm::SubMenus)},
        {item::AttendantSubMenus + 7, Rows(110, "0"), MenuEntry(ValueForm::SubMenus)},
        {item::AttendantSubMenus + 8, Rows(110, "0"), MenuEntry(ValueForm::SubMenus)},
        {item::AttendantSubMenus + 9, Rows(110, "0"), MenuEntry(ValueForm::SubMenus)},
        {item::ClearDisaMessages, Single(), Just(Word(), ValueForm::Trigger), Access::WriteOnly},

        {item::ExtensionGroup, PerExtension(), Just(Word())},
        {item::TrsClassDay, PerExtension(), Just(Word())},
        {item::TrsClassNight, PerExtension(), Just(Word())},
        {item::TrsClassLunch, PerExtension(), Just(Word())},
        {item::ExtensionNames, PerExtension(), Just(Name(10))},
        {item::AccountCodeMode, PerExtension(), Just(Word())},
        {item::TransferToCo, PerExtension(), Just(Word())},
        {item::ForwardingToCo, PerExtension(), Just(Word())},
        {item::BusyOverride, PerExtension(), Just(Word())},
        {item::DndOverride, PerExtension(), Just(Word())},
        {item::ParallelTelephone, PerExtension(), Just(Word())},
        {item::TamExtension, PerExtension(), Just(Word())},
        {item::RoomMonitorAllowed, PerExtension(), Just(Word())},
        {item::CoDurationLimited, PerExtension(), Just(Word())},
        {item::InternalPulseDetection, PerExtension(), Just(Word())},
        {item::LcdLanguage, PerExtension(), Just(Word(2))},
        {item::SecondExtensionNames, PerExtension(), Just(Name(10))},
        {item::WirelessPtPort, PerExtension(), Just(Word())},
        {item::MessageWaitingForOther, PerExtension(), Just(Word())},
        {item::SltMessageWaiting, PerExtension(), Just(Word())},
        {item::LcsRecordingMode, PerExtension(), Just(Word())},
        {item::VoiceMessageResource, PerExtension(), Just(Word())},
        {item::VoiceMessageEnabled, PerExtension(), Just(Word())},
        {item::VoiceMessageAccessCodes, PerExtension(), Just(Text(10, 12))},
        {item::BgmControl, PerExtension(), Just(Word())},
        {item::SltRinging, PerExtension(), Just(Word(2))},
        {item::SltCallerId, PerExtension(), Just(Word())},
        {item::SltFixedBell, PerExtension(), Just(Word())},

        {item::DoorRingDay, PerDoorphone(), ExtensionFlags()},
        {item::DoorRingNight, PerDoorphone(), ExtensionFlags()},
        {item::DoorRingLunch, PerDoorphone(), ExtensionFlags()},
        {item::DoorOpenerDay, PerDoorphone(), ExtensionFlags()},
        {item::DoorOpenerNight, PerDoorphone(), ExtensionFlags()},
        {item::DoorOpenerLunch, PerDoorphone(), ExtensionFlags()},
        {item::DoorRingPattern, PerDoorphone(), Just(Word())},
        {item::DoorAccessCode, PerDoorphone(), Just(Word())},
        {item::DoorRingTime, PerDoorphone(), Just(Word())},
        {item::DoorOpenTime, PerDoorphone(), Just(Word())},
        {item::DoorChime, PerDoorphone(), Just(Word())},
        {item::DoorChimeAssignment, PerDoorphone(), Just(Word())},
        {item::DoorChimePattern, PerDoorphone(), Just(Word())},

        {item::SmdrPort, Single(), Row(ValueForm::Fields, 5, Word())},
        {item::SmdrPage, Single(), Fields({Word(2), Word(2)})},
        {item::SmdrCalls, Single(), Fields({Word(), Word()})},
        {item::SmdrSecretDial, Single(), Just(Word())},
        {item::SmdrAccountCode, Single(), Just(Word())},
        {item::SmdrLanguage, Single(), Just(Word(2))},
        {item::VoiceMessageQuality, Single(), Just(Word())},
        {item::InitialiseVoiceCard, Single(), Just(Word(), ValueForm::Trigger), Access::WriteOnly},

        {item::CallerIdDetection, PerCoLine(), Just(Word())},
        {item::CallerIdAreaCodes, Rows(5, "1"), Just(Text(6, 8))},
        {item::CallerIdModification, Rows(5, "1"), Fields({Word(), Text(4)})},
        {item::CallerIdOtherModification, Single(), Fields({Word(), Text(4)})},
        {item::CallLogPriority, PerExtension(), Just(Word())},
        {item::CallerIdAddition, Single(), Just(Word())},
        {item::CallerIdSmdrFormat, Single(), Just(Word())},
        {item::CallerIdSmdrIncoming, Single(), Just(Word())},
        {item::CallerIdWaitingTime, Single(), Just(Word())},
        {item::CallLogCheck, PerExtension(), Just(Word())},
        {item::CallerIdType, PerCoLine(), Just(Word())},
        {item::Hidden911, Single(), Just(Word())},
        {item::Hidden912, Single(), Just(Word())},
        {item::CallerIdWaiting, PerCoLine(), Just(Word())},
        {item::CallerIdCas, Single(), Just(Word())},
        {item::CallerIdChecksum, Single(), Just(Word())},
        {item::SmdrCallLog, Single(), Just(Word())},
        {item::SmdrHotelMode, Single(), Just(Word())},
        {item::Hidden950, Single(), Just(Word(3))},
        {item::Hidden951, Single(), Just(Word(3))},
        {item::Hidden953, Single(), Just(Word())},
        {item::Hidden954, Single(), Just(Word())},
        {item::Hidden955, Single(), Just(Word())},
        {item::Hidden956, Single(), Just(Word())},
        {item::Hidden957, Single(), Just(Word())},
        {item::Hidden958, Single(), Just(Word())},
        {item::Hidden959, Single(), Just(Word())},
        {item::Hidden960, Single(), Just(Word())},
        {item::Hidden961, Single(), Just(Word())},
        {item::Hidden962, Single(), Just(Word())},
        {item::ForwardSelection, PerExtension(), Just(Word())},
        {item::Hidden964, Single(), Just(Word())},
        {item::Hidden965, Single(), Just(Word(2))},
        {item::TrsAnswerCheck, Single(), Just(Word())},
        {item::TrsCheckTime, Single(), Just(Word())},
        {item::IncomingLampControl, Single(), Just(Word())},
        {item::Hidden969, Single(), Just(Word())},
        {item::Hidden970, Single(), Just(Word())},
        {item::Hidden971, Single(), Just(Word())},
        {item::Hidden972, Single(), Just(Word())},
        {item::Hidden973, Single(), Just(Word(2))},
        {item::Hidden974, Single(), Just(Word(2))},
        {item::Hidden975, Single(), Just(Word())},
        {item::Hidden976, Single(), Just(Word())},
        {item::Hidden977, Single(), Just(Word(2))},
        {item::Hidden978, Single(), Just(Character())},
        {item::Hidden979, Single(), Just(Character())},
        {item::Hidden980, Single(), Just(Word(2))},
        {item::Hidden981, Single(), Just(Word(2))},
        {item::AdditionalInformation, Rows(10, "0"), Just(Word(), ValueForm::Binary)},
        {item::CountryCode, Single(), Just(Word()), Access::WriteOnly},
        {item::FirmwareDetail, Single(), Just(Text(16)), Access::ReadOnly},
        {item::SystemDataClear, Single(), Row(ValueForm::ClearAreas, 7, Word()), Access::WriteOnly},

        {item::CoKeys, Keys("P", 24, "BC", 12), CoKey()},
        {item::FeatureKeys, Keys("P", 24, "BF", 12), TextKey(AsSent(Word()))},
        {item::MessageKeys, Keys("P", 24, "BM", 1), MessageKey()},
        {item::DssKeys, Keys("D", 2, "BD", 32), DssKey()},
        {item::DssFeatureKeys, Keys("D", 2, "BF", 16), TextKey(Word())},

        {item::StationLock, PerExtension("SN70"), StationLockCode()},
        {item::CallForwarding, PerExtension("SN71"), ForwardingDestination()},
        {item::VoiceMailForwarding, PerExtension("SN719"), Just(Word())},
        {item::CallPickupDeny, PerExtension("SN72"), Just(Word())},
        {item::DataLineSecurity, PerExtension("SN730"), Just(Word())},
        {item::CallWaitingOutside, PerExtension("SN731"), Just(Word())},
        {item::CallWaitingIntercom, PerExtension("SN732"), Just(Word())},
        {item::BusyOverrideAccepted, PerExtension("SN733"), Just(Word())},
        {item::ExtensionDeny, PerExtension("SN734"), Just(Word())},
        {item::PtSetting, PerExtension("SN735"), Just(Word())},
        {item::LogInOut, PerExtension("SN736"), Just(Word())},
        {item::CallLogPersonalArea, PerExtension("SN737"), Just(Word())},
        {item::CallLogCommonArea, Single("SN737"), Just(Word())},
        {item::CallLogAnswered, PerExtension("SN738"), Just(Word())},
        {item::HotLine, PerExtension("SN74"), ModeAndText(Text(32), {}, Operand::TextIfAny)},
        {item::TimedReminder, PerExtension("SN76"), ReminderTime()},
        {item::RemoteStationLock, PerExtension("SNRL"), Just(Word())},
        {item::LcsPassword, PerExtension("SN77*"), LcsCode()},
        {item::CurrentTimeService, Single("SN78"), Just(Word())},

        {item::LcsMode, PerExtension("PP#1"), Just(Word())},
        {item::PreferredOutgoingLine, PerExtension("PP1"), ValueInModes({2})},
        {item::PreferredIncomingLine, PerExtension("PP2"), ValueInModes({2})},
        {item::OutsideLineRinging, PerExtension("PP3"), Row(ValueForm::SetPositions, 8, Word())},
        {item::IntercomAlert, PerExtension("PP4"), Just(Word())},
        {item::CallWaitingToneType, PerExtension("PP5"), Just(Word())},
        {item::ExtensionPasswords, PerExtension("PP7"), Just(Text(4))},

        {item::PayToneDetection, PerCoLine(), Just(Word()), Access::Uncatalogued},
        {item::PayToneCurrency, Single(), Just(Text(3, 4)), Access::Uncatalogued},
        {item::PayToneSmdrCharge, Single(), Just(Word()), Access::Uncatalogued},
        {item::PayToneSmdrZeros, Single(), Just(Word()), Access::Uncatalogued},
        {item::PayToneSecretPrinting, Single(), Just(Word()), Access::Uncatalogued},
        {item::BudgetLimited, PerExtension(), Just(Word()), Access::Uncatalogued},
        {item::BudgetLimitAction, Single(), Just(Word()), Access::Uncatalogued},
        {item::PayToneFlash, PerCoLine(), Just(Word()), Access::Uncatalogued},
        {item::PayToneCharge, Single("PPW4"), Just(Text(8)), Access::Uncatalogued},
        {item::BudgetAmounts, PerExtension("PPW7"), Just(Text(8)), Access::Uncatalogued},
    };
}

std::vector<ItemSpec> BuildTable()
{
    std::vector<ItemSpec> table = DescribeItems();
    for (ItemSpec& spec : table) {
        if (!spec.command.code.empty())
            continue;
        const auto program = static_cast<std::uint32_t>(spec.id) - static_cast<std::uint32_t>(ProgramItem(0));
        spec.command.code = std::to_string(1000 + program).substr(1);
    }
    std::sort(table.begin(), table.end(), [](const ItemSpec& a, const ItemSpec& b) { return a.id < b.id; });
    return table;
}

} // namespace

Operand RecordLayout::OperandOf(int mode) const
{
    for (const ModeRule& rule : rules) {
        if (std::find(rule.modes.begin(), rule.modes.end(), mode) != rule.modes.end())
            return rule.operand;
    }
    return otherModes;
}

Place ItemSpec::PlaceAt(int record, int field) const
{
    const FieldSpec& spec = layout.fields.at(field);
    const int records = spec.offset < 0 ? 1 : command.records;
    if (record < 0 || record >= records)
        throw std::out_of_range("item " + command.code + command.kind + " has no record " + std::to_string(record));
    return {id, layout.leadingBytes + record * layout.size + spec.offset, spec.width, spec.storage};
}

std::vector<Place> ItemSpec::PlacesOfLine(int line) const
{
    std::vector<Place> places;
    for (int record = line * RecordsPerLine(); record < (line + 1) * RecordsPerLine(); ++record) {
        for (int field = 0; field < std::ssize(layout.fields); ++field)
            places.push_back(PlaceAt(record, field));
    }
    return places;
}

std::span<const ItemSpec> ItemTable()
{
    static const std::vector<ItemSpec> table = BuildTable();
    return table;
}

const ItemSpec* FindItem(ItemId id)
{
    const auto table = ItemTable();
    const auto found =
        std::lower_bound(table.begin(), table.end(), id, [](const ItemSpec& spec, ItemId id) { return spec.id < id; });
    return found != table.end() && found->id == id ? &*found : nullptr;
}

const ItemSpec& SpecOf(ItemId id)
{
    const ItemSpec* spec = FindItem(id);
    if (!spec)
        throw std::out_of_range("unknown data item " + std::to_string(static_cast<std::uint32_t>(id)));
    return *spec;
}

} // namespace qvhr
