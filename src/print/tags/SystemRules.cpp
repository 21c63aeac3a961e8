// The tags of the system screens' pages.
#include "framework/choices/SystemChoices.h"
#include "print/tags/TagRules.h"
#include "texts/Print.h"
#include "texts/System.h"

namespace qvhr::tags {
namespace {

RuleSet SystemMain()
{
    const Rule operatorJack = [](const ScreenValues& values, const TagCell& cell) {
        return Choice(item::Operator, choices::Operator(RecordCount(item::ExtensionNumbers)))(values, cell)
            .value_or(QString());
    };
    return {{"SystemMain", "SystemMain_JP"},
            {
                {"%syspassword", Text(item::SystemPassword)},
                {"%operator", operatorJack},
                {"%timedisplay", Choice(item::ClockFormat, text::ClockFormatEntries)},
                {"%musichold", Choice(item::MusicOnHold, text::MusicOnHoldEntries)},
                {"%vm1", Choice(item::VoiceMailAptPort, choices::AptPort())},
            },
            {
                {"%chk_autotime", item::AutomaticTimeAdjustment},
                {"%chk_jack07", {item::VoiceMailPorts, 0}},
                {"%chk_jack08", {item::VoiceMailPorts, 1}},
                {"%chk_jack15", {item::VoiceMailPorts, 2}},
                {"%chk_jack16", {item::VoiceMailPorts, 3}},
            }};
}

// A language may word these two texts with the operator's digit, which model 13 has another of.
Printed CoAccessDigit(const ScreenValues& values, const TagCell&)
{
    const bool isSet = values.Number(PlaceOf(item::CoAccessDigit)) != 0;
    return FormatText(values.texts.GetText(isSet ? text::CoAccessDigitSet : text::CoAccessDigitClear),
                      {std::int64_t{values.model == 13 ? 1 : 0}});
}

RuleSet NumberingPlan()
{
    const CellIndex extension = Row - 2 + ExtensionsPerHalf * FromColumn(4);
    return {{"SysNumPlan", "SysNumPlan_M", "SysNumPlan_RU"},
            {
                {"%plan", Choice({item::ExtensionNumbers, 0, field::NumberingPlan}, choices::NumberingPlan())},
                {"%extno", Text({item::ExtensionNumbers, extension})},
                {"%name0", Text({item::ExtensionNames, extension})},
                {"%name1", Text({item::SecondExtensionNames, extension})},
                {"%line", CoAccessDigit},
                {"%secplan", Text({item::SecondNumberingPlan, Row - 1 + 5 * FromColumn(2)})},
            }};
}

RuleSet TimeService()
{
    const Source day{item::TimeServiceSchedule, Row - 3};
    return {
        {"SysTimeService"},
        {
            {"%ManMode", Choice(item::CurrentTimeService, Choices{{0, {}}} + Choices(text::PrintedServiceEntries, 1))},
            {"%ds", Time(day.Field(field::DayStart))},
            {"%ns", Time(day.Field(field::NightStart))},
            {"%ls", Time(day.Field(field::LunchStart))},
            {"%le", Time(day.Field(field::LunchEnd))},
        },
        {
            {"%chk_radioManual", item::TimeServiceMode, 0},
            {"%chk_radioAuto", item::TimeServiceMode},
        }};
}

RuleSet CodeList(const char* key, ItemId codes)
{
    return {{key}, {{"%code", Text({codes, Row + 10 * (Column / 2)})}}};
}

Choices DialingStartTimes(ModelCode model)
{
    return Choices(text::DialingStartEntries) +
           Choices{{6, model == 14 ? text::DialingStartLast : text::PrintedDialingStartLast}};
}

RuleSet Timers()
{
    const Choices callingTimes = Choices(text::CallingTimeEntries) + Choices{{4, text::LongestCallingTime}};
    return {{"SysTimers", "SysTimers_M", "SysTimers_JP"},
            {
                {"%repcounter", Choice(item::RedialRepeatTimes, text::RepeatTimesEntries)},
                {"%intervaltime", Choice(item::RedialInterval, text::IntervalTimeEntries)},
                {"%callingtime", Choice(item::RedialCallingTime, callingTimes)},
                {"%callhold", Choice(item::CallHoldRecall, text::CallHoldEntries)},
                {"%calltransfer", Choice(item::CallTransferRecall, text::CallTransferEntries)},
                {"%callforward", Choice(item::CallForwardStart, text::CallForwardingStartEntries)},
                {"%pickupdial", Choice(item::PickupDialStart, text::PickupDialEntries)},
                {"%flashtimeing", Choice(item::HookswitchFlashRange, text::TimingRangeEntries)},
                {"%durationstart", Choice(item::CallDurationStart, text::CountStartTimeEntries)},
                {"%cotimelimit", Number(item::CoDurationLimit)},
                {"%cotocotimelimit", Number(item::CoToCoDurationLimit)},
                {"%dialingstart", Choice(item::DialingStartTime, DialingStartTimes)},
                {"%1stdigittime", Choice(item::NoDialDisconnection, text::NoDialDisconnectionEntries)},
                {"%interdigttime", Choice(item::InterdigitTime, text::InterdigitTimeEntries)},
                {"%dtmftime", Choice(item::DtmfTime, text::DtmfTimeEntries)},
                {"%belldetectiontime", Choice(item::BellOffDetection, text::BellOffDetectionEntries)},
            }};
}

RuleSet Smdr()
{
    const Source port = item::SmdrPort;
    const Choices baudRates = Choices(text::SmdrLowBaudRateEntries, 1) + choices::SmdrBaudRate();
    return {{"SysSMDR", "SysSMDR_M", "SysSMDR_NOLANG", "SysSMDR_JP"},
            {
                {"%parity", Choice(port.Field(field::Parity), text::SmdrParityEntries)},
                {"%nl", Choice(port.Field(field::NewLineCode), text::SmdrNewLineEntries)},
                {"%len", Choice(port.Field(field::WordLength), text::SmdrWordLengthEntries)},
                {"%stopbit", Choice(port.Field(field::StopBits), text::SmdrStopBitEntries)},
                {"%br", Choice(port.Field(field::BaudRate), baudRates)},
                {"%pagelen", Number({item::SmdrPage, 0, field::PageLength})},
                {"%skipperforation", Number({item::SmdrPage, 0, field::SkipPerforation})},
                {"%outcall", Choice({item::SmdrCalls, 0, field::OutgoingCalls}, text::SmdrOutgoingEntries)},
                {"%incall", Choice({item::SmdrCalls, 0, field::IncomingCalls}, text::SmdrIncomingEntries)},
                {"%accountcode", Choice(item::SmdrAccountCode, text::SmdrAccountCodeEntries)},
                {"%language", Choice(item::SmdrLanguage, choices::SmdrLanguage())},
                {"%smdr", Choice(item::SmdrHotelMode, text::SmdrHotelModeEntries)},
            },
            {
                {"%chk_select", item::SmdrSecretDial},
                {"%chk_calllog", item::SmdrCallLog},
            }};
}

RuleSet Detail()
{
    return {{"SysDetail", "SysDetail_M", "SysDetail_JP"},
            {
                {"%ringptn", Choice(item::ExtensionRingPattern, text::ExtensionRingPatternEntries)},
                {"%ringback", Choice(item::RingbackPattern, text::RingbackPatternEntries)},
                {"%flashmode", Choice(item::FlashKeyMode, text::FlashKeyModeEntries)},
                {"%holdmode", Choice(item::HoldMode, text::HoldModeEntries)},
                {"%ringfreq", Choice(item::BellFrequency, text::BellFrequencyEntries)},
                {"%confptn", Choice(item::ConferencePattern, text::ConferencePatternEntries)},
                {"%onetouchdss", Choice(item::DssOneTouchTransfer, text::DssOneTouchTransferEntries)},
                {"%pulsebreak", Choice(item::PulseBreakRatio, text::PulseBreakRatioEntries)},
            },
            {
                {"%chk_conftone", item::ConferenceTone},
                {"%chk_extpaging", item::PagingAccessTone},
                {"%chk_flashmode", item::FlashWhenLocked},
                {"%chk_coindicator", item::CoIndicator},
                {"%chk_dssconsole", item::DssIndicationMode},
                {"%chk_pickuptone", item::CallPickupTone},
                {"%chk_pulsedial", item::PulseDuringConversation},
                {"%chk_redialingpulse", item::RedialAfterPulseToTone},
                {"%chk_autorotation", item::CoAccessRotation},
                {"%chk_dssoffhook", item::DssOffHookMode},
                {"%chk_incomreverse", item::IncomingReverse},
                {"%chk_qvp44", item::IncomingLampControl},
                {"%chk_dtmfchk?", {item::DtmfReceiverCheck, TagDigit(-1) - 1}},
            }};
}

} // namespace

std::vector<RuleSet> SystemRules()
{
    return {SystemMain(),
            NumberingPlan(),
            TimeService(),
            CodeList("SysAccCode", item::AccountCodes),
            Timers(),
            Smdr(),
            CodeList("SysCarrierCodes", item::CarrierCodes),
            CodeList("SysAutomaticPauseIns", item::AutomaticPauseCodes),
            {{"SysQVP4420"}, {{"%dial", Text({item::P4420Dials, Row - 1})}}},
            Detail()};
}

} // namespace qvhr::tags
