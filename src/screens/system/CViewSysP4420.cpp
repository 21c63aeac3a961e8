#include "screens/system/CViewSysP4420.h"

#include "controls/grid/CGridControl.h"
#include "data/Items.h"
#include "framework/screen/DialRule.h"
#include "framework/screen/RowFields.h"
#include "texts/System.h"

namespace qvhr {

namespace {
constexpr int DialGrid = 100;
constexpr StepCode ReadStep = 0x9B08;
} // namespace

CViewSysP4420::CViewSysP4420(Console& console)
    : CViewFormBase(console, ScreenNumber::SysP4420,
                    {.items = {item::P4420Dials},
                     .steps = {.read = ReadStep, .write = 0x9B09, .reread = ReadStep},
                     .follows = {{item::P4420Dials, {item::P4420Dials}}},
                     .checks = Checks::OnCancel,
                     .pasteRefused = MessageCode{0x01209B07}})
{}

void CViewSysP4420::Build(FormSection& form)
{
    const int entries = RecordCount(item::P4420Dials);
    FormGrid& grid = form.Grid({.control = DialGrid, .rows = entries, .hint = DialGrid, .layoutKey = DialGrid});
    grid.Labels({.heading = text::P4420NumberHeading, .width = 45}, RowNumber)
        .Labels({.heading = text::P4420EntryHeading, .width = 230},
                [&](int row) { return row + 1 < entries ? Label(text::P4420Entry, row + 1) : text::P4420LastEntry; })
        .Column({.heading = text::P4420DialHeading, .width = 250, .alignment = Qt::AlignLeft},
                [](int row) { return Text(PlaceOf(item::P4420Dials, row), CharMask::DialString); });
    grid.Control().Options().columnResize = false;
}

void CViewSysP4420::Gather(ItemSet& outgoing) const
{
    NormaliseDials(outgoing, DialsOf(item::P4420Dials));
}

std::optional<Objection> CViewSysP4420::Check(const ItemSet& outgoing) const
{
    return CheckDials(
        outgoing, DialsOf(item::P4420Dials),
        {.badStart = {0x01209B03, 0x01209B01, 0x01209B05}, .openBracket = {0x01209B04, 0x01209B02, 0x01209B06}});
}

} // namespace qvhr
