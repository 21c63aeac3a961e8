#include "data/ClockText.h"

#include "base/TextUtilities.h"
#include "data/ItemSet.h"
#include "data/Items.h"

#include <algorithm>

namespace qvhr {

namespace {

constexpr int LastMinute = 59;

// 0 for what is no number.
int NumberAt(std::string_view text, std::size_t position, std::size_t digits)
{
    const std::string_view part = text.substr(std::min(position, text.size()), digits);
    return ParseNumberText(QByteArray(part.data(), std::ssize(part)).trimmed()).value_or(0);
}

} // namespace

std::string EncodeClockDate(QDate date)
{
    return QString::asprintf("%02d%02d%02d%d", date.year() % 100, date.month(), date.day(),
                             date.dayOfWeek() % DaysPerWeek)
        .toStdString();
}

QDate DecodeClockDate(std::string_view text)
{
    const QDate newYear(FirstClockYear + NumberAt(text, 0, 2), 1, 1);
    const int month = NumberAt(text, 2, 2);
    const int day = NumberAt(text, 4, 2);
    if (month == 0 || day == 0)
        return newYear;
    return std::min(newYear.addMonths(month - 1).addDays(day - 1), QDate(LastClockYear, 12, 31));
}

std::string EncodeClockTime(QTime time)
{
    const int hour = time.hour() % HoursOnDial;
    return QString::asprintf("%02d%02d%d", hour == 0 ? HoursOnDial : hour, time.minute(), IsAfternoon(time) ? 1 : 0)
        .toStdString();
}

std::optional<QTime> DecodeClockTime(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const QTime onDial(NumberAt(text, 0, 2) % HoursOnDial, std::min(NumberAt(text, 2, 2), LastMinute));
    return InHalfOfDay(onDial, NumberAt(text, 4, 1) != 0);
}

bool IsAfternoon(QTime time)
{
    return time.hour() >= HoursOnDial;
}

QTime InHalfOfDay(QTime time, bool afternoon)
{
    return {time.hour() % HoursOnDial + (afternoon ? HoursOnDial : 0), time.minute()};
}

void SetClock(ItemSet& items, QDate date, QTime time)
{
    items.SetText(PlaceOf(item::DateTime, 0, field::Date), EncodeClockDate(date));
    items.SetText(PlaceOf(item::DateTime, 0, field::Time), EncodeClockTime(time));
}

} // namespace qvhr
