#include "controls/grid/GridDragDrop.h"

#include "controls/grid/CGridControl.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>

namespace qvhr {

namespace {

// Groups whose numbers agree in the last three digits hold the same kind of thing.
constexpr int GroupKinds = 1000;

// Only a drag within the program arrives as this class, so text from elsewhere cannot pose as a cell.
class DraggedCell : public QMimeData
{
public:
    explicit DraggedCell(int group) : m_group(group) {}

    int Group() const { return m_group; }

private:
    int m_group;
};

void Answer(QDropEvent& event, bool accepted)
{
    event.setDropAction(accepted ? Qt::MoveAction : Qt::IgnoreAction);
    event.setAccepted(accepted);
}

QPixmap CreateDragImage(const CGridControl& grid, CGridCellPos cell)
{
    return grid.viewport()->grab(grid.GetCellRect(cell.row, cell.column));
}

} // namespace

int GridDragDrop::GroupOf(CGridCellPos cell) const
{
    for (const auto& [key, range] : m_ranges) {
        if (range.Contains(cell))
            return m_groups.contains(key) ? m_groups.at(key) : 0;
    }
    return 0;
}

std::unique_ptr<QMimeData> GridDragDrop::CreateDragText() const
{
    const CGridCellPos focus = m_grid.GetFocusCell();
    const CGridCell* cell = m_grid.GetCell(focus.row, focus.column);
    const int group = GroupOf(focus);
    if (!cell || cell->GetText().isEmpty() || group == 0 || !m_grid.GetSelectedCellRange().IsValid())
        return nullptr;
    auto data = std::make_unique<DraggedCell>(group);
    data->setText(QString::asprintf("%05d\t", group) + cell->GetShownText());
    return data;
}

void GridDragDrop::OnBeginDrag()
{
    std::unique_ptr<QMimeData> data = CreateDragText();
    if (!data)
        return;
    const CGridCellPos source = m_grid.GetFocusCell();
    const QString text = m_grid.GetItemText(source.row, source.column);
    emit m_grid.BeginDrag(source.row, source.column);

    auto* drag = new QDrag(&m_grid);
    const QPixmap picture = CreateDragImage(m_grid, source);
    drag->setMimeData(data.release());
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.deviceIndependentSize().toSize().width() / 2, 0));

    // The grid may be closed while the drag runs, and the drop's handler may have put something else in the cell.
    const QPointer<CGridControl> grid = &m_grid;
    const bool moved = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction) == Qt::MoveAction;
    if (moved && grid && grid->GetItemText(source.row, source.column) == text)
        grid->SetTextWithNotify(source.row, source.column, {});
    if (grid)
        emit grid->EndDrag();
}

void GridDragDrop::OnDragEnter(QDropEvent& event)
{
    // A drag that is refused here is not heard of again, though it may be on its way to a cell that takes it.
    OnDragOver(event);
    event.setAccepted(m_grid.Options().dragAndDrop && dynamic_cast<const DraggedCell*>(event.mimeData()));
}

void GridDragDrop::OnDragOver(QDropEvent& event)
{
    const CGridCellPos target = TargetOf(event);
    Highlight(target);
    Answer(event, m_grid.IsValid(target.row, target.column) && m_grid.GetItemText(target.row, target.column).isEmpty());
}

void GridDragDrop::OnDragLeave()
{
    Highlight({});
}

void GridDragDrop::OnDrop(QDropEvent& event)
{
    const CGridCellPos target = TargetOf(event);
    OnDragLeave();
    Answer(event, m_grid.IsValid(target.row, target.column));
    if (event.isAccepted())
        emit m_grid.DropDone(target.row, target.column);
}

// The cell under the drag, if its group takes what is dragged.
CGridCellPos GridDragDrop::TargetOf(const QDropEvent& event) const
{
    const auto* dragged = dynamic_cast<const DraggedCell*>(event.mimeData());
    const CGridCellPos cell = m_grid.GetCellFromPt(event.position().toPoint());
    if (!dragged || !m_grid.Options().dragAndDrop || !m_grid.IsValid(cell.row, cell.column))
        return {};
    const int group = GroupOf(cell);
    const bool takes = group == dragged->Group() ? m_grid.Options().dropWithinGroup
                                                 : group % GroupKinds == dragged->Group() % GroupKinds;
    return takes ? cell : CGridCellPos{};
}

void GridDragDrop::Highlight(CGridCellPos cell)
{
    m_dragOver = cell;
    m_grid.Refresh();
}

} // namespace qvhr
