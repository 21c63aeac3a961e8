#include "base/CFileAccess.h"

#include "base/Settings.h"
#include "platform/Folders.h"
#include "texts/Common.h"

#include <QDir>

#include <algorithm>
#include <utility>

namespace qvhr {

namespace {

FileResult WriteFile(const QString& path, QByteArrayView content, FileMode mode)
{
    CFileAccess file;
    if (const FileResult opened = file.OpenTextFile(path, mode); opened != FileResult::Ok)
        return opened;
    file.WriteBytes(content);
    return file.Close();
}

bool HasFreeSpace(const QString& path, std::optional<std::uint64_t> limit)
{
    const auto freeSpace = FreeSpace(path);
    return freeSpace && limit && *freeSpace >= *limit;
}

} // namespace

FileResult CFileAccess::OpenTextFile(const QString& path, FileMode mode)
{
    Discard();
    m_writtenOut = 0;
    if (path.isEmpty())
        return FileResult::EmptyPath;

    // A file that cannot even be made for want of room is told as a full disk, not as a folder that is missing.
    const auto notMade = [](WriteRefusal refusal) {
        return refusal == WriteRefusal::NoRoom || refusal == WriteRefusal::TooLarge ? RefusedWrite(refusal)
                                                                                    : FileResult::NotOpen;
    };
    if (mode == FileMode::Replace) {
        auto replacement = std::make_unique<ReplacementFile>(path);
        if (!replacement->Open())
            return notMade(replacement->Refusal());
        m_replacement = std::move(replacement);
    } else if (mode == FileMode::Append) {
        auto file = std::make_unique<AppendingFile>(path);
        if (!file->Open())
            return notMade(file->Refusal());
        m_appending = std::move(file);
    } else {
        auto file = std::make_unique<QFile>(path);
        if (!file->open(QFile::ReadOnly))
            return FileResult::NotOpen;
        m_file = std::move(file);
    }
    m_writing = mode != FileMode::Read;
    return FileResult::Ok;
}

FileResult CFileAccess::ReadBytes(QByteArray& bytes, qsizetype count)
{
    bytes.clear();
    if (!m_file || !m_file->isReadable())
        return FileResult::NotOpen;

    // In pieces, because the count may come from a damaged file and must not decide how much memory is taken.
    constexpr qsizetype PieceSize = 64 * 1024;
    while (bytes.size() < count) {
        const QByteArray piece = m_file->read(std::min(count - bytes.size(), PieceSize));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    return bytes.size() == count ? FileResult::Ok : FileResult::EndOfFile;
}

FileResult CFileAccess::ReadLine(QByteArray& line)
{
    line.clear();
    if (!m_file || !m_file->isReadable())
        return FileResult::NotOpen;
    const QByteArray withEnd = m_file->readLine();
    if (m_file->error() != QFile::NoError)
        return FileResult::NotOpen;
    if (withEnd.isEmpty())
        return FileResult::EndOfFile;
    line = SplitLines(withEnd).first();
    return FileResult::Ok;
}

FileResult CFileAccess::WriteBytes(QByteArrayView bytes)
{
    if (!m_writing)
        return FileResult::NotOpen;
    if (m_writeResult != FileResult::Ok)
        return m_writeResult;
    // Once per file: each asking looks up the folder and its volume, and reads the settings.
    if (!std::exchange(m_spaceChecked, true) && !CheckDiskSize(Writer()->fileName()))
        return Fail(FileResult::DiskFull);

    if (m_gathered.size() + bytes.size() > BufferSize) {
        if (!WriteOut(m_gathered))
            return Fail(WriteFailure());
        m_gathered.clear();
    }
    if (bytes.size() >= BufferSize)
        return WriteOut(bytes) ? FileResult::Ok : Fail(WriteFailure());
    m_gathered += bytes;
    return FileResult::Ok;
}

FileResult CFileAccess::Close()
{
    FileResult result = m_file || m_writing ? m_writeResult : FileResult::NotOpen;
    if (result == FileResult::Ok && m_writing && !WriteOut(m_gathered))
        result = Fail(WriteFailure());
    if (result == FileResult::Ok && m_replacement && !m_replacement->Commit())
        result = WriteFailure();
    if (result == FileResult::Ok && m_appending) {
        m_appending->close();
        if (m_appending->error() != QFile::NoError)
            result = WriteFailure();
    }
    // A replacement that did not commit has already dropped its content; an append that failed is taken back here.
    if (result == FileResult::Ok)
        m_appending.reset();
    Discard();
    return result;
}

void CFileAccess::Discard()
{
    if (m_appending)
        m_appending->TakeBack();
    m_file.reset();
    m_appending.reset();
    m_replacement.reset();
    m_writing = false;
    m_spaceChecked = false;
    m_gathered.clear();
    m_writeResult = FileResult::Ok;
}

QFileDevice* CFileAccess::Writer() const
{
    if (m_replacement)
        return m_replacement.get();
    return m_appending.get();
}

bool CFileAccess::WriteOut(QByteArrayView bytes)
{
    // Flushed at once, so that a write that the disk refuses fails here, while the reason is still known.
    if (bytes.isEmpty())
        return true;
    QFileDevice* writer = Writer();
    const qint64 written = writer->write(bytes.data(), bytes.size());
    m_writtenOut += std::max<qint64>(written, 0);
    return written == bytes.size() && writer->flush();
}

FileResult CFileAccess::WriteFailure() const
{
    if (m_replacement)
        return RefusedWrite(m_replacement->Refusal());
    return RefusedWrite(m_appending ? m_appending->Refusal() : WriteRefusal::Other);
}

FileResult CFileAccess::Fail(FileResult result)
{
    m_gathered.clear();
    // Destroying the replacement drops its content and frees the room it took, before anyone is told.
    m_replacement.reset();
    if (m_appending)
        m_appending->TakeBack();
    m_appending.reset();
    m_writeResult = result;
    return m_writeResult;
}

FileResult SaveFileContent(const QString& path, QByteArrayView content)
{
    return WriteFile(path, content, FileMode::Replace);
}

FileResult AppendFileContent(const QString& path, QByteArrayView content)
{
    return WriteFile(path, content, FileMode::Append);
}

FileResult RefusedWrite(WriteRefusal refusal)
{
    if (refusal == WriteRefusal::NoRoom)
        return FileResult::DiskFull;
    return refusal == WriteRefusal::TooLarge ? FileResult::TooLarge : FileResult::NotWritten;
}

TextId WriteFailureText(FileResult result)
{
    if (result == FileResult::DiskFull)
        return text::DiskFull;
    return result == FileResult::TooLarge ? text::FileTooLarge : text::FileNotWritten;
}

TextId CreateFailureText(FileResult result)
{
    return result == FileResult::NotOpen ? text::FileOpenFailed : WriteFailureText(result);
}

bool CheckDiskSize(const QString& path)
{
    return HasFreeSpace(path, ReadSetting(setting::CheckDiskSize));
}

FileResult RemoveFileNoThrow(const QString& path)
{
    return !path.isEmpty() && QFile::remove(path) ? FileResult::Ok : FileResult::NotRemoved;
}

bool FileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

std::optional<std::uint64_t> GetFileSizeByPath(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() ? std::optional(static_cast<std::uint64_t>(file.size())) : std::nullopt;
}

std::optional<QStringList> ListFilesInFolder(const QString& folder, const QString& pattern)
{
    if (!QFileInfo(folder).isDir())
        return std::nullopt;
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

} // namespace qvhr
