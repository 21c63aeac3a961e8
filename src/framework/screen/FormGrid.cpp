#include "framework/screen/FormGrid.h"

#include "controls/grid/CGridControl.h"
#include "framework/screen/Form.h"
#include "texts/Common.h"

#include <QAction>

namespace qvhr {

namespace {

constexpr int HeadingMargins = 14;
constexpr int VisibleListEntries = 12;

// Breaks a heading between words, so that a column of check boxes does not grow as wide as its name.
QString Wrapped(const QString& heading, int width, const QFontMetrics& metrics)
{
    QStringList lines;
    for (const QString& word : heading.split(' ', Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + ' ' + word) + HeadingMargins <= width)
            lines.last() += ' ' + word;
        else
            lines << word;
    }
    return lines.join('\n');
}

} // namespace

FormGrid::FormGrid(Form& form, const FormPart& parent, CGridControl& grid, const GridSpec& spec)
    : FormPart(form, &parent, grid), m_grid(grid), m_spec(spec), m_rows(spec.rows)
{
    grid.setObjectName(QString::number(spec.control));
    grid.Options().contextMenuEnabled = spec.copy != RowCopy::Off;
    grid.Options().ownerScreenNumber = form.CopyTag();
    grid.Options().columnResize = spec.layoutKey != 0;
    Connect();
}

FormGrid& FormGrid::Labels(ColumnSpec spec, const std::function<Label(int)>& label)
{
    GridColumn& column = m_columns.emplace_back(GridColumn{std::move(spec)});
    for (int row = 0; label && row < RowCount(); ++row)
        column.labels.push_back(label(row));
    ++m_labelColumns;
    return *this;
}

FormGrid& FormGrid::Column(ColumnSpec spec, const std::function<Field(int)>& field)
{
    GridColumn& column = m_columns.emplace_back(GridColumn{std::move(spec)});
    for (int row = 0; row < RowCount(); ++row)
        column.fields.push_back(field ? field(row) : Field());
    return *this;
}

FormGrid& FormGrid::Captioned(const std::function<Label(int)>& caption)
{
    for (int row = 0; row < RowCount(); ++row)
        m_columns.back().labels.push_back(caption(row));
    return *this;
}

FormGrid& FormGrid::Row(RowSpec spec, const std::function<Field(int)>& field)
{
    for (int column = 0; column < ColumnCount(); ++column) {
        if (column < m_labelColumns)
            m_columns[column].labels.push_back(spec.label);
        else
            m_columns[column].fields.push_back(field(column - m_labelColumns));
    }
    m_rows.push_back(std::move(spec));
    return *this;
}

FormGrid& FormGrid::Over(int columns, Label heading)
{
    m_bands.push_back({ColumnCount() - columns, ColumnCount() - 1, std::move(heading)});
    return *this;
}

FormGrid& FormGrid::OnOpenRow(std::function<void(int)> action)
{
    m_openRow = std::move(action);
    // The keyboard's focus never enters the headings.
    auto* open = new QAction(&m_grid);
    open->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)});
    open->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_grid.addAction(open);
    QObject::connect(open, &QAction::triggered, &m_form, [this] { OpenRow(m_grid.GetCurrentCell().row, 0); });
    return *this;
}

FormGrid& FormGrid::FilledBy(std::function<void()> fill)
{
    m_fill = std::move(fill);
    return *this;
}

std::vector<int> FormGrid::ColumnWidths() const
{
    std::vector<int> widths;
    for (int column = 0; column < m_grid.GetColumnCount(); ++column)
        widths.push_back(m_grid.GetColumnWidth(column));
    return widths;
}

void FormGrid::RestoreColumnWidths(const std::vector<int>& widths)
{
    if (std::ssize(widths) != m_grid.GetColumnCount())
        return;
    for (int column = 0; column < m_grid.GetColumnCount(); ++column) {
        if (widths[column] > 0)
            m_grid.SetColumnWidth(column, widths[column]);
    }
    // Their headings break where the columns now end.
    if (!m_fittedWidths.empty())
        Fit();
}

