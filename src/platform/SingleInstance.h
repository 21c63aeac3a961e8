// Keeps to one console per settings folder, and lets a second start hand its file to the one that runs.
#pragma once

#include "platform/FileLock.h"

#include <QObject>

#include <memory>

class QLocalServer;

namespace qvhr {

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when no other console runs; this one is then the console until the object is destroyed.
    [[nodiscard]] bool Acquire();

    // For a start that could not acquire: tells the running console, with the file to open or with none.
    // False when it cannot be reached.
    bool HandOver(const QString& path = {});

signals:
    // Somebody started the console again. The path is absolute, or empty when no file was named.
    void StartedAgain(const QString& path);

private:
    QString SocketPath() const;
    void AcceptCallers();

    FileLock m_folder;
    FileLock m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace qvhr
