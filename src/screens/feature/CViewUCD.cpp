#include "screens/feature/CViewUCD.h"

#include "data/Items.h"
#include "framework/choices/UcdChoices.h"
#include "texts/Ucd.h"

#include <QAbstractButton>

namespace qvhr {

namespace {

enum Unit { Minutes, Seconds };

struct UnitControls {
    int radio;
    int box;
    int maximum;
};
constexpr UnitControls IntervalControls[] = {{1047, 1055, 32}, {1048, 1056, 59}};

constexpr int IntervalHint = 100;
constexpr int BusyModeCombo = 1142;
constexpr int BusyMessageCombo = 1083;
constexpr int FirstMessage = 1;
constexpr int NoChoice = -1;

// The item key of a list is the id of its control.
void AddList(FormSection& section, int control, TextId label, Field choice)
{
    section.Combo({.control = control, .hint = control, .label = label}, std::move(choice));
}

bool PlaysBusyMessage(const ItemSet& items)
{
    return choices::UcdBusyModeHasMessage(items.Number(PlaceOf(item::UcdBusyMode, 0, field::Mode)));
}

} // namespace

CViewUCD::CViewUCD(Console& console)
    : CViewFormBase(console, ScreenNumber::UCD,
                    {.items = {item::UcdGroup, item::UcdWaitingMessage, item::UcdBusyMode, item::UcdInterceptMode,
                               item::UcdInterval, item::UcdBusyWaitingTime, item::UcdRingBeforeIntercept,
                               item::UcdRingAfterIntercept},
                     .steps = {.read = 0xA201, .write = 0xA202}})
{}

void CViewUCD::Build(FormSection& form)
{
    auto& modes = form.Group(text::UcdModes);
    AddList(modes, 1140, text::UcdGroup, Choice(item::UcdGroup, choices::UcdGroup()));
    AddList(modes, 1082, text::UcdWaitingMessage, Choice(item::UcdWaitingMessage, choices::UcdWaitingMessage()));
    BuildBusyMode(modes.Row(text::UcdBusyMode));
    AddList(modes, 1144, text::UcdInterceptMode, Choice(item::UcdInterceptMode, text::UcdInterceptModeEntries));

    auto& timers = form.Group(text::UcdTimers);
    AddList(timers, 1146, text::UcdBusyWaitingTime, Choice(item::UcdBusyWaitingTime, text::UcdBusyWaitingTimeEntries));
    auto& interval = timers.Row(text::UcdInterval);
    BuildIntervalIn(interval, Minutes);
    BuildIntervalIn(interval, Seconds);
    AddList(timers, 1148, text::UcdRingBeforeIntercept,
            Choice(item::UcdRingBeforeIntercept, text::UcdRingBeforeInterceptEntries));
    AddList(timers, 1150, text::UcdRingAfterIntercept,
            Choice(item::UcdRingAfterIntercept, text::UcdRingAfterInterceptEntries));
}

void CViewUCD::BuildBusyMode(FormSection& row)
{
    const Place message = PlaceOf(item::UcdBusyMode, 0, field::Value);
    const auto followMode = [this, message](ItemSet& items) {
        if (!PlaysBusyMessage(items))
            items.SetNumber(message, Snapshot().Number(message));
        else if (items.Number(message) == 0)
            items.SetNumber(message, FirstMessage);
    };
    row.Combo({.control = BusyModeCombo, .hint = BusyModeCombo},
              Choice(PlaceOf(item::UcdBusyMode, 0, field::Mode), choices::UcdBusyMode()).OnEdit(followMode));

    Value shown(message);
    shown.get = [message](const ItemSet& items) { return PlaysBusyMessage(items) ? items.Number(message) : NoChoice; };
    const auto firstForNone = [](int stored) {
        return stored == 0 ? Label(text::UcdMessageNumber, FirstMessage) : Label();
    };
    row.Combo({.control = BusyMessageCombo, .hint = BusyModeCombo},
              Choice(shown, choices::UcdMessage()).UnknownAs(firstForNone).EnabledIf(PlaysBusyMessage));
}

void CViewUCD::BuildIntervalIn(FormSection& row, int unit)
{
    const UnitControls controls = IntervalControls[unit];
    const Place amount = PlaceOf(item::UcdInterval, 0, field::Amount);
    const Place chosenUnit = PlaceOf(item::UcdInterval, 0, field::Unit);
    const auto isChosen = [=](const ItemSet& items) { return items.Number(chosenUnit) == unit; };

    const auto takeOwnNumber = [=, this](ItemSet& items) { items.SetNumber(amount, m_intervals[unit]); };
    const FormPart& radio =
        row.Radio({.control = controls.radio, .hint = IntervalHint},
                  Choice(chosenUnit, text::UcdIntervalUnits).OrElse(Seconds).OnEdit(takeOwnNumber), unit);
    connect(qobject_cast<QAbstractButton*>(&radio.Widget()), &QAbstractButton::clicked, this,
            [this, controls] { GetForm().FocusControl(controls.box); });

    const auto get = [=, this](const ItemSet& items) {
        return isChosen(items) ? items.Number(amount) : m_intervals[unit];
    };
    const auto set = [=, this](ItemSet& items, int number) {
        m_intervals[unit] = number;
        if (isChosen(items))
            takeOwnNumber(items);
    };
    row.Spin({.control = controls.box, .hint = IntervalHint},
             Number({get, set}, 1, controls.maximum).Normalised().EnabledIf(isChosen));
}

} // namespace qvhr
