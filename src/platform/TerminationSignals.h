// The signals with which the system asks a program to end: a shutdown or a logout, a closed terminal, kill, Ctrl+C.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace qvhr {

// While it lives, SIGTERM, SIGHUP and SIGINT no longer end the process at once: each is told by Received, on the
// thread that made the object and through its event loop, so that the program can end in its own way. One at a time.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    TerminationSignals();
    // The system's own handling comes back.
    ~TerminationSignals() override;

signals:
    void Received();

private:
    void Drain();

    int m_readEnd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace qvhr
