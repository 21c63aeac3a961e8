// What the benchmark programs share: timing, and the rows of the table that scripts/bench.sh prints.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace qvhr::test {

double Median(std::vector<double> times);

// The median time of `runs` calls, in milliseconds.
double MedianMilliseconds(int runs, const std::function<void()>& work);

// The median times of `runs` calls of each, in milliseconds. The two take turns, so that what else the machine does
// weighs on both alike.
std::pair<double, double> MedianMillisecondsByTurns(int runs, const std::function<void()>& work,
                                                    const std::function<void()>& yardstick);

// Prints a figure beside its yardstick. The goal is met when measured <= factor * yardstick.
void ReportFigure(std::string_view what, double measured, double yardstick, std::string_view unit, double factor = 1);

} // namespace qvhr::test
