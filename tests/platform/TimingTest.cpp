// The clock, the timer and posted messages.
#include "platform/Mailbox.h"
#include "platform/SingleShotTimer.h"
#include "tests/platform/support/TestClock.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

#include <thread>

namespace qvhr::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(SystemClock, SleepRunsOutOrIsInterrupted)
{
    const std::unique_ptr<Sleeper> sleeper = Clock::System().MakeSleeper();
    EXPECT_TRUE(sleeper->Sleep(1ms, WaitKind::Pause));
    std::thread other([&] { sleeper->Interrupt(); });
    EXPECT_FALSE(sleeper->Sleep(1h, WaitKind::TimeOut));
    EXPECT_FALSE(sleeper->Sleep(1h, WaitKind::Pause));
    other.join();
}

TEST(SingleShotTimer, OnlyTheLastStartOfALivingTimerFires)
{
    TestClock clock;
    clock.HoldPauses(true);
    std::vector<int> fired;
    SingleShotTimer restarted(clock);
    restarted.Start(1s, [&] { fired.push_back(1); });
    restarted.Start(2s, [&] { fired.push_back(2); });
    SingleShotTimer stopped(clock);
    stopped.Start(1s, [&] { fired.push_back(3); });
    stopped.Stop();
    SingleShotTimer(clock).Start(1s, [&] { fired.push_back(4); });

    clock.Advance(1999ms);
    Settle();
    EXPECT_TRUE(fired.empty());
    clock.Advance(1ms);
    Settle();
    EXPECT_THAT(fired, ElementsAre(2));
}

TEST(Mailbox, LettersKeepTheirOrderThroughANestedLoopAndDieWithIt)
{
    std::vector<int> read;
    auto mailbox = std::make_unique<Mailbox>();
    std::thread([&] {
        mailbox->Post([&] {
            read.push_back(1);
            Settle();
            read.push_back(3);
        });
        mailbox->Post([&] { read.push_back(2); });
    }).join();
    Settle();
    mailbox->Post([&] { read.push_back(4); });
    mailbox.reset();
    Settle();
    EXPECT_THAT(read, ElementsAre(1, 2, 3));
}

} // namespace
} // namespace qvhr::test
