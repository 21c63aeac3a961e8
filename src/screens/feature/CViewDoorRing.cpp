#include "screens/feature/CViewDoorRing.h"

#include "data/Items.h"
#include "framework/screen/ExtensionRows.h"
#include "screens/feature/Doorphones.h"
#include "texts/Doorphone.h"

namespace qvhr {

namespace {

// The items and the hints of day, night and lunch follow each other.
struct Page {
    TextId tab;
    int control;
    int layoutKey;
    FormatId<'d'> doorTitle;
    ItemId dayItem;
    int dayHint;
};

constexpr Page Pages[] = {
    {text::DoorRingingPage, 101, 1, text::DoorphoneTitle, item::DoorRingDay, 101},
    {text::DoorOpenersPage, 102, 2, text::DoorOpenerTitle, item::DoorOpenerDay, 104},
};

constexpr std::array Services{text::DoorDay, text::DoorNight, text::DoorLunch};

void AddDoorColumns(FormGrid& grid, const Page& page, int door)
{
    for (int service = 0; service < std::ssize(Services); ++service) {
        grid.Column({.heading = Services[service], .width = 56, .hint = page.dayHint + service},
                    [&](int extension) { return Flag(PlaceOf(page.dayItem + service, door, extension)).AnyNonZero(); });
    }
    grid.Over(Services.size(), {page.doorTitle, door + 1});
}

} // namespace

CViewDoorRing::CViewDoorRing(Console& console)
    : CViewFormBase(console, ScreenNumber::DoorRing,
                    {.items = {item::DoorRingDay, item::DoorRingNight, item::DoorRingLunch, item::DoorOpenerDay,
                               item::DoorOpenerNight, item::DoorOpenerLunch},
                     .readOnly = ExtensionNameItems(),
                     .steps = {.read = 0x8801, .write = 0x8802, .reread = 0x8803},
                     .follows = {FollowExtensionNames()},
                     .pasteRefused = MessageCode{0x01208901}})
{}

void CViewDoorRing::Build(FormSection& form)
{
    auto& tabs = form.Tabs(1273);
    for (const Page& page : Pages) {
        auto& grid =
            tabs.Page(page.tab).Grid({.control = page.control, .rows = ShownExtensions, .layoutKey = page.layoutKey});
        AddExtensionColumns(grid, GetForm(),
                            {text::DoorJackHeading, text::DoorExtensionHeading, text::DoorNamedExtension});
        for (int door = 0; door < ShownDoorphones; ++door)
            AddDoorColumns(grid, page, door);
    }
}

} // namespace qvhr
