#include "tests/platform/support/TestClock.h"

#include <QTimer>

#include <algorithm>

namespace qvhr::test {

class TestClock::TestSleeper : public Sleeper
{
public:
    explicit TestSleeper(TestClock& clock) : m_clock(clock) {}

    bool Sleep(Milliseconds length, WaitKind kind) override
    {
        std::unique_lock lock(m_clock.m_mutex);
        if (m_interrupted)
            return false;
        m_clock.Begin({.kind = kind, .left = length, .sleeper = this});
        m_clock.m_changed.wait(lock, [this] {
            return std::none_of(m_clock.m_waits.begin(), m_clock.m_waits.end(),
                                [this](const Wait& wait) { return wait.sleeper == this; });
        });
        return !m_interrupted;
    }

    void Interrupt() override
    {
        const std::lock_guard lock(m_clock.m_mutex);
        m_interrupted = true;
        m_clock.EndWaits([this](const Wait& wait) { return wait.sleeper == this; });
    }

private:
    TestClock& m_clock;
    bool m_interrupted = false;
};

QDateTime TestClock::LocalTime() const
{
    const std::lock_guard lock(m_mutex);
    return m_time;
}

std::unique_ptr<Sleeper> TestClock::MakeSleeper()
{
    return std::make_unique<TestSleeper>(*this);
}

void TestClock::CallAfter(Milliseconds length, QObject* context, std::function<void()> action, WaitKind kind)
{
    const std::lock_guard lock(m_mutex);
    Begin({.kind = kind, .left = length, .context = context, .action = std::move(action)});
}

void TestClock::SetLocalTime(const QDateTime& time)
{
    const std::lock_guard lock(m_mutex);
    m_time = time;
}

void TestClock::HoldPauses(bool hold)
{
    const std::lock_guard lock(m_mutex);
    m_holdPauses = hold;
    EndWaits([hold](const Wait& wait) { return !hold && wait.kind == WaitKind::Pause; });
}

void TestClock::Advance(Milliseconds length)
{
    const std::lock_guard lock(m_mutex);
    m_time = m_time.addMSecs(length.count());
    EndWaits([length](Wait& wait) { return (wait.left -= length).count() <= 0; });
}

void TestClock::ExpireTimeOuts()
{
    const std::lock_guard lock(m_mutex);
    EndWaits([](const Wait& wait) { return wait.kind == WaitKind::TimeOut; });
}

int TestClock::Pending(WaitKind kind) const
{
    const std::lock_guard lock(m_mutex);
    return std::count_if(m_waits.begin(), m_waits.end(),
                         [kind](const Wait& wait) { return wait.kind == kind && (wait.sleeper || wait.context); });
}

std::vector<int> TestClock::TakeHistory(WaitKind kind)
{
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_history[kind], {});
}

void TestClock::Begin(Wait wait)
{
    m_history[wait.kind].push_back(static_cast<int>(wait.left.count()));
    m_waits.push_back(std::move(wait));
    EndWaits([this](const Wait& begun) { return begun.kind == WaitKind::Pause && !m_holdPauses; });
}

void TestClock::EndWaits(const std::function<bool(Wait&)>& isDue)
{
    m_waits.remove_if([&](Wait& wait) {
        if (!isDue(wait))
            return false;
        if (wait.context)
            QTimer::singleShot(0, wait.context, std::move(wait.action));
        return true;
    });
    m_changed.notify_all();
}

} // namespace qvhr::test
