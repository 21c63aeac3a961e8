// Opens the help pages of the current language in the user's browser. Screenhelp.ini names the page of each id.
#pragma once

#include <QString>

#include <map>

namespace qvhr {

class Console;

class HelpLauncher
{
public:
    explicit HelpLauncher(Console& console) : m_console(console) {}

    // False when the file cannot be opened. The table follows a change of the language by itself.
    bool LoadScreenHelpTable();

    // A help id is a screen number or the id of a dialog's page; 0 stands for the current screen.
    // The path is empty when the id has no page.
    QString GetScreenHelpFile(int helpId);

    void ShowHelpPage(int helpId);
    void ShowHelpIndex();
    // Names the page, so that the user can open it by hand. A file that is none of the pages is not reported as one.
    void ReportNotShown(const QString& path);

private:
    Console& m_console;
    QString m_folder;
    std::map<int, QString> m_pages;
};

} // namespace qvhr
