// The tags of the CO line screens' pages.
#include "print/tags/TagRules.h"
#include "texts/Common.h"
#include "texts/Print.h"

namespace qvhr::tags {
namespace {

TextRule LineOfPage()
{
    return {"%colineno", Counter(Page + 1, text::PlainNumber)};
}

Rule LineMode(ItemId modes)
{
    const Choices known =
        Choices(text::CoModeEntries) + Choices{{4, text::CoMode4}, {5, text::CoMode5}, {6, text::CoMode6}};
    return Choice({modes, Row - 2, field::Mode}, known);
}

Rule LineModeData(ItemId modes)
{
    const Source data{modes, Row - 2, field::Value};
    return ByValue(data.Field(field::Mode), {
                                                {{0, 4, 5}, NotAvailable()},
                                                {{1}, JackNamedBy(data)},
                                                {{2}, Numbered(data, text::CoMode2Data)},
                                                {{6}, Numbered(data, text::CoMode6Data)},
                                            });
}

RuleSet LineModes()
{
    return {{"CoLineMode"},
            {
                {"%dmode", LineMode(item::CoModeDay)},
                {"%nmode", LineMode(item::CoModeNight)},
                {"%lmode", LineMode(item::CoModeLunch)},
                {"%ddata", LineModeData(item::CoModeDay)},
                {"%ndata", LineModeData(item::CoModeNight)},
                {"%ldata", LineModeData(item::CoModeLunch)},
            }};
}

RuleSet IncomingAndOutgoing()
{
    const CellIndex extension = Row - 3;
    return {{"CoInOut"},
            {
                LineOfPage(),
                {"%extension", Extension(extension)},
                {"%daystarttime", Choice({item::CoRingDelayDay, Page, extension}, text::CoRingDelayEntries)},
                {"%nightstarttime", Choice({item::CoRingDelayNight, Page, extension}, text::CoRingDelayEntries)},
                {"%lunchstarttime", Choice({item::CoRingDelayLunch, Page, extension}, text::CoRingDelayEntries)},
            },
            {
                {"%chk_outgoingday", {item::CoOutgoingDay, Page, extension}},
                {"%chk_outgoingnight", {item::CoOutgoingNight, Page, extension}},
                {"%chk_outgoinglunch", {item::CoOutgoingLunch, Page, extension}},
                {"%chk_dayring", {item::CoRingDay, Page, extension}},
                {"%chk_nightring", {item::CoRingNight, Page, extension}},
                {"%chk_lunchring", {item::CoRingLunch, Page, extension}},
            }};
}

Choices PauseTimes(ModelCode model)
{
    // Of two entries with one value the first counts.
    const Choices ofModel = model == 14 ? Choices{{2, text::CoPauseTime2OfModel14}} : Choices{};
    return ofModel + text::CoPauseTimeEntries;
}

Choices DisconnectTimes(ModelCode model)
{
    return {{0, model == 5 ? text::CoDisconnectTime0OfModel5 : text::CoDisconnectTime0},
            {1, model == 12 ? text::CoDisconnectTime1OfModel12 : text::CoDisconnectTime1},
            {2, text::CoDisconnectTime2}};
}

RuleSet Detail()
{
    const CellIndex line = Row - 2;
    return {{"CoDetail", "CoDetail_M", "CoDetail_JP", "CoDetail_BR"},
            {
                {"%dialingmd", Choice({item::CoDialMode, line}, text::CoDialModeEntries)},
                {"%pulse", Choice({item::CoPulseSpeed, line}, text::CoPulseSpeedEntries)},
                {"%hostpbx?", Text({item::CoHostAccessCodes, line, TagDigit(-1) - 1})},
                {"%cogroup", Number({item::CoGroup, line})},
                {"%pausetm", Choice({item::CoPauseTime, line}, PauseTimes)},
                {"%flashtm", Choice({item::CoFlashTime, line}, text::CoFlashTimeEntries)},
                {"%cpctime", Choice({item::CoCpcTime, line}, text::CoCpcTimeEntries)},
                {"%disconnect", Choice({item::CoDisconnectTime, line}, DisconnectTimes)},
                {"%ringptn", Choice({item::CoRingPattern, line}, text::CoRingPatternEntries)},
            },
            {
                {"%chk_connection", {item::CoConnection, line}},
                {"%chk_localaccess", {item::CoLocalAccess, line}},
                {"%chk_cpcoutgoing", {item::CoCpcOutgoing, line}},
                {"%chk_revdetection", {item::CoReverseDetection, line}},
                {"%chk_reject", {item::CoReject, line}},
            }};
}

RuleSet Drd()
{
    // In a table of two halves column 5 lies between them.
    const CellIndex extension = Row - 2 + ExtensionsPerHalf * FromColumn(6);
    const auto ofPattern = [](ItemId second, ItemId third, const CellIndex& field = 0) {
        return Source::OneOf({second, third}, SecondIndex, Page, field);
    };
    return {{"CoDRD"},
            {
                LineOfPage(),
                {"%extension", Extension(Row - 2 + ExtensionsPerHalf * FromColumn(5))},
                {"%pattern", Counter(SecondIndex + 2, text::DrdPattern)},
                {"%ringptn",
                 Choice(ofPattern(item::CoDrd2RingPattern, item::CoDrd3RingPattern), text::DrdRingPatternEntries)},
            },
            {
                {"%chk_drd", {item::CoDrd, Page}},
                {"%chk_ringday", ofPattern(item::CoDrd2RingDay, item::CoDrd3RingDay, extension)},
                {"%chk_ringnight", ofPattern(item::CoDrd2RingNight, item::CoDrd3RingNight, extension)},
                {"%chk_ringlunch", ofPattern(item::CoDrd2RingLunch, item::CoDrd3RingLunch, extension)},
            }};
}

RuleSet LocalCarrier()
{
    return {{"CoLocalCarrier"},
            {
                LineOfPage(),
                {"%extension", ExtensionJack(Row - 1 + ExtensionsPerHalf * FromColumn(3))},
                {"%lcbvmsignal", Choice({item::CoLocalCarrierSignal, Page}, text::LocalCarrierSignalEntries)},
                {"%lcbvmdial", Text({item::CoLocalCarrierDial, Page})},
            },
            {{"%chk_ext", {item::CoLocalCarrierExtensions, Page, Row - 1 + ExtensionsPerHalf * FromColumn(2)}}}};
}

} // namespace

std::vector<RuleSet> CoLineRules()
{
    return {LineModes(), IncomingAndOutgoing(), Detail(), Drd(), LocalCarrier()};
}

} // namespace qvhr::tags
