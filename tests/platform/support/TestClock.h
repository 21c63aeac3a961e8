// A clock whose time stands still. Pauses end at once; a time-out ends only when the test says so, however slow the
// machine is.
#pragma once

#include "platform/Clock.h"

#include <QPointer>

#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <vector>

namespace qvhr::test {

class TestClock : public Clock
{
public:
    using Milliseconds = std::chrono::milliseconds;

    QDateTime LocalTime() const override;
    std::unique_ptr<Sleeper> MakeSleeper() override;
    void CallAfter(Milliseconds length, QObject* context, std::function<void()> action,
                   WaitKind kind = WaitKind::Pause) override;

    void SetLocalTime(const QDateTime& time);

    // While pauses are held they wait for Advance, as time-outs do. Letting go ends those that wait.
    void HoldPauses(bool hold);

    // Moves the time on and ends the waits that are due.
    void Advance(Milliseconds length);

    // Ends the time-outs that are running now. Wait for Pending(WaitKind::TimeOut) first.
    void ExpireTimeOuts();

    int Pending(WaitKind kind) const;

    // The lengths in milliseconds of the waits begun since the last call, in order.
    std::vector<int> TakeHistory(WaitKind kind);

private:
    class TestSleeper;

    struct Wait {
        WaitKind kind;
        Milliseconds left;
        const TestSleeper* sleeper = nullptr;
        QPointer<QObject> context;
        std::function<void()> action;
    };

    void Begin(Wait wait);
    void EndWaits(const std::function<bool(Wait&)>& isDue);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QDateTime m_time{QDate(2024, 3, 5), QTime(9, 7, 2, 40)};
    bool m_holdPauses = false;
    std::list<Wait> m_waits;
    std::map<WaitKind, std::vector<int>> m_history;
};

} // namespace qvhr::test
