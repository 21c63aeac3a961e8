// Reading and replacing whole files. A file that is created is for its owner only; one that exists keeps its
// permissions.
#pragma once

#include <QByteArrayList>
#include <QFile>
#include <QSaveFile>

#include <optional>

namespace qvhr {

// New content for a file. It is written beside the file, which it replaces only on a successful Commit.
class ReplacementFile : public QSaveFile
{
public:
    using QSaveFile::QSaveFile;

    [[nodiscard]] bool Open();
    [[nodiscard]] bool Commit();
};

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
[[nodiscard]] bool ReplaceFileContent(const QString& path, QByteArrayView content);

// Nothing when the file cannot be opened or read.
std::optional<QByteArray> ReadFileContent(const QString& path);

// The lines without their ends, which may be LF or CR LF.
QByteArrayList SplitLines(const QByteArray& content);

} // namespace qvhr
