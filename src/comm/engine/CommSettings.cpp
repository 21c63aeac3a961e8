#include "comm/engine/CommSettings.h"

#include "base/Settings.h"
#include "comm/CClsCommunication.h"

namespace qvhr {

namespace {

constexpr std::chrono::milliseconds TimeOutUnit{10};

std::optional<LogSettings> ReadLogSettings()
{
    const auto folder = ReadSetting(setting::CommLogPath);
    const auto sizeLimit = ReadSetting(setting::CommLogLen);
    if (ReadSetting(setting::CommLogFlg).value_or(0) == 0 || !folder || folder->isEmpty() || !sizeLimit)
        return std::nullopt;
    return LogSettings{*folder, *sizeLimit};
}

} // namespace

CommSettings::Milliseconds CommSettings::TimeOutOf(LinkKind kind) const
{
    return kind == LinkKind::Usb ? usbTimeOut : kind == LinkKind::Modem ? modemTimeOut : rs232cTimeOut;
}

CommSettings CClsCommunication::GetCommRegData()
{
    CommSettings settings;
    GetCommTimeOut(settings);
    GetCommRetryMax(settings);
    GetCommRetryBT(settings);
    GetCommUsbOpenData(settings);
    settings.log = ReadLogSettings();
    return settings;
}

// The three count only as a set.
void CClsCommunication::GetCommTimeOut(CommSettings& settings)
{
    const auto usb = ReadSetting(setting::CommTimeOutUsb);
    const auto rs232c = ReadSetting(setting::CommTimeOutRs232c);
    const auto modem = ReadSetting(setting::CommTimeOutModem);
    if (!usb || !rs232c || !modem)
        return;
    settings.usbTimeOut = *usb * TimeOutUnit;
    settings.rs232cTimeOut = *rs232c * TimeOutUnit;
    settings.modemTimeOut = *modem * TimeOutUnit;
}

void CClsCommunication::GetCommRetryMax(CommSettings& settings)
{
    settings.retryLimit = ReadSetting(setting::CommRetryMax).value_or(settings.retryLimit);
}

void CClsCommunication::GetCommRetryBT(CommSettings& settings)
{
    if (const auto pause = ReadSetting(setting::CommRetryBT))
        settings.retryPause = Milliseconds(*pause);
}

void CClsCommunication::GetCommUsbOpenData(CommSettings& settings)
{
    if (const auto id = ReadSetting(setting::CommUSBHardId))
        settings.usbHardwareId = id->toLatin1();
}

} // namespace qvhr
