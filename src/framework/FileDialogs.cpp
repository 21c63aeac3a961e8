#include "framework/FileDialogs.h"

#include "framework/CScreenRegistry.h"
#include "framework/Console.h"

#include <QFileDialog>

namespace qvhr {

namespace {

std::optional<QString> AskFile(Console& console, const FileQuestion& question, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(console.GetOwnerWindow(), question.caption, question.folder, question.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(question.suffix);
    dialog.selectFile(question.fileName);
    if (!console.Registry().RunRegistered(dialog) || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> AskFileToOpen(Console& console, const FileQuestion& question)
{
    return AskFile(console, question, QFileDialog::AcceptOpen);
}

std::optional<QString> AskFileToSave(Console& console, const FileQuestion& question)
{
    return AskFile(console, question, QFileDialog::AcceptSave);
}

} // namespace qvhr
