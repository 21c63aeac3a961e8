#include "tests/support/Bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace qvhr::test {

double MedianMilliseconds(int runs, const std::function<void()>& work)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

void ReportFigure(std::string_view what, double measured, double yardstick, std::string_view unit, double factor)
{
    std::printf("%-60s %10.2f %10.2f %-5s %6.2fx  %s\n", std::string(what).c_str(), measured, yardstick,
                std::string(unit).c_str(), factor, measured <= factor * yardstick ? "met" : "MISSED");
    std::fflush(stdout);
}

} // namespace qvhr::test
