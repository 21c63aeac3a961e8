#include "controls/grid/GridRowCopy.h"

#include "base/TextTable.h"
#include "controls/grid/CGridControl.h"
#include "controls/grid/GridModel.h"
#include "controls/grid/GridSelection.h"
#include "texts/Grid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

namespace qvhr {

namespace {

constexpr QStringView Checked = u"ON";
constexpr QStringView Unchecked = u"OFF";

// While the clipboard is the program's own, a paste gets the whole record and not only what its text tells.
class CopiedRow : public QMimeData
{
public:
    explicit CopiedRow(GridRowRecord record) : m_record(std::move(record)) { setText(m_record.ToText()); }

    const GridRowRecord& Record() const { return m_record; }

private:
    GridRowRecord m_record;
};

std::optional<GridRowRecord> RecordOnClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (const auto* own = dynamic_cast<const CopiedRow*>(data))
        return own->Record();
    return data ? GridRowRecord::FromText(data->text()) : std::nullopt;
}

QString CopiedText(const CGridCell& cell)
{
    const CellValue value = cell.GetValue();
    if (cell.GetType() == CellType::Check)
        return (value.checked ? Checked : Unchecked).toString();
    return cell.GetType() == CellType::DateTime ? value.time.toString("HH:mm:ss") : value.text;
}

QTime TimeOf(const GridRowRecord::Value& value)
{
    return QTime::fromString(value.text, "H:m:s");
}

bool Fits(const GridRowRecord::Value& value, const CGridCell& cell)
{
    if (cell.GetType() == CellType::DateTime)
        return value.type == CellType::DateTime && TimeOf(value).isValid();
    return value.type != CellType::Check || cell.GetType() == CellType::Check;
}

void Write(const GridRowRecord::Value& copied, CGridCell& cell)
{
    CellValue value = cell.GetValue();
    if (copied.type == CellType::Check) {
        value.checked = copied.text == Checked;
    } else if (cell.GetType() == CellType::DateTime) {
        value.time = QDateTime(QDate::currentDate(), TimeOf(copied));
    } else {
        value.text = cell.Admit(copied.text);
        value.index = copied.index;
    }
    cell.SetValue(value);
}

} // namespace

GridRowCopy::GridRowCopy(CGridControl& grid, const GridModel& model, GridSelection& selection, GridCopyRules& rules)
    : m_grid(grid), m_model(model), m_selection(selection), m_rules(rules)
{}

bool GridRowCopy::Copy()
{
    const CGridCellRange range = m_rules.Widened(BoundsOf(m_selection.Cells()));
    if (!CanCopy() || !m_model.Has(range))
        return false;
    QGuiApplication::clipboard()->setMimeData(new CopiedRow(Record(range)));

    const CGridCellPos focus = m_selection.Focus();
    m_selection.CollapseToFocus();
    m_marked = {};
    emit m_grid.RowMarked(focus.row, focus.column);
    m_marked = range;
    m_rules.SetMode(CopyMode::RowMarked);
    m_selection.CollapseToFocus();
    return true;
}

void GridRowCopy::Paste()
{
    if (!CanPaste())
        return;
    const CGridCellPos focus = m_selection.Focus();
    const std::optional<GridRowRecord> record = RecordOnClipboard();
    const auto steps = record ? Plan(*record) : std::nullopt;
    if (!steps) {
        emit m_grid.PasteRefused(focus.row, focus.column);
        return;
    }

    m_pasted.clear();
    for (const PasteStep& step : *steps) {
        Write(record->values[step.value], *m_model.Cell(step.cell));
        m_pasted.push_back(step.cell);
    }
    m_selection.CollapseToFocus();
    emit m_grid.PasteDone(focus.row, focus.column);
}

void GridRowCopy::ClearMark()
{
    if (m_rules.Mode() != CopyMode::RowMarked)
        return;
    SetMode(CopyMode::NothingMarked);
    m_selection.CollapseToFocus();
    emit m_grid.MarkCleared();
}

void GridRowCopy::SetMode(CopyMode mode)
{
    m_rules.SetMode(mode);
    if (mode == CopyMode::NothingMarked)
        m_marked = {};
    m_grid.Refresh();
}

void GridRowCopy::ShowMenu(const TextTable& texts, const QPoint& screenPoint)
{
    auto* menu = new QMenu(&m_grid);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(texts.GetText(text::GridCopy), &m_grid, [this] { Copy(); })->setEnabled(CanCopy());
    menu->addAction(texts.GetText(text::GridPaste), &m_grid, [this] { Paste(); })->setEnabled(CanPaste());
    menu->popup(screenPoint);
}

MarkKind GridRowCopy::Kind() const
{
    return m_rules.KindOf(m_selection.Cells(), m_marked);
}

bool GridRowCopy::CanCopy() const
{
    const bool oneRow = !m_selection.Cells().empty() && BoundsOf(m_selection.Cells()).RowSpan() == 1;
    return oneRow && (Kind() == MarkKind::NoneExcluded || Kind() == MarkKind::SomeExcluded);
}

bool GridRowCopy::CanPaste() const
{
    return m_rules.Mode() == CopyMode::RowMarked && !m_selection.Cells().empty() && Kind() != MarkKind::AllExcluded;
}

GridRowRecord GridRowCopy::Record(CGridCellRange range) const
{
    GridRowRecord record{m_grid.Options().ownerScreenNumber, range.minColumn};
    range.ForEach([&](CGridCellPos position) {
        const CGridCell& cell = *m_model.Cell(position);
        const int group = m_rules.GroupOf(position.column);
        if (m_rules.IsExcluded(position))
            record.values.push_back({group});
        else
            record.values.push_back({group, cell.GetType(), CopiedText(cell), cell.GetValue().index, cell.IsSecret()});
    });
    return record;
}

// Any program can write the clipboard, so every step is checked before the first is taken.
std::optional<std::vector<PasteStep>> GridRowCopy::Plan(const GridRowRecord& record) const
{
    const int count = static_cast<int>(record.values.size());
    const bool withinGrid =
        record.firstColumn >= m_model.Columns().FixedCount() && count <= m_model.Columns().Count() - record.firstColumn;
    if (record.screenNumber != m_grid.Options().ownerScreenNumber || !withinGrid)
        return std::nullopt;

    auto steps = m_rules.Match(m_selection.Cells(), record.firstColumn, count);
    if (!steps)
        return std::nullopt;
    std::erase_if(*steps, [&record](const PasteStep& step) { return !record.values[step.value].type; });
    const bool allFit = std::all_of(steps->begin(), steps->end(), [&](const PasteStep& step) {
        const CGridCell* cell = m_model.StoredCell(step.cell);
        return cell && Fits(record.values[step.value], *cell);
    });
    return allFit ? steps : std::nullopt;
}

} // namespace qvhr
