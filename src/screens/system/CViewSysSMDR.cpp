#include "screens/system/CViewSysSMDR.h"

#include "data/Items.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "framework/choices/SystemChoices.h"
#include "texts/Common.h"
#include "texts/System.h"

namespace qvhr {

namespace {

constexpr int ShortestPage = 4;
constexpr int LongestPage = 99;

Place Port(int field)
{
    return PlaceOf(item::SmdrPort, 0, field);
}

Place Page(int field)
{
    return PlaceOf(item::SmdrPage, 0, field);
}

// False for the combinations that the PBX's port cannot be set to.
bool CheckSerialFormat(const ItemSet& record)
{
    const int parity = record.Number(Port(field::Parity));
    const bool restricted = parity == 2 || (parity == 1 && record.Number(Port(field::StopBits)) == 1);
    return !restricted || record.Number(Port(field::WordLength)) != 1;
}

void BuildPort(FormSection& group)
{
    const auto list = [&](int control, TextId label, int field, Choices entries) {
        group.Combo({.control = control, .hint = 1101, .label = label}, Choice(Port(field), std::move(entries)));
    };
    list(1101, text::SmdrNewLineCode, field::NewLineCode, text::SmdrNewLineEntries);
    list(1103, text::SmdrBaudRate, field::BaudRate, choices::SmdrBaudRate());
    list(1105, text::SmdrWordLength, field::WordLength, text::SmdrWordLengthEntries);
    list(1107, text::SmdrParity, field::Parity, text::SmdrParityEntries);
    list(1049, text::SmdrStopBit, field::StopBits, text::SmdrStopBitEntries);
}

void BuildPage(FormSection& group)
{
    group.Spin({.control = 1036, .hint = 1036, .label = text::SmdrPageLength},
               Number(Page(field::PageLength), ShortestPage, LongestPage).Normalised().TypedFreely());
    group.Spin({.control = 1037, .hint = 1036, .label = text::SmdrSkipPerforation},
               Number(Page(field::SkipPerforation), 0, LongestPage - ShortestPage).Normalised());
}

void BuildSelection(FormSection& group, ModelCode model)
{
    group.Combo({.control = 1111, .hint = 1111, .label = text::SmdrOutgoingCall},
                Choice(PlaceOf(item::SmdrCalls, 0, field::OutgoingCalls), text::SmdrOutgoingEntries));
    group.Combo({.control = 1113, .hint = 1111, .label = text::SmdrIncomingCall},
                Choice(PlaceOf(item::SmdrCalls, 0, field::IncomingCalls), text::SmdrIncomingEntries));
    group
        .Combo({.control = 1050, .hint = 1050, .label = text::SmdrAccountCode},
               Choice(item::SmdrAccountCode, text::SmdrAccountCodeEntries))
        .HiddenFor({14});
    group.Check({.control = 1114, .hint = 1114, .label = text::SmdrSecretDial},
                Flag(item::SmdrSecretDial).AnyNonZero());

    const Choices languages = choices::SmdrLanguage(model);
    group.Combo({.control = 1051, .hint = 1051, .label = text::SmdrLanguage}, Choice(item::SmdrLanguage, languages))
        .HiddenIf(languages.Options().size() == 1);
    group
        .Combo({.control = 1082, .hint = 1082, .label = text::SmdrHotelMode},
               Choice(item::SmdrHotelMode, text::SmdrHotelModeEntries))
        .HiddenFor({1, 14});
    group.Check({.control = 1089, .hint = 1089, .label = text::SmdrCallLog}, Flag(item::SmdrCallLog).AnyNonZero())
        .HiddenFor({1, 14});
}

} // namespace

CViewSysSMDR::CViewSysSMDR(Console& console)
    : CViewFormBase(console, ScreenNumber::SysSMDR,
                    {.items = {item::SmdrPort, item::SmdrSecretDial, item::SmdrPage, item::SmdrCalls,
                               item::SmdrAccountCode, item::SmdrLanguage, item::SmdrCallLog, item::SmdrHotelMode},
                     .steps = {.read = 0x9A10, .write = 0x9A11},
                     .checks = Checks::OnOkAndApply})
{}

// A language that this model does not have shows that the data is another model's.
bool CViewSysSMDR::Accept(ItemSet& items)
{
    if (choices::SmdrLanguage(m_console.GetModel()).IndexOf(items.Number(PlaceOf(item::SmdrLanguage))))
        return true;
    ShowError(m_console, text::DataReadFailed, MessageCode{0x01209A12});
    return false;
}

void CViewSysSMDR::Build(FormSection& form)
{
    auto& columns = form.Row();
    auto& output = columns.Column();
    BuildPort(output.Group(text::SmdrPortGroup));
    BuildPage(output.Group(text::SmdrFormatGroup));
    BuildSelection(columns.Group(text::SmdrPrintingGroup), m_console.GetModel());
}

std::optional<Objection> CViewSysSMDR::Check(const ItemSet& outgoing) const
{
    if (!CheckSerialFormat(outgoing))
        return Objection{text::SmdrPortFormatRefused, {0x01209A01, 0x01209A07, 0x01209A04}, Port(field::WordLength)};
    if (auto tooShort = CheckOnQuery(outgoing))
        return tooShort;
    const int pageLength = outgoing.Number(Page(field::PageLength));
    if (pageLength - outgoing.Number(Page(field::SkipPerforation)) < ShortestPage)
        return Objection{text::SmdrPageTooShort, {0x01209A03, 0x01209A09, 0x01209A06}, Page(field::SkipPerforation)};
    return std::nullopt;
}

// Whether they were read so or typed, too few lines to print on keep the console from writing all screens; the other
// rules wait for the user's own OK or Apply.
std::optional<Objection> CViewSysSMDR::CheckOnQuery(const ItemSet& outgoing) const
{
    if (outgoing.Number(Page(field::PageLength)) < ShortestPage)
        return Objection{text::SmdrPageTooShort, {0x01209A02, 0x01209A08, 0x01209A05}, Page(field::PageLength)};
    return std::nullopt;
}

} // namespace qvhr
