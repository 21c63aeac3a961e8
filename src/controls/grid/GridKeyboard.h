// What the keys do in a grid, and what the coming and going of the keyboard focus does to its selection.
#pragma once

#include "controls/grid/GridTypes.h"

class QKeyEvent;

namespace qvhr {

class CGridControl;
class GridEditing;
class GridModel;
class GridSelection;

class GridKeyboard
{
public:
    GridKeyboard(CGridControl& grid, const GridModel& model, GridSelection& selection, GridEditing& editing);

    // False for a key that is left to the form.
    bool KeyPressed(const QKeyEvent& key);
    void Replay(CGridCellPos editedCell, const QKeyEvent& key);

    // Keys that the grid wants before any shortcut gets them.
    bool Claims(const QKeyEvent& key) const;
    static bool IsTab(const QKeyEvent& key);

    // Makes the cell the focus cell and selects it, or up to it, with the notifications around that.
    void MoveTo(CGridCellPos cell, bool extend = false);
    void RestoreFocusCell();

private:
    void Tab(bool forward);
    bool Command(const QKeyEvent& key);
    bool CellCommand(const QKeyEvent& key, CGridCellPos focus);
    bool Navigate(const QKeyEvent& key);
    bool Type(const QKeyEvent& key);
    std::optional<CGridCellPos> TargetOf(const QKeyEvent& key);
    int RowAfterPage(int row, int step);

    CGridControl& m_grid;
    const GridModel& m_model;
    GridSelection& m_selection;
    GridEditing& m_editing;
    // While the key that ended an edit is replayed on the cell that the edit left selected.
    bool m_reselect = false;
};

} // namespace qvhr
