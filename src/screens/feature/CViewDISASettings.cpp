#include "screens/feature/CViewDISASettings.h"

#include "data/Items.h"
#include "framework/Console.h"
#include "framework/choices/DisaChoices.h"
#include "framework/screen/ExtensionRows.h"
#include "framework/screen/RowFields.h"
#include "screens/feature/DisaRules.h"
#include "texts/Common.h"
#include "texts/Disa.h"

namespace qvhr {

namespace {

constexpr int BusyModeKey = 102;
constexpr int BusyDestinationKey = 117;
constexpr int BusyDestinationList = 1082;

Place BusyDestinationPlace()
{
    return PlaceOf(item::DisaBusyMode, 0, field::Value);
}

void BuildSecurity(FormSection& group)
{
    group.Combo({.control = 1079, .hint = 100, .label = text::DisaSecurityType},
                Choice(item::DisaSecurityType, text::DisaSecurityTypeEntries));
    group.Row(text::DisaSecurityCodes)
        .Grid({.control = 100, .rows = RecordCount(item::DisaSecurityCodes), .hint = 116})
        .Labels({.width = 24}, RowNumber)
        .Column({.width = 100}, [](int code) {
            return Text(PlaceOf(item::DisaSecurityCodes, code), CharMask::Digits)
                .MaxLength(SecurityCodeLength)
                .Secret();
        });
    group.Combo({.control = 1110, .hint = 101, .label = text::DisaCodeLength},
                Choice(item::DisaCodeLength, text::DisaCodeLengthEntries).OnEdit(ClearSecurityCodes));
    group.Check({.control = 1088, .hint = 115, .label = text::DisaToneAfterCode},
                Flag(item::DisaToneAfterCode).AnyNonZero().Normalised());
}

void BuildModes(FormSection& group)
{
    const Value destination(BusyDestination, Value(BusyDestinationPlace()).set);
    auto& busy = group.Row(text::DisaBusyMode);
    busy.Combo({.control = 1112, .hint = BusyModeKey}, Choice(item::DisaBusyMode, text::DisaBusyModeEntries));
    busy.Combo({.control = BusyDestinationList, .hint = BusyModeKey},
               Choice(destination, choices::DisaBusyDestination()).EnabledIf(BusyModeHasDestination));
    group.Combo({.control = 1113, .hint = 103, .label = text::DisaInterceptMode},
                Choice(item::DisaInterceptMode, text::DisaInterceptModeEntries));
    group.Combo({.control = 1114, .hint = 104, .label = text::DisaNoDialMode},
                Choice(item::DisaNoDialMode, text::DisaNoDialModeEntries));
}

void BuildTimers(FormSection& group, PbxType type)
{
    group.Combo({.control = 1115, .hint = 105, .label = text::DisaDelayedAnswer},
                Choice(item::DisaDelayedAnswer, text::DisaDelayedAnswerEntries));
    group.Combo({.control = 1116, .hint = 106, .label = text::DisaWaitAfterOgm},
                Choice(item::DisaWaitAfterOgm, text::DisaWaitAfterOgmEntries));
    group.Combo({.control = 1117, .hint = 107, .label = text::DisaRingBeforeIntercept},
                Choice(item::DisaRingBeforeIntercept, text::DisaRingBeforeInterceptEntries));
    group.Combo({.control = 1118, .hint = 108, .label = text::DisaRingAfterIntercept},
                Choice(item::DisaRingAfterIntercept, text::DisaRingAfterInterceptEntries));
    group.Combo({.control = 1119, .hint = 109, .label = text::DisaInternalInterceptTime},
                Choice(item::DisaInternalInterceptTime, text::DisaInternalInterceptEntries));
    const TextId muteTime = type == PbxType::Larger ? text::DisaOgmMuteTimeOfLarger : text::DisaOgmMuteTime;
    group
        .Combo({.control = 1120, .hint = 110, .label = muteTime},
               Choice(item::DisaOgmMuteTime, text::DisaOgmMuteTimeEntries))
        .HiddenFor({1});
}

Field FaxConnection(const Form& form)
{
    Choices jacks{{0, text::DisaNoFax}};
    for (int extension = 0; extension < FittedJacks(form.GetConsole().Variant()); ++extension)
        jacks.Add(extension + 1, JackLabel(form, extension, text::DisaFaxNamedJack, text::DisaFaxJack));
    return Choice(item::DisaFaxExtension, jacks).UnknownAs([](int jack) { return Label(text::DisaUnknownJack, jack); });
}

void BuildFaxAndTones(FormSection& group, const Form& form)
{
    group.Combo({.control = 1121, .hint = 111, .label = text::DisaFaxConnection}, FaxConnection(form));
    group.Combo({.control = 1122, .hint = 112, .label = text::DisaFaxToneDetection},
                Choice(item::DisaFaxToneDetection, text::DisaFaxToneEntries));
    group.Combo({.control = 1123, .hint = 113, .label = text::DisaCyclicToneDetection},
                Choice(item::DisaCyclicToneDetection, text::DisaCyclicToneEntries));
    group.Combo({.control = 1124, .hint = 114, .label = text::DisaRingbackTone},
                Choice(item::DisaRingbackTone, text::DisaRingbackToneEntries));
}

} // namespace

CViewDISASettings::CViewDISASettings(Console& console)
    : CViewFormBase(
          console, ScreenNumber::DISASettings,
          {.items = {item::DisaSecurityType, item::DisaCodeLength, item::DisaToneAfterCode, item::DisaSecurityCodes,
                     item::DisaBusyMode, item::DisaInterceptMode, item::DisaNoDialMode, item::DisaDelayedAnswer,
                     item::DisaWaitAfterOgm, item::DisaRingBeforeIntercept, item::DisaRingAfterIntercept,
                     item::DisaInternalInterceptTime, item::DisaOgmMuteTime, item::DisaFaxExtension,
                     item::DisaFaxToneDetection, item::DisaCyclicToneDetection, item::DisaRingbackTone,
                     item::DataLineSecurity},
           .readOnly = ExtensionNameItems(),
           .steps = {.read = 0x8741, .write = 0x8742, .reread = 0x8743},
           .follows = {FollowExtensionNames(), {item::DataLineSecurity, {item::DataLineSecurity}}},
           .checks = Checks::OnOkAndApply})
{}

void CViewDISASettings::Build(FormSection& form)
{
    auto& columns = form.Row();
    auto& left = columns.Column();
    BuildSecurity(left.Group(text::DisaSecurity));
    BuildModes(left.Group(text::DisaModes));
    auto& right = columns.Column();
    BuildTimers(right.Group(text::DisaTimers), m_console.GetPBXType());
    BuildFaxAndTones(right.Group(text::DisaFaxAndTone), GetForm());
}

void CViewDISASettings::Gather(ItemSet& outgoing) const
{
    outgoing.SetNumber(BusyDestinationPlace(), BusyDestination(outgoing));
}

std::optional<Objection> CViewDISASettings::Check(const ItemSet& outgoing) const
{
    if (const auto code = FindBadSecurityCode(outgoing))
        return Objection{text::WrongCodeLength, {0x01208711, 0x01208731, 0x01208721}, *code};
    return std::nullopt;
}

bool CViewDISASettings::BeforeWrite(ItemSet& outgoing, Commit)
{
    for (const ChangeNotice::Change& change : FaxFlagChanges(Snapshot(), outgoing))
        outgoing.SetNumber(change.place, change.value);
    return true;
}

std::vector<ChangeNotice> CViewDISASettings::Announce(const ItemSet& before, const ItemSet& after) const
{
    auto changes = FaxFlagChanges(before, after);
    if (changes.empty())
        return {};
    return {ChangeNotice(item::DisaFaxExtension, std::move(changes))};
}

void CViewDISASettings::ShowItem(int key)
{
    if (key != BusyDestinationKey)
        CViewFormBase::ShowItem(key);
    else if (!GetForm().FocusControl(BusyDestinationList))
        CViewFormBase::ShowItem(BusyModeKey);
}

} // namespace qvhr
