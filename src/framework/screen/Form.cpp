#include "framework/screen/Form.h"

#include "controls/grid/CGridControl.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/FormUtilities.h"

#include <QApplication>
#include <QButtonGroup>
#include <QScopedValueRollback>
#include <QScrollArea>

namespace qvhr {

namespace {

void ScrollCellIntoView(const CGridControl& grid, int row, int column)
{
    const QRect cell = grid.GetCellRect(row, column);
    for (QWidget* outer = grid.parentWidget(); outer && cell.isValid(); outer = outer->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(outer)) {
            const QPoint centre = grid.viewport()->mapTo(area->widget(), cell.center());
            area->ensureVisible(centre.x(), centre.y(), cell.width() / 2 + 1, cell.height());
        }
    }
}

} // namespace

Form::Form(Console& console, ItemSet& record, int copyTag, QWidget* parent)
    : QWidget(parent), m_console(console), m_record(record), m_copyTag(copyTag),
      m_body(&Make<FormSection>(nullptr, *this, FormSection::Flow::Down))
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

// The widgets outlive the parts by a moment, and a grid that loses the focus then still reports its edit.
Form::~Form()
{
    disconnect(qApp, nullptr, this, nullptr);
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

void Form::Complete()
{
    ForShownParts(&FormPart::Complete);
    Relabel();
}

void Form::Change(const std::function<void(ItemSet&)>& edit)
{
    const auto busy = Busy();
    edit(m_record);
    Show();
}

void Form::Show()
{
    ForShownParts(&FormPart::Show);
}

void Form::Relabel()
{
    Show();
    ForShownParts(&FormPart::Fit);
    // A layout that is not on screen yet is not told of new sizes, and would keep those that it has seen.
    for (QWidget* child : findChildren<QWidget*>())
        child->updateGeometry();
    updateGeometry();
}

void Form::EndEditing()
{
    for (const FormGrid* grid : m_grids)
        grid->Control().EndEditing();
    ClearMarks();
}

bool Form::FocusFirst()
{
    return FocusIf([](const FieldKeys& keys) { return keys.hint != 0 || keys.place; });
}

bool Form::FocusItem(int key)
{
    return key != 0 && (FocusIf([key](const FieldKeys& keys) { return keys.hint == key; }) || FocusControl(key));
}

bool Form::FocusControl(int control)
{
    return FocusIf([control](const FieldKeys& keys) { return keys.control == control; });
}

bool Form::FocusPlace(const Place& place)
{
    return FocusIf([&place](const FieldKeys& keys) { return keys.place == place; });
}

void Form::FocusEditedGrid()
{
    if (m_editedGrid)
        m_editedGrid->setFocus();
}

const TextTable& Form::Texts() const
{
    return m_console.Texts();
}

QString Form::ShownText(const Field& field) const
{
    return m_console.ToUnicode(QByteArray::fromStdString(field.GetText(m_record)));
}

std::string Form::StoredText(const QString& shown) const
{
    return m_console.ToBytes(shown).toStdString();
}

CharFilter Form::FilterOf(const Field& field) const
{
    CharFilter filter = field.Filter(m_record);
    filter.holds = [&console = m_console, name = field.Where() && IsName(*field.Where())](QChar character) {
        return console.PbxHolds(character, name);
    };
    return filter;
}

int Form::ScaleLength(int length) const
{
    return m_console.Registry().ScaleLength(length);
}

void Form::EditNumber(const Field& field, int value)
{
    ClearMarks();
    Change([&](ItemSet& record) { field.EditNumber(record, value); });
}

QButtonGroup& Form::RadioGroup(const std::optional<Place>& place)
{
    QButtonGroup*& group = m_radioGroups[place];
    if (!group)
        group = new QButtonGroup(this);
    return *group;
}

void Form::OnPageTurned()
{
    for (const FormGrid* grid : m_grids)
        grid->Control().EndEditing();
    // Where the pages are pieces of one table, a row is marked on one and pasted on another.
    if (std::ranges::any_of(m_grids, [](const FormGrid* grid) { return grid->GetRowCopy() != RowCopy::Shared; }))
        ClearMarks();
}

void Form::Attach(FormGrid& grid)
{
    m_grids.push_back(&grid);
    CGridControl* control = &grid.Control();
    connect(control, &CGridControl::FocusCellChanged, this, [this, &grid](int row, int column) {
        if (row >= 0) {
            emit HintChanged(grid.HintKey());
            ScrollCellIntoView(grid.Control(), row, column);
        }
    });
    connect(control, &CGridControl::RowMarked, this, [this, &grid] { OnRowMarked(grid); });
    connect(control, &CGridControl::MarkCleared, this, [this] { ClearMarks(); });
    connect(control, &CGridControl::BeginEdit, this, [this, &grid] { ClearMarks(&grid); });
    connect(control, &CGridControl::PasteRefused, this, [this, control](int row, int column) {
        const auto busy = Busy();
        emit PasteRefused();
        control->SelectCellAndFocus(row, column);
    });
}

void Form::ForShownParts(void (FormPart::*operation)())
{
    for (const auto& part : m_parts) {
        if (!part->IsHidden())
            (*part.*operation)();
    }
}

bool Form::FocusIf(const FieldMatch& matches)
{
    // A field on the tab page that is showing comes before one on another.
    for (const bool inSight : {true, false}) {
        for (const auto& part : m_parts) {
            if (!part->IsHidden() && part->Widget().isVisibleTo(this) == inSight && part->FocusIf(matches)) {
                emit HintChanged(part->HintKey());
                return true;
            }
        }
    }
    return false;
}

void Form::OnFocusChanged(QWidget* focus)
{
    if (!focus || !isAncestorOf(focus))
        return;
    // A section is made before what is in it, so the last part around the focus is the innermost.
    const auto holder = std::find_if(m_parts.rbegin(), m_parts.rend(),
                                     [focus](const auto& part) { return part->Widget().isAncestorOf(focus); });
    emit HintChanged((*holder)->HintKey());
    auto* grid = qobject_cast<CGridControl*>(&(*holder)->Widget());
    m_editedGrid = focus != grid ? grid : nullptr;
    if (!grid)
        ScrollControlIntoView(*focus);
}

void Form::OnRowMarked(const FormGrid& marked)
{
    ClearMarks(&marked);
    for (const FormGrid* grid : m_grids) {
        if (grid != &marked && marked.GetRowCopy() == RowCopy::Shared && grid->GetRowCopy() == RowCopy::Shared)
            grid->Control().SetCopyMode(CopyMode::RowMarked);
    }
}

void Form::ClearMarks(const FormGrid* except)
{
    // Each grid reports that its mark has gone, which leads back here.
    if (m_clearingMarks)
        return;
    const QScopedValueRollback clearing(m_clearingMarks, true);
    for (const FormGrid* grid : m_grids) {
        if (grid != except)
            grid->Control().ClearMarkedRange();
    }
}

void Form::LeaveBusy()
{
    if (--m_busy == 0)
        emit Idle();
}

} // namespace qvhr
