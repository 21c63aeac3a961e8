// Moves the bytes of one link. What arrives is posted to the receive thread.
#pragma once

#include "comm/SConnectInfo.h"
#include "comm/Status.h"
#include "platform/SerialPorts.h"

#include <atomic>
#include <optional>

namespace qvhr {

class CClsDevice
{
public:
    explicit CClsDevice(LinkKind kind) : m_kind(kind) {}
    virtual ~CClsDevice() = default;

    // Never pauses, so the console's thread may call it. A failed open leaves nothing open.
    virtual Status Open() = 0;
    // After the open: gives the other end a moment to show itself, and closes the device when it does not.
    virtual Status AwaitPeer() { return Status::Ok; }
    virtual bool IsOpen() const = 0;
    // After an open that failed: whether a lock file was the cause.
    virtual std::optional<PortLockFailure> LockFailure() const { return std::nullopt; }
    virtual Status Write(const QByteArray& bytes) = 0;

    // Lets out what was written, then closes. Does nothing when the device is not open.
    virtual void Close() = 0;

    // Whether the other end is there, or comes back within a moment.
    virtual bool WaitUntilReady() { return true; }

    LinkKind Kind() const { return m_kind; }

    bool IsLost() const { return m_lost; }
    void MarkLost() { m_lost = true; }

private:
    const LinkKind m_kind;
    std::atomic<bool> m_lost = false;
};

} // namespace qvhr
