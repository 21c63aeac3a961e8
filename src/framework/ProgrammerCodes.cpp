#include "framework/ProgrammerCodes.h"

#include "base/CFileAccess.h"
#include "base/Scrambler.h"
#include "base/Settings.h"

namespace qvhr {

bool ProgrammerCodes::Load(const QString& installPath)
{
    m_installPath = installPath;
    return Load(Level::Installer) && Load(Level::User);
}

bool ProgrammerCodes::Load(Level level)
{
    const bool installer = level == Level::Installer;
    if (const auto content = ReadFileContent(FileOf(level))) {
        CodeOf(level) = UnscrambleText(SplitLines(*content).value(0));
        return !installer || !m_installer.isEmpty();
    }
    const auto standard = ReadSetting(installer ? setting::DefaultInstallerPrgCode : setting::DefaultUserPrgCode);
    if (!standard)
        return false;
    // The default holds for this run even when its file cannot be written.
    CodeOf(level) = UnscrambleText(standard->toLatin1());
    if (!FileExists(FileOf(level)))
        SetProgrammerCode(level, GetProgrammerCode(level));
    return true;
}

FileResult ProgrammerCodes::StoreProgrammerCode(Level level, const QByteArray& code)
{
    if (level == Level::None || (level == Level::Installer && code.isEmpty()))
        return FileResult::NotWritten;
    const FileResult saved = SaveFileContent(FileOf(level), ScrambleText(code));
    if (saved == FileResult::Ok)
        CodeOf(level) = code;
    return saved;
}

Level ProgrammerCodes::LevelOf(const QByteArray& code) const
{
    if (code == m_user)
        return Level::User;
    return !m_installer.isEmpty() && code == m_installer ? Level::Installer : Level::None;
}

QString ProgrammerCodes::FileOf(Level level) const
{
    return m_installPath + '/' + LevelName(level) + "/PrgCode.ini";
}

} // namespace qvhr
