// What lies in the test's home.
#pragma once

#include "tests/support/TemporaryHome.h"

#include <QDirIterator>

#include <map>

namespace qvhr::test {

// The content of every file in and below the folder, by its path from there.
inline std::map<QString, QByteArray> FilesIn(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (QDirIterator paths(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); paths.hasNext();) {
        const QString path = paths.next();
        files[QDir(folder).relativeFilePath(path)] = ReadWholeFile(path);
    }
    return files;
}

} // namespace qvhr::test
