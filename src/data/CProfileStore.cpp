#include "data/CProfileStore.h"

#include "base/CFileAccess.h"
#include "base/Scrambler.h"
#include "texts/Common.h"

#include <QRandomGenerator>

#include <cstring>

namespace qvhr {
namespace {

std::optional<ConnectionProfileRecord> ReadProfileFile(const QString& path)
{
    ConnectionProfileRecord record;
    CFileAccess file;
    QByteArray bytes;
    if (file.OpenTextFile(path) != FileResult::Ok || file.ReadBytes(bytes, sizeof record) != FileResult::Ok)
        return std::nullopt;
    std::memcpy(&record, bytes.constData(), sizeof record);
    record.password = UnscrambleText(record.password.Text());
    return record;
}

FileResult WriteProfileFile(const QString& path, ConnectionProfileRecord record)
{
    record.password = ScrambleText(record.password.Text());
    return SaveFileContent(path, QByteArrayView(reinterpret_cast<const char*>(&record), sizeof record));
}

} // namespace

CProfileStore::CProfileStore(const QString& folder) : m_folder(folder)
{
    // What a killed save left is hidden, and so not listed: read as a profile it would hide every later change.
    for (const QString& fileName : ListFilesInFolder(folder).value_or(QStringList())) {
        if (const auto record = ReadProfileFile(m_folder.filePath(fileName)))
            m_entries.push_back({fileName, *record});
    }
}

QByteArrayList CProfileStore::GetProfileNames() const
{
    QByteArrayList names;
    for (const Entry& entry : m_entries)
        names.append(entry.record.name.Text());
    return names;
}

std::optional<ConnectionProfileRecord> CProfileStore::GetProfile(const QByteArray& name) const
{
    const auto index = Find(name);
    return index ? std::optional(m_entries[*index].record) : std::nullopt;
}

FileResult CProfileStore::SaveProfile(const ConnectionProfileRecord& record)
{
    const auto index = Find(record.name.Text());
    const QString fileName = index ? m_entries[*index].fileName : MakeProfileFileName();
    const FileResult result = WriteProfileFile(m_folder.filePath(fileName), record);
    if (result != FileResult::Ok)
        return result;

    if (index)
        m_entries[*index].record = record;
    else
        m_entries.push_back({fileName, record});
    return result;
}

bool CProfileStore::DeleteProfile(const QByteArray& name)
{
    const auto index = Find(name);
    if (!index || RemoveFileNoThrow(m_folder.filePath(m_entries[*index].fileName)) != FileResult::Ok)
        return false;
    m_entries.erase(m_entries.begin() + *index);
    return true;
}

std::optional<std::size_t> CProfileStore::Find(const QByteArray& name) const
{
    const qsizetype index = GetProfileNames().lastIndexOf(name);
    return index < 0 ? std::nullopt : std::optional<std::size_t>(index);
}

QString CProfileStore::MakeProfileFileName() const
{
    const auto draw = [] { return QRandomGenerator::global()->bounded(0x8000); };
    QString name;
    do
        name = QString::asprintf("Profile%d%d%d", draw(), draw(), draw());
    while (m_folder.exists(name));
    return name;
}

DataMessage ProfileFileError(FileResult result)
{
    if (result == FileResult::DiskFull)
        return {.text = text::DiskFull, .code = MessageCode{0x01060803}};
    return {.text = result == FileResult::NotOpen ? text::FileOpenFailed : WriteFailureText(result),
            .code = MessageCode{0x01010802}};
}

} // namespace qvhr
