// The commands that choose, save and close the data that the console works on.
#pragma once

#include <QObject>

#include <optional>

namespace qvhr {

class Console;

enum class SaveAnswer {
    GoOn,
    GoOnUnsaved, // the user wanted to save but then named no file
    Stop,
};

class FileCommands : public QObject
{
public:
    explicit FileCommands(Console& console);

    void OnFileNew();
    void OnFileOpen();
    void OnFileClose();
    void OnFileSave();
    void OnFileSaveAs();

    // For a recent file too. Does nothing while connected or under a dialog, except that a file dialog gives way.
    void OnOpenFromOtherInstance(const QString& path);

    // Offers to save or write what would otherwise be lost.
    SaveAnswer QuerySaveData();
    // Drops the data and closes every screen, without a question.
    void CloseSystemData();

private:
    std::optional<QString> AskFileName(bool forSaving);
    void OpenFile(const QString& path);
    bool SaveTo(const QString& path);
    void OpenWaitingFile();

    Console& m_console;
    bool m_askingFileName = false;
    std::optional<QString> m_waitingFile;
};

} // namespace qvhr
