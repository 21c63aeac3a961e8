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

private:
    QDateTimeEdit* m_edit;
    DateTimeTyping* m_typing; // a child of the edit
    DateTimeStyle m_style;
    QDateTime m_initialTime;
};

} // namespace qvhr
