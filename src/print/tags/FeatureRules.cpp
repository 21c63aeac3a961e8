// The tags of the pages of doorphones, voice messages, pay tone, caller ID and SMS.
#include "framework/choices/PayToneChoices.h"
#include "print/tags/TagRules.h"
#include "texts/CallerId.h"
#include "texts/Doorphone.h"
#include "texts/PayTone.h"
#include "texts/VoiceMessage.h"

namespace qvhr::tags {
namespace {

Rule RingingOrOpeners(const Rule& ringing, const Rule& openers)
{
    return [=](const ScreenValues& values, const TagCell& cell) {
        return (cell.index.page == 0 ? ringing : openers)(values, cell);
    };
}

RuleSet DoorphoneRinging()
{
    const CellIndex extension = Row - 2;
    const CellIndex doorphoneNumber = (Column - 2) / 3 + 1;
    const auto flag = [&](ItemId ringing, ItemId opener) {
        return Source::OneOf({ringing, opener}, Page, TagDigit(7) - 1, extension);
    };
    return {{"DoorphoneRingingOpeners"},
            {
                {"%extension", Extension(extension)},
                {"%type", RingingOrOpeners(Fixed(text::DoorRingingPage), Fixed(text::DoorOpenersPage))},
                {"%title", RingingOrOpeners(Counter(doorphoneNumber, text::DoorphoneTitle),
                                            Counter(doorphoneNumber, text::DoorOpenerTitle))},
            },
            {
                {"%chk_dp?day", flag(item::DoorRingDay, item::DoorOpenerDay)},
                {"%chk_dp?night", flag(item::DoorRingNight, item::DoorOpenerNight)},
                {"%chk_dp?lunch", flag(item::DoorRingLunch, item::DoorOpenerLunch)},
            }};
}

RuleSet DoorphoneOthers()
{
    const CellIndex doorphone = Column - 1;
    return {{"DoorphoneOthers"},
            {
                {"%ringing", Choice({item::DoorRingPattern, doorphone}, text::DoorRingPatternEntries)},
                {"%ringtime", Choice({item::DoorRingTime, doorphone}, text::DoorRingTimeEntries)},
                {"%opentime", Choice({item::DoorOpenTime, doorphone}, text::DoorOpenTimeEntries)},
                {"%chime", Choice({item::DoorChime, doorphone}, text::DoorChimeEntries)},
                {"%chimeassing", Numbered({item::DoorChimeAssignment, doorphone}, text::DoorChimeAssignmentEntry, 1)},
                {"%chimepattern", Numbered({item::DoorChimePattern, doorphone}, text::DoorChimePatternEntry, 1)},
            },
            {{"%chk_accesscode", {item::DoorAccessCode, doorphone}}}};
}

RuleSet VoiceMessageMain()
{
    const CellIndex extension = Row - 1;
    return {{"BVMMain"},
            {
                {"%extension", Extension(extension)},
                {"%resource", Numbered({item::VoiceMessageResource, extension}, text::VoiceResourceEntry, 1)},
                {"%accesscode", Text({item::VoiceMessageAccessCodes, extension})},
            },
            {{"%chk_message", {item::VoiceMessageEnabled, extension}}}};
}

RuleSet VoiceMessageOthers()
{
    const auto ofLine = [](ItemId messages) {
        return NumberedOrNone({messages, Row - 1}, text::CoVoiceMessageEntry, text::NoCoVoiceMessage);
    };
    return {{"BVMOthers"},
            {
                {"%quality", Choice(item::VoiceMessageQuality, text::VoiceQualityEntries)},
                {"%vm", Number(item::VoiceMessageRecordingTime)},
                {"%ogm", Number(item::OgmRecordingTime)},
                {"%day", ofLine(item::CoVoiceMessageDay)},
                {"%night", ofLine(item::CoVoiceMessageNight)},
                {"%lunch", ofLine(item::CoVoiceMessageLunch)},
            }};
}

RuleSet PayTone()
{
    const CellIndex extension = Row - 1 + ExtensionsPerHalf * (Column / 4);
    return {{"PayTone"},
            {
                {"%extension", Extension(extension)},
                {"%smdr1", Choice(item::PayToneSmdrCharge, choices::PayToneSmdrCharge())},
                {"%smdr2", Choice(item::PayToneSmdrZeros, text::PayToneZerosEntries)},
                {"%denomination", Text(item::PayToneCurrency)},
                {"%charge", Text(item::PayToneCharge)},
                {"%budgetlimitselect", Choice(item::BudgetLimitAction, choices::BudgetLimitAction())},
                {"%chargedata", Text({item::BudgetAmounts, extension})},
            },
            {
                {"%chk_detection", {item::PayToneDetection, Row - 1}},
                {"%chk_flash", {item::PayToneFlash, Row - 1}},
                {"%chk_charge", {item::BudgetLimited, extension}},
                {"%chk_printing", item::PayToneSecretPrinting},
                {"%chk_calllog", item::SmdrCallLog},
                {"%chk_smdr", item::SmdrHotelMode},
            }};
}

RuleSet CallerIdMain()
{
    const CellIndex entry = Row - 2;
    const Source byAreaCode{item::CallerIdModification, entry};
    const Source local = item::CallerIdOtherModification;
    return {{"CidMain", "CidMain_M", "CidMain_JP"},
            {
                {"%cidtype", Choice({item::CallerIdType, entry}, text::CidTypeEntries)},
                {"%areacode", Text({item::CallerIdAreaCodes, entry})},
                {"%remove", Choice(byAreaCode.Field(field::RemovedDigits), text::CidRemovedEntries)},
                {"%lremove", Choice(local.Field(field::RemovedDigits), text::CidRemovedEntries)},
                {"%add", Text(byAreaCode.Field(field::AddedNumber))},
                {"%ladd", Text(local.Field(field::AddedNumber))},
                {"%smdr", Choice(item::CallerIdSmdrFormat, text::CidSmdrFormatEntries)},
                {"%waiting", Choice(item::CallerIdWaitingTime, text::CidWaitingTimeEntries)},
                {"%cas", Choice(item::CallerIdCas, text::CidCasEntries)},
            },
            {
                {"%chk_ciddetection", {item::CallerIdDetection, entry}},
                {"%chk_cidwaiting", {item::CallerIdWaiting, entry}},
                {"%chk_incoming", item::CallerIdSmdrIncoming},
                {"%chk_checksum", item::CallerIdChecksum},
                {"%chk_addition", item::CallerIdAddition},
            }};
}

RuleSet CallerIdForSlt()
{
    const CellIndex extension = Row - 1;
    const Choices ratios = Choices(text::SltRingRatioEntries) + Choices{{3, text::SltPrintedRingRatio}};
    return {{"CidSLT", "CidSLT_TW"},
            {
                {"%extension", Extension(extension)},
                {"%ratio", Choice(item::SltRingRatio, ratios)},
                {"%bell", Choice(item::SltBellOnTime, text::SltBellOnTimeEntries)},
                {"%type", Choice(item::SltCallerIdType, text::SltSignallingTypeEntries)},
                {"%ringing", Numbered({item::SltRinging, extension}, text::SltRingingEntry)},
                {"%fixedbell", Choice({item::SltFixedBell, extension}, text::SltFixedBellEntries)},
            },
            {
                {"%chk_accessno", item::SltLineAccessNumber},
                {"%chk_calleride", {item::SltCallerId, extension}},
            }};
}

RuleSet CallLog()
{
    const CellIndex extension = Row - 1;
    return {{"CidCallLog", "CidCallLog_TW", "CidCallLog_HRC"},
            {
                {"%extension", Extension(extension)},
                {"%common", Choice(item::CallLogCommonArea, text::CallLogCommonAreaEntries)},
                {"%priority", Choice({item::CallLogPriority, extension}, text::CallLogPriorityEntries)},
                {"%personalarea", Choice({item::CallLogPersonalArea, extension}, text::CallLogPersonalAreaEntries)},
                {"%answercall", Choice({item::CallLogAnswered, extension}, text::CallLogAnsweredEntries)},
                {.tag = "%Prohibit", .rule = NotAvailable(), .centresCell = true},
            },
            {{"%chk_logcheck", {item::CallLogCheck, extension}}}};
}

// In "%co2_0" the first digit is the location, and the second the entry of its list, counted from 0.
TextRule SmsEntry(const QString& prefix, ScreenValues::SmsLists ScreenValues::*lists)
{
    const auto digits = static_cast<int>(prefix.size());
    const CellIndex location = TagDigit(digits) - 1;
    const CellIndex entry = TagDigit(digits + 2);
    return {prefix + '*', [=](const ScreenValues& values, const TagCell& cell) {
                return (values.*lists).at(location.Of(cell)).value(entry.Of(cell));
            }};
}

RuleSet Sms()
{
    return {{"Sms"},
            {
                {"%centerno", Text(item::SmsCentreNumber)},
                SmsEntry("%co", &ScreenValues::smsCoLines),
                SmsEntry("%extension", &ScreenValues::smsExtensions),
            }};
}

} // namespace

std::vector<RuleSet> FeatureRules()
{
    return {DoorphoneRinging(),   DoorphoneOthers(), VoiceMessageMain(),
            VoiceMessageOthers(), PayTone(),         CallerIdMain(),
            CallerIdForSlt(),     CallLog(),         Sms()};
}

} // namespace qvhr::tags
