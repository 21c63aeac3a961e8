// The state of a software install and the paths that the user last chose. Each is stored as soon as it changes.
#pragma once

#include "framework/InstallMode.h"

#include <QString>

namespace qvhr {

// The setters return whether the value was stored, and refuse an empty path.
class UserSettings
{
public:
    void Load();

    InstallMode GetInstallMode() const { return m_installMode; }
    bool SetInstallMode(InstallMode mode);

    // The system data file that is open; before the logon, the one named on the command line.
    const QString& GetSystemDataPathName() const { return m_systemDataPathName; }
    bool SetSystemDataPathName(const QString& path);
    void ForgetSystemDataFile() { m_systemDataPathName.clear(); }

    // The folder of the software ROM files; the user's documents until another is chosen.
    QString GetROMPathName() const;
    bool SetROMPathName(const QString& path);

private:
    InstallMode m_installMode = InstallMode::None;
    QString m_systemDataPathName;
};

} // namespace qvhr
