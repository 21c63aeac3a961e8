// The week of the automatic time service: its switch times, and the periods of each service that they give.
#pragma once

#include "data/ClockText.h"
#include "data/ItemSet.h"

#include <QTime>

#include <array>
#include <optional>

namespace qvhr {

enum class Service { Day, Night, Lunch };

inline constexpr int MinutesPerHour = 60;
inline constexpr int HoursPerDay = 24;
inline constexpr int MinutesPerDay = HoursPerDay * MinutesPerHour;
inline constexpr int SwitchesPerDay = 4;

// By day from Sunday, then by field::DayStart to field::LunchEnd. A switch that is not set has no time.
using WeekSchedule = std::array<std::array<std::optional<QTime>, SwitchesPerDay>, DaysPerWeek>;

WeekSchedule ReadSchedule(const ItemSet& record);
void WriteSchedule(ItemSet& record, const WeekSchedule& schedule);

// What the editor proposes for a switch that is not set.
QTime ProposedSwitchTime(int switchField, int model);

// A stretch of one day, in minutes from its start.
struct ServicePeriod {
    Service service;
    int day;
    int from;
    int to;

    bool operator==(const ServicePeriod&) const = default;
};

// A service lasts until the next switch, also across the end of the week. Lunch comes last, as it overlies the others.
std::vector<ServicePeriod> PeriodsOf(const WeekSchedule& schedule);

} // namespace qvhr
