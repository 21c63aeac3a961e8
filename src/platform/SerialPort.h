// An open serial port. Destroying it closes it; its listener is not called after that.
#pragma once

#include <QByteArray>

namespace qvhr {

struct SerialSettings {
    enum class Parity { None, Odd, Even, Mark, Space };
    enum class StopBits { One, OneAndAHalf, Two };

    int bitsPerSecond = 9600;
    int dataBits = 8;
    Parity parity = Parity::None;
    StopBits stopBits = StopBits::One;
    bool hardwareHandshake = false;

    bool operator==(const SerialSettings&) const = default;
};

// Called on any thread, also from inside SerialPort::Write. It must not call the port.
class SerialListener
{
public:
    virtual void OnBytesRead(const QByteArray& bytes) = 0;
    virtual void OnDataSetReadyChanged() = 0;

    // The other end has hung up, or the port is gone.
    virtual void OnPortFailed() = 0;

protected:
    ~SerialListener() = default;
};

// Every operation may be called from any thread.
class SerialPort
{
public:
    virtual ~SerialPort() = default;

    virtual bool Configure(const SerialSettings& settings) = 0;

    // A port without modem lines accepts any state and always counts as ready.
    virtual bool SetDataTerminalReady(bool on) = 0;
    virtual bool IsDataSetReady() = 0;

    // Hands the bytes over without waiting for the wire.
    virtual bool Write(const QByteArray& bytes) = 0;

    // Waits until what was written has left the port. What a handshake holds back for long is thrown away.
    virtual void Drain() = 0;
};

} // namespace qvhr
