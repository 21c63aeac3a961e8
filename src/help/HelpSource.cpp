#include "HelpSource.h"

#include "framework/ScreenTable.h"

#include <QRegularExpression>

namespace qvhr::help {
namespace {

Page ParseHeader(const QString& line)
{
    static const QRegularExpression header(R"(^= ([a-z][a-z0-9-]*)((?: \d+)*)(?:: (.+))?$)");
    const QRegularExpressionMatch match = header.match(line);
    if (!match.hasMatch())
        throw HelpError("not the header of a page: " + line);

    Page page{.name = match.captured(1), .title = match.captured(3)};
    for (const QString& id : match.captured(2).split(' ', Qt::SkipEmptyParts))
        page.helpIds.push_back(id.toInt());
    if (!page.title.isEmpty())
        return page;

    if (page.name != "screen" || page.helpIds.empty() || !IsScreen(ScreenNumber{page.helpIds.front()}))
        throw HelpError("neither a screen nor a page with a title: " + line);
    page.screen = ScreenNumber{page.helpIds.front()};
    page.name = PageNameOf(page.screen);
    return page;
}

} // namespace

QString PageNameOf(ScreenNumber screen)
{
    return "screen-" + QString::number(ToInt(screen));
}

std::vector<Page> ParsePages(const QString& source)
{
    std::vector<Page> pages;
    bool inBlock = false;
    for (const QString& line : source.split('\n')) {
        if (line.trimmed().isEmpty()) {
            inBlock = false;
        } else if (line.startsWith('=')) {
            pages.push_back(ParseHeader(line));
            inBlock = false;
        } else if (pages.empty()) {
            throw HelpError("text before the first page: " + line);
        } else if (!inBlock) {
            pages.back().blocks.push_back({line});
            inBlock = true;
        } else if (line.startsWith(' ')) {
            pages.back().blocks.back().back() += ' ' + line.trimmed();
        } else {
            pages.back().blocks.back() << line;
        }
    }
    return pages;
}

} // namespace qvhr::help
