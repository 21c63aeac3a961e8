// A cell with a check box. It has no editor, so being read-only does not keep it from toggling.
#pragma once

#include "controls/grid/CGridCell.h"

namespace qvhr {

class CGridCellCheck : public CGridCell
{
public:
    CellType GetType() const override { return CellType::Check; }

    bool GetCheck() const { return m_checked; }
    // Returns the state that the box had.
    bool SetCheck(bool checked);

    void SetCheckDisabled(bool disabled);
    bool CanToggle() const { return !m_checkDisabled && IsAvailable(); }

    QRect GetCheckRect(const QRect& cellRect) const;

    CellValue GetValue() const override;
    void SetValue(const CellValue& value) override;
    QSize GetCellExtent() const override;
    QRect GetTextRect(const QRect& cellRect) const override;
    void Draw(QPainter& painter, const CellPaint& paint) const override;
    bool HasEditor() const override { return false; }

private:
    int BoxSide() const;

    bool m_checked = false;
    bool m_checkDisabled = false;
};

} // namespace qvhr
