// The tags of the pages of speed dial, toll restriction and route selection.
#include "print/tags/TagRules.h"
#include "texts/Common.h"
#include "texts/Print.h"

namespace qvhr::tags {
namespace {

constexpr int TrsClasses = 5;

RuleSet SpeedDial()
{
    const CellIndex entry = 50 * Page + Row - 1 + 25 * FromColumn(3);
    const Rule number = [entry](const ScreenValues&, const TagCell& cell) {
        return QString::asprintf("%02d", entry.Of(cell));
    };
    return {{"SpeedDial"},
            {
                {"%no", number},
                {"%name", Text({item::SpeedDialNames, entry})},
                {"%dial", Text({item::SpeedDialNumbers, entry})},
            }};
}

RuleSet ClassOfService()
{
    const CellIndex extension = Row - 1 + ExtensionsPerHalf * FromColumn(6);
    const Choices classes = Choices::Numbered(text::TrsClass, 1, TrsClasses, 1);
    return {{"TrsClassOfService"},
            {
                {"%extension", Extension(extension)},
                {"%day", Choice({item::TrsClassDay, extension}, classes)},
                {"%night", Choice({item::TrsClassNight, extension}, classes)},
                {"%lunch", Choice({item::TrsClassLunch, extension}, classes)},
            }};
}

RuleSet DeniedCodes()
{
    // Class 1 has none.
    const Source code = Source::OneOf(ItemRun(item::TrsDeniedCodes, TrsClasses - 1), TagDigit(-1) - 2, Row - 1);
    return {{"TrsDeniedCodes"}, {{"%class?", Text(code)}}};
}

RuleSet ExceptionCodes()
{
    return {{"TrsExceptionCodes"}, {{"%class", Text({item::TrsExceptionCodes, Row - 1 + 20 * (Column / 2)})}}};
}

RuleSet EmergencyDial()
{
    const Choices lockClasses =
        Choices{{0, text::TrsStationLock0}} + Choices::Numbered(text::TrsStationLockClass, 2, TrsClasses, 1);
    return {{"TrsEmergencyDial"},
            {
                {"%dial", Text({item::EmergencyNumbers, Row - 1})},
                {"%speeddial",
                 Choice(item::TrsSpeedDialClass, Choices::Numbered(text::TrsSpeedDialClass, 1, TrsClasses, 0))},
                {"%stationlock", Choice(item::TrsStationLockClass, lockClasses)},
                {"%checktime", Choice(item::TrsCheckTime, text::TrsCheckTimeEntries)},
            },
            {
                {"%chk_dial", item::TrsDialCheck},
                {"%chk_ans", item::TrsAnswerCheck},
            }};
}

RuleSet ArsCommon()
{
    return {{"ArsCommon"},
            {
                {"%1stcarrier", Text(item::ArsFirstCarrierCode)},
                {"%tonetype", Choice(item::ArsToneType, text::ArsToneTypeEntries)},
                {"%arstime", Number(item::ArsTime)},
            },
            {{"%chk_co*", {item::ArsEnabled, TagDigit(-1) - 1}}}};
}

RuleSet RoutePlan()
{
    const auto ofRoute = [](ItemId first, const CellIndex& record) {
        return Source::OneOf(ItemRun(first, ArsRoutes), Page, record);
    };
    const CellIndex number = Row - 1 + 20 * (Column / 3);
    const CellIndex billing = Row - 2 + 4 * (Column / 3);
    return {{"ArsRoutePlan", "ArsRoutePlan_JP"},
            {
                {"%rootplanno", Counter(Page + 1, text::ArsRoute)},
                {"%leadingno", Text(ofRoute(item::ArsLeadingNumbers, number))},
                {"%exceptcode", Text(ofRoute(item::ArsExceptionCodes, number))},
                {"%colinegroup", NumberedOrNone({item::ArsLineGroup, Page}, text::PlainNumber, text::ArsNoLineGroup)},
                {"%removedigit", Number({item::ArsRemovedDigits, Page})},
                {"%addno", Text({item::ArsAddedNumber, Page})},
                {"%authorcode", Text(ofRoute(item::ArsAuthorisationCodes, billing))},
                {"%sequence", Choice({item::ArsCodeSequence, Page}, text::ArsCodeSequenceEntries)},
            },
            {{"%chk_billing", ofRoute(item::ArsItemisedBilling, billing)}}};
}

RuleSet ItemisedBilling()
{
    const CellIndex extension = Row - 1 + ExtensionsPerHalf * (Column / 3);
    return {{"ArsItemisedBillCodes"},
            {
                {"%extension", Extension(extension)},
                {"%code", Text({item::ArsItemisedCodes, extension})},
            }};
}

} // namespace

std::vector<RuleSet> DiallingRules()
{
    return {SpeedDial(),     ClassOfService(), DeniedCodes(), ExceptionCodes(),
            EmergencyDial(), ArsCommon(),      RoutePlan(),   ItemisedBilling()};
}

} // namespace qvhr::tags
