// What the grid needs of the widget that it lays over a cell to edit it.
#pragma once

#include "controls/grid/CGridCell.h"

#include <QWidget>

#include <functional>

namespace qvhr {

// The character that opened the editor; none for the mouse, F2 and Space.
struct EditStart {
    QString typed;
    int key = 0;
    // Where in the cell's text the click that opened the editor fell.
    std::optional<qsizetype> clickedAt;
};

class GridEditor
{
public:
    virtual ~GridEditor() = default;

    // It belongs to the parent that it was made with.
    virtual QWidget& Widget() const = 0;

    virtual int HeightOver(int cellHeight) const { return cellHeight; }

    // Called once the widget is in place and has the focus.
    virtual void Start(const EditStart& start) = 0;

    // Shows the choices, for a user who has opened the editor with the mouse.
    virtual void DropDown() {}

    // Takes the clipboard's text as a paste into the widget would. A text line of its own pastes it there.
    virtual void Paste();

    // Nothing when the cell is to stay as it is.
    virtual std::optional<CellValue> Finish(bool escaped) = 0;

    // Whether Ctrl+Left and Ctrl+Right leave the editor. In a text they jump from word to word.
    virtual bool EndsOnSideArrows() const { return true; }

    // Whether Alt and a letter stay in the editor, where they do nothing, rather than press a button of the window.
    virtual bool KeepsMnemonics() const { return true; }

    // Called when the user has settled on a value without pressing a key that ends the edit.
    void SetDoneHandler(std::function<void()> handler) { m_done = std::move(handler); }

protected:
    // Hands the widget the key that opened it.
    void Type(const EditStart& start) const;
    void ReportDone() const;

private:
    std::function<void()> m_done;
};

} // namespace qvhr
