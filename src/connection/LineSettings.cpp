#include "connection/LineSettings.h"

namespace qvhr {

namespace {

// The speed of a direct line may be stored as a place in this list. Higher numbers are link speed codes.
constexpr std::array IndexedSpeeds{150, 300, 600, 1200, 2400, 4800, 9600};

SConnectInfo InfoOfLine(LinkKind link, const SerialPortParams& line)
{
    SConnectInfo info{.linkKind = link,
                      .speedIndex = line.speed.value,
                      .lineFlag = line.lineFlag.value,
                      .parity = line.parity.value,
                      .dataBits = line.dataBits.value,
                      .flowControl = line.flowControl.value,
                      .stopBits = line.stopBits.value};
    info.portName = line.port.Text();
    return info;
}

} // namespace

SerialPortParams DirectLine(const QByteArray& portName)
{
    SerialPortParams line{.speed = {SpeedCodeOf(9600)}, .lineFlag = {1}, .dataBits = {1}};
    line.port = portName;
    return line;
}

SerialPortParams DefaultModemLine()
{
    SerialPortParams line = DirectLine("COM3");
    line.speed.value = SpeedCodeOf(115200);
    line.flowControl.value = 1;
    return line;
}

SConnectInfo BuildRs232cConnectInfo(const SerialPortParams& line)
{
    SConnectInfo info = InfoOfLine(LinkKind::Rs232c, line);
    if (line.speed.value < IndexedSpeeds.size())
        info.speedIndex = SpeedCodeOf(IndexedSpeeds[line.speed.value]);
    return info;
}

SConnectInfo BuildModemConnectInfo(const ModemLinkParams& modem)
{
    SConnectInfo info = InfoOfLine(LinkKind::Modem, modem.line);
    info.modemInit = modem.initString.Text();
    info.phoneNumber = modem.telephoneNumber.Text();
    info.dialMode = static_cast<DialMode>(modem.dialMode.value);
    return info;
}

} // namespace qvhr
