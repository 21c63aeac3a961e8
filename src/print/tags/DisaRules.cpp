// The tags of the DISA and UCD pages.
#include "framework/choices/DisaChoices.h"
#include "framework/choices/UcdChoices.h"
#include "print/pages/AttendantLines.h"
#include "print/tags/TagRules.h"
#include "texts/Disa.h"
#include "texts/Print.h"
#include "texts/Ucd.h"

namespace qvhr::tags {
namespace {

RuleSet Attendant()
{
    const CellIndex line = AttendantRows * (Column + AttendantColumns * Page) + Row - 1;
    const Rule menuLine = [line](const ScreenValues& values, const TagCell& cell) {
        return values.attendantLines.value(line.Of(cell));
    };
    return {{"DisaAutoAttendant"},
            {
                {"%page", Counter(Page + 1, text::PrintedPage)},
                {"%dialmd", Choice(item::AttendantMode, text::AttendantModeEntries)},
                {"%2nddigit", Choice(item::AttendantWaitTime, choices::AttendantWaitTime())},
                {"%aatable", menuLine},
            }};
}

Printed FaxExtension(const ScreenValues& values, const TagCell&)
{
    const int jack = values.Number(PlaceOf(item::DisaFaxExtension));
    if (jack == 0)
        return values.texts.GetText(text::DisaNoFax);
    return values.FormatExtensionJack(ExtensionOfJack(jack), text::DisaFaxNamedJack, text::DisaFaxJack);
}

// The mode, and behind some modes their value.
Rule ModeAndValue(ItemId item, const Choices& modes, std::vector<int> modesWithValue, FormatId<'d'> value)
{
    const Rule mode = Choice({item, 0, field::Mode}, modes);
    return ByValue({item, 0, field::Mode},
                   {{std::move(modesWithValue), Joined(mode, " ", Numbered({item, 0, field::Value}, value))}}, mode);
}

RuleSet Settings()
{
    return {{"DisaSettings", "DisaSettings_HRC"},
            {
                {"%mode", Choice(item::DisaSecurityType, text::DisaSecurityTypeEntries)},
                {"%digits", Choice(item::DisaCodeLength, text::DisaCodeLengthEntries)},
                {"%code", Text({item::DisaSecurityCodes, Row - 1})},
                {"%busy", ModeAndValue(item::DisaBusyMode, text::DisaBusyModeEntries,
                                       {choices::DisaBusyModeWithDestination}, text::DisaBusyDestination)},
                {"%interceptmd", Choice(item::DisaInterceptMode, text::DisaInterceptModeEntries)},
                {"%nodial", Choice(item::DisaNoDialMode, text::DisaNoDialModeEntries)},
                {"%delayed", Choice(item::DisaDelayedAnswer, text::DisaDelayedAnswerEntries)},
                {"%waittimer", Choice(item::DisaWaitAfterOgm, text::DisaWaitAfterOgmEntries)},
                {"%intercepttm", Choice(item::DisaRingBeforeIntercept, text::DisaRingBeforeInterceptEntries)},
                {"%disconnecttm", Choice(item::DisaRingAfterIntercept, text::DisaRingAfterInterceptEntries)},
                {"%intercepttmdisa", Choice(item::DisaInternalInterceptTime, text::DisaInternalInterceptEntries)},
                {"%disamute", Choice(item::DisaOgmMuteTime, text::DisaOgmMuteTimeEntries)},
                {"%fax", FaxExtension},
                {"%faxtone", Choice(item::DisaFaxToneDetection, text::DisaFaxToneEntries)},
                {"%cyclic", Choice(item::DisaCyclicToneDetection, text::DisaCyclicToneEntries)},
                {"%ringback", Choice(item::DisaRingbackTone, text::DisaRingbackToneEntries)},
            },
            {{"%chk_disatone", item::DisaToneAfterCode}}};
}

RuleSet Incoming()
{
    const CellIndex extension = Row + ExtensionsPerHalf * (Column / 2);
    return {{"DisaIncomingPermission"},
            {{"%extension", ExtensionJack(extension)}},
            {{"%chk*", {item::DisaIncomingExtensions, extension}}}};
}

RuleSet Ucd()
{
    const Rule unit = ByValue({item::UcdInterval, 0, field::Unit}, {{{0}, Fixed(text::UcdIntervalUnits[0])}},
                              Fixed(text::UcdIntervalUnits[1]));
    return {{"UcdUcd"},
            {
                {"%group", Numbered(item::UcdGroup, text::UcdGroupNumber, 1)},
                {"%busywaiting", NumberedOrNone(item::UcdWaitingMessage, text::UcdMessageNumber, text::UcdNoMessage)},
                {"%busy", ModeAndValue(item::UcdBusyMode, choices::UcdBusyMode(), {1, 3}, text::UcdMessageNumber)},
                {"%intercept", Choice(item::UcdInterceptMode, text::UcdInterceptModeEntries)},
                {"%busytimer", Number({item::UcdInterval, 0, field::Amount})},
                {"%timeunit", unit},
                {"%msgtimer", Choice(item::UcdBusyWaitingTime, text::UcdBusyWaitingTimeEntries)},
                {"%intercepttimer", Choice(item::UcdRingBeforeIntercept, text::UcdRingBeforeInterceptEntries)},
                {"%disconnecttimer", Choice(item::UcdRingAfterIntercept, text::UcdRingAfterInterceptEntries)},
            }};
}

} // namespace

std::vector<RuleSet> DisaRules()
{
    return {Attendant(), Settings(), Incoming(), Ucd()};
}

} // namespace qvhr::tags
