// The PBX's USB port, reached through QVJDBUSB. The library is loaded only while the link is open.
#pragma once

#include "comm/link/CClsDevice.h"
#include "comm/link/UsbLibrary.h"

#include <QLibrary>

#include <optional>

namespace qvhr {

class CClsLogoutThread;
class CClsRecvThread;

class CClsUsbDevice : public CClsDevice
{
public:
    CClsUsbDevice(const QString& libraryFolder, const QByteArray& hardwareId, CClsRecvThread& receiver,
                  CClsLogoutThread& log);

    Status Open() override;
    bool IsOpen() const override { return m_open; }
    Status Write(const QByteArray& bytes) override;
    void Close() override;

private:
    // These give a result code of the library's kind.
    int Load();
    int Connect();

    void Unload();

    static void Receive(void* context, const char* bytes, std::uint32_t length, int code);
    void OnReceived(const QByteArray& frame, int code);

    const QString m_libraryPath;
    // Made at the open: a QLibrary made while the previous link had the file loaded cannot load it again.
    std::optional<QLibrary> m_library;
    FixedText<usb::HardwareIdSize> m_hardwareId;
    CClsRecvThread& m_receiver;
    CClsLogoutThread& m_log;

    usb::EnumPbxFunction* m_enumPbx = nullptr;
    usb::OpenFunction* m_openPbx = nullptr;
    usb::SendDataFunction* m_sendData = nullptr;
    usb::CloseFunction* m_closePbx = nullptr;

    bool m_open = false;
    void* m_connection = nullptr;
    char m_openArea[usb::OpenAreaSize] = {};
    FixedText<usb::DeviceNameSize> m_deviceName;
};

} // namespace qvhr
