#include "screens/feature/CViewDoorOthers.h"

#include "data/Items.h"
#include "framework/choices/DoorphoneChoices.h"
#include "framework/screen/RowFields.h"
#include "screens/feature/Doorphones.h"
#include "texts/Doorphone.h"

namespace qvhr {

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
    grid.Labels({.heading = text::DoorSettingHeading, .width = 200, .alignment = Qt::AlignLeft});
    for (int door = 0; door < ShownDoorphones; ++door)
        grid.Column({.heading = {text::DoorphoneHeading, door + 1}, .width = 131});

    grid.Row({text::DoorRingPattern, 101}, ChoicePerRecord(item::DoorRingPattern, text::DoorRingPatternEntries));
    grid.Row({text::DoorAccessCode, 102}, FlagPerRecord(item::DoorAccessCode));
    grid.Row({text::DoorRingTime, 103}, ChoicePerRecord(item::DoorRingTime, text::DoorRingTimeEntries));
    grid.Row({text::DoorOpenTime, 104}, ChoicePerRecord(item::DoorOpenTime, text::DoorOpenTimeEntries));
    grid.Row({text::DoorChime, 105}, ChoicePerRecord(item::DoorChime, text::DoorChimeEntries));
    grid.Row({text::DoorChimeAssignment, 106},
             ChoicePerRecord(item::DoorChimeAssignment, choices::DoorChimeAssignment(), 1));
    grid.Row({text::DoorChimePattern, 107}, ChoicePerRecord(item::DoorChimePattern, choices::DoorChimePattern()));
}

} // namespace qvhr
