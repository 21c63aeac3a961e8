// The source of time for everything that waits, so that tests need not sit out real pauses and time-outs.
#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>

class QObject;

namespace qvhr {

enum class WaitKind {
    Pause,   // meant to run to its end
    TimeOut, // runs to its end only when something has gone wrong
};

// A wait of one worker thread that any other thread can cut short.
class Sleeper
{
public:
    virtual ~Sleeper() = default;

    // False when interrupted.
    virtual bool Sleep(std::chrono::milliseconds length, WaitKind kind) = 0;

    // Ends the running Sleep and every later one.
    virtual void Interrupt() = 0;
};

class Clock
{
public:
    static Clock& System();

    virtual ~Clock() = default;

    virtual QDateTime LocalTime() const = 0;
    virtual std::unique_ptr<Sleeper> MakeSleeper() = 0;

    // Returns at once. The event loop runs `action` later, unless `context` is gone by then.
    virtual void CallAfter(std::chrono::milliseconds length, QObject* context, std::function<void()> action,
                           WaitKind kind = WaitKind::Pause) = 0;
};

} // namespace qvhr
