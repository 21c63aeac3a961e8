#include "platform/Clock.h"

#include <QTimer>

#include <condition_variable>
#include <mutex>

namespace qvhr {

namespace {

class SystemSleeper : public Sleeper
{
public:
    bool Sleep(std::chrono::milliseconds length, WaitKind) override
    {
        std::unique_lock lock(m_mutex);
        return !m_wake.wait_for(lock, length, [this] { return m_interrupted; });
    }

    void Interrupt() override
    {
        const std::lock_guard lock(m_mutex);
        m_interrupted = true;
        m_wake.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_interrupted = false;
};

class SystemClock : public Clock
{
public:
    QDateTime LocalTime() const override { return QDateTime::currentDateTime(); }
    std::unique_ptr<Sleeper> MakeSleeper() override { return std::make_unique<SystemSleeper>(); }

    void CallAfter(std::chrono::milliseconds length, QObject* context, std::function<void()> action, WaitKind) override
    {
        QTimer::singleShot(length, Qt::PreciseTimer, context, std::move(action));
    }
};

} // namespace

Clock& Clock::System()
{
    static SystemClock clock;
    return clock;
}

} // namespace qvhr
