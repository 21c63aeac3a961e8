#include "app/dialogs/ProgramGrid.h"

#include "framework/Console.h"
#include "texts/Shell.h"

#include <algorithm>

namespace qvhr {
namespace {

enum Column { Title, Label, Columns };

constexpr QColor MarkColour(0xC8, 0xC8, 0xC8);
constexpr int LabelWidthInDigits = 18;

} // namespace

ProgramGrid::ProgramGrid(const Console& console, int control) : CGridControl(console.Texts()), m_console(console)
{
    setObjectName(QString::number(control));
    Options() = {.editable = false,
                 .lines = GridLines::Horizontal,
                 .titleTips = true,
                 .enterActsAsDoubleClick = true,
                 .listMode = true,
                 .singleRowSelection = true,
                 .trackFocusCell = false,
                 .frameFocusCell = false,
                 .columnResize = false};
    SetRowCount(1);
    SetColumnCount(Columns);
    SetFixedRowCount(1);

    connect(this, &CGridControl::FocusCellChanged, this, &ProgramGrid::OnRowReached);
    connect(this, &CGridControl::Clicked, this, [this](int row, int column) {
        if (row == 0)
            SortItems(column, std::exchange(m_sortAscending, !m_sortAscending));
    });
    connect(this, &CGridControl::DoubleClicked, this, [this](int row) {
        OnRowReached(row);
        if (row > 0)
            emit Chosen();
    });
}

void ProgramGrid::Fill(std::vector<ScreenCatalogEntry> entries)
{
    m_entries = std::move(entries);
    m_marked.reset();
    SetRowCount(1);
    SetRowCount(1 + static_cast<int>(m_entries.size()));
    const auto put = [this](int row, Column column, TextId text) {
        SetItem({.row = row,
                 .column = column,
                 .text = m_console.GetText(text),
                 .format = Qt::AlignLeft | Qt::AlignVCenter,
                 .data = row - 1});
    };
    put(0, Title, text::ProgramListTitle);
    put(0, Label, text::ProgramListLabel);
    for (int row = 1; row < GetRowCount(); ++row) {
        put(row, Title, m_entries[row - 1].title);
        put(row, Label, m_entries[row - 1].label);
    }
    FitColumns();
}

std::vector<ScreenCatalogEntry> ProgramGrid::Find(const QString& keyword) const
{
    std::vector<ScreenCatalogEntry> hits;
    for (int row = 1; row < GetRowCount(); ++row) {
        if (GetItemText(row, Title).contains(keyword, Qt::CaseInsensitive) ||
            GetItemText(row, Label).contains(keyword, Qt::CaseInsensitive))
            hits.push_back(m_entries.at(GetItemData(row, Title)));
    }
    return hits;
}

std::optional<ScreenCatalogEntry> ProgramGrid::MarkedEntry() const
{
    return m_marked ? std::optional(m_entries.at(*m_marked)) : std::nullopt;
}

void ProgramGrid::resizeEvent(QResizeEvent* event)
{
    CGridControl::resizeEvent(event);
    FitColumns();
}

void ProgramGrid::Mark(std::optional<int> entry)
{
    for (int row = 1; row < GetRowCount(); ++row) {
        const int shown = GetItemData(row, Title);
        if (shown != entry && shown != m_marked)
            continue;
        for (const Column column : {Title, Label}) {
            GetCell(row, column)->SetBackClr(shown == entry ? MarkColour : QColor());
            GetCell(row, column)->SetTextClr(shown == entry ? Qt::black : QColor());
        }
    }
    m_marked = entry;
}

void ProgramGrid::OnRowReached(int row)
{
    if (row < 1)
        return;
    Mark(GetItemData(row, Title));
    emit Marked();
}

void ProgramGrid::FitColumns()
{
    SetColumnWidth(Label, fontMetrics().horizontalAdvance('0') * LabelWidthInDigits);
    SetColumnWidth(Title, std::max(viewport()->width() - GetColumnWidth(Label), GetColumnWidth(Label)));
}

} // namespace qvhr
