#include "framework/UserSettings.h"

#include "base/Settings.h"
#include "platform/Folders.h"

namespace qvhr {

namespace {

bool IsInstallMode(InstallMode mode)
{
    return mode >= InstallMode::None && mode <= InstallMode::Restore;
}

} // namespace

void UserSettings::Load()
{
    const auto stored = ReadSetting(setting::InstallMode);
    if (!stored)
        SetInstallMode(m_installMode);
    else if (IsInstallMode(static_cast<InstallMode>(*stored)))
        m_installMode = static_cast<InstallMode>(*stored);

    if (!ReadSetting(setting::ROMPathName))
        SetROMPathName(DocumentsFolder());
}

bool UserSettings::SetInstallMode(InstallMode mode)
{
    if (!IsInstallMode(mode))
        return false;
    m_installMode = mode;
    return static_cast<bool>(WriteSetting(setting::InstallMode, static_cast<std::uint32_t>(mode)));
}

bool UserSettings::SetSystemDataPathName(const QString& path)
{
    if (path.isEmpty())
        return false;
    m_systemDataPathName = path;
    return static_cast<bool>(WriteSetting(setting::SystemDataPathName, path));
}

QString UserSettings::GetROMPathName() const
{
    const QString path = ReadSetting(setting::ROMPathName).value_or(QString());
    return path.isEmpty() ? DocumentsFolder() : path;
}

bool UserSettings::SetROMPathName(const QString& path)
{
    return !path.isEmpty() && WriteSetting(setting::ROMPathName, path);
}

} // namespace qvhr
