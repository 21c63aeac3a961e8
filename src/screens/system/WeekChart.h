// Draws the week as seven rows of 24 hours, coloured by the service that is in force.
#pragma once

#include "screens/system/ChartColours.h"

#include <QWidget>

namespace qvhr {

class TextTable;

class WeekChart : public QWidget
{
public:
    WeekChart(const TextTable& texts, int leastHourWidth, QWidget* parent = nullptr);

    // Without a schedule, as when the service is switched by hand, only the pale lines are drawn.
    void Show(const std::optional<WeekSchedule>& schedule, const ChartColours& colours);

    // Where the minutes `from` to `to` of a day lie.
    QRect AreaOf(int day, int from, int to) const;
    QSize sizeHint() const override;

private:
    void paintEvent(QPaintEvent* event) override;

    int DayWidth() const;
    int HourWidth() const;
    int RowHeight() const;
    void PaintHeadings(QPainter& painter) const;
    void PaintLines(QPainter& painter) const;

    const TextTable& m_texts;
    int m_leastHourWidth;
    std::optional<WeekSchedule> m_schedule;
    ChartColours m_colours;
};

} // namespace qvhr
