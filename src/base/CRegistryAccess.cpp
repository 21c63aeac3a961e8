#include "base/CRegistryAccess.h"

#include "platform/IniFile.h"

namespace qvhr {

bool CRegistryAccess::Open(SettingsScope scope, const QString& key, Mode mode)
{
    const SettingsStore store(scope);
    if (m_store || (mode == Mode::Read && !store.HasKey(key)))
        return false;
    m_store = store;
    m_key = key;
    m_mode = mode;
    return true;
}

bool CRegistryAccess::Close()
{
    const bool wasOpen = m_store.has_value();
    m_store.reset();
    return wasOpen;
}

WriteResult CRegistryAccess::SetDword(const QString& name, std::uint32_t value)
{
    return Set(name, value);
}

WriteResult CRegistryAccess::SetString(const QString& name, const QString& value)
{
    return Set(name, value);
}

std::optional<std::uint32_t> CRegistryAccess::QueryDword(const QString& name) const
{
    return m_store ? m_store->Number(m_key, name) : std::nullopt;
}

std::optional<QString> CRegistryAccess::QueryString(const QString& name) const
{
    return m_store ? m_store->Text(m_key, name) : std::nullopt;
}

bool CRegistryAccess::WriteIniString(const QString& section, const QString& key, const QString& value)
{
    return static_cast<bool>(IniFile::Update(m_iniPath, [&](IniFile& ini) { ini.SetValue(section, key, value); }));
}

QString CRegistryAccess::ReadIniString(const QString& section, const QString& key, const QString& fallback) const
{
    const auto ini = IniFile::Load(m_iniPath);
    return ini ? ini->Value(section, key).value_or(fallback) : fallback;
}

WriteResult CRegistryAccess::Set(const QString& name, const SettingValue& value)
{
    if (!m_store || m_mode != Mode::Create)
        return WriteResult::Failed();
    return m_store->Write({{m_key, name, value}});
}

} // namespace qvhr
