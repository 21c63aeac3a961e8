#include "controls/grid/CGridCellCheck.h"

#include "controls/grid/CGridControl.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOption>

#include <utility>

namespace qvhr {

bool CGridCellCheck::SetCheck(bool checked)
{
    Repaint();
    return std::exchange(m_checked, checked);
}

void CGridCellCheck::SetCheckDisabled(bool disabled)
{
    m_checkDisabled = disabled;
    Repaint();
}

QRect CGridCellCheck::GetCheckRect(const QRect& cellRect) const
{
    // The box is centred unless it has to make room for a text.
    const int side = BoxSide();
    const int left = GetText().isEmpty() ? (cellRect.width() - side) / 2 : 2 * GetMargin();
    return {cellRect.left() + left, cellRect.top() + (cellRect.height() - side) / 2, side, side};
}

CellValue CGridCellCheck::GetValue() const
{
    return {.text = GetText(), .checked = m_checked};
}

void CGridCellCheck::SetValue(const CellValue& value)
{
    SetText(value.text);
    SetCheck(value.checked);
}

QSize CGridCellCheck::GetCellExtent() const
{
    const QSize text = CGridCell::GetCellExtent();
    const int box = BoxSide() + 2 * GetMargin();
    return {text.width() + box, std::max(text.height(), box)};
}

QRect CGridCellCheck::GetTextRect(const QRect& cellRect) const
{
    QRect rect = CGridCell::GetTextRect(cellRect);
    rect.setLeft(std::min(rect.left() + BoxSide() + 2 * GetMargin(), rect.right()));
    return rect;
}

void CGridCellCheck::Draw(QPainter& painter, const CellPaint& paint) const
{
    CGridCell::Draw(painter, paint);

    const bool enabled = CanToggle() && GetGrid()->isEnabled();
    QStyleOptionButton box;
    box.rect = GetCheckRect(paint.rect);
    box.palette = GetGrid()->palette();
    box.palette.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
    box.state = m_checked ? QStyle::State_On : QStyle::State_Off;
    box.state.setFlag(QStyle::State_Enabled, enabled);
    GetGrid()->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter);
}

int CGridCellCheck::BoxSide() const
{
    return QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
}

} // namespace qvhr
