#include "framework/ScreenTitles.h"

#include "framework/Console.h"
#include "framework/ScreenTable.h"

namespace qvhr {

QString FormatProgramTitle(const Console& console, ScreenNumber screen)
{
    const ScreenGroup group = GroupOf(screen);
    return QStringLiteral("%1.%2 - %3.%4")
        .arg(QString::number(ShownNumber(group, console.Variant())), console.GetText(TitleOf(group, TitleUse::Caption)),
             QString::number(ShownIndex(screen, console.Variant())),
             console.GetText(TitleOf(screen, TitleUse::Caption)));
}

QString FormatProgramNumber(const Console& console, ScreenNumber screen)
{
    return QStringLiteral("%1.%2 %3")
        .arg(ShownNumber(GroupOf(screen), console.Variant()))
        .arg(ShownIndex(screen, console.Variant()))
        .arg(console.GetText(TitleOf(screen, TitleUse::Document)));
}

} // namespace qvhr