void FormGrid::Complete()
{
    if (m_columns.empty())
        return;
    const bool headed =
        std::ranges::any_of(m_columns, [](const auto& column) { return !column.spec.heading.IsEmpty(); });
    m_headingRows = (headed ? 1 : 0) + (m_bands.empty() ? 0 : 1);
    m_grid.SetColumnCount(ColumnCount());
    m_grid.SetRowCount(m_headingRows + RowCount());
    m_grid.SetFixedColumnCount(m_labelColumns);
    m_grid.SetFixedRowCount(m_headingRows);
    ShapeHeadings();
    for (int row = m_headingRows; row < m_grid.GetRowCount(); ++row) {
        for (int column = 0; column < ColumnCount(); ++column)
            ShapeCell(row, column);
    }
    SetUpCopying();
}

void FormGrid::Show()
{
    FormPart::Show();
    if (m_fill)
        m_fill();
    for (int column = 0; column < ColumnCount(); ++column) {
        for (int row = m_headingRows; row < m_grid.GetRowCount(); ++row)
            ShowCell(row, column);
    }
    m_grid.Refresh();
}

void FormGrid::Fit()
{
    if (m_columns.empty())
        return;
    const std::vector<std::optional<int>> kept = UsersWidths();
    for (const Band& band : m_bands)
        m_grid.SetItemText(0, band.first, m_form.Resolve(band.heading));
    for (int column = 0; m_headingRows > 0 && column < ColumnCount(); ++column) {
        m_grid.AutoSizeColumn(column, AutoSizeStyle::Entries);
        WrapHeading(column, std::max(m_grid.GetColumnWidth(column), m_form.ScaleLength(m_columns[column].spec.width)));
    }
    m_grid.AutoSize();
    for (int column = 0; column < ColumnCount(); ++column) {
        const int least = m_form.ScaleLength(m_columns[column].spec.width);
        m_grid.WidenColumn(column, least);
    }
    m_fittedWidths = ColumnWidths();
    // Its place in the form is the fitted one: wider columns, kept from the last time or dragged, scroll inside it.
    if (m_grid.Options().columnResize)
        m_grid.KeepPreferredWidth();
    if (std::ranges::none_of(kept, [](const auto& width) { return width.has_value(); }))
        return;
    // The headings of the kept widths break where those widths do, and the heading rows grow or shrink with them.
    for (int column = 0; m_headingRows > 0 && column < ColumnCount(); ++column) {
        if (kept[column])
            WrapHeading(column, *kept[column]);
    }
    m_grid.AutoSize();
    for (int column = 0; column < ColumnCount(); ++column) {
        if (const int width = kept[column].value_or(m_fittedWidths[column]); width > 0)
            m_grid.SetColumnWidth(column, width);
        else
            m_grid.HideColumn(column);
    }
}

// A width that the user can drag and that is not the one that the last fit gave is the user's, dragged or kept from
// the last time. A new language keeps it, and fits the other columns to their new texts as in a grid opened afresh.
std::vector<std::optional<int>> FormGrid::UsersWidths() const
{
    std::vector<std::optional<int>> widths(ColumnCount());
    if (!m_grid.Options().columnResize || std::ssize(m_fittedWidths) != ColumnCount())
        return widths;
    for (int column = 0; column < ColumnCount(); ++column) {
        if (const int width = m_grid.GetColumnWidth(column); width != m_fittedWidths[column])
            widths[column] = width;
    }
    return widths;
}

void FormGrid::WrapHeading(int column, int width)
{
    const QString heading = Wrapped(m_form.Resolve(m_columns[column].spec.heading), width, m_grid.fontMetrics());
    m_grid.SetItemText(HeadingRowOf(column), column, heading);
}

bool FormGrid::FocusIf(const FieldMatch& matches)
{
    for (int row = m_grid.GetFixedRowCount(); m_grid.isEnabled() && row < m_grid.GetRowCount(); ++row) {
        for (int column = m_grid.GetFixedColumnCount(); column < m_grid.GetColumnCount(); ++column) {
            const Field* field = FieldAt(row, column);
            if (matches({m_spec.control, HintAt(row, column), field ? field->Where() : std::nullopt})) {
                Reveal();
                m_grid.SelectCellAndFocus(row, column);
                return true;
            }
        }
    }
    return false;
}

