// Dates and times as the PBX writes them. They are what its own clock shows and belong to no time zone.
#pragma once

#include <QDate>
#include <QTime>

#include <optional>
#include <string>
#include <string_view>

namespace qvhr {

class ItemSet;

inline constexpr int HoursOnDial = 12;
inline constexpr int DaysPerWeek = 7;

// The year has two digits.
inline constexpr int FirstClockYear = 2000;
inline constexpr int LastClockYear = 2099;

// "YYMMDDW", where the weekday W counts from Sunday as 0.
std::string EncodeClockDate(QDate date);
// A clock that was never set has month or day 0, which gives 1 January. Any other text too gives a date in range.
QDate DecodeClockDate(std::string_view text);

// "HHMMP": the hour from 01 to 12, the minute, and 0 for AM or 1 for PM.
std::string EncodeClockTime(QTime time);
// Nothing for an empty text, which is a time that is not set.
std::optional<QTime> DecodeClockTime(std::string_view text);

bool IsAfternoon(QTime time);
// The time that a clock face shows as `time`, in the given half of the day.
QTime InHalfOfDay(QTime time, bool afternoon);

// Sets item::DateTime.
void SetClock(ItemSet& items, QDate date, QTime time);

} // namespace qvhr
