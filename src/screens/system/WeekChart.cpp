#include "screens/system/WeekChart.h"

#include "base/TextTable.h"
#include "texts/System.h"

#include <QPainter>

namespace qvhr {

namespace {

constexpr int HeadingRows = 2;
constexpr int Padding = 4;
constexpr QColor PaleLine(199, 201, 203);

} // namespace

WeekChart::WeekChart(const TextTable& texts, int leastHourWidth, QWidget* parent)
    : QWidget(parent), m_texts(texts), m_leastHourWidth(leastHourWidth)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void WeekChart::Show(const std::optional<WeekSchedule>& schedule, const ChartColours& colours)
{
    m_schedule = schedule;
    m_colours = colours;
    // The language may have changed, and with it the width of the days' names.
    updateGeometry();
    update();
}

QRect WeekChart::AreaOf(int day, int from, int to) const
{
    const int left = from * HourWidth() / MinutesPerHour;
    const int right = to * HourWidth() / MinutesPerHour;
    return {DayWidth() + left, (HeadingRows + day) * RowHeight(), right - left, RowHeight()};
}

QSize WeekChart::sizeHint() const
{
    return {DayWidth() + HoursPerDay * HourWidth() + 1, (HeadingRows + DaysPerWeek) * RowHeight() + 1};
}

void WeekChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_schedule ? palette().base() : palette().window());
    if (m_schedule) {
        for (const ServicePeriod& period : PeriodsOf(*m_schedule))
            painter.fillRect(AreaOf(period.day, period.from, period.to), m_colours.Of(period.service));
    }
    PaintLines(painter);
    PaintHeadings(painter);
}

int WeekChart::DayWidth() const
{
    int width = fontMetrics().horizontalAdvance(m_texts.GetText(text::ChartDayHeading));
    for (int day = 0; day < DaysPerWeek; ++day)
        width = std::max(width, fontMetrics().horizontalAdvance(m_texts.GetText(text::ChartDays[day])));
    return width + 4 * Padding;
}

int WeekChart::HourWidth() const
{
    return std::max(m_leastHourWidth, fontMetrics().horizontalAdvance("00") + 2 * Padding);
}

int WeekChart::RowHeight() const
{
    return fontMetrics().height() + 2 * Padding;
}

void WeekChart::PaintHeadings(QPainter& painter) const
{
    const auto heading = [&](const QRect& area, const QString& label) {
        painter.setPen(palette().color(QPalette::Mid));
        painter.setBrush(palette().button());
        painter.drawRect(area);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(area, Qt::AlignCenter, label);
    };
    const auto hours = [&](int row, int first, int count) {
        return AreaOf(row - HeadingRows, first * MinutesPerHour, (first + count) * MinutesPerHour);
    };

    heading({0, 0, DayWidth(), HeadingRows * RowHeight()}, m_texts.GetText(text::ChartDayHeading));
    for (int half = 0; half < text::ScheduleHalfDays.count; ++half)
        heading(hours(0, half * HoursOnDial, HoursOnDial), m_texts.GetText(text::ScheduleHalfDays[half]));
    for (int hour = 0; hour < HoursPerDay; ++hour)
        heading(hours(1, hour, 1), QString::number(hour % HoursOnDial == 0 ? HoursOnDial : hour % HoursOnDial));
    for (int day = 0; day < DaysPerWeek; ++day)
        heading({0, AreaOf(day, 0, 0).top(), DayWidth(), RowHeight()}, m_texts.GetText(text::ChartDays[day]));
}

void WeekChart::PaintLines(QPainter& painter) const
{
    const QRect week = AreaOf(0, 0, MinutesPerDay).united(AreaOf(DaysPerWeek - 1, 0, MinutesPerDay));
    const QColor firmLine = palette().color(QPalette::Dark);

    painter.setPen(PaleLine);
    for (int x = week.left(); x < week.right(); x += HourWidth())
        painter.drawLine(x, week.top(), x, week.bottom());
    painter.setPen(m_schedule ? firmLine : PaleLine);
    for (int y = week.top(); y < week.bottom(); y += RowHeight())
        painter.drawLine(week.left(), y, week.right(), y);
    painter.setPen(firmLine);
    painter.drawRect(week);
}

} // namespace qvhr
