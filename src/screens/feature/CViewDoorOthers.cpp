#include "screens/feature/CViewDoorOthers.h"

#include "data/Items.h"
#include "framework/choices/DoorphoneChoices.h"
#include "screens/feature/Doorphones.h"
#include "texts/Doorphone.h"

namespace qvhr {

namespace {

auto ChoicePerDoor(ItemId setting, const Choices& choices)
{
    return [setting, choices](int door) { return Choice(PlaceOf(setting, door), choices); };
}

} // namespace

CViewDoorOthers::CViewDoorOthers(Console& console)
    : CViewFormBase(console, ScreenNumber::DoorOthers,
                    {.items = {item::DoorRingPattern, item::DoorAccessCode, item::DoorRingTime, item::DoorOpenTime,
                               item::DoorChime, item::DoorChimeAssignment, item::DoorChimePattern},
                     .steps = {.read = 0x8902, .write = 0x8903}})
{}

void CViewDoorOthers::Build(FormSection& form)
{
    // Each row is a different setting, so none can be pasted into another.
    auto& grid = form.Grid({.control = 106, .layoutKey = 1, .copy = RowCopy::Off});
    grid.Labels({.heading = text::DoorSettingHeading, .width = 200});
    for (int door = 0; door < ShownDoorphones; ++door)
        grid.Column({.heading = {text::DoorphoneHeading, door + 1}, .width = 131});

    grid.Row({text::DoorRingPattern, 101}, ChoicePerDoor(item::DoorRingPattern, text::DoorRingPatternEntries));
    grid.Row({text::DoorAccessCode, 102},
             [](int door) { return Flag(PlaceOf(item::DoorAccessCode, door)).Normalised(); });
    grid.Row({text::DoorRingTime, 103}, ChoicePerDoor(item::DoorRingTime, text::DoorRingTimeEntries));
    grid.Row({text::DoorOpenTime, 104}, ChoicePerDoor(item::DoorOpenTime, text::DoorOpenTimeEntries));
    grid.Row({text::DoorChime, 105}, ChoicePerDoor(item::DoorChime, text::DoorChimeEntries));
    grid.Row({text::DoorChimeAssignment, 106}, [](int door) {
        return Choice(PlaceOf(item::DoorChimeAssignment, door), choices::DoorChimeAssignment()).OrElse(1);
    });
    grid.Row({text::DoorChimePattern, 107}, ChoicePerDoor(item::DoorChimePattern, choices::DoorChimePattern()));
}

} // namespace qvhr
