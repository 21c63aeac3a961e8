// Edits a standard cell in a filtered line edit that grows with its text.
#pragma once

#include "controls/grid/GridEditor.h"

namespace qvhr {

class CEditCtrlEx;

class GridTextEditor : public GridEditor
{
public:
    GridTextEditor(const CGridCell& cell, QWidget* parent);

    QWidget& Widget() const override;
    void Start(const EditStart& start) override;
    std::optional<CellValue> Finish(bool escaped) override;
    bool EndsOnSideArrows() const override { return false; }

private:
    CEditCtrlEx* m_edit;
    QString m_initialText;
};

} // namespace qvhr
