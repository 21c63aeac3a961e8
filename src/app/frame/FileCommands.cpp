#include "app/frame/FileCommands.h"

#include "data/CPbxDataManager.h"
#include "framework/CScreenManager.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "framework/SystemDataFolder.h"
#include "framework/UserSettings.h"
#include "texts/Shell.h"

#include <QFileInfo>
#include <QScopedValueRollback>

#include <utility>

namespace qvhr {

FileCommands::FileCommands(Console& console) : m_console(console)
{
    connect(&console.Registry(), &CScreenRegistry::LastDialogClosed, this, &FileCommands::OpenWaitingFile);
}

void FileCommands::OnFileNew()
{
    if (QuerySaveData() == SaveAnswer::Stop)
        return;
    CloseSystemData();
    if (m_console.Data().LoadSystemDataFile(m_console.Paths().defaultSystemDataPathName))
        m_console.SetWorkState(WorkState::NewData);
}

void FileCommands::OnFileOpen()
{
    if (QuerySaveData() == SaveAnswer::Stop)
        return;
    if (const auto path = AskFileName(false))
        OpenFile(*path);
}

void FileCommands::OnFileClose()
{
    if (QuerySaveData() != SaveAnswer::Stop)
        CloseSystemData();
}

void FileCommands::OnFileSave()
{
    if (m_console.GetWorkState() == WorkState::NewData)
        OnFileSaveAs();
    else if (m_console.Screens().ApplyAllScreens())
        SaveTo(m_console.User().GetSystemDataPathName());
}

void FileCommands::OnFileSaveAs()
{
    if (!m_console.Screens().ApplyAllScreens())
        return;
    const auto path = AskFileName(true);
    if (!path || !SaveTo(*path))
        return;
    SetSysOpenPathName(*path);
    if (m_console.GetWorkState() != WorkState::FileOpen)
        m_console.SetWorkState(WorkState::FileOpen);
}

void FileCommands::OnOpenFromOtherInstance(const QString& path)
{
    if (path.isEmpty() || m_console.GetWorkState() == WorkState::Started || m_console.IsConnected())
        return;
    if (m_askingFileName) {
        m_waitingFile = path;
        m_console.Registry().CancelOpenDialogs();
    } else if (!m_console.Registry().HasOpenDialogs() && QuerySaveData() != SaveAnswer::Stop) {
        OpenFile(path);
    }
}

SaveAnswer FileCommands::QuerySaveData()
{
    const bool connected = m_console.IsConnected();
    if (!m_console.Screens().HasUnsavedScreens() && (connected || !m_console.Data().IsChanged()))
        return SaveAnswer::GoOn;

    const DialogResult answer = AskYesNoCancel(m_console, connected ? text::AskWriteToPbx : text::AskSaveToFile);
    if (answer == DialogResult::No)
        return SaveAnswer::GoOn;
    if (answer != DialogResult::Yes || !m_console.Screens().ApplyAllScreens())
        return SaveAnswer::Stop;
    if (connected)
        return SaveAnswer::GoOn;

    const auto path =
        m_console.GetWorkState() == WorkState::NewData ? AskFileName(true) : m_console.User().GetSystemDataPathName();
    // A dialog that gave way to another file was not cancelled by the user, who still wants the data saved.
    if (!path)
        return m_waitingFile ? SaveAnswer::Stop : SaveAnswer::GoOnUnsaved;
    return SaveTo(*path) ? SaveAnswer::GoOn : SaveAnswer::Stop;
}

void FileCommands::CloseSystemData()
{
    m_console.Data().ResetItems();
    m_console.Registry().CancelOpenDialogs();
    m_console.Screens().CloseAllScreens();
    m_console.SetWorkState(WorkState::NoData);
}

std::optional<QString> FileCommands::AskFileName(bool forSaving)
{
    const QScopedValueRollback asking(m_askingFileName, true);
    if (!forSaving)
        return AskFileToOpen(m_console, SystemDataQuestion(m_console, text::OpenDataCaption, text::SystemDataFilter));
    FileQuestion question = SystemDataQuestion(m_console, text::SaveDataCaption, text::SystemDataFilter);
    // The dialog adds the extension only to a name without a dot.
    const QFileInfo current(m_console.User().GetSystemDataPathName());
    question.fileName = current.completeBaseName().contains('.') ? current.fileName() : current.completeBaseName();
    return AskFileToSave(m_console, question);
}

void FileCommands::OpenFile(const QString& path)
{
    CloseSystemData();
    if (!m_console.Data().LoadSystemDataFile(path))
        return;
    m_console.User().SetSystemDataPathName(path);
    m_console.SetWorkState(WorkState::FileOpen);
    SetSysOpenPathName(path);
}

bool FileCommands::SaveTo(const QString& path)
{
    if (!m_console.Data().SaveSystemDataFile(path))
        return false;
    m_console.User().SetSystemDataPathName(path);
    return true;
}

void FileCommands::OpenWaitingFile()
{
    if (const auto path = std::exchange(m_waitingFile, std::nullopt))
        OnOpenFromOtherInstance(*path);
}

} // namespace qvhr
