// What the mouse does in a grid: selecting, opening editors, ticking boxes, sizing lines and starting drags.
#pragma once

#include "controls/grid/GridEditor.h"
#include "controls/grid/GridSelection.h"

#include <QPoint>
#include <QTimer>

class QHelpEvent;
class QMouseEvent;

namespace qvhr {

class CGridControl;
class GridDragDrop;
class GridEditing;

class GridMouse
{
public:
    GridMouse(CGridControl& grid, GridModel& model, GridSelection& selection, GridEditing& editing,
              GridDragDrop& dragDrop);

    void Pressed(const QMouseEvent& event);
    void Moved(const QMouseEvent& event);
    void Released(const QMouseEvent& event);
    void DoubleClicked(const QMouseEvent& event);
    void ShowTitleTip(const QHelpEvent& event) const;

    bool IsSizing() const { return m_gesture == Gesture::Sizing; }
    // For a gesture whose release will not come.
    void Abandon();

private:
    enum class Gesture { None, Selecting, Sizing, PrepareEdit, EditorOpened, PrepareDrag };

    // The far edge of a row or a column.
    struct Divider {
        bool ofColumn;
        int index;
    };

    std::optional<Divider> DividerAt(QPoint point) const;
    void StartSizing(Divider divider);
    void SizeTo(QPoint point);
    void PressCell(Qt::KeyboardModifiers modifiers);
    void StartSelecting(bool add);
    void ClickColumnHeading();
    void SelectTo(QPoint point);
    void AutoScroll();
    void Click(QPoint point);
    void UpdateCursor(QPoint point, bool buttonDown);
    bool IsOnText(CGridCellPos cell, QPoint point) const;
    // An edit opened by a click starts where it fell.
    EditStart StartAt(CGridCellPos cell, QPoint point) const;

    CGridControl& m_grid;
    GridModel& m_model;
    GridSelection& m_selection;
    GridEditing& m_editing;
    GridDragDrop& m_dragDrop;

    Gesture m_gesture = Gesture::None;
    SelectionUnit m_unit = SelectionUnit::Cells;
    Divider m_divider{};
    int m_sizeAtPress = 0;
    QPoint m_pressPoint;
    QPoint m_lastPoint;
    CGridCellPos m_pressCell;
    CGridCellPos m_lastCell;
    QTimer m_autoScroll;
};

} // namespace qvhr
