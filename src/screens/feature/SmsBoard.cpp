#include "screens/feature/SmsBoard.h"

#include "controls/Icons.h"
#include "controls/grid/CGridControl.h"
#include "texts/Common.h"
#include "texts/Sms.h"

namespace qvhr {

namespace {

constexpr int LocationColumnWidth = 70;
constexpr int CellMargins = 20;
constexpr int NoImage = -1;

// The grids exchange cells when their drag groups agree in the last three digits.
constexpr int RoutingDragGroups = 1000;
constexpr int PoolDragGroups = 3000;

} // namespace

SmsBoard::SmsBoard(Form& form, FormTabs& tabs, Spec spec) : m_form(form), m_spec(std::move(spec))
{
    FormSection& page = tabs.Page(m_spec.title);
    m_routing = &page.Grid({.control = m_spec.routingControl, .hint = m_spec.hint, .copy = RowCopy::Off})
                     .FilledBy([this] { Show(); })
                     .Control();
    page.Caption(m_spec.title);
    m_pool = &page.Grid({.control = m_spec.poolControl, .hint = m_spec.hint, .copy = RowCopy::Off}).Control();
    page.Caption(m_spec.advice);

    const int columns = m_spec.members.perLocation;
    SetUp(*m_routing, SmsLocations, columns, 1, RoutingDragGroups + m_spec.routingControl);
    SetUp(*m_pool, m_spec.members.count / columns, columns, 0, PoolDragGroups + m_spec.routingControl);
    m_routing->MergeCells(0, 1, 0, columns);
    m_routing->Options().dropWithinGroup = true;
    NormalisePlacement(form.Record(), m_spec.members);
}

void SmsBoard::Move(int member, int location)
{
    m_form.Change([&](ItemSet& record) { MoveMember(record, m_spec.members, member, location); });
    Focus(member);
}

void SmsBoard::Focus(int member)
{
    const Spot spot = SpotOf(member);
    spot.grid->SelectCellAndFocus(spot.row, spot.column);
}

bool SmsBoard::IsFocusOnEmptyCell() const
{
    return std::ranges::any_of(std::array{m_routing, m_pool}, [this](CGridControl* grid) {
        const CGridCellPos cell = grid->GetCurrentCell();
        return grid->IsFocusWithin() && !MemberAt({grid, cell.row, cell.column});
    });
}

void SmsBoard::SetUp(CGridControl& grid, int rows, int columns, int headings, int dragGroup)
{
    GridOptions& options = grid.Options();
    options.editable = false;
    options.dragAndDrop = true;
    options.titleTips = true;
    options.enterActsAsDoubleClick = true;
    grid.SetRowCount(headings + rows);
    grid.SetColumnCount(headings + columns);
    grid.SetFixedRowCount(headings);
    grid.SetFixedColumnCount(headings);
    grid.SetImageList({Icon(m_spec.icon)});
    grid.SetMapRange(0, headings, headings, grid.GetRowCount() - 1, grid.GetColumnCount() - 1);
    grid.SetKeyedWord(0, dragGroup);

    QObject::connect(&grid, &CGridControl::BeginDrag, &m_form, [this, &grid](int row, int column) {
        m_dragged = MemberAt({&grid, row, column});
    });
    QObject::connect(&grid, &CGridControl::EndDrag, &m_form, [this] { m_dragged.reset(); });
    QObject::connect(&grid, &CGridControl::DropDone, &m_form, [this, &grid](int row, int column) {
        OnDrop({&grid, row, column});
    });
    QObject::connect(&grid, &CGridControl::DoubleClicked, &m_form, [this, &grid](int row, int column) {
        if (const auto member = MemberAt({&grid, row, column}))
            m_spec.open(*member);
    });
}

void SmsBoard::Show()
{
    m_routing->SetItemText(0, 0, m_form.Resolve(text::SmsLocationHeading));
    m_routing->SetItemText(0, 1, m_form.Resolve(m_spec.heading));
    for (int location = 1; location <= SmsLocations; ++location) {
        const QString number = m_form.Resolve({text::PlainNumber, location});
        m_routing->SetItem({.row = location, .column = 0, .text = number, .format = Qt::AlignCenter});
    }
    for (CGridControl* grid : {m_routing, m_pool}) {
        for (int row = grid->GetFixedRowCount(); row < grid->GetRowCount(); ++row) {
            for (int column = grid->GetFixedColumnCount(); column < grid->GetColumnCount(); ++column)
                ShowMember({grid, row, column}, MemberAt({grid, row, column}));
        }
    }
    FitColumns();
}

void SmsBoard::ShowMember(const Spot& spot, std::optional<int> member)
{
    CGridCell& cell = *spot.grid->GetCell(spot.row, spot.column);
    cell.SetText(member ? m_spec.cellText(*member) : QString());
    cell.SetSecondText(member && m_spec.tipText ? m_spec.tipText(*member) : QString());
    cell.SetImage(member ? 0 : NoImage);
    cell.SetFormat(Qt::AlignCenter);
}

// Every cell fits every member, so that no column changes its width under a drag.
void SmsBoard::FitColumns()
{
    const auto widthOf = [this](const QString& wording) {
        return m_routing->fontMetrics().horizontalAdvance(wording) + CellMargins;
    };
    int width = m_form.ScaleLength(m_spec.cellWidth);
    for (int member = 0; member < m_spec.members.count; ++member)
        width = std::max(width, widthOf(m_spec.cellText(member)) + m_routing->GetImageSize().width());
    for (int column = 0; column < m_spec.members.perLocation; ++column) {
        m_routing->SetColumnWidth(1 + column, width);
        m_pool->SetColumnWidth(column, width);
    }
    m_routing->SetColumnWidth(0,
                              std::max(m_form.ScaleLength(LocationColumnWidth), widthOf(m_routing->GetItemText(0, 0))));
}

// In the pool each member has a cell of its own, column by column.
SmsBoard::Spot SmsBoard::SpotOf(int member) const
{
    const int location = LocationOf(m_form.Record(), m_spec.members, member);
    if (location == SmsNoLocation)
        return {m_pool, member % m_pool->GetRowCount(), member / m_pool->GetRowCount()};
    const std::vector<int> row = MembersAt(m_form.Record(), m_spec.members, location);
    return {m_routing, location, 1 + static_cast<int>(std::ranges::find(row, member) - row.begin())};
}

std::optional<int> SmsBoard::MemberAt(const Spot& spot) const
{
    for (int member = 0; member < m_spec.members.count; ++member) {
        if (SpotOf(member) == spot)
            return member;
    }
    return std::nullopt;
}

void SmsBoard::OnDrop(const Spot& target)
{
    const std::optional<int> member = std::exchange(m_dragged, std::nullopt);
    if (member && target.grid == m_pool)
        Move(*member, SmsNoLocation);
    else if (member && !MemberAt(target))
        Move(*member, target.row);
}

} // namespace qvhr
