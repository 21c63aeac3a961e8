// Opens local files with the program that the desktop chooses for them, and tells when there is none.
#pragma once

#include <QObject>

class QUrl;

namespace qvhr {

// Hands a file to xdg-open. Whether that found a program for it is known only when it ends, so a failure comes
// later, as NotOpened. It can stand as the handler of file URLs.
class DesktopOpener : public QObject
{
    Q_OBJECT

public:
    // Ends the xdg-open that still run, without a word; a program that one of them has started keeps running.
    ~DesktopOpener() override;

    Q_INVOKABLE void Open(const QUrl& url);

signals:
    void NotOpened(const QString& path);
};

} // namespace qvhr
