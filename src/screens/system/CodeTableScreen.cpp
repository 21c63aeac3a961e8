#include "screens/system/CodeTableScreen.h"

#include "data/Items.h"
#include "texts/Common.h"

namespace qvhr {

namespace {
constexpr int CodesPerGrid = 10;
constexpr int FirstGrid = 100;
constexpr int TableHint = 100;
constexpr int NumberColumnWidth = 30;
constexpr std::size_t AccountCodeDigits = 4;
} // namespace

CodeTableScreen::CodeTableScreen(Console& console, ScreenNumber screen, const Table& table)
    : CViewFormBase(console, screen,
                    {.items = {table.item},
                     .steps = {.read = table.readStep, .write = table.writeStep, .reread = table.readStep},
                     .follows = {{table.item, {table.item}}},
                     .checks = table.checks,
                     .pasteRefused = table.pasteRefused}),
      m_table(table)
{}

void CodeTableScreen::Build(FormSection& form)
{
    auto& grids = form.Row();
    for (int first = 0; first < RecordCount(m_table.item); first += CodesPerGrid) {
        const int control = FirstGrid + first / CodesPerGrid;
        grids.Grid({.control = control, .rows = CodesPerGrid, .hint = TableHint, .copy = RowCopy::Shared})
            .Labels({.width = NumberColumnWidth}, [&](int row) { return QString::asprintf("%02d", first + row + 1); })
            .Column({.width = m_table.columnWidth, .alignment = Qt::AlignLeft},
                    [&](int row) { return Text(PlaceOf(m_table.item, first + row), m_table.mask); });
    }
}

CViewSysAccountCodes::CViewSysAccountCodes(Console& console)
    : CodeTableScreen(console, ScreenNumber::SysAccountCodes,
                      {.item = item::AccountCodes,
                       .columnWidth = 55,
                       .readStep = 0x9303,
                       .writeStep = 0x9304,
                       .pasteRefused = MessageCode{0x01209302},
                       .checks = Checks::OnQuery})
{}

std::optional<Objection> CViewSysAccountCodes::Check(const ItemSet& outgoing) const
{
    for (int code = 0; code < RecordCount(item::AccountCodes); ++code) {
        const Place place = PlaceOf(item::AccountCodes, code);
        if (const std::size_t digits = outgoing.Text(place).size(); digits > 0 && digits < AccountCodeDigits)
            return Objection{text::TooFewDigits, 0x01209301, place};
    }
    return std::nullopt;
}

CViewSysCarrier::CViewSysCarrier(Console& console)
    : CodeTableScreen(console, ScreenNumber::SysCarrier,
                      {.item = item::CarrierCodes,
                       .mask = CharMask::DialKeys | CharMask::Wildcard,
                       .columnWidth = 88,
                       .readStep = 0x9502,
                       .writeStep = 0x9503,
                       .pasteRefused = MessageCode{0x01209501}})
{}

CViewSysAutomatic::CViewSysAutomatic(Console& console)
    : CodeTableScreen(console, ScreenNumber::SysAutomatic,
                      {.item = item::AutomaticPauseCodes,
                       .columnWidth = 95,
                       .readStep = 0x9402,
                       .writeStep = 0x9403,
                       .pasteRefused = MessageCode{0x01209401}})
{}

} // namespace qvhr
