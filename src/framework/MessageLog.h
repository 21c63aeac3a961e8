// MsgDlgCode.log: the codes of the messages that one run of the console has shown. No folder means no log.
#pragma once

#include "base/MessageCode.h"

#include <QDateTime>

namespace qvhr {

// "2003/05/19 Mon  14:03:07.250", whatever the locale. The console's other text logs begin their lines with it too.
QByteArray LogTimeStamp(const QDateTime& time);

// A line that cannot be written is lost without a word: the message itself matters more.
void AppendToMessageLog(const QString& folder, MessageCode code, const QDateTime& time);
void DeleteMessageLog(const QString& folder);

} // namespace qvhr
