#include "screens/system/CViewSysTimers.h"

#include "data/Items.h"
#include "framework/Console.h"
#include "framework/choices/SystemChoices.h"
#include "texts/System.h"

namespace qvhr {

namespace {

Field DurationLimit(ItemId limit)
{
    return Number(limit, 1, 32).Normalised();
}

void BuildExtensionTimers(FormSection& column)
{
    auto& redial = column.Group(text::AutomaticRedial);
    redial.Combo({.control = 1082, .hint = 101, .label = text::RepeatTimes},
                 Choice(item::RedialRepeatTimes, text::RepeatTimesEntries));
    redial.Combo({.control = 1083, .hint = 102, .label = text::IntervalTime},
                 Choice(item::RedialInterval, text::IntervalTimeEntries));
    redial
        .Combo({.control = 1093, .hint = 103, .label = text::CallingTime},
               Choice(item::RedialCallingTime, text::CallingTimeEntries))
        .OnlyFor({14});

    auto& recall = column.Group(text::RecallTime);
    recall.Combo({.control = 1096, .hint = 201, .label = text::CallHold},
                 Choice(item::CallHoldRecall, text::CallHoldEntries));
    recall.Combo({.control = 1094, .hint = 202, .label = text::CallTransfer},
                 Choice(item::CallTransferRecall, text::CallTransferEntries));

    auto& start = column.Group(text::StartTime);
    start.Combo({.control = 1095, .hint = 301, .label = text::CallForwardingStart},
                Choice(item::CallForwardStart, text::CallForwardingStartEntries));
    start.Combo({.control = 1084, .hint = 302, .label = text::PickupDial},
                Choice(item::PickupDialStart, text::PickupDialEntries));

    auto& flash = column.Group(text::HookswitchFlash);
    flash.Combo({.control = 1164, .hint = 401, .label = text::TimingRange},
                Choice(item::HookswitchFlashRange, text::TimingRangeEntries));
    flash.HiddenFor({1});
}

void BuildLineTimers(FormSection& column, ModelCode model)
{
    auto& duration = column.Group(text::CallDuration);
    duration.Combo({.control = 1169, .hint = 501, .label = text::CountStartTime},
                   Choice(item::CallDurationStart, text::CountStartTimeEntries));
    duration.Spin({.control = 1100, .hint = 502, .label = text::CoDurationLimit}, DurationLimit(item::CoDurationLimit))
        .HiddenFor({1, 14});
    duration.Spin({.control = 1101, .hint = 503, .label = text::CoToCoDurationLimit},
                  DurationLimit(item::CoToCoDurationLimit));

    auto& dialing = column.Group(text::CoDialing);
    dialing
        .Combo({.control = 1183, .hint = 601, .label = text::DialingStartTime},
               Choice(item::DialingStartTime, choices::DialingStartTime(model)))
        .HiddenFor({14});
    dialing.Combo({.control = 1184, .hint = 602, .label = text::NoDialDisconnection},
                  Choice(item::NoDialDisconnection, text::NoDialDisconnectionEntries));
    dialing.Combo({.control = 1185, .hint = 603, .label = text::InterdigitTime},
                  Choice(item::InterdigitTime, text::InterdigitTimeEntries));
    dialing
        .Combo({.control = 1186, .hint = 604, .label = text::DtmfTime}, Choice(item::DtmfTime, text::DtmfTimeEntries))
        .HiddenFor({1});

    auto& incoming = column.Group(text::CoIncomingTimers);
    incoming.Combo({.control = 1188, .hint = 701, .label = text::BellOffDetection},
                   Choice(item::BellOffDetection, text::BellOffDetectionEntries));
    incoming.HiddenFor({1});
}

} // namespace

CViewSysTimers::CViewSysTimers(Console& console)
    : CViewFormBase(console, ScreenNumber::SysTimers,
                    {.items = {item::RedialRepeatTimes, item::RedialInterval, item::RedialCallingTime,
                               item::CallHoldRecall, item::CallTransferRecall, item::CallForwardStart,
                               item::PickupDialStart, item::HookswitchFlashRange, item::CallDurationStart,
                               item::CoDurationLimit, item::CoToCoDurationLimit, item::DialingStartTime,
                               item::NoDialDisconnection, item::InterdigitTime, item::DtmfTime, item::BellOffDetection},
                     .steps = {.read = 0x9C01, .write = 0x9C02}})
{}

void CViewSysTimers::Build(FormSection& form)
{
    auto& columns = form.Row();
    BuildExtensionTimers(columns.Column());
    BuildLineTimers(columns.Column(), m_console.GetModel());
}

} // namespace qvhr
