// File input and output with uniform results and a guard for the free disk space.
#pragma once

#include "base/FileResult.h"
#include "base/TextId.h"
#include "platform/Files.h"

#include <QFile>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace qvhr {

enum class FileMode {
    Read,
    Replace, // the old file stays until Close succeeds; without Close, what was written is dropped
    Append,  // creates a missing file; a Close that fails leaves the file as it was, or not there
};

// Holds one open file, binary or text. What is written is gathered and goes to the disk in a few large writes: on a
// network share or a slow stick every write is a round trip. The free space is asked once, at the first write.
class CFileAccess
{
public:
    // How much is gathered before it is written.
    static constexpr qsizetype BufferSize = 64 * 1024;

    CFileAccess() = default;
    // Without Close nothing that was written stays.
    ~CFileAccess() { Discard(); }
    CFileAccess(const CFileAccess&) = delete;
    CFileAccess& operator=(const CFileAccess&) = delete;

    // Drops a file that is still open.
    [[nodiscard]] FileResult OpenTextFile(const QString& path, FileMode mode = FileMode::Read);

    // For a caller that has asked CheckDiskSize itself just before the open, to tell the user before anything is made:
    // the first write does not ask again. Not where the first write comes long after, as in a transfer from the PBX.
    void TakeSpaceAsChecked() { m_spaceChecked = m_writing; }

    // EndOfFile when fewer than `count` bytes were left; `bytes` then holds those.
    [[nodiscard]] FileResult ReadBytes(QByteArray& bytes, qsizetype count);

    // The next line without its end, which may be LF or CR LF.
    [[nodiscard]] FileResult ReadLine(QByteArray& line);

    // A write that the disk refuses drops the file at once: the old file stays, an append is taken back, and what had
    // been written no longer takes room while the caller tells the user. Every further write fails too, and so does
    // Close.
    FileResult WriteBytes(QByteArrayView bytes);

    // Writes the text unchanged: the caller supplies the line end.
    FileResult WriteLine(QByteArrayView text) { return WriteBytes(text); }

    // Ok when everything that was written is in the file.
    FileResult Close();

    // Drops the file as a failed write does, and closes it.
    void Discard();

    // How much of what was written since the last open reached the file, also after a failure: a write that the disk
    // refuses may be one gathered from many, and this tells which of them it stopped in.
    qint64 BytesWrittenOut() const { return m_writtenOut; }

private:
    QFileDevice* Writer() const;
    bool WriteOut(QByteArrayView bytes);
    FileResult WriteFailure() const;
    FileResult Fail(FileResult result);

    std::unique_ptr<QFile> m_file; // for reading
    std::unique_ptr<AppendingFile> m_appending;
    std::unique_ptr<ReplacementFile> m_replacement;
    bool m_writing = false; // from a successful open for writing until Close, also after a failed write
    bool m_spaceChecked = false;
    qint64 m_writtenOut = 0;
    QByteArray m_gathered;
    FileResult m_writeResult = FileResult::Ok;
};

// Open, write and close in one call. ReadFileContent is the counterpart.
[[nodiscard]] FileResult SaveFileContent(const QString& path, QByteArrayView content);
FileResult AppendFileContent(const QString& path, QByteArrayView content);

// The result of a write that the system refused: DiskFull where the disk or a quota had no room, TooLarge past the size
// that the system lets the console write, NotWritten for any other refusal.
FileResult RefusedWrite(WriteRefusal refusal);

// What the user is told of a file that could not be written: that the disk is full where it had no room, that the
// file is too large past the size that the system allows, and otherwise that it could not be written.
TextId WriteFailureText(FileResult result);
// The same for a file that could not be made: where room or size were not the cause, that it could not be opened.
TextId CreateFailureText(FileResult result);

// Whether the free space at `path` reaches the setting CheckDiskSize. Without the setting it never does.
bool CheckDiskSize(const QString& path);

FileResult RemoveFileNoThrow(const QString& path);
bool FileExists(const QString& path);
std::optional<std::uint64_t> GetFileSizeByPath(const QString& path);

// The names of the files that match, without sub-folders. Nothing when the folder does not exist.
std::optional<QStringList> ListFilesInFolder(const QString& folder, const QString& pattern = "*");

} // namespace qvhr
