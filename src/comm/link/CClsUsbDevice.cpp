#include "comm/link/CClsUsbDevice.h"

#include "comm/link/CClsRecvThread.h"
#include "comm/log/CClsLogoutThread.h"
#include "comm/protocol/Frames.h"

#include <QDir>

#include <cerrno>

namespace qvhr {

namespace {

constexpr int NotLoaded = 200;
constexpr int FunctionMissing = 201;
constexpr int NoPbxFound = 206;

// The receive function is given no value of ours, so it finds its device here.
std::mutex listenerMutex;
CClsUsbDevice* listener = nullptr;

void SetListener(CClsUsbDevice* device)
{
    const std::lock_guard lock(listenerMutex);
    listener = device;
}

Status StatusOfCode(int code)
{
    constexpr int LastCodeCountedFromFailed = 15;
    constexpr std::pair<int, Status> Statuses[] = {
        {101, Status{191}},
        {102, Status{192}},
        {111, Status{193}},
        {112, Status{194}},
        {120, Status{195}},
        {123, Status{196}},
        {130, Status{197}},
        {133, Status{198}},
        {NotLoaded, Status::UsbLibraryMissing},
        {FunctionMissing, Status::UsbFunctionMissing},
        {202, Status{201}},
        {NoPbxFound, Status::UsbNoPbx},
    };
    if (code >= 1 && code <= LastCodeCountedFromFailed)
        return static_cast<Status>(ToNumber(Status::Failed) + code);
    for (const auto& [known, status] : Statuses) {
        if (code == known)
            return status;
    }
    return Status::Failed;
}

} // namespace

CClsUsbDevice::CClsUsbDevice(const QString& libraryFolder, const QByteArray& hardwareId, CClsRecvThread& receiver,
                             CClsLogoutThread& log)
    : CClsDevice(LinkKind::Usb), m_libraryPath(QDir(libraryFolder).absoluteFilePath(usb::LibraryFileName)),
      m_receiver(receiver), m_log(log)
{
    m_hardwareId = hardwareId;
}

Status CClsUsbDevice::Open()
{
    int code = Load();
    if (code == 0)
        code = Connect();
    m_open = code == 0;
    if (m_open)
        return Status::Ok;

    Unload();
    const Status status = StatusOfCode(code);
    m_log.Record(UsbEvent::MappedStatus, ToNumber(status));
    return status;
}

int CClsUsbDevice::Load()
{
    if (!m_library.emplace(m_libraryPath).load())
        return NotLoaded;

    int code = 0;
    const auto resolve = [&]<typename Function>(Function*& function, const char* name, UsbEvent missing) {
        function = reinterpret_cast<Function*>(m_library->resolve(name));
        if (function)
            return;
        m_log.Record(missing, ENOSYS);
        code = FunctionMissing;
    };
    resolve(m_enumPbx, "QVJDBUSB_EnumPBX", UsbEvent::EnumerationMissing);
    resolve(m_openPbx, "QVJDBUSB_Open", UsbEvent::OpenMissing);
    resolve(m_sendData, "QVJDBUSB_SendData", UsbEvent::SendMissing);
    resolve(m_closePbx, "QVJDBUSB_Close", UsbEvent::CloseMissing);
    return code;
}

int CClsUsbDevice::Connect()
{
    int count = 0;
    int reserved = 0;
    const char* const* names = nullptr;
    m_log.Record(UsbEvent::BeforeEnumeration);
    const int enumerated = m_enumPbx(m_hardwareId.bytes, &count, &reserved, &names);
    m_log.Record(UsbEvent::Enumerated, enumerated);
    if (enumerated != 0 || count <= 0 || !names)
        return NoPbxFound;
    m_deviceName = QByteArray(names[0]);

    SetListener(this);
    m_log.Record(UsbEvent::BeforeOpen);
    const int code = m_openPbx(m_hardwareId.bytes, &Receive, &m_connection, m_openArea, m_deviceName.bytes);
    m_log.Record(UsbEvent::Opened, code);
    return code;
}

Status CClsUsbDevice::Write(const QByteArray& bytes)
{
    if (!m_connection)
        return Status::UsbNotOpen;
    const int code = m_sendData(m_connection, bytes.constData(), bytes.size());
    if (code == 0)
        return Status::Ok;
    m_log.Record(UsbEvent::SendFailed, code);
    return Status::UsbSendFailed;
}

void CClsUsbDevice::Close()
{
    if (!std::exchange(m_open, false))
        return;
    m_log.Record(UsbEvent::BeforeClose);
    const int code = m_closePbx(std::exchange(m_connection, nullptr));
    m_log.Record(UsbEvent::Closed, code);
    Unload();
}

void CClsUsbDevice::Unload()
{
    SetListener(nullptr);
    m_library->unload();
    m_library.reset();
}

void CClsUsbDevice::Receive(void*, const char* bytes, std::uint32_t length, int code)
{
    const QByteArray frame(bytes, bytes ? std::min<std::uint32_t>(length, frames::MaxLength) : 0);
    const std::lock_guard lock(listenerMutex);
    if (listener)
        listener->OnReceived(frame, code);
}

void CClsUsbDevice::OnReceived(const QByteArray& frame, int code)
{
    if (code == 0)
        return m_receiver.Post({.kind = LinkEvent::Kind::Frame, .bytes = frame});
    MarkLost();
    m_log.Record(UsbEvent::ReceiveFailed, code);
    m_receiver.Post({.kind = LinkEvent::Kind::LineLost, .status = StatusOfCode(code)});
}

} // namespace qvhr
