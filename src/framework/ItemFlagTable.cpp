#include "framework/ItemFlagTable.h"

#include "base/CFileAccess.h"

#include <algorithm>

namespace qvhr {

bool ItemFlagTable::Load(const QString& path)
{
    const auto content = ReadFileContent(path);
    if (!content)
        return false;
    m_entries.clear();
    for (const QByteArray& line : SplitLines(*content)) {
        if (line.trimmed().isEmpty())
            continue;
        const QByteArrayList fields = line.split(',');
        const auto kind = static_cast<CustomizeItem::Kind>(fields.value(0).toInt());
        m_entries.push_back({.item = {kind, fields.value(2).toInt()}, .flag = fields.value(1).toInt() != 0});
    }
    return true;
}

FileResult ItemFlagTable::Save(const QString& path) const
{
    QString content;
    for (const Entry& entry : m_entries)
        content += QString::asprintf("%d,%d,%d\n", static_cast<int>(entry.item.kind), entry.flag, entry.item.number);
    return SaveFileContent(path, content.toLatin1());
}

bool ItemFlagTable::GetFlag(CustomizeItem item) const
{
    const auto entry = std::ranges::find(m_entries, item, &Entry::item);
    return entry == m_entries.end() || entry->flag;
}

void ItemFlagTable::SetFlag(CustomizeItem item, bool flag)
{
    if (const auto entry = std::ranges::find(m_entries, item, &Entry::item); entry != m_entries.end())
        entry->flag = flag;
}

void ItemFlagTable::SetOrAddFlag(CustomizeItem item, bool flag)
{
    if (std::ranges::find(m_entries, item, &Entry::item) == m_entries.end())
        m_entries.push_back({item, flag});
    SetFlag(item, flag);
}

} // namespace qvhr
