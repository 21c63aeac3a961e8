// Run by the build: writes the help pages and Screenhelp.ini of each shipped language.
#include "HelpWriter.h"
#include "base/ConsoleTypes.h"

#include <QDir>

#include <iostream>

namespace qvhr::help {
namespace {

constexpr auto StyleSheet = "help.css";

QString Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        throw HelpError("cannot read " + path);
    return QString::fromUtf8(file.readAll());
}

// Two pages of one name must not overwrite each other.
void WriteNew(const QString& path, const QString& content)
{
    QFile file(path);
    const QByteArray bytes = content.toUtf8();
    if (!file.open(QFile::WriteOnly | QFile::NewOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw HelpError("cannot create " + path);
}

QString Respelled(QString source, const QString& spellings)
{
    const auto capitalised = [](const QString& word) { return word.front().toUpper() + word.mid(1); };
    for (const QString& line : spellings.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith('#'))
            continue;
        const QString british = line.section(' ', 0, 0);
        const QString other = line.section(' ', -1);
        source.replace(british, other).replace(capitalised(british), capitalised(other));
    }
    return source;
}

std::vector<Page> ReadPages(const QDir& resources, Language language)
{
    const QString spellings = language == Language::American ? Read(resources.filePath("texts/american.spelling")) : "";
    QString source;
    for (const QFileInfo& file : QDir(resources.filePath("help")).entryInfoList({"*.txt"}, QDir::Files, QDir::Name))
        source += Read(file.filePath()) + '\n';
    return ParsePages(Respelled(source, spellings));
}

QString HelpTable(const std::vector<Page>& pages)
{
    std::map<int, QString> names;
    for (const Page& page : pages) {
        for (const int id : page.helpIds) {
            if (!names.emplace(id, page.name).second)
                throw HelpError(QString("help id %1 has two pages").arg(id));
        }
    }
    QString table;
    for (const auto& [id, name] : names)
        table += QString("%1,%2.html\n").arg(id).arg(name);
    return table;
}

void WriteHelp(const QDir& resources, const QDir& share, Language language, const QString& languageTag)
{
    const QString name = LanguageName(language);
    TextTable texts;
    if (!texts.LoadTextTable(share.filePath("Language/" + name + "/Language.ini")))
        throw HelpError("cannot read the texts of " + name);

    const QDir folder(share.filePath("Help/" + name));
    folder.mkpath(".");
    const std::vector<Page> pages = ReadPages(resources, language);
    const HelpWriter writer(texts, languageTag);
    for (const Page& page : pages)
        WriteNew(folder.filePath(page.name + ".html"), writer.Html(page));
    WriteNew(folder.filePath("Screenhelp.ini"), HelpTable(pages));
    WriteNew(folder.filePath(StyleSheet), Read(resources.filePath(QString("help/") + StyleSheet)));
}

} // namespace
} // namespace qvhr::help

int main(int argc, char* argv[])
{
    using namespace qvhr;

    if (argc != 3) {
        std::cerr << "usage: MakeHelp RESOURCES SHARE\n";
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    const QDir share(QString::fromLocal8Bit(argv[2]));
    try {
        help::WriteHelp(resources, share, Language::British, "en-GB");
        help::WriteHelp(resources, share, Language::American, "en-US");
    } catch (const help::HelpError& error) {
        std::cerr << "help: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
