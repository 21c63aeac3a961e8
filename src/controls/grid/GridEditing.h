// The user's changes to single cells: the open editor, check boxes, and texts that enter without an editor.
#pragma once

#include "controls/grid/GridEditor.h"

#include <QObject>

class QKeyEvent;

namespace qvhr {

class GridModel;

class GridEditing : public QObject
{
public:
    struct Observer {
        // The key that closed the editor, for the grid to act on from the edited cell.
        std::function<void(CGridCellPos, const QKeyEvent&)> replayKey;
        // The keyboard focus has gone from the editor to something other than the grid.
        std::function<void()> focusLeft;
    };

    GridEditing(CGridControl& grid, GridModel& model, Observer observer);

    bool IsOpen() const { return bool(m_editor); }
    QWidget* Widget() const { return m_editor ? &m_editor->Widget() : nullptr; }
    bool CanEdit(CGridCellPos cell) const;

    void Begin(CGridCellPos cell, const EditStart& start = {});
    void DropDown();
    void Paste();
    void End(const QKeyEvent* key = nullptr);
    void Cancel();

    void Toggle(CGridCellPos cell);
    void SetTextWithNotify(CGridCellPos cell, const QString& text);
    // Empties the standard cells among these.
    void Cut(const GridCellSet& cells);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MayBegin(CGridCellPos cell);
    bool EndsEdit(const QKeyEvent& key) const;
    void Close();
    void OnEndEditCell(CGridCellPos cell, const CellValue& value);

    CGridControl& m_grid;
    GridModel& m_model;
    Observer m_observer;
    std::unique_ptr<GridEditor> m_editor;
    CGridCellPos m_cell;
};

// Menus and popups only borrow the keyboard focus.
bool IsFocusBorrowed(Qt::FocusReason reason);

} // namespace qvhr
