// Access to one settings key and one ini file by name. A setting that base/Settings.h names is simpler to reach
// with ReadSetting and WriteSetting. An object belongs to one thread; several objects may work at once.
#pragma once

#include "platform/SettingsStore.h"

namespace qvhr {

class CRegistryAccess
{
public:
    enum class Mode { Read, Create };

    // `key` is a sub-key such as "COMM", or empty for the program's own. Fails while another key is open and, for
    // reading, when the key does not exist. Values can be set only after Mode::Create.
    [[nodiscard]] bool Open(SettingsScope scope, const QString& key = {}, Mode mode = Mode::Read);

    // False when no key is open.
    bool Close();

    // Written when the value is on the disk.
    WriteResult SetDword(const QString& name, std::uint32_t value);
    WriteResult SetString(const QString& name, const QString& value);

    // Nothing when the value is missing or of the other kind.
    std::optional<std::uint32_t> QueryDword(const QString& name) const;
    std::optional<QString> QueryString(const QString& name) const;

    void SetIniPath(const QString& path) { m_iniPath = path; }

    // False without a path, and when the file cannot be written.
    bool WriteIniString(const QString& section, const QString& key, const QString& value);

    // The fallback when there is no such path, file or key.
    QString ReadIniString(const QString& section, const QString& key, const QString& fallback = {}) const;

private:
    WriteResult Set(const QString& name, const SettingValue& value);

    std::optional<SettingsStore> m_store;
    QString m_key;
    Mode m_mode = Mode::Read;
    QString m_iniPath;
};

} // namespace qvhr
