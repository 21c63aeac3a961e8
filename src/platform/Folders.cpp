#include "platform/Folders.h"

#include <QDir>
#include <QStandardPaths>

#include <filesystem>

namespace qvhr {

namespace {

QString ProgramFolderIn(QStandardPaths::StandardLocation location)
{
    const QString home = qEnvironmentVariable("QVHR_HOME");
    return home.isEmpty() ? QStandardPaths::writableLocation(location) + "/qvhra516" : QDir(home).absolutePath();
}

QString BesideProgram(const QString& relativePath)
{
    // Asked of the system, not of the application object, which a user of QVHRCOMM need not have.
    const QString programFolder = QFileInfo(QFile::symLinkTarget("/proc/self/exe")).path();
    return QDir::cleanPath(programFolder + "/../" + relativePath);
}

} // namespace

QString SettingsFolder()
{
    return ProgramFolderIn(QStandardPaths::GenericConfigLocation);
}

QString DataFolder()
{
    return ProgramFolderIn(QStandardPaths::GenericDataLocation);
}

QString ShippedPath(const QString& relativePath)
{
    return BesideProgram("share/qvhra516/" + relativePath);
}

QString LibraryFolder()
{
    return BesideProgram("lib/qvhra516");
}

QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool MakePrivateFolder(const QString& path)
{
    const QFileInfo folder(QDir::cleanPath(path));
    if (QDir().mkpath(folder.absolutePath()))
        QDir().mkdir(folder.absoluteFilePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder.isDir();
}

std::optional<std::uint64_t> FreeSpace(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    QFileInfo nearest(path);
    while (!nearest.isDir() && !nearest.isRoot())
        nearest.setFile(nearest.absolutePath());

    // QStorageInfo would read the whole table of mounts, and this is asked before every write.
    std::error_code error;
    const auto space = std::filesystem::space(QFile::encodeName(nearest.absoluteFilePath()).toStdString(), error);
    if (error)
        return std::nullopt;
    return space.available;
}

} // namespace qvhr
