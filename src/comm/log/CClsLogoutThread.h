// Writes the communication log; docs/communication-log.md gives its format. Any thread may add a record.
#pragma once

#include "comm/Status.h"
#include "comm/WorkerThread.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <optional>

class QDateTime;

namespace qvhr {

class Clock;

struct LogSettings {
    QString folder;
    std::uint32_t fileSizeLimit = 0;
};

enum class LogKind : std::uint8_t { Sent, Received, Event, Status };

enum class SerialEvent : std::uint8_t { LineLost = 6, PortFailed = 7 };

enum class UsbEvent : std::uint8_t {
    BeforeEnumeration = 0xE0,
    Enumerated,
    BeforeOpen,
    Opened,
    SendFailed,
    ReceiveFailed,
    BeforeClose,
    Closed,
    MappedStatus,
    EnumerationMissing,
    OpenMissing,
    SendMissing,
    CloseMissing,
};

class CClsLogoutThread
{
public:
    // Without settings the log is off.
    CClsLogoutThread(Clock& clock, const std::optional<LogSettings>& settings);

    // A write that fails switches the log off for good.
    bool IsOn() const { return m_on; }

    // The caller has masked the secrets in `data`.
    void Record(LogKind kind, const QByteArray& data);
    void Record(Status status);
    void Record(SerialEvent event);
    void Record(UsbEvent event, std::uint32_t value = 0);

private:
    bool Write(LogKind kind, const QByteArray& data);
    void ChooseFile(const QDateTime& now);

    Clock& m_clock;
    const LogSettings m_settings;
    std::atomic<bool> m_on;
    QString m_path;
    WorkerThread m_thread;
};

} // namespace qvhr
