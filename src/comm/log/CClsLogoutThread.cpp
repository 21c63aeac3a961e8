#include "comm/log/CClsLogoutThread.h"

#include "base/CFileAccess.h"
#include "base/Settings.h"
#include "comm/protocol/Frames.h"
#include "platform/Clock.h"
#include "platform/Folders.h"

#include <QDir>

namespace qvhr {

namespace {

using frames::Byte;
using frames::Long;
using frames::Word;

constexpr std::uint8_t UsbEventMark = 0xE0;

QByteArray TimeStamp(const QDateTime& now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    const int daysSinceSunday = date.dayOfWeek() % 7;
    QByteArray stamp;
    for (const int field : {date.year(), date.month(), daysSinceSunday, date.day(), time.hour(), time.minute(),
                            time.second(), time.msec()})
        stamp += Word(field);
    return stamp;
}

} // namespace

CClsLogoutThread::CClsLogoutThread(Clock& clock, const std::optional<LogSettings>& settings)
    : m_clock(clock), m_settings(settings.value_or(LogSettings())), m_on(settings.has_value())
{}

void CClsLogoutThread::Record(LogKind kind, const QByteArray& data)
{
    if (m_on)
        m_thread.Post([this, kind, data] { m_on = m_on && Write(kind, data.left(frames::MaxLength)); });
}

void CClsLogoutThread::Record(Status status)
{
    Record(LogKind::Status, Long(ToNumber(status)));
}

void CClsLogoutThread::Record(SerialEvent event)
{
    Record(LogKind::Event, Byte(static_cast<unsigned>(event)));
}

void CClsLogoutThread::Record(UsbEvent event, std::uint32_t value)
{
    const bool beforeCall =
        event == UsbEvent::BeforeEnumeration || event == UsbEvent::BeforeOpen || event == UsbEvent::BeforeClose;
    Record(beforeCall ? LogKind::Sent : LogKind::Received,
           Byte(UsbEventMark) + Byte(static_cast<unsigned>(event)) + Long(value) + Byte(0));
}

bool CClsLogoutThread::Write(LogKind kind, const QByteArray& data)
{
    const std::optional<std::uint64_t> freeSpace = FreeSpace(m_settings.folder);
    const std::optional<std::uint32_t> reserve = ReadSetting(setting::CommLogDiskLen);
    if (!freeSpace || !reserve || *freeSpace < *reserve)
        return false;

    const QDateTime now = m_clock.LocalTime();
    ChooseFile(now);
    const QByteArray record = TimeStamp(now) + Byte(static_cast<unsigned>(kind)) + Long(data.size()) + data;
    AppendingFile file(m_path);
    if (file.Open() && file.write(record) == record.size() && file.flush())
        return true;
    file.TakeBack();
    return false;
}

// Within one second the new name is the old one, and that file simply grows.
void CClsLogoutThread::ChooseFile(const QDateTime& now)
{
    const std::optional<std::uint64_t> size = GetFileSizeByPath(m_path);
    if (!size || *size > m_settings.fileSizeLimit)
        m_path = QDir(m_settings.folder).filePath(now.toString("yyyyMMddHHmmss") + ".bry");
}

} // namespace qvhr
