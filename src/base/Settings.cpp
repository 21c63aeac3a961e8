#include "base/Settings.h"

#include "base/CRegistryAccess.h"
#include "platform/Folders.h"

#include <QFileInfo>

#include <array>

namespace qvhr {

namespace {

QString ExpandNumber(QString path, const char* variable, const NumberSetting& setting)
{
    return path.contains(variable) ? path.replace(variable, QString::number(ReadSetting(setting).value_or(0))) : path;
}

QString ExpandPath(const QString& stored)
{
    const QString path = ExpandNumber(ExpandNumber(stored, "$MODEL", setting::Model), "$TYPE", setting::PBXType);
    const QString root = path.section('/', 0, 0);
    if (root == "$SHIPPED")
        return ShippedPath() + path.mid(root.size());
    if (root == "$DATA")
        return DataFolder() + path.mid(root.size());
    return path;
}

// Straight from the store rather than through an opened key: opening one for reading reads the file to see that the
// key is there, and asking for the value would read it again.
std::optional<QString> ReadText(const SettingName& setting)
{
    return SettingsStore(setting.scope).Text(setting.key, setting.name);
}

WriteResult WriteText(const SettingName& setting, const QString& value)
{
    CRegistryAccess key;
    if (!key.Open(setting.scope, setting.key, CRegistryAccess::Mode::Create))
        return WriteResult::Failed();
    return key.SetString(setting.name, value);
}

} // namespace

std::optional<std::uint32_t> ReadSetting(const NumberSetting& setting)
{
    return SettingsStore(setting.scope).Number(setting.key, setting.name);
}

std::optional<QString> ReadSetting(const TextSetting& setting)
{
    return ReadText(setting);
}

std::optional<QString> ReadSetting(const PathSetting& setting)
{
    const auto stored = ReadText(setting);
    return stored ? std::optional(ExpandPath(*stored)) : std::nullopt;
}

WriteResult WriteSetting(const NumberSetting& setting, std::uint32_t value)
{
    CRegistryAccess key;
    if (!key.Open(setting.scope, setting.key, CRegistryAccess::Mode::Create))
        return WriteResult::Failed();
    return key.SetDword(setting.name, value);
}

WriteResult WriteSetting(const TextSetting& setting, const QString& value)
{
    return WriteText(setting, value);
}

WriteResult WriteSetting(const PathSetting& setting, const QString& value)
{
    return WriteText(setting, value);
}

bool RemoveSetting(const SettingName& setting)
{
    return static_cast<bool>(SettingsStore(setting.scope).Remove(setting.key, setting.name));
}

QString InstalledFilePath(const QString& relativePath)
{
    const QString folder = ReadSetting(setting::InstallPath).value_or(QString());
    const QString path = folder + '/' + relativePath;
    return !folder.isEmpty() && QFileInfo::exists(path) ? path : ShippedPath(relativePath);
}

TextSetting setting::FileHistory(Level level, int slot)
{
    static constexpr std::array<const char*, FileHistoryLength> Names{"FileHistory1", "FileHistory2", "FileHistory3",
                                                                      "FileHistory4"};
    return {{User, level == Level::Installer ? "INSTALLER" : "USER", Names.at(static_cast<std::size_t>(slot))}};
}

} // namespace qvhr
