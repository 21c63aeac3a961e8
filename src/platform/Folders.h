// Where the console's files lie. Setting QVHR_HOME moves the settings and the data into that one folder.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace qvhr {

// Holds machine.ini and user.ini.
QString SettingsFolder();

// Holds what the console writes: programmer codes, profiles, layouts, logs.
QString DataFolder();

// A read-only file or folder that ships with the program, found relative to the program's own file.
QString ShippedPath(const QString& relativePath = {});

// Holds QVHRCOMM and the libraries that it loads.
QString LibraryFolder();

QString DocumentsFolder();

// Makes the folder, for its owner only, and any missing folders above it. True when it exists afterwards.
bool MakePrivateFolder(const QString& path);

// The bytes that the user may still write at `path`, judged by the nearest folder that exists.
std::optional<std::uint64_t> FreeSpace(const QString& path);

} // namespace qvhr
