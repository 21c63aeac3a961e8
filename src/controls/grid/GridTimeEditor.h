// Edits a date-time cell in a field with spin buttons.
#pragma once

#include "controls/grid/CGridCellDateTime.h"
#include "controls/grid/GridEditor.h"

class QDateTimeEdit;

namespace qvhr {

class DateTimeTyping;

class GridTimeEditor : public GridEditor
{
public:
    GridTimeEditor(const CGridCellDateTime& cell, QWidget* parent);

    QWidget& Widget() const override;
    // The two spin buttons are hard to hit in the height of a row.
    int HeightOver(int cellHeight) const override { return cellHeight + cellHeight / 4; }
    void Start(const EditStart& start) override;
    std::optional<CellValue> Finish(bool escaped) override;
    // Its text line would refuse most of what typing takes, such as an evening hour on the clock face.
    void Paste() override;
    // A form lets Alt and a letter through a time field to the window's buttons, and so does its cell.
    bool KeepsMnemonics() const override { return false; }

private:
    QDateTimeEdit* m_edit;
    DateTimeTyping* m_typing; // a child of the edit
    DateTimeStyle m_style;
    QDateTime m_initialTime;
    std::optional<bool> m_typedAfternoon; // an hour typed from 13 to 23, or 0, moves the time to that half of the day
};

} // namespace qvhr
