// What the benchmark programs share: timing, and the rows of the table that scripts/bench.sh prints.
#pragma once

#include <functional>
#include <string_view>

namespace qvhr::test {

// The median time of `runs` calls, in milliseconds.
double MedianMilliseconds(int runs, const std::function<void()>& work);

// Prints a figure beside its yardstick. The goal is met when measured <= factor * yardstick.
void ReportFigure(std::string_view what, double measured, double yardstick, std::string_view unit, double factor = 1);

} // namespace qvhr::test
