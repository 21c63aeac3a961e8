#include "platform/SettingsStore.h"

#include "platform/Folders.h"
#include "platform/IniFile.h"

#include <QFileInfo>

#include <algorithm>

namespace qvhr {

namespace {

QString SectionOf(const QString& key)
{
    return key.isEmpty() ? QString("General") : key;
}

bool IsNumber(const QString& stored)
{
    return !stored.isEmpty() &&
           std::all_of(stored.begin(), stored.end(), [](QChar digit) { return digit >= '0' && digit <= '9'; });
}

QString Store(const SettingValue& value)
{
    if (const auto* number = std::get_if<std::uint32_t>(&value))
        return QString::number(*number);
    QString text = std::get<QString>(value);
    if (!IsNumber(text) && !text.startsWith('"') && text == text.trimmed() && !text.contains('\n') &&
        !text.contains('\r'))
        return text;
    return '"' + text.replace('%', "%25").replace('\n', "%0A").replace('\r', "%0D") + '"';
}

QString Unquote(const QString& stored)
{
    if (stored.size() < 2 || !stored.startsWith('"') || !stored.endsWith('"'))
        return stored;
    return stored.mid(1, stored.size() - 2).replace("%0D", "\r").replace("%0A", "\n").replace("%25", "%");
}

} // namespace

SettingsStore::SettingsStore(SettingsScope scope)
    : m_path(SettingsFolder() + (scope == SettingsScope::Machine ? "/machine.ini" : "/user.ini"))
{}

bool SettingsStore::HasKey(const QString& key) const
{
    const auto ini = IniFile::Load(m_path);
    return ini && ini->HasSection(SectionOf(key));
}

QStringList SettingsStore::Names(const QString& key) const
{
    const auto ini = IniFile::Load(m_path);
    return ini ? ini->Keys(SectionOf(key)) : QStringList();
}

std::optional<std::uint32_t> SettingsStore::Number(const QString& key, const QString& name) const
{
    const auto stored = StoredForm(key, name);
    bool fits = false;
    const std::uint32_t number = stored && IsNumber(*stored) ? stored->toUInt(&fits) : 0;
    return fits ? std::optional(number) : std::nullopt;
}

std::optional<QString> SettingsStore::Text(const QString& key, const QString& name) const
{
    const auto stored = StoredForm(key, name);
    return stored && !IsNumber(*stored) ? std::optional(Unquote(*stored)) : std::nullopt;
}

WriteResult SettingsStore::Write(const std::vector<SettingEntry>& entries) const
{
    if (!MakePrivateFolder(QFileInfo(m_path).path()))
        return WriteResult::Failed();
    return IniFile::Update(m_path, [&](IniFile& ini) {
        for (const SettingEntry& entry : entries)
            ini.SetValue(SectionOf(entry.key), entry.name, Store(entry.value));
    });
}

WriteResult SettingsStore::Remove(const QString& key, const QString& name) const
{
    return IniFile::Update(m_path, [&](IniFile& ini) { ini.Remove(SectionOf(key), name); });
}

std::optional<QString> SettingsStore::StoredForm(const QString& key, const QString& name) const
{
    const auto ini = IniFile::Load(m_path);
    return ini ? ini->Value(SectionOf(key), name) : std::nullopt;
}

} // namespace qvhr
