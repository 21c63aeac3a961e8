#include "framework/FileHistory.h"

#include "base/Settings.h"

namespace qvhr {

void FileHistory::Load()
{
    m_paths.clear();
    for (int slot = 0; slot < setting::FileHistoryLength; ++slot) {
        const auto path = ReadSetting(setting::FileHistory(m_level, slot));
        if (!path)
            break;
        if (!path->isEmpty())
            m_paths << *path;
    }
}

void FileHistory::AddFileHistory(const QString& path)
{
    // Built anew, because `path` may be one of the entries.
    QStringList paths{path};
    paths << m_paths;
    paths.removeDuplicates();
    m_paths = paths.mid(0, setting::FileHistoryLength);
    Save();
}

void FileHistory::RemoveFileHistory(const QString& path)
{
    if (m_paths.removeAll(path) > 0)
        Save();
}

void FileHistory::Save() const
{
    std::vector<SettingEntry> entries;
    for (int slot = 0; slot < setting::FileHistoryLength; ++slot) {
        const TextSetting name = setting::FileHistory(m_level, slot);
        entries.push_back({name.key, name.name, m_paths.value(slot)});
    }
    SettingsStore(SettingsScope::User).Write(entries);
}

} // namespace qvhr
