#include "screens/system/WeekSchedule.h"

#include "data/ClockText.h"
#include "data/Items.h"

#include <algorithm>

namespace qvhr {

namespace {

struct SwitchKind {
    int field;
    std::optional<Service> service; // none for the end of lunch
};

struct SwitchPoint {
    int minuteOfWeek;
    std::optional<Service> service;
};

// Of two switches at the same minute the second kind is the later.
std::vector<SwitchPoint> SwitchesOf(const WeekSchedule& schedule, std::initializer_list<SwitchKind> kinds)
{
    std::vector<SwitchPoint> points;
    for (int day = 0; day < DaysPerWeek; ++day) {
        for (const SwitchKind& kind : kinds) {
            if (const auto time = schedule[day][kind.field])
                points.push_back({day * MinutesPerDay + time->hour() * MinutesPerHour + time->minute(), kind.service});
        }
    }
    std::ranges::stable_sort(points, {}, &SwitchPoint::minuteOfWeek);
    return points;
}

void AddPeriod(std::vector<ServicePeriod>& periods, const SwitchPoint& start, int end)
{
    for (int from = start.minuteOfWeek; start.service && from < end;) {
        const int day = from / MinutesPerDay;
        const int midnight = day * MinutesPerDay;
        const int to = std::min(end, midnight + MinutesPerDay);
        periods.push_back({*start.service, day, from - midnight, to - midnight});
        from = to;
    }
}

void AddPeriods(std::vector<ServicePeriod>& periods, const std::vector<SwitchPoint>& points)
{
    if (points.empty())
        return;
    SwitchPoint current{0, points.back().service};
    for (const SwitchPoint& next : points) {
        if (next.service != current.service)
            AddPeriod(periods, std::exchange(current, next), next.minuteOfWeek);
    }
    AddPeriod(periods, current, DaysPerWeek * MinutesPerDay);
}

} // namespace

WeekSchedule ReadSchedule(const ItemSet& record)
{
    WeekSchedule schedule;
    for (int day = 0; day < DaysPerWeek; ++day) {
        for (int field = 0; field < SwitchesPerDay; ++field)
            schedule[day][field] = DecodeClockTime(record.Text(PlaceOf(item::TimeServiceSchedule, day, field)));
    }
    return schedule;
}

void WriteSchedule(ItemSet& record, const WeekSchedule& schedule)
{
    const WeekSchedule stored = ReadSchedule(record);
    for (int day = 0; day < DaysPerWeek; ++day) {
        for (int field = 0; field < SwitchesPerDay; ++field) {
            if (const auto time = schedule[day][field]; time != stored[day][field])
                record.SetText(PlaceOf(item::TimeServiceSchedule, day, field), time ? EncodeClockTime(*time) : "");
        }
    }
}

QTime ProposedSwitchTime(int switchField, int model)
{
    switch (switchField) {
    case field::DayStart:
        return {9, 0};
    case field::NightStart:
        return {17, model == 12 ? 30 : 0};
    case field::LunchStart:
        return {12, 0};
    default:
        return {13, 0};
    }
}

std::vector<ServicePeriod> PeriodsOf(const WeekSchedule& schedule)
{
    std::vector<ServicePeriod> periods;
    AddPeriods(periods, SwitchesOf(schedule, {{field::DayStart, Service::Day}, {field::NightStart, Service::Night}}));
    AddPeriods(periods, SwitchesOf(schedule, {{field::LunchStart, Service::Lunch}, {field::LunchEnd, std::nullopt}}));
    return periods;
}

} // namespace qvhr
