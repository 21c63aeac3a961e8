#include "platform/IniFile.h"

#include "platform/FileLock.h"
#include "platform/Files.h"

#include <QFileInfo>

#include <algorithm>

namespace qvhr {

bool IniFile::Line::IsIn(const QString& name) const
{
    return section.compare(name, Qt::CaseInsensitive) == 0;
}

bool IniFile::Line::Holds(const QString& sectionName, const QString& keyName) const
{
    return !key.isEmpty() && key.compare(keyName, Qt::CaseInsensitive) == 0 && IsIn(sectionName);
}

IniFile::IniFile(const QByteArray& content)
{
    constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");
    QString section;
    for (const QByteArray& bytes :
         SplitLines(content.mid(content.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0))) {
        const QString text = QString::fromUtf8(bytes);
        const QString trimmed = text.trimmed();
        QString key;
        if (trimmed.startsWith('['))
            section = trimmed.mid(1).section(']', 0, 0).trimmed();
        else if (trimmed.contains('=') && !trimmed.startsWith(';') && !trimmed.startsWith('#'))
            key = trimmed.left(trimmed.indexOf('=')).trimmed();
        m_lines.append({text, section, key});
    }
}

std::optional<IniFile> IniFile::Load(const QString& path)
{
    const auto content = ReadFileContent(path);
    return content ? std::optional(IniFile(*content)) : std::nullopt;
}

WriteResult IniFile::Update(const QString& path, const std::function<void(IniFile&)>& change)
{
    // The folder is locked because the file itself is replaced, and its lock would go with it.
    const QString folder = QFileInfo(path).absolutePath();
    if (path.isEmpty() || !QFileInfo(folder).isDir())
        return WriteResult::Failed();
    FileLock lock(folder);
    lock.Lock();

    const auto before = ReadFileContent(path);
    if (!before && QFileInfo::exists(path))
        return WriteResult::Failed();
    IniFile ini(before.value_or(QByteArray()));
    change(ini);
    const QByteArray after = ini.Content();
    return after == before.value_or(QByteArray()) ? WriteResult::Written() : ReplaceFileContent(path, after);
}

QByteArray IniFile::Content() const
{
    QByteArray content;
    for (const Line& line : m_lines)
        content += line.text.toUtf8() + '\n';
    return content;
}

bool IniFile::HasSection(const QString& section) const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [&](const Line& line) { return line.IsIn(section); });
}

QStringList IniFile::Keys(const QString& section) const
{
    QStringList keys;
    for (const Line& line : m_lines) {
        if (!line.key.isEmpty() && line.IsIn(section) && !keys.contains(line.key, Qt::CaseInsensitive))
            keys << line.key;
    }
    return keys;
}

std::optional<QString> IniFile::Value(const QString& section, const QString& key) const
{
    const qsizetype index = IndexOf(section, key);
    if (index < 0)
        return std::nullopt;
    const QString& text = m_lines[index].text;
    return text.mid(text.indexOf('=') + 1).trimmed();
}

void IniFile::SetValue(const QString& section, const QString& key, const QString& value)
{
    qsizetype index = IndexOf(section, key);
    if (index < 0) {
        index = MakeRoomIn(section);
        m_lines.insert(index, {.section = section, .key = key});
    }
    Line& line = m_lines[index];
    line.text = line.key + '=' + value;
    line.text.replace('\n', ' ').replace('\r', ' ');
}

void IniFile::Remove(const QString& section, const QString& key)
{
    m_lines.removeIf([&](const Line& line) { return line.Holds(section, key); });
}

qsizetype IniFile::IndexOf(const QString& section, const QString& key) const
{
    const auto found =
        std::find_if(m_lines.begin(), m_lines.end(), [&](const Line& line) { return line.Holds(section, key); });
    return found == m_lines.end() ? -1 : found - m_lines.begin();
}

// The place behind the section's last line that is not blank. A missing section is begun at the end of the file.
qsizetype IniFile::MakeRoomIn(const QString& section)
{
    for (qsizetype index = m_lines.size(); index > 0; --index) {
        const Line& line = m_lines[index - 1];
        if (line.IsIn(section) && !line.text.trimmed().isEmpty())
            return index;
    }
    if (!m_lines.isEmpty())
        m_lines.append({.section = m_lines.last().section});
    m_lines.append({.text = '[' + section + ']', .section = section});
    return m_lines.size();
}

} // namespace qvhr
