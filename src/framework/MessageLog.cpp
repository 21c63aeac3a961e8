#include "framework/MessageLog.h"

#include "base/CFileAccess.h"

#include <QLocale>

namespace qvhr {

namespace {
constexpr const char* LogName = "/MsgDlgCode.log";
}

QByteArray LogTimeStamp(const QDateTime& time)
{
    return QLocale::c().toString(time, u"yyyy/MM/dd ddd  HH:mm:ss.zzz").toLatin1();
}

void AppendToMessageLog(const QString& folder, MessageCode code, const QDateTime& time)
{
    if (!folder.isEmpty())
        AppendFileContent(folder + LogName, LogTimeStamp(time) + "  Code = " + code.ToString().toLatin1() + '\n');
}

void DeleteMessageLog(const QString& folder)
{
    if (!folder.isEmpty())
        RemoveFileNoThrow(folder + LogName);
}

} // namespace qvhr
