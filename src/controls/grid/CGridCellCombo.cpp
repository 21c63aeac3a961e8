#include "controls/grid/CGridCellCombo.h"

#include "controls/grid/CGridControl.h"
#include "controls/grid/GridListEditor.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOption>

namespace qvhr {

void CGridCellCombo::SetOptions(const QStringList& options)
{
    m_options = options;
    MatchText(m_index);
}

void CGridCellCombo::SetCurrentIndex(std::optional<int> index)
{
    m_index = index && *index >= 0 && *index < m_options.size() ? index : std::nullopt;
    if (m_index)
        CGridCell::SetText(m_options.at(*m_index));
}

void CGridCellCombo::SetText(const QString& text)
{
    CGridCell::SetText(text);
    MatchText(m_index);
}

int CGridCellCombo::GetButtonWidth() const
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
}

CellValue CGridCellCombo::GetValue() const
{
    return {.text = GetText(), .index = m_index};
}

void CGridCellCombo::SetValue(const CellValue& value)
{
    CGridCell::SetText(value.text);
    MatchText(value.index);
}

QString CGridCellCombo::Admit(const QString& text) const
{
    return m_options.contains(text) ? text : CGridCell::Admit(text);
}

QSize CGridCellCombo::GetCellExtent() const
{
    return CGridCell::GetCellExtent() + QSize(GetButtonWidth(), 0);
}

void CGridCellCombo::Draw(QPainter& painter, const CellPaint& paint) const
{
    CellPaint rest = paint;
    if (paint.onlySelected && IsAvailable() && !IsReadOnly()) {
        rest.rect.adjust(0, 0, -GetButtonWidth(), 0);
        QStyleOption arrow;
        arrow.rect = QRect(rest.rect.right() + 1, paint.rect.top(), GetButtonWidth() - 2, paint.rect.height());
        arrow.state = QStyle::State_Enabled;
        arrow.palette = GetGrid()->palette();
        painter.fillRect(arrow.rect.adjusted(0, 1, 1, -1), arrow.palette.button());
        GetGrid()->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter);
    }
    CGridCell::Draw(painter, rest);
}

std::unique_ptr<GridEditor> CGridCellCombo::CreateEditor(QWidget* parent) const
{
    return std::make_unique<GridListEditor>(*this, parent);
}

// Several entries may have the same text, so the preferred one is tried first.
void CGridCellCombo::MatchText(std::optional<int> preferred)
{
    const bool fits = preferred && *preferred < m_options.size() && m_options.at(*preferred) == GetText();
    const int index = fits ? *preferred : static_cast<int>(m_options.indexOf(GetText()));
    m_index = index >= 0 ? std::optional(index) : std::nullopt;
}

} // namespace qvhr
