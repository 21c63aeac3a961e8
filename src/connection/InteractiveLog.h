// The text file in which the commands and replies of a transfer are noted, with their secrets masked. It is noted
// on between the exchanges, so a note that fails switches the log off for the rest of the transfer: on a full disk
// each failing write can take long, and the link would wait for every one of them.
#pragma once

#include <QByteArrayList>
#include <QString>

namespace qvhr {

class Clock;

class InteractiveLog
{
public:
    // With an empty path, or when the file has gone, nothing is noted.
    InteractiveLog(QString path, const Clock& clock) : m_path(std::move(path)), m_clock(clock) {}

    // An entry is the time with `afterTime` behind it, and then the lines.
    void Note(const QByteArray& afterTime, const QByteArrayList& lines);

private:
    QString m_path;
    bool m_on = true;
    const Clock& m_clock;
};

} // namespace qvhr
