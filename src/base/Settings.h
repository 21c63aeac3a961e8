// Every setting of the console and of QVHRCOMM, named once. docs/settings.md describes them for users.
#pragma once

#include "base/ConsoleTypes.h"
#include "platform/SettingsStore.h"

namespace qvhr {

struct SettingName {
    SettingsScope scope;
    const char* key;
    const char* name;
};

struct NumberSetting : SettingName {
};
struct TextSetting : SettingName {
};

// A text that names a file or folder. It may begin with $SHIPPED or $DATA, so that the program and the user's folders
// can be moved, and may hold $MODEL and $TYPE, which stand for the settings Model and PBXType.
struct PathSetting : SettingName {
};

// Nothing when the value is missing or of the other kind. An empty text is a value.
std::optional<std::uint32_t> ReadSetting(const NumberSetting& setting);
std::optional<QString> ReadSetting(const TextSetting& setting);
std::optional<QString> ReadSetting(const PathSetting& setting);

// Written when the value is on the disk.
WriteResult WriteSetting(const NumberSetting& setting, std::uint32_t value);
WriteResult WriteSetting(const TextSetting& setting, const QString& value);
WriteResult WriteSetting(const PathSetting& setting, const QString& value);
bool RemoveSetting(const SettingName& setting);

// A file that is only read, such as the print format: the one in the folder InstallPath when somebody has put one
// there, otherwise the shipped one.
QString InstalledFilePath(const QString& relativePath);

inline constexpr std::uint32_t InitialScramblerSeed = 27514;
inline constexpr char InitialSystemPassword[] = "5907";

namespace setting {

inline constexpr SettingsScope Machine = SettingsScope::Machine;
inline constexpr SettingsScope User = SettingsScope::User;

// The installation.
inline constexpr NumberSetting Model{{Machine, "", "Model"}};
inline constexpr NumberSetting PBXType{{Machine, "", "PBXType"}};
inline constexpr PathSetting InstallPath{{Machine, "", "InstallPath"}};
inline constexpr PathSetting DefaultSystemDataPathName{{Machine, "", "DefaultSystemDataPathName"}};
inline constexpr PathSetting MapPathName{{Machine, "", "MapPathName"}};
inline constexpr PathSetting HiddenSelectStatePathName{{Machine, "", "HiddenSelectStatePathName"}};
inline constexpr TextSetting DataVersion{{Machine, "", "DataVersion"}};
inline constexpr NumberSetting CheckDiskSize{{Machine, "", "CheckDiskSize"}};
inline constexpr TextSetting Font{{Machine, "", "Font"}};
inline constexpr NumberSetting ScramblerSeed{{Machine, "", "ScramblerSeed"}};
inline constexpr TextSetting DefaultInstallerPrgCode{{Machine, "", "DefaultInstallerPrgCode"}}; // scrambled
inline constexpr TextSetting DefaultUserPrgCode{{Machine, "", "DefaultUserPrgCode"}};           // scrambled
inline constexpr TextSetting DefaultSystemPassword{{Machine, "", "DefaultSystemPassword"}};

inline constexpr PathSetting LanguagePath{{Machine, "LANGUAGE", "LanguagePath"}};
inline constexpr NumberSetting DefaultLanguage{{Machine, "LANGUAGE", "DefaultLanguage"}};
inline constexpr NumberSetting InstallLanguage{{Machine, "LANGUAGE", "InstallLanguage"}};
inline constexpr PathSetting HelpPath{{Machine, "HELP", "HelpPath"}};

// The link.
inline constexpr PathSetting CommPathName{{Machine, "COMM", "CommPathName"}};
inline constexpr PathSetting LastCommPathName{{Machine, "COMM", "LastCommPathName"}};
inline constexpr NumberSetting CommTimeOutRs232c{{Machine, "COMM", "CommTimeOutRs232c"}};
inline constexpr NumberSetting CommTimeOutUsb{{Machine, "COMM", "CommTimeOutUsb"}};
inline constexpr NumberSetting CommTimeOutModem{{Machine, "COMM", "CommTimeOutModem"}};
inline constexpr NumberSetting CommRetryMax{{Machine, "COMM", "CommRetryMax"}};
inline constexpr NumberSetting CommRetryBT{{Machine, "COMM", "CommRetryBT"}};
inline constexpr TextSetting CommUSBHardId{{Machine, "COMM", "CommUSBHardId"}};
inline constexpr PathSetting ProfilePath{{Machine, "COMM/PROFILE", "ProfilePath"}};

// The logs.
inline constexpr NumberSetting CommLogFlg{{Machine, "LOG", "CommLogFlg"}};
inline constexpr PathSetting CommLogPath{{Machine, "LOG", "CommLogPath"}};
inline constexpr NumberSetting CommLogLen{{Machine, "LOG", "CommLogLen"}};
inline constexpr NumberSetting CommLogDiskLen{{Machine, "LOG", "CommLogDiskLen"}};
inline constexpr NumberSetting InteractiveLog{{Machine, "LOG", "InteractiveLog"}};
inline constexpr PathSetting InteractiveLogPathName{{Machine, "LOG", "InteractiveLogPathName"}};

// What the installer types in the About box to reach the hidden dialogs. A missing or empty keyword opens nothing.
inline constexpr TextSetting KeywordModelSetting{{Machine, "KEYWORDS", "ModelSetting"}};
inline constexpr TextSetting KeywordSoftwareInstall{{Machine, "KEYWORDS", "SoftwareInstall"}};
inline constexpr TextSetting KeywordInstallRecovery{{Machine, "KEYWORDS", "InstallRecovery"}};
inline constexpr TextSetting KeywordTraceData{{Machine, "KEYWORDS", "TraceData"}};
inline constexpr TextSetting KeywordMemory{{Machine, "KEYWORDS", "Memory"}};
inline constexpr TextSetting KeywordAdditionalInformation{{Machine, "KEYWORDS", "AdditionalInformation"}};
inline constexpr TextSetting KeywordHiddenProgramming{{Machine, "KEYWORDS", "HiddenProgramming"}};
inline constexpr TextSetting KeywordPbxInformation{{Machine, "KEYWORDS", "PbxInformation"}};

// What the console remembers. These paths are the user's own choices, and are taken as they stand.
inline constexpr NumberSetting Language{{User, "LANGUAGE", "Language"}};
inline constexpr NumberSetting InstallMode{{User, "", "InstallMode"}};
inline constexpr TextSetting SystemDataPathName{{User, "", "SystemDataPathName"}};
inline constexpr TextSetting SysOpenPathName{{User, "", "SysOpenPathName"}};
inline constexpr TextSetting ROMPathName{{User, "", "ROMPathName"}};
inline constexpr TextSetting SpeedDialPathName{{User, "", "SpeedDialPathName"}};
inline constexpr NumberSetting ToolBar{{User, "", "ToolBar"}};
inline constexpr NumberSetting SysmenuDisp{{User, "", "Sysmenu Disp"}};
inline constexpr NumberSetting DayColor{{User, "", "DayColor"}};
inline constexpr NumberSetting NightColor{{User, "", "NightColor"}};
inline constexpr NumberSetting LunchColor{{User, "", "LunchColor"}};

// A level's recent files, newest first; the slots are counted from 0.
inline constexpr int FileHistoryLength = 4;
TextSetting FileHistory(Level level, int slot);

} // namespace setting

} // namespace qvhr
