// Points QVHR_HOME at an empty folder while it lives, so that nothing touches the user's own settings.
#pragma once

#include <QStringList>
#include <QTemporaryDir>

namespace qvhr::test {

class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
};

// A path inside the current home. Every test starts with a home of its own.
QString HomePath(const QString& name = {});

QByteArray ReadWholeFile(const QString& path);
void WriteWholeFile(const QString& path, const QByteArray& content);

// What this process holds open in the folder or below it, also files that are unnamed or removed.
QStringList OpenFilesIn(const QString& folder);

} // namespace qvhr::test
