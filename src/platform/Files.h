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

// Opens the file for adding to its end, creating it when it is missing.
[[nodiscard]] bool OpenForAppending(QFile& file);

// Leaves the file wholly old or wholly new.
[[nodiscard]] bool ReplaceFileContent(const QString& path, QByteArrayView content);

// Nothing when the file cannot be opened or read.
std::optional<QByteArray> ReadFileContent(const QString& path);

// The lines without their ends, which may be LF or CR LF.
QByteArrayList SplitLines(const QByteArray& content);

} // namespace qvhr
