// Takes the place of the browser while it lives, and records the files that it is asked to open.
#pragma once

#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

namespace qvhr::test {

class OpenedPages : public QObject
{
    Q_OBJECT

public:
    OpenedPages() { QDesktopServices::setUrlHandler("file", this, "Open"); }
    ~OpenedPages() override { QDesktopServices::unsetUrlHandler("file"); }

    Q_INVOKABLE void Open(const QUrl& url) { paths << url.toLocalFile(); }

    QStringList paths;
};

} // namespace qvhr::test
