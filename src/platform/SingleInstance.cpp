#include "platform/SingleInstance.h"

#include "platform/Folders.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace qvhr {

namespace {

constexpr int HandOverMilliseconds = 3000;
constexpr int RetryMilliseconds = 20;
constexpr qint64 LongestMessage = 16 * 1024;
constexpr char MessageEnd = '\0';

QString ExistingSettingsFolder()
{
    const QString folder = SettingsFolder();
    MakePrivateFolder(folder);
    return folder;
}

} // namespace

SingleInstance::SingleInstance(QObject* parent)
    : QObject(parent), m_folder(ExistingSettingsFolder()), m_lock(SettingsFolder() + "/QV-HRA516MainteConsole.lock")
{}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::Acquire()
{
    if (!m_lock.TryLock())
        return false;
    if (!m_server) {
        m_server = std::make_unique<QLocalServer>();
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::AcceptCallers);
        QLocalServer::removeServer(SocketPath()); // left behind by a console that was killed
        m_server->listen(SocketPath());
    }
    return true;
}

bool SingleInstance::HandOver(const QString& path)
{
    // The running console may have taken the lock a moment ago and not be listening yet.
    const QDeadlineTimer deadline(HandOverMilliseconds);
    QLocalSocket socket;
    for (socket.connectToServer(SocketPath()); !socket.waitForConnected(HandOverMilliseconds);
         socket.connectToServer(SocketPath())) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(RetryMilliseconds);
    }

    // The running console has a current folder of its own.
    const QString absolutePath = path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
    socket.write(absolutePath.toUtf8() + MessageEnd);
    return socket.waitForBytesWritten(HandOverMilliseconds);
}

QString SingleInstance::SocketPath() const
{
    // A socket's name holds about a hundred bytes, which the folder's real path may exceed.
    return m_folder.ShortPath() + "/QV-HRA516MainteConsole.socket";
}

void SingleInstance::AcceptCallers()
{
    while (QLocalSocket* caller = m_server->nextPendingConnection()) {
        caller->setReadBufferSize(LongestMessage);
        connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        connect(caller, &QLocalSocket::readyRead, this, [this, caller] {
            if (!caller->peek(LongestMessage).endsWith(MessageEnd))
                return;
            // Queued, because a receiver may run a dialog, and the socket must not be deleted under its own signal.
            const QString path = QString::fromUtf8(caller->readAll().chopped(1));
            QMetaObject::invokeMethod(
                this, [this, path] { emit StartedAgain(path); }, Qt::QueuedConnection);
        });
    }
}

} // namespace qvhr
