#include "framework/SystemDataFolder.h"

#include "base/Settings.h"
#include "framework/Console.h"
#include "platform/Folders.h"

namespace qvhr {

FileQuestion SystemDataQuestion(const Console& console, TextId caption, TextId filter)
{
    return {
        .caption = console.GetText(caption),
        .filter = console.GetText(filter),
        .suffix = "qvd",
        .folder = ReadSetting(setting::SysOpenPathName).value_or(DocumentsFolder()),
    };
}

void SetSysOpenPathName(const QString& filePath)
{
    const qsizetype lastSlash = filePath.lastIndexOf('/');
    WriteSetting(setting::SysOpenPathName, lastSlash < 0 ? filePath : filePath.left(lastSlash + 1));
}

} // namespace qvhr
