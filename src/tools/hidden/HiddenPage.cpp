#include "tools/hidden/HiddenPage.h"

#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "texts/Maintenance.h"

namespace qvhr {

namespace {

using Kind = HiddenRow::Kind;

enum Column { NameColumn, SelectColumn, SubLabelColumn };

constexpr int NameWidth = 290;
constexpr int SelectWidth = 70;
constexpr int SubLabelWidth = 70;
constexpr int ValueWidth = 200;
constexpr int VisibleRows = 14;
constexpr int VisibleListEntries = 12;

} // namespace

HiddenPage::HiddenPage(Console& console, HiddenRows rows, HiddenData& data)
    : CGridControl(console.Texts()), m_texts(console.Texts()), m_rows(std::move(rows)), m_data(data)
{
    SetColumnCount(HasSubLabels() ? 4 : 3);
    SetRowCount(static_cast<int>(m_rows.size()) + 1);
    SetFixedColumnCount(1);
    SetFixedRowCount(1);
    SetPreferredRowCount(VisibleRows);
    ShapeHeadings();
    for (int row = 1; row < GetRowCount(); ++row)
        ShapeRow(row);
    FitColumns(console);
    connect(this, &CGridControl::EndEdit, this, [this](int row, int column) { OnEdited(row, column); });
}

// An editor that is still open would report its edit to a page that has gone.
HiddenPage::~HiddenPage()
{
    disconnect(this, nullptr, this, nullptr);
}

void HiddenPage::ShowValues()
{
    for (int row = 1; row < GetRowCount(); ++row)
        ShowRow(row);
}

std::optional<CGridCellPos> HiddenPage::FindBadNumber() const
{
    for (int row = 1; row < GetRowCount(); ++row) {
        const HiddenRow& setting = RowAt(row);
        if (setting.kind != Kind::Number || !m_data.selection.IsSelected(setting.item))
            continue;
        if (const int number = m_data.values.Number(setting.Where()); number < 0 || number > setting.maximum)
            return CGridCellPos{row, ValueColumn()};
    }
    return std::nullopt;
}

void HiddenPage::RestoreLoadedValue(const CGridCellPos& cell)
{
    const Place place = RowAt(cell.row).Where();
    m_data.values.SetNumber(place, m_data.snapshot.Number(place));
    ShowRow(cell.row);
}

bool HiddenPage::HasSubLabels() const
{
    return std::ranges::any_of(m_rows, [](const HiddenRow& row) { return !row.subLabel.IsEmpty(); });
}

void HiddenPage::ShapeHeadings()
{
    SetItemText(0, NameColumn, m_texts.GetText(text::HiddenNameHeading));
    SetItemText(0, SelectColumn, m_texts.GetText(text::HiddenSelectHeading));
    SetItemText(0, SelectColumn + 1, m_texts.GetText(text::HiddenValueHeading));
    if (HasSubLabels())
        MergeCells(0, SubLabelColumn, 0, ValueColumn());
}

void HiddenPage::ShapeRow(int row)
{
    const HiddenRow& setting = RowAt(row);
    if (setting.record == 0) {
        const auto length = static_cast<int>(std::ranges::count(m_rows, setting.item, &HiddenRow::item));
        SetItem({.row = row,
                 .column = NameColumn,
                 .text = m_texts.GetText(setting.name),
                 .format = Qt::AlignLeft | (length > 1 ? Qt::AlignTop : Qt::AlignVCenter)});
        if (length > 1)
            MergeCells(row, NameColumn, row + length - 1, NameColumn);
        SetCellType(row, SelectColumn, CellType::Check);
        // Items that are not selected are listed in the file too.
        m_data.selection.Select(setting.item, m_data.selection.IsSelected(setting.item));
    }
    for (int column = SelectColumn; column <= ValueColumn(); ++column) {
        SetItem({.row = row, .column = column, .format = Qt::AlignCenter});
        SetItemEditable(row, column, column == ValueColumn());
    }
    ShapeValueCell(row);
}

void HiddenPage::ShapeValueCell(int row)
{
    const HiddenRow& setting = RowAt(row);
    const int column = ValueColumn();
    switch (setting.kind) {
    case Kind::OnOff:
        SetCellType(row, column, CellType::Check);
        break;
    case Kind::Number:
        GetCell(row, column)->SetCharMask(CharMask::Digits);
        GetCell(row, column)->SetMaxLength(static_cast<int>(QString::number(setting.maximum).size()));
        break;
    case Kind::Choice:
    case Kind::Character:
        SetCellType(row, column, CellType::Combo);
        GetComboCell(row, column)->SetStyle(ComboStyle::DropDownList);
        GetComboCell(row, column)->SetVisibleRows(VisibleListEntries);
        GetComboCell(row, column)->SetOptions(setting.choices.Texts(m_texts));
        break;
    case Kind::Absent:
        GetCell(row, column)->SetAvailability(Availability::Blank);
        break;
    }
}

void HiddenPage::FitColumns(const Console& console)
{
    const auto widen = [&](int column, int least) { WidenColumn(column, console.Registry().ScaleLength(least)); };
    AutoSize();
    widen(NameColumn, NameWidth);
    widen(SelectColumn, SelectWidth);
    if (HasSubLabels())
        widen(SubLabelColumn, SubLabelWidth);
    widen(ValueColumn(), HasSubLabels() ? ValueWidth - SubLabelWidth : ValueWidth);
}

void HiddenPage::ShowRow(int row)
{
    const HiddenRow& setting = RowAt(row);
    const bool selected = m_data.selection.IsSelected(setting.item);
    if (CGridCellCheck* box = GetCheckCell(row, SelectColumn))
        box->SetCheck(selected);
    if (HasSubLabels())
        SetItemText(row, SubLabelColumn, selected ? setting.subLabel.Resolve(m_texts) : QString());

    CGridCell& cell = *GetCell(row, ValueColumn());
    const int value = m_data.values.Number(setting.Where());
    switch (setting.kind) {
    case Kind::OnOff:
        GetCheckCell(row, ValueColumn())->SetCheck(value == 1);
        break;
    case Kind::Number:
        cell.SetText(QString::number(value));
        break;
    case Kind::Choice:
        cell.SetText(setting.choices.TextOf(value, m_texts).value_or(QString()));
        break;
    case Kind::Character: {
        const QChar character = QChar::fromLatin1(static_cast<char>(value));
        cell.SetText(character.isPrint() ? QString(character) : QString());
        break;
    }
    case Kind::Absent:
        return;
    }
    cell.SetAvailability(selected ? Availability::Available : Availability::Dimmed);
}

void HiddenPage::OnEdited(int row, int column)
{
    if (column == SelectColumn) {
        const ItemId item = RowAt(row).item;
        m_data.selection.Select(item, GetCheckCell(row, column)->GetCheck());
        m_data.values.SetBytes(item, m_data.snapshot.Bytes(item));
    } else {
        TakeValue(row);
    }
    ShowValues();
}

void HiddenPage::TakeValue(int row)
{
    const HiddenRow& setting = RowAt(row);
    const CellValue cell = GetCell(row, ValueColumn())->GetValue();
    const auto store = [&](int value) { m_data.values.SetNumber(setting.Where(), value); };
    if (setting.kind == Kind::OnOff)
        store(cell.checked);
    else if (setting.kind == Kind::Number)
        store(cell.text.toInt());
    else if (setting.kind == Kind::Choice && cell.index)
        store(setting.choices.Options().at(*cell.index).value);
    else if (setting.kind == Kind::Character && !cell.text.isEmpty())
        store(cell.text.front().toLatin1());
}

} // namespace qvhr
