// Reading and replacing whole files. A file that is created is for its owner only; one that exists keeps its
// permissions.
#pragma once

#include <QByteArrayList>
#include <QFile>

#include <optional>
#include <sys/types.h>

namespace qvhr {

// Why the system refused to write, as the user is told it. NoRoom: the disk or a quota took no more. TooLarge: the
// file would have grown past the size that the system lets this program write, by a limit on the size of files or
// the largest file that the file system holds. Other: any other refusal, from a disk error to a file system that
// takes no writes.
enum class WriteRefusal { None, NoRoom, TooLarge, Other };

// The refusal that a failed system call's error stands for.
WriteRefusal RefusalOf(int error);

// How a write ended.
class WriteResult
{
public:
    static WriteResult Written() { return WriteResult(WriteRefusal::None); }
    static WriteResult Failed(WriteRefusal refusal = WriteRefusal::Other)
    {
        return WriteResult(refusal == WriteRefusal::None ? WriteRefusal::Other : refusal);
    }

    explicit operator bool() const { return m_refusal == WriteRefusal::None; }
    WriteRefusal Refusal() const { return m_refusal; }

private:
    explicit WriteResult(WriteRefusal refusal) : m_refusal(refusal) {}

    WriteRefusal m_refusal;
};

// A limit on the size of files, as a shared or managed machine may set, would otherwise end the program at its first
// write past it. Then such a write fails, and is told as a file too large. Child processes start with the usual
// behaviour.
void FailWritesPastTheFileSizeLimit();

// New content for a file. It is written beside the file, which it replaces only on a successful Commit. While it is
// written it has no name where the file system allows that, and otherwise, as for the moment of the replacing, a
// hidden one that marks it as the console's own. A kill can leave it behind under that name, until the next save of
// the file.
class ReplacementFile : public QFile
{
public:
    explicit ReplacementFile(const QString& path);
    ~ReplacementFile() override;
    Q_DISABLE_COPY_MOVE(ReplacementFile)

    [[nodiscard]] bool Open();
    // Once the file is replaced its folder is synced too, or a power cut could bring back the old file.
    [[nodiscard]] bool Commit();
    // Drops what was written, at once, and fails the Commit.
    void cancelWriting();
    // After a failure: why the system refused, at the open, a write, the sync or putting the content in place.
    WriteRefusal Refusal() const { return m_refusal; }
    // RenameError when the new content could not be put in the file's place.
    FileError error() const { return m_error; }

    // The file to be replaced.
    QString fileName() const override { return m_path; }
    // Without Commit, what was written is dropped.
    void close() override { cancelWriting(); }

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    // These would act on the file to be replaced.
    using QFile::open;
    using QFile::remove;
    using QFile::rename;
    using QFile::resize;
    using QFile::setFileName;

    bool PutInPlace();
    bool Fail(FileError error);
    void Drop();

    QString m_path;
    QByteArray m_target;              // the path that takes the content: the file itself, or the one that it links to
    QByteArray m_named;               // the marked name, while it has one
    std::optional<mode_t> m_keptMode; // also tells that the file was there when the save began
    bool m_namedWhileWritten = false; // where the file system has no unnamed files
    bool m_marked = false;            // the content carries the mark of the console's replacements
    FileError m_error = NoError;
    WriteRefusal m_refusal = WriteRefusal::None;
};

// Removes from the folder the replacements that killed saves left in it, and no other file. A replacement that a
// save is still writing stays.
void RemoveLeftOverReplacements(const QString& folder);

// Adds to the end of a file, creating it when it is missing. Another program may append to the same file meanwhile.
class AppendingFile : public QFile
{
public:
    using QFile::QFile;

    [[nodiscard]] bool Open();
    // After a failed write: why the system refused it.
    WriteRefusal Refusal() const { return m_refusal; }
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
    WriteRefusal m_refusal = WriteRefusal::None;
};

// Leaves the file wholly old or wholly new.
[[nodiscard]] WriteResult ReplaceFileContent(const QString& path, QByteArrayView content);

// Nothing when the file cannot be opened or read.
std::optional<QByteArray> ReadFileContent(const QString& path);

// The lines without their ends, which may be LF or CR LF.
QByteArrayList SplitLines(const QByteArray& content);

} // namespace qvhr
