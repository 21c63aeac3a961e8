// Logs and writes frames, so that a device that is slow to take them holds up nothing else.
#pragma once

#include "comm/WorkerThread.h"

#include <QByteArray>

#include <future>

namespace qvhr {

class CClsDevice;
class CClsLogoutThread;
class CClsRecvThread;

class CClsSendThread
{
public:
    CClsSendThread(CClsRecvThread& receiver, CClsLogoutThread& log) : m_receiver(receiver), m_log(log) {}

    // The device must stay open until Flush has returned.
    void Send(CClsDevice& device, const QByteArray& bytes);

    // Ready when everything sent so far has been handed to the device. False when the last write failed.
    std::shared_future<bool> Written();
    bool Flush() { return Written().get(); }

private:
    CClsRecvThread& m_receiver;
    CClsLogoutThread& m_log;
    bool m_lastWriteSucceeded = true;
    WorkerThread m_thread;
};

} // namespace qvhr
