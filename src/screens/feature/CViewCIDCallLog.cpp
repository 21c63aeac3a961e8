#include "screens/feature/CViewCIDCallLog.h"

#include "data/Items.h"
#include "framework/Console.h"
#include "framework/screen/ExtensionRows.h"
#include "framework/screen/RowFields.h"
#include "texts/CallerId.h"

namespace qvhr {

CViewCIDCallLog::CViewCIDCallLog(Console& console)
    : CViewFormBase(console, ScreenNumber::CIDCallLog,
                    {.items = {item::CallLogCommonArea, item::CallLogPriority, item::CallLogCheck,
                               item::CallLogPersonalArea, item::CallLogAnswered},
                     .readOnly = ExtensionNameItems(),
                     .steps = {.read = 0x7D02, .write = 0x7D03, .reread = 0x7D04},
                     .follows = {FollowExtensionNames()},
                     .pasteRefused = MessageCode{0x01217D01}})
{}

void CViewCIDCallLog::Build(FormSection& form)
{
    form.Row().Combo({.control = 1135, .hint = 1135, .label = text::CallLogCommonArea},
                     Choice(item::CallLogCommonArea, text::CallLogCommonAreaEntries));

    const int proprietary = ProprietaryExtensions(m_console.Variant());
    auto& grid = form.Grid({.control = 100, .rows = ShownExtensions, .layoutKey = 100});
    AddExtensionColumns(grid, GetForm(),
                        {text::CallLogJackHeading, text::CallLogExtensionHeading, text::CallLogNamedExtension});
    grid.Column({.heading = text::CallLogPriorityHeading, .width = 100, .hint = 101},
                InFirstRows(proprietary, ChoicePerRecord(item::CallLogPriority, text::CallLogPriorityEntries)));
    grid.Column({.heading = text::CallLogCheckHeading, .width = 90, .hint = 102},
                InFirstRows(proprietary, FlagPerRecord(item::CallLogCheck)));
    grid.Column({.heading = text::CallLogPersonalAreaHeading, .width = 110, .hint = 103},
                InFirstRows(proprietary, ChoicePerRecord(item::CallLogPersonalArea, text::CallLogPersonalAreaEntries)));
    grid.Column({.heading = text::CallLogAnsweredHeading, .width = 120, .hint = 104},
                ChoicePerRecord(item::CallLogAnswered, text::CallLogAnsweredEntries));
}

} // namespace qvhr
