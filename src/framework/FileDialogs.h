// Asking the user for the name of a file.
#pragma once

#include <QString>

#include <optional>

namespace qvhr {

class Console;

struct FileQuestion {
    QString caption;  // empty gives the desktop's own
    QString filter;   // "Data files (*.qvd);;All files (*)"
    QString suffix;   // added to a name that has none
    QString folder;   // where the dialog starts
    QString fileName; // what it proposes
};

// The dialogs are registered while they run. Nothing is returned when they are cancelled.
std::optional<QString> AskFileToOpen(Console& console, const FileQuestion& question);
// Asks before a file that exists is chosen.
std::optional<QString> AskFileToSave(Console& console, const FileQuestion& question);

} // namespace qvhr
