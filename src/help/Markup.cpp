#include "Markup.h"

#include <QRegularExpression>

namespace qvhr::help {
namespace {

QString AfterMark(const QString& line)
{
    return InlineHtml(line.section(' ', 1));
}

QString List(const QString& tag, const Block& block)
{
    QString items;
    for (const QString& line : block)
        items += Element("li", AfterMark(line)) + '\n';
    return Element(tag, items);
}

QString TableOf(const Block& block)
{
    std::vector<QStringList> rows;
    for (const QString& line : block)
        rows.push_back(AfterMark(line).split(" | "));
    return Table(rows);
}

} // namespace

QString Element(const QString& tag, const QString& content, const QString& styleClass)
{
    const QString attribute = styleClass.isEmpty() ? QString() : " class=\"" + styleClass + '"';
    return '<' + tag + attribute + '>' + content + "</" + tag + '>';
}

QString Link(const QString& pageName, const QString& content)
{
    return "<a href=\"" + pageName + ".html\">" + content + "</a>";
}

QString Table(const std::vector<QStringList>& rows, const QString& styleClass)
{
    QString html;
    for (const QStringList& row : rows) {
        QString cells;
        for (const QString& cell : row)
            cells += Element(html.isEmpty() ? "th" : "td", cell);
        html += Element("tr", cells) + '\n';
    }
    return Element("table", html, styleClass);
}

QString InlineHtml(const QString& text)
{
    static const QRegularExpression code("`([^`]+)`");
    static const QRegularExpression bold(R"(\*\*(.+?)\*\*)");
    static const QRegularExpression link(R"(\[([^\[\]]+)\]\(([a-z0-9-]+)\))");
    return text.toHtmlEscaped()
        .replace(code, Element("code", "\\1"))
        .replace(bold, Element("b", "\\1"))
        .replace(link, Link("\\2", "\\1"));
}

QString BlockHtml(const Block& block)
{
    const QString mark = block.front().section(' ', 0, 0);
    if (mark == "#")
        return Element("h2", AfterMark(block.join(' ')));
    if (mark == ">")
        return Element("p", AfterMark(block.join(' ')), "caution");
    if (mark == "-")
        return List("ul", block);
    if (mark == "1.")
        return List("ol", block);
    if (mark == "|")
        return TableOf(block);
    return Element("p", InlineHtml(block.join(' ')));
}

} // namespace qvhr::help
