// Keeps the scroll bars and the model's axes in step, and scrolls by whole rows and columns.
#pragma once

#include "controls/grid/GridTypes.h"

#include <QSize>

class QAbstractScrollArea;
class QWheelEvent;

namespace qvhr {

class GridModel;

// How wide the entries beside the fixed columns show at the least, scroll bar included.
int GlimpseOfEntries(const GridModel& model);

class GridScrolling
{
public:
    GridScrolling(QAbstractScrollArea& area, GridModel& model);

    void ResetScrollBars();
    void FollowScrollBars();

    void EnsureVisible(CGridCellPos cell);
    // A grid that is not shown has no size yet to scroll by, so it catches up here.
    void Shown();

    void Wheel(QWheelEvent& event);

private:
    QAbstractScrollArea& m_area;
    GridModel& m_model;
    QSize m_room; // the viewport gets this size only once the bars have been laid out
    CGridCellPos m_wanted;
    int m_wheelRest = 0;
};

} // namespace qvhr
