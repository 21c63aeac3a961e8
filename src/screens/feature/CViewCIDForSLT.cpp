#include "screens/feature/CViewCIDForSLT.h"

#include "data/Items.h"
#include "framework/Console.h"
#include "framework/choices/CallerIdChoices.h"
#include "framework/screen/ExtensionRows.h"
#include "framework/screen/RowFields.h"
#include "texts/CallerId.h"

namespace qvhr {

namespace {

int DefaultRingRatio(PbxVariant pbx)
{
    if (pbx.IsModel({4, 5, 7, 12, 13, 14, 17, 18}))
        return 0;
    return pbx.model == 8 ? 2 : 1;
}

void BuildSystemSettings(FormSection& column)
{
    auto& cadence = column.Group(text::SltCadenceGroup);
    cadence.Combo({.control = 1127, .hint = 1127, .label = text::SltRingRatio},
                  Choice(item::SltRingRatio, text::SltRingRatioEntries));
    cadence.Combo({.control = 1129, .hint = 1129, .label = text::SltBellOnTime},
                  Choice(item::SltBellOnTime, text::SltBellOnTimeEntries));

    auto& callerId = column.Group(text::SltCallerIdGroup);
    callerId.Combo({.control = 1132, .hint = 1132, .label = text::SltSignallingType},
                   Choice(item::SltCallerIdType, text::SltSignallingTypeEntries));
    callerId.Check({.control = 1133, .hint = 1133, .label = text::SltLineAccessNumber},
                   Flag(item::SltLineAccessNumber).AnyNonZero());
}

void AddPortColumns(FormGrid& grid)
{
    grid.Column({.heading = text::SltCallerIdHeading, .width = 80, .hint = 101}, FlagPerRecord(item::SltCallerId));
    grid.Column({.heading = text::SltRingingHeading, .width = 110, .hint = 102},
                ChoicePerRecord(item::SltRinging, choices::SltRinging()));
    grid.Column({.heading = text::SltFixedBellHeading, .width = 100, .hint = 103},
                ChoicePerRecord(item::SltFixedBell, text::SltFixedBellEntries));
}

} // namespace

CViewCIDForSLT::CViewCIDForSLT(Console& console)
    : CViewFormBase(console, ScreenNumber::CIDForSLT,
                    {.items = {item::SltRingRatio, item::SltBellOnTime, item::SltCallerIdType,
                               item::SltLineAccessNumber, item::SltCallerId, item::SltRinging, item::SltFixedBell},
                     .readOnly = ExtensionNameItems(),
                     .steps = {.read = 0x7E02, .write = 0x7E03, .reread = 0x7E04},
                     .follows = {FollowExtensionNames()},
                     .pasteRefused = MessageCode{0x01217E01}})
{}

// The model's own ratio stands in for one that the list lacks. That alone is no reason to write.
bool CViewCIDForSLT::Accept(ItemSet& items)
{
    const Place ratio = PlaceOf(item::SltRingRatio);
    if (!Choices(text::SltRingRatioEntries).IndexOf(items.Number(ratio)))
        items.SetNumber(ratio, DefaultRingRatio(m_console.Variant()));
    return true;
}

void CViewCIDForSLT::Build(FormSection& form)
{
    auto& columns = form.Row();
    BuildSystemSettings(columns.Column());

    auto& grid = columns.Grid({.control = 100, .rows = FittedJacks(m_console.Variant()), .layoutKey = 100});
    AddExtensionColumns(grid, GetForm(), {text::SltJackHeading, text::SltExtensionHeading, text::SltNamedExtension});
    AddPortColumns(grid);
}

} // namespace qvhr
