// The files and folders that the installation names. They are read once, at the start.
#pragma once

#include <QString>

namespace qvhr {

struct ConsolePaths {
    QString languagePath; // holds a folder for each language
    QString helpPath;     // likewise
    QString installPath;  // the console's writable data
    QString profilePath;
    QString commLogPath;      // empty when no log is kept
    QString commPathName;     // the link settings file
    QString lastCommPathName; // the file of the last logon choices
    QString defaultSystemDataPathName;
    QString mapPathName;
    QString hiddenSelectStatePathName;
};

} // namespace qvhr
