#include "controls/Icons.h"

#include <QFile>

namespace qvhr {

QIcon Icon(const QString& name)
{
    const QString path = ":/icons/" + name + ".svg";
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

} // namespace qvhr
