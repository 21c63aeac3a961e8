#include "data/ClockText.h"

#include <gtest/gtest.h>

namespace qvhr::test {
namespace {

TEST(ClockText, TimesAreOnTheTwelveHourClock)
{
    const std::pair<QTime, const char*> cases[] = {
        {{0, 30}, "12300"}, {{1, 5}, "01050"},   {{11, 59}, "11590"},
        {{12, 0}, "12001"}, {{13, 30}, "01301"}, {{23, 59}, "11591"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(EncodeClockTime(time), text);
        EXPECT_TRUE(DecodeClockTime(text) == time) << text;
    }
    EXPECT_FALSE(DecodeClockTime(""));
    EXPECT_EQ(EncodeClockTime(DecodeClockTime("00151").value()), "12151");
    EXPECT_TRUE(DecodeClockTime("9999").value().isValid());
}

TEST(ClockText, AnyDateReadsAsOneInRangeAndGetsItsOwnWeekday)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0401014", "0401014"}, {"2603294", "2603290"}, {"2402290", "2402294"}, {"0500170", "0501016"},
        {"0507000", "0501016"}, {"2302310", "2303035"}, {"9999990", "9912314"}, {"", "0001016"},
    };
    for (const auto& [stored, written] : cases)
        EXPECT_EQ(EncodeClockDate(DecodeClockDate(stored)), written) << stored;
}

} // namespace
} // namespace qvhr::test
