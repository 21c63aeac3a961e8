#include "platform/ToolkitSettings.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSettings>

namespace qvhr {

namespace {

// The toolkit's own name for the file of its state.
constexpr QLatin1StringView StateFile("QtProject.conf");

} // namespace

void KeepToolkitSettingsIn(const QString& folder)
{
    // The toolkit asks in its native format, which on this system is the same file as the ini format.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, folder);
}

void RemoveLeftOverToolkitSettings(const QString& folder)
{
    const QDir files(folder);
    const QFileInfo lock(files.filePath(StateFile + ".lock"));
    if (!lock.isFile())
        return;
    // Only a write that was cut short leaves its lock, and the new content that it left was written after the lock
    // was taken: an older file of such a name is somebody's copy.
    static const QRegularExpression newContent('^' + QRegularExpression::escape(StateFile) + R"(\.[A-Za-z]{6}$)");
    for (const QFileInfo& file : files.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (newContent.match(file.fileName()).hasMatch() && file.lastModified() >= lock.lastModified())
            QFile::remove(file.filePath());
    }
    QFile::remove(lock.filePath());
}

} // namespace qvhr