int FormGrid::HintKey() const
{
    const CGridCellPos cell = m_grid.GetCurrentCell();
    return HintAt(cell.row, cell.column);
}

const Field* FormGrid::FieldAt(int row, int column) const
{
    const int index = row - m_headingRows;
    if (index < 0 || index >= RowCount() || column < m_labelColumns || column >= ColumnCount())
        return nullptr;
    return &m_columns[column].fields[index];
}

int FormGrid::HintAt(int row, int column) const
{
    if (!FieldAt(row, column))
        return m_spec.hint;
    for (const int hint : {m_rows[row - m_headingRows].hint, m_columns[column].spec.hint}) {
        if (hint != 0)
            return hint;
    }
    return m_spec.hint;
}

int FormGrid::HeadingRowOf(int column) const
{
    const auto covers = [column](const Band& band) { return band.first <= column && column <= band.last; };
    return std::ranges::any_of(m_bands, covers) ? 1 : 0;
}

void FormGrid::Connect()
{
    const auto take = [this](const std::vector<CGridCellPos>& cells) {
        m_form.Change([&](ItemSet& record) {
            for (const CGridCellPos& cell : cells)
                TakeCell(record, cell.row, cell.column);
        });
    };
    QObject::connect(&m_grid, &CGridControl::EndEdit, &m_form, [take](int row, int column) { take({{row, column}}); });
    QObject::connect(&m_grid, &CGridControl::PasteDone, &m_form, [this, take] { take(m_grid.GetPastedCells()); });
    QObject::connect(&m_grid, &CGridControl::DoubleClicked, &m_form,
                     [this](int row, int column) { OpenRow(row, column); });
    m_form.Attach(*this);
}

void FormGrid::ShapeHeadings()
{
    for (const Band& band : m_bands)
        m_grid.MergeCells(0, band.first, 0, band.last);
    for (int column = 0; column < ColumnCount(); ++column) {
        if (m_headingRows == 2 && HeadingRowOf(column) == 0)
            m_grid.MergeCells(0, column, 1, column);
        for (int row = 0; row < m_headingRows; ++row)
            m_grid.SetItem({.row = row, .column = column, .format = Qt::AlignCenter});
    }
}

void FormGrid::ShapeCell(int row, int column)
{
    m_grid.SetItem({.row = row, .column = column, .format = m_columns[column].spec.alignment | Qt::AlignVCenter});
    const Field* field = FieldAt(row, column);
    if (!field)
        return;
    field->Normalise(m_form.Record());
    switch (field->GetKind()) {
    case Field::Kind::NotAvailable:
        m_grid.SetItem({.row = row, .column = column, .format = Qt::AlignCenter});
        m_grid.GetCell(row, column)->SetAvailability(Availability::Shaded);
        m_grid.SetCellExcluded(row, column, true);
        break;
    case Field::Kind::Flag:
        m_grid.SetCellType(row, column, CellType::Check);
        break;
    case Field::Kind::Choice:
        m_grid.SetCellType(row, column, CellType::Combo);
        m_grid.GetComboCell(row, column)->SetStyle(ComboStyle::DropDownList);
        m_grid.GetComboCell(row, column)->SetVisibleRows(VisibleListEntries);
        break;
    case Field::Kind::Number:
        m_grid.GetCell(row, column)->SetCharMask(CharMask::Digits);
        m_grid.GetCell(row, column)->SetMaxLength(static_cast<int>(QString::number(field->Maximum()).size()));
        break;
    case Field::Kind::Text:
        m_grid.GetCell(row, column)->SetSecret(field->IsSecret());
        break;
    }
}

