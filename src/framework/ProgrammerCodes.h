// The two codes that decide the level at logon. Each is kept, scrambled, in the PrgCode.ini of its level.
#pragma once

#include "base/ConsoleTypes.h"
#include "base/FileResult.h"

#include <QByteArray>

namespace qvhr {

// Codes are bytes in the model's code page. Only the user's may be empty.
class ProgrammerCodes
{
public:
    static constexpr int MaxLength = 16;

    // A level without a file gets the default code of the settings.
    bool Load(const QString& installPath);

    QByteArray GetProgrammerCode(Level level) const { return level == Level::Installer ? m_installer : m_user; }
    // The old code stays in force unless the new one has been stored. A code that the level cannot have is not
    // written: NotWritten.
    FileResult StoreProgrammerCode(Level level, const QByteArray& code);
    bool SetProgrammerCode(Level level, const QByteArray& code)
    {
        return StoreProgrammerCode(level, code) == FileResult::Ok;
    }

    // The level that a code opens, or Level::None. When both levels have the same code, it is the user's.
    Level LevelOf(const QByteArray& code) const;

private:
    bool Load(Level level);
    QString FileOf(Level level) const;
    QByteArray& CodeOf(Level level) { return level == Level::Installer ? m_installer : m_user; }

    QString m_installPath;
    QByteArray m_installer;
    QByteArray m_user;
};

} // namespace qvhr
