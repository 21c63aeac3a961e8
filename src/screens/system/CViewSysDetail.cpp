#include "screens/system/CViewSysDetail.h"

#include "data/Items.h"
#include "texts/System.h"

namespace qvhr {

namespace {

// On this screen a control's id is also its item key, unless it shares a program with the one before it.
FormPart& List(FormSection& group, int control, TextId label, ItemId setting, TextRun entries)
{
    return group.Combo({.control = control, .hint = control, .label = label}, Choice(setting, entries));
}

FormPart& Switch(FormSection& group, int control, TextId label, const Value& setting, int hint = 0)
{
    return group.Check({.control = control, .hint = hint != 0 ? hint : control, .label = label},
                       Flag(setting).AnyNonZero());
}

void BuildTelephoneOptions(FormSection& column)
{
    auto& extension = column.Group(text::DetailExtensionGroup);
    List(extension, 1041, text::ExtensionRingPattern, item::ExtensionRingPattern, text::ExtensionRingPatternEntries);
    List(extension, 1042, text::RingbackPattern, item::RingbackPattern, text::RingbackPatternEntries);
    Switch(extension, 1079, text::PagingAccessTone, item::PagingAccessTone);
    Switch(extension, 1080, text::CallPickupTone, item::CallPickupTone);
    Switch(extension, 1081, text::FlashWhenLocked, item::FlashWhenLocked);

    auto& proprietary = column.Group(text::DetailPtGroup);
    List(proprietary, 1043, text::FlashKeyMode, item::FlashKeyMode, text::FlashKeyModeEntries);
    Switch(proprietary, 1084, text::CoIndicator, item::CoIndicator);
    Switch(proprietary, 1085, text::IncomingLampControl, item::IncomingLampControl).HiddenFor({14});

    auto& singleLine = column.Group(text::DetailSltGroup);
    List(singleLine, 1044, text::HoldMode, item::HoldMode, text::HoldModeEntries);
    List(singleLine, 1045, text::BellFrequency, item::BellFrequency, text::BellFrequencyEntries).HiddenFor({1});
}

void BuildOtherOptions(FormSection& column)
{
    auto& conference = column.Group(text::DetailConferenceGroup);
    List(conference, 1046, text::ConferencePattern, item::ConferencePattern, text::ConferencePatternEntries)
        .HiddenFor({1, 14});
    Switch(conference, 1091, text::ConferenceTone, item::ConferenceTone);

    auto& dss = column.Group(text::DetailDssGroup);
    List(dss, 1047, text::DssOneTouchTransfer, item::DssOneTouchTransfer, text::DssOneTouchTransferEntries);
    Switch(dss, 1094, text::DssIndicationMode, item::DssIndicationMode).HiddenFor({14});
    Switch(dss, 1095, text::DssOffHookMode, item::DssOffHookMode).HiddenFor({1});

    auto& line = column.Group(text::DetailCoGroup);
    List(line, 1048, text::PulseBreakRatio, item::PulseBreakRatio, text::PulseBreakRatioEntries).HiddenFor({1, 14});
    Switch(line, 1098, text::PulseDuringConversation, item::PulseDuringConversation);
    Switch(line, 1099, text::RedialAfterPulseToTone, item::RedialAfterPulseToTone);
    Switch(line, 1100, text::CoAccessRotation, item::CoAccessRotation).HiddenFor({1});
    Switch(line, 1101, text::IncomingReverse, item::IncomingReverse).HiddenFor({1});

    // Both receivers are one program, and so one entry of the program list.
    auto& receivers = column.Group(text::DetailDtmfGroup);
    constexpr int ReceiverCheck = 1103;
    Switch(receivers, ReceiverCheck, text::DtmfReceivers[0], PlaceOf(item::DtmfReceiverCheck, 0));
    Switch(receivers, 1104, text::DtmfReceivers[1], PlaceOf(item::DtmfReceiverCheck, 1), ReceiverCheck);
}

} // namespace

CViewSysDetail::CViewSysDetail(Console& console)
    : CViewFormBase(console, ScreenNumber::SysDetail,
                    {.items = {item::ExtensionRingPattern, item::RingbackPattern,         item::PagingAccessTone,
                               item::CallPickupTone,       item::FlashWhenLocked,         item::FlashKeyMode,
                               item::CoIndicator,          item::IncomingLampControl,     item::HoldMode,
                               item::BellFrequency,        item::ConferencePattern,       item::ConferenceTone,
                               item::DssOneTouchTransfer,  item::DssIndicationMode,       item::DssOffHookMode,
                               item::PulseBreakRatio,      item::PulseDuringConversation, item::RedialAfterPulseToTone,
                               item::CoAccessRotation,     item::DtmfReceiverCheck,       item::IncomingReverse},
                     .steps = {.read = 0x9701, .write = 0x9702}})
{}

void CViewSysDetail::Build(FormSection& form)
{
    auto& columns = form.Row();
    BuildTelephoneOptions(columns.Column());
    BuildOtherOptions(columns.Column());
}

} // namespace qvhr