void FormGrid::SetUpCopying()
{
    std::vector<int> groups;
    std::vector<int> pairs;
    std::vector<int> triples;
    for (int column = 0; column < ColumnCount(); ++column) {
        const auto tied = [this](int index) { return index >= 0 && m_columns.at(index).spec.tiedToNext; };
        groups.push_back(m_columns[column].spec.pasteGroup);
        if (tied(column) && !tied(column - 1))
            (tied(column + 1) ? triples : pairs).push_back(column);
    }
    if (std::ranges::any_of(groups, [](int group) { return group != 0; }))
        m_grid.SetColumnGroups(groups);
    m_grid.SetCopyColumnList(pairs, 2);
    m_grid.SetCopyColumnList(triples, 3);
}

void FormGrid::ShowCell(int row, int column)
{
    CGridCell& cell = *m_grid.GetCell(row, column);
    const Field* field = FieldAt(row, column);
    if (!field || field->GetKind() == Field::Kind::NotAvailable) {
        cell.SetText(m_form.Resolve(field ? text::NotAvailable : m_columns[column].labels.at(row - m_headingRows)));
        return;
    }

    const ItemSet& record = m_form.Record();
    const Availability greyed = field->IsShadedWhenGreyed() ? Availability::Shaded : Availability::Dimmed;
    cell.SetAvailability(field->IsEnabled(record) ? Availability::Available : greyed);
    if (field->GetKind() == Field::Kind::Flag) {
        m_grid.GetCheckCell(row, column)->SetCheck(field->IsOn(record));
        if (const auto& captions = m_columns[column].labels; !captions.empty())
            cell.SetText(m_form.Resolve(captions.at(row - m_headingRows)));
    } else if (field->GetKind() == Field::Kind::Choice) {
        CGridCellCombo& combo = *m_grid.GetComboCell(row, column);
        const Choices choices = field->GetChoices(record);
        const int value = field->ShownChoice(record);
        combo.SetOptions(choices.Texts(m_form.Texts()));
        combo.SetText(m_form.Resolve(field->UnknownLabel(value)));
        combo.SetCurrentIndex(choices.IndexOf(value));
    } else if (field->GetKind() == Field::Kind::Number) {
        cell.SetText(QString::number(field->GetNumber(record)));
    } else {
        CharFilter filter = m_form.FilterOf(*field);
        cell.SetCharMask(filter.mask);
        cell.SetMaxLength(filter.maxLength);
        cell.SetHolds(std::move(filter.holds));
        cell.SetText(m_form.ShownText(*field));
    }
}

void FormGrid::TakeCell(ItemSet& record, int row, int column) const
{
    const Field* field = FieldAt(row, column);
    const QString text = m_grid.GetItemText(row, column);
    switch (field ? field->GetKind() : Field::Kind::NotAvailable) {
    case Field::Kind::NotAvailable:
        break;
    case Field::Kind::Flag:
        field->EditNumber(record, m_grid.GetCheckCell(row, column)->GetCheck() ? 1 : 0);
        break;
    case Field::Kind::Choice: {
        // The cells before this one in a paste may have changed what the list offers.
        const Choices choices = field->GetChoices(record);
        const QStringList entries = choices.Texts(m_form.Texts());
        const int picked = m_grid.GetComboCell(row, column)->GetCurrentIndex().value_or(-1);
        const auto index = entries.value(picked) == text ? picked : entries.indexOf(text);
        if (index >= 0 && index < entries.size())
            field->EditNumber(record, choices.Options()[index].value);
        break;
    }
    case Field::Kind::Number:
        field->EditNumber(record, std::clamp(text.toInt(), field->Minimum(), field->Maximum()));
        break;
    case Field::Kind::Text:
        if (text != m_form.ShownText(*field))
            field->EditText(record, m_form.StoredText(text));
        break;
    }
}

void FormGrid::OpenRow(int row, int column)
{
    if (!m_openRow || row < m_headingRows || column < 0 || column >= m_labelColumns)
        return;
    m_form.EndEditing();
    m_form.Change([&](ItemSet&) { m_openRow(row - m_headingRows); });
    m_grid.SelectCellAndFocus(row, m_labelColumns);
}

} // namespace qvhr
