#include "controls/grid/CGridCellDateTime.h"

#include "controls/grid/GridTimeEditor.h"

namespace qvhr {

namespace {

constexpr int SpinButtonWidth = 18;

} // namespace

CGridCellDateTime::CGridCellDateTime()
{
    SetTime(QDateTime::currentDateTime());
}

void CGridCellDateTime::Init(DateTimeStyle style)
{
    m_style = style;
    SetTime(QDateTime::currentDateTime());
    SetFormat(Qt::AlignCenter);
}

void CGridCellDateTime::SetTime(const QDateTime& time)
{
    m_time = time;
    SetText(m_style == DateTimeStyle::Date ? time.toString(DateFormat) : OnDial(time.time()).toString(TimeFormat));
}

QTime CGridCellDateTime::OnDial(QTime time)
{
    return {(time.hour() + 11) % 12 + 1, time.minute()};
}

CellValue CGridCellDateTime::GetValue() const
{
    return {.text = GetText(), .time = m_time};
}

void CGridCellDateTime::SetValue(const CellValue& value)
{
    if (value.time.isValid() && value.time != m_time)
        SetTime(value.time);
}

QSize CGridCellDateTime::GetCellExtent() const
{
    return CGridCell::GetCellExtent() + QSize(SpinButtonWidth, 0);
}

std::unique_ptr<GridEditor> CGridCellDateTime::CreateEditor(QWidget* parent) const
{
    return std::make_unique<GridTimeEditor>(*this, parent);
}

} // namespace qvhr
