#include "platform/DesktopOpener.h"

#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace qvhr {

DesktopOpener::~DesktopOpener()
{
    for (QProcess* opener : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
        opener->disconnect(this);
        opener->kill();
        opener->waitForFinished();
    }
}

void DesktopOpener::Open(const QUrl& url)
{
    const QString path = url.toLocalFile();
    const QString program = QStandardPaths::findExecutable("xdg-open");
    if (program.isEmpty()) {
        emit NotOpened(path);
        return;
    }
    auto* opener = new QProcess(this);
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    connect(opener, &QProcess::finished, this, [this, opener, path](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            emit NotOpened(path);
        opener->deleteLater();
    });
    connect(opener, &QProcess::errorOccurred, this, [this, opener, path](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        emit NotOpened(path);
        opener->deleteLater();
    });
    opener->start(program, {path});
}

} // namespace qvhr
