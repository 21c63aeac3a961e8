#include "screens/extension/CViewExtGroup.h"

#include "controls/grid/CGridControl.h"
#include "data/Items.h"
#include "framework/Console.h"
#include "framework/choices/ExtensionChoices.h"
#include "framework/screen/ExtensionRows.h"
#include "framework/screen/RowFields.h"
#include "texts/Common.h"
#include "texts/Extension.h"

namespace qvhr {

namespace {

enum ControlId { MemberGrid = 101, GroupGrid = 103, GroupBox = 1157 };

Field GroupOfExtension(int extension)
{
    return Choice(PlaceOf(item::ExtensionGroup, extension), choices::ExtensionGroup()).UnknownAs([](int group) {
        return Label(text::PlainNumber, group);
    });
}

Field HuntingType(int group)
{
    return Choice(PlaceOf(item::GroupHuntingType, group), text::GroupHuntingTypeEntries)
        .OrElse(1)
        .EnabledIf([group](const ItemSet& items) { return items.Number(PlaceOf(item::GroupHunting, group)) == 1; });
}

} // namespace

CViewExtGroup::CViewExtGroup(Console& console)
    : CViewFormBase(console, ScreenNumber::ExtGroup,
                    {.items = {item::ExtensionGroup, item::GroupHunting, item::GroupHuntingType, item::GroupPickup},
                     .readOnly = ExtensionNameItems(),
                     .steps = {.read = 0x8C02, .write = 0x8C03, .reread = 0x8C04},
                     // The notice of a new voice mail port brings the group settings that changed with it.
                     .follows = {FollowExtensionNames(), {item::VoiceMailAptPort}, {item::SecondVoiceMailAptPort}},
                     .announces = {item::ExtensionGroup},
                     .pasteRefused = MessageCode{0x01208C01}})
{}

void CViewExtGroup::Build(FormSection& form)
{
    BuildMembers(form);
    FormSection& groups = form.Group(text::HuntingAndPickup);
    groups.Widget().setObjectName(QString::number(GroupBox));
    BuildGroups(groups);
}

void CViewExtGroup::BuildMembers(FormSection& section)
{
    FormGrid& grid = section.Grid({.control = MemberGrid, .rows = ShownExtensions, .copy = RowCopy::Shared});
    AddExtensionColumns(grid, GetForm(), {text::ExtGroupJack, text::ExtGroupExtension, text::ExtGroupNamed})
        .Column({.heading = text::ExtensionGroup, .width = 120, .hint = 100}, GroupOfExtension);
}

void CViewExtGroup::BuildGroups(FormSection& section)
{
    FormGrid& grid = section.Grid({.control = GroupGrid,
                                   .rows = RecordCount(item::GroupHunting),
                                   .layoutKey = GroupGrid,
                                   .copy = RowCopy::Shared});
    // With a tag of its own, a paste from the other grid is refused with a message instead of being ignored.
    grid.Control().Options().ownerScreenNumber = 0;

    grid.Labels({.heading = text::ExtensionGroup, .width = 55}, RowNumber)
        .Column({.heading = text::GroupHuntingOn, .width = 75, .hint = 110, .tiedToNext = true},
                FlagPerRecord(item::GroupHunting))
        .Column({.heading = text::GroupHuntingType, .width = 90, .hint = 111}, HuntingType)
        .Over(2, text::GroupHunting);
    if (m_console.GetModel() != 1) {
        grid.Column({.heading = text::GroupPickup, .width = 88, .hint = 112}, FlagPerRecord(item::GroupPickup));
    }
}

} // namespace qvhr
