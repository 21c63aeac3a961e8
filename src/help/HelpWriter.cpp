#include "HelpWriter.h"

#include "Markup.h"
#include "base/Secrets.h"
#include "framework/ScreenTable.h"
#include "texts/Common.h"
#include "texts/Shell.h"

#include <QRegularExpression>

#include <set>

namespace qvhr::help {
namespace {

constexpr auto Frame = R"(<!DOCTYPE html>
<html lang="%1">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%3 - %2</title>
<link rel="stylesheet" href="help.css">
</head>
<body>
<nav><b>%2</b> <a href="index.html">Contents</a> <a href="programs.html">Program numbers</a></nav>
<main>
<h1>%3</h1>
%4</main>
</body>
</html>
)";

QRegularExpressionMatch MatchRule(const QString& line)
{
    static const QRegularExpression rule(R"(^(\[\S+\](?: \[\S+\])*): (.+)$)");
    return rule.match(line);
}

// By label. A program that several lines name gets all of their rules.
std::map<QString, QStringList> ParseRules(const Block& block)
{
    std::map<QString, QStringList> rules;
    for (const QString& line : block) {
        const QRegularExpressionMatch match = MatchRule(line);
        if (!match.hasMatch())
            throw HelpError("not the rule of a program: " + line);
        for (const QString& label : match.captured(1).split(' '))
            rules[label] << InlineHtml(match.captured(2));
    }
    return rules;
}

QString Remark(const QString& sentence)
{
    return sentence.isEmpty() ? QString() : Element("div", sentence, "remark");
}

QStringList NamingCells(const Program& program)
{
    return {program.label.toHtmlEscaped(), program.title.toHtmlEscaped() + Remark(program.restriction)};
}

bool IsSecret(const Program& program)
{
    return IsSecretProgram(program.label.mid(1).chopped(1).toStdString());
}

} // namespace

HelpWriter::HelpWriter(const TextTable& texts, QString languageTag)
    : m_texts(texts), m_languageTag(std::move(languageTag)), m_programs(AllPrograms(texts))
{}

QString HelpWriter::Html(const Page& page) const
{
    const bool isScreen = page.screen != ScreenNumber::None;
    QString body = isScreen ? Whereabouts(page.screen) + '\n' : QString();
    for (const Block& block : page.blocks)
        body += Content(page, block) + '\n';
    return QString(Frame).arg(m_languageTag, m_texts.GetText(text::ProgramName).toHtmlEscaped(), Title(page), body);
}

QString HelpWriter::Title(const Page& page) const
{
    return page.screen == ScreenNumber::None ? page.title.toHtmlEscaped() : TitleOfScreen(page.screen);
}

QString HelpWriter::TitleOfScreen(ScreenNumber screen) const
{
    return m_texts.GetText(TitleOf(screen, TitleUse::Document)).toHtmlEscaped();
}

// Without the numbers of the menus, which differ from model to model.
QString HelpWriter::Whereabouts(ScreenNumber screen) const
{
    const QString path = m_texts.GetText(TitleOf(GroupOf(screen), TitleUse::Menu)) + " > " +
                         m_texts.GetText(TitleOf(screen, TitleUse::Menu));
    return Element("p", path.toHtmlEscaped() + ". " + RestrictionOf(screen), "remark");
}

QString HelpWriter::Content(const Page& page, const Block& block) const
{
    const QString& first = block.front();
    if (first == "!screens")
        return ScreenIndex();
    if (first == "!programs")
        return ProgramIndex();
    if (first == "!no-editor")
        return SettingsWithoutEditor(page.screen);
    if (first.startsWith('!'))
        throw HelpError(page.name + ": unknown " + first);
    return MatchRule(first).hasMatch() ? Settings(page, block) : BlockHtml(block);
}

// A screen's page has a rule for each of its programs and for no other. Any other page lists those that it names.
QString HelpWriter::Settings(const Page& page, const Block& block) const
{
    const std::map<QString, QStringList> rules = ParseRules(block);
    std::set<QString> listed;
    std::vector<QStringList> rows{{"Program", "Setting", "Rules"}};
    for (const Program& program : m_programs) {
        const auto rule = rules.find(program.label);
        if (page.screen == ScreenNumber::None ? rule == rules.end() : program.screen != page.screen)
            continue;
        if (rule == rules.end())
            throw HelpError(page.name + ": no rule for " + program.label);
        const QString secrecy = IsSecret(program) ? "Secret: masked on the screen, on paper and in logs." : "";
        rows.push_back(NamingCells(program) << rule->second.join(' ') + Remark(secrecy));
        listed.insert(program.label);
    }
    for (const auto& [label, rule] : rules) {
        if (!listed.contains(label))
            throw HelpError(page.name + ": no such program here: " + label);
    }

    QString html = Element("h2", "Settings") + Table(rows, "programs");
    if (page.screen != ScreenNumber::None) {
        html += Element("p",
                        InlineHtml("See also [Working with screens](screens), which explains entries such as "
                                   "\"Setting 3\", and [Working with tables](tables)."),
                        "remark");
    }
    return html;
}

QString HelpWriter::SettingsWithoutEditor(ScreenNumber screen) const
{
    std::vector<QStringList> rows{{"Program", "Setting"}};
    for (const Program& program : m_programs) {
        if (program.screen == screen)
            rows.push_back(NamingCells(program));
    }
    return Element("p", m_texts.GetText(text::NoEditor).toHtmlEscaped(), "caution") +
           Element("p", InlineHtml("To see their values, [print](printing) the screen.")) + Element("h2", "Settings") +
           Table(rows, "programs");
}

QString HelpWriter::ScreenIndex() const
{
    std::vector<QStringList> rows{{"Group", "Screens"}};
    for (const ScreenGroup group : AllScreenGroups()) {
        QStringList links;
        for (const ScreenNumber screen : ScreensOf(group))
            links << Link(PageNameOf(screen), m_texts.GetText(TitleOf(screen, TitleUse::Menu)).toHtmlEscaped());
        rows.push_back({m_texts.GetText(TitleOf(group, TitleUse::Menu)).toHtmlEscaped(), links.join(" &middot; ")});
    }
    return Table(rows);
}

QString HelpWriter::ProgramIndex() const
{
    std::vector<QStringList> rows{{"Program", "Setting", "Screen"}};
    for (const Program& program : m_programs) {
        rows.push_back(NamingCells(program) << Link(PageNameOf(program.screen), TitleOfScreen(program.screen)) +
                                                   Remark(RestrictionOf(program.screen)));
    }
    return Table(rows, "programs");
}

} // namespace qvhr::help
