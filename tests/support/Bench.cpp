#include "tests/support/Bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace qvhr::test {

namespace {

double Milliseconds(const std::function<void()>& work)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

double MedianMilliseconds(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(Milliseconds(work));
    return Median(times);
}

std::pair<double, double> MedianMillisecondsByTurns(int runs, const std::function<void()>& work,
                                                    const std::function<void()>& yardstick)
{
    std::vector<double> workTimes;
    std::vector<double> yardstickTimes;
    for (int run = 0; run < runs; ++run) {
        workTimes.push_back(Milliseconds(work));
        yardstickTimes.push_back(Milliseconds(yardstick));
    }
    return {Median(workTimes), Median(yardstickTimes)};
}

void ReportFigure(std::string_view what, double measured, double yardstick, std::string_view unit, double factor)
{
    std::printf("%-60s %10.2f %10.2f %-5s %6.2fx  %s\n", std::string(what).c_str(), measured, yardstick,
                std::string(unit).c_str(), factor, measured <= factor * yardstick ? "met" : "MISSED");
    std::fflush(stdout);
}

} // namespace qvhr::test
