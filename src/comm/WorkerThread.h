// A thread that runs the jobs handed to it, one after the other.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace qvhr {

class WorkerThread
{
public:
    WorkerThread();
    ~WorkerThread() { Stop(); }

    void Post(std::function<void()> job);

    // Runs the jobs still waiting and joins the thread.
    void Stop();

private:
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace qvhr
