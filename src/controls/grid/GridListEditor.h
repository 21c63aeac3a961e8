// Edits a combo cell in a combo box.
#pragma once

#include "controls/grid/GridEditor.h"

#include <QObject>

class QComboBox;

namespace qvhr {

class CGridCellCombo;

class GridListEditor : public QObject, public GridEditor
{
public:
    GridListEditor(const CGridCellCombo& cell, QWidget* parent);

    QWidget& Widget() const override;
    void Start(const EditStart& start) override;
    void DropDown() override;
    std::optional<CellValue> Finish(bool escaped) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LeaveOpenList(QKeyEvent& key);

    QComboBox* m_list;
    bool m_droppedDown = false;
};

} // namespace qvhr
