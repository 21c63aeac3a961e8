// Reading and replacing whole files. A file that is created is for its owner only; one that exists keeps its
// permissions.
#pragma once

#include <QByteArrayList>
#include <QFile>
#include <QSaveFile>

#include <optional>

namespace qvhr {

// How a write ended. Without room, the disk, a quota or a limit on the size of files took no more.
class WriteResult
{
public:
    static WriteResult Written() { return WriteResult(true, false); }
    static WriteResult NoRoom() { return WriteResult(false, true); }
    static WriteResult Failed() { return WriteResult(false, false); }

    explicit operator bool() const { return m_written; }
    bool IsNoRoom() const { return m_noRoom; }

private:
    WriteResult(bool written, bool noRoom) : m_written(written), m_noRoom(noRoom) {}

    bool m_written;
    bool m_noRoom;
};

// A limit on the size of files, as a shared or managed machine may set, would otherwise end the program at its first
// write past it. Then such a write fails as one on a full disk does. Child processes start with the usual behaviour.
void FailWritesPastTheFileSizeLimit();

// New content for a file. It is written beside the file, which it replaces only on a successful Commit. A kill can
// leave that content behind, named after the file with a dot and six letters.
class ReplacementFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;

    [[nodiscard]] bool Open();
    // Once the file is replaced its folder is synced too, or a power cut could bring back the old file.
    [[nodiscard]] bool Commit();
    // After a failure: whether the disk had no room.
    bool FoundNoRoom() const { return m_noRoom; }

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    bool m_noRoom = false;
};

// Removes what killed writers left in the folder beside the files whose whole names match the pattern. Only for a
// folder that no other console writes: a replacement that is still being written there would go too.
void RemoveLeftOverReplacements(const QString& folder, const QString& replacedName);

// Adds to the end of a file, creating it when it is missing. Another program may append to the same file meanwhile.
class AppendingFile : public QFile
{
public:
    using QFile::QFile;

    [[nodiscard]] bool Open();
    // Closes the file and takes back what was written through it: a full disk must leave neither half a line nor a
    // file that holds nothing. When the file has grown by more than that, another writer's lines follow, and the file
    // is left as it is.
    void TakeBack();

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    std::optional<qint64> m_sizeBefore;
    qint64 m_written = 0;
    bool m_opened = false;
};

// Leaves the file wholly old or wholly new.
[[nodiscard]] WriteResult ReplaceFileContent(const QString& path, QByteArrayView content);

// Nothing when the file cannot be opened or read.
std::optional<QByteArray> ReadFileContent(const QString& path);

// The lines without their ends, which may be LF or CR LF.
QByteArrayList SplitLines(const QByteArray& content);

} // namespace qvhr
