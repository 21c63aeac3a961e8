#include "screens/system/CViewSysMain.h"

#include "data/Items.h"
#include "framework/Console.h"
#include "framework/choices/SystemChoices.h"
#include "screens/system/VoiceMailRule.h"
#include "texts/Common.h"
#include "texts/System.h"

namespace qvhr {

namespace {

enum ControlId {
    DisabledRadio = 1029,
    DtmfRadio = 1030,
    AptRadio = 1031,
    FirstPortCheck = 1032,
    AptPortCombo = 1036,
};

// The radio buttons edit two programs between them, and "Disabled" names both.
enum HintKey { BothIntegrationsHint = 1, DtmfHint = DisabledRadio, AptHint = AptPortCombo };

constexpr int OperatorJacks = 8;
constexpr StepCode RereadStep = 0x9806;

// The PBX has no item for the mode, and cannot tell "APT, port still to be chosen" from "disabled". So the working
// record has a word of its own for it, which is never written.
constexpr Place ChosenMode{.item = ItemId{}, .width = sizeof(std::int32_t)};

VoiceMailMode ModeIn(const ItemSet& record)
{
    return static_cast<VoiceMailMode>(record.Number(ChosenMode));
}

void TakeModeFromItems(ItemSet& record)
{
    record.SetNumber(ChosenMode, static_cast<int>(VoiceMailModeOf(record)));
}

Condition ModeIs(VoiceMailMode mode)
{
    return [mode](const ItemSet& record) { return ModeIn(record) == mode; };
}

// A source that only other models have becomes the one that all of them have. An unknown one stays as it is.
Field MusicOnHold(ModelCode model, const ItemSet& record)
{
    constexpr int CommonSource = 1;
    Field music = Choice(item::MusicOnHold, choices::MusicOnHold(model));
    return Choices(text::MusicOnHoldEntries).IndexOf(music.GetNumber(record)) ? music.OrElse(CommonSource) : music;
}

void BuildVoiceMail(FormSection& group)
{
    const Field modes = Choice(ChosenMode, text::VoiceMailModes);
    const auto radio = [&](ControlId control, HintKey hint, VoiceMailMode mode) {
        group.Radio({.control = control, .hint = hint}, modes, static_cast<int>(mode));
    };
    radio(DisabledRadio, BothIntegrationsHint, VoiceMailMode::Disabled);
    radio(DtmfRadio, DtmfHint, VoiceMailMode::Dtmf);
    radio(AptRadio, AptHint, VoiceMailMode::Apt);

    auto& ports = group.Row(text::VoiceMailPorts);
    ports.EnabledIf(ModeIs(VoiceMailMode::Dtmf));
    for (int jack = 0; jack < VoiceMailPortCount; ++jack) {
        ports.Check({.control = FirstPortCheck + jack, .hint = FirstPortCheck, .label = text::VoiceMailJacks[jack]},
                    Flag(PlaceOf(item::VoiceMailPorts, jack)).AnyNonZero());
    }
    group.Combo({.control = AptPortCombo, .hint = AptHint, .label = text::VoiceMailAptPort},
                Choice(item::VoiceMailAptPort, choices::AptPort()).EnabledIf(ModeIs(VoiceMailMode::Apt)));
}

} // namespace

CViewSysMain::CViewSysMain(Console& console)
    : CViewFormBase(
          console, ScreenNumber::SysMain,
          {.items = {item::SystemPassword, item::Operator, item::ClockFormat, item::MusicOnHold, item::VoiceMailDtmf,
                     item::VoiceMailPorts, item::VoiceMailAptPort, item::ExtensionGroup, item::GroupHunting,
                     item::GroupHuntingType, item::DataLineSecurity, item::AutomaticTimeAdjustment},
           .steps = {.read = 0x9804, .write = 0x9805},
           .checks = Checks::OnCancel})
{}

bool CViewSysMain::Accept(ItemSet& items)
{
    items.Add(ChosenMode.item, ChosenMode.width);
    TakeModeFromItems(items);
    return true;
}

void CViewSysMain::Build(FormSection& form)
{
    form.Edit({.control = 1028, .hint = 1028, .label = text::MainSystemPassword},
              Text(PlaceOf(item::SystemPassword), CharMask::Digits).Secret());
    form.Combo({.control = 1040, .hint = 1040, .label = text::MainOperator},
               Choice(item::Operator, choices::Operator(OperatorJacks)).UnknownAs([](int jack) {
                   return Label(text::OperatorJack, jack);
               }));

    auto& time = form.Group(text::TimeGroup);
    time.Combo({.control = 1025, .hint = 1025, .label = text::MainClockFormat},
               Choice(item::ClockFormat, text::ClockFormatEntries));
    time.Check({.control = 1048, .hint = 1048, .label = text::AutomaticTimeAdjustment},
               Flag(item::AutomaticTimeAdjustment).Normalised());

    form.Combo({.control = 1026, .hint = 1026, .label = text::MainMusicOnHold},
               MusicOnHold(m_console.GetModel(), Record()));

    auto& voiceMail = form.Group(text::VoiceMailGroup);
    BuildVoiceMail(voiceMail);
    voiceMail.HiddenIf(!HasVoiceMail());
}

void CViewSysMain::Gather(ItemSet& outgoing) const
{
    if (!HasVoiceMail())
        return;
    SetVoiceMailMode(outgoing, ModeIn(outgoing));
    TakeModeFromItems(outgoing);
}

std::optional<Objection> CViewSysMain::Check(const ItemSet& outgoing) const
{
    const Place password = PlaceOf(item::SystemPassword);
    if (std::ssize(outgoing.Text(password)) < ShortestPassword)
        return Objection{text::TooFewDigits, {0x01209803, 0x01209801, 0x01209802}, password};
    return std::nullopt;
}

// The extension screens may have written these items since this one read them.
bool CViewSysMain::BeforeCompare(ItemSet& outgoing, Commit)
{
    const std::vector shared{item::ExtensionGroup, item::GroupHunting, item::GroupHuntingType, item::DataLineSecurity};
    if (!Reread(shared, RereadStep, true))
        return false;
    for (const ItemId id : shared)
        outgoing.SetBytes(id, Snapshot().Bytes(id));
    return true;
}

bool CViewSysMain::BeforeWrite(ItemSet& outgoing, Commit)
{
    for (const ChangeNotice::Change& change : AptPortSideEffects(Snapshot(), outgoing))
        outgoing.SetNumber(change.place, change.value);
    return true;
}

std::vector<ChangeNotice> CViewSysMain::Announce(const ItemSet& before, const ItemSet& after) const
{
    std::vector<ChangeNotice> notices;
    if (auto sideEffects = AptPortSideEffects(before, after); !sideEffects.empty())
        notices.emplace_back(item::VoiceMailAptPort, std::move(sideEffects));
    if (before.Bytes(item::Operator) != after.Bytes(item::Operator))
        notices.emplace_back(item::Operator);
    return notices;
}

// A voice mail item that the present mode does not use leads to the mode's radio button.
void CViewSysMain::ShowItem(int key)
{
    if (key == 0 || !(GetForm().FocusControl(key) || GetForm().FocusPlace(ChosenMode)))
        GetForm().FocusFirst();
}

QString CViewSysMain::HintText(int key) const
{
    if (key == BothIntegrationsHint)
        return CViewFormBase::HintText(DtmfHint) + " / " + CViewFormBase::HintText(AptHint);
    return CViewFormBase::HintText(key);
}

bool CViewSysMain::HasVoiceMail() const
{
    return m_console.GetModel() != 14;
}

} // namespace qvhr
