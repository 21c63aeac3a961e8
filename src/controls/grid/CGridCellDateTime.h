// A cell that holds a time of day or a date.
#pragma once

#include "controls/grid/CGridCell.h"

namespace qvhr {

enum class DateTimeStyle {
    Date, // 09/05/2026
    Time, // 03:05 for both 3:05 and 15:05; an edit stays in the same half of the day
};

class CGridCellDateTime : public CGridCell
{
public:
    static constexpr QStringView DateFormat = u"dd/MM/yyyy";
    static constexpr QStringView TimeFormat = u"hh:mm";

    // The time as a clock face shows it, 01:00 to 12:59. Qt has no such format without "AM" and "PM".
    static QTime OnDial(QTime time);

    CGridCellDateTime();

    CellType GetType() const override { return CellType::DateTime; }

    // Shows the present moment in that style, centred.
    void Init(DateTimeStyle style);
    DateTimeStyle GetStyle() const { return m_style; }

    void SetTime(const QDateTime& time);
    const QDateTime& GetTime() const { return m_time; }

    CellValue GetValue() const override;
    void SetValue(const CellValue& value) override;
    QSize GetCellExtent() const override;
    std::unique_ptr<GridEditor> CreateEditor(QWidget* parent) const override;

private:
    QDateTime m_time;
    DateTimeStyle m_style = DateTimeStyle::Time;
};

} // namespace qvhr
