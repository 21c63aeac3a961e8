#include "base/FirstStart.h"

#include "base/Scrambler.h"
#include "base/Settings.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include <QDir>

namespace qvhr {

namespace {

constexpr std::uint32_t Mebibyte = 1024 * 1024;
constexpr const char* ProfileFolder = "Profiles";
constexpr const char* LogFolder = "Logs";

SettingEntry Entry(const NumberSetting& setting, std::uint32_t number)
{
    return {setting.key, setting.name, number};
}

SettingEntry Entry(const SettingName& setting, const QString& text)
{
    return {setting.key, setting.name, text};
}

QString InDataFolder(const char* name)
{
    return QString("$DATA/") + name;
}

QString Scrambled(const char* code)
{
    return QString::fromLatin1(ScrambleText(code, InitialScramblerSeed));
}

std::vector<SettingEntry> InitialSettings()
{
    constexpr auto American = static_cast<std::uint32_t>(Language::American);
    constexpr auto British = static_cast<std::uint32_t>(Language::British);
    return {
        Entry(setting::Model, 0U),
        Entry(setting::PBXType, static_cast<std::uint32_t>(PbxType::Base)),
        Entry(setting::InstallPath, "$DATA"),
        Entry(setting::DefaultSystemDataPathName, "$SHIPPED/DefaultData/Model$MODEL-Type$TYPE.qvd"),
        Entry(setting::MapPathName, "$SHIPPED/MemoryMap.txt"),
        Entry(setting::HiddenSelectStatePathName, InDataFolder("HiddenSelectState.txt")),
        Entry(setting::CheckDiskSize, Mebibyte),
        Entry(setting::Font, "-12:0:0:0:400:0:0:0:0:3:2:1:34:Arial"),
        Entry(setting::ScramblerSeed, InitialScramblerSeed),
        Entry(setting::DefaultInstallerPrgCode, Scrambled("setup516")),
        Entry(setting::DefaultUserPrgCode, Scrambled("user516")),
        Entry(setting::DefaultSystemPassword, InitialSystemPassword),

        Entry(setting::LanguagePath, "$SHIPPED/Language"),
        Entry(setting::DefaultLanguage, British),
        Entry(setting::InstallLanguage, American | British),
        Entry(setting::HelpPath, "$SHIPPED/Help"),

        Entry(setting::CommPathName, InDataFolder("LinkSettings.dat")),
        Entry(setting::LastCommPathName, InDataFolder("LastLogon.dat")),
        Entry(setting::ProfilePath, InDataFolder(ProfileFolder)),

        Entry(setting::CommLogFlg, 0U),
        Entry(setting::CommLogPath, InDataFolder(LogFolder)),
        Entry(setting::CommLogLen, Mebibyte),
        Entry(setting::CommLogDiskLen, 10 * Mebibyte),
        Entry(setting::InteractiveLog, 0U),
        Entry(setting::InteractiveLogPathName, InDataFolder(LogFolder)),

        Entry(setting::KeywordModelSetting, "WAPNUVI"),
        Entry(setting::KeywordSoftwareInstall, "KELDSAW"),
        Entry(setting::KeywordInstallRecovery, "MTUVAE"),
        Entry(setting::KeywordTraceData, "YUNIP"),
        Entry(setting::KeywordMemory, "GHOFXT"),
        Entry(setting::KeywordAdditionalInformation, "JQRBEZ"),
        Entry(setting::KeywordHiddenProgramming, "DOLVEK"),
        Entry(setting::KeywordPbxInformation, "QZWLOR"),
    };
}

// Gives the level a folder of its own, with a writable copy of each file that ships for it.
bool SetUpLevelFolder(Level level)
{
    const QDir folder(DataFolder() + '/' + LevelName(level));
    if (!MakePrivateFolder(folder.path()))
        return false;
    for (const QFileInfo& shipped : QDir(ShippedPath(LevelName(level))).entryInfoList(QDir::Files)) {
        if (folder.exists(shipped.fileName()))
            continue;
        const auto content = ReadFileContent(shipped.filePath());
        if (!content || !ReplaceFileContent(folder.filePath(shipped.fileName()), *content))
            return false;
    }
    return true;
}

} // namespace

bool SetUpFirstStart()
{
    const SettingsStore machine(SettingsScope::Machine);
    if (QFileInfo::exists(machine.Path()))
        return true;

    const QDir data(DataFolder());
    return MakePrivateFolder(data.path()) && MakePrivateFolder(data.filePath(ProfileFolder)) &&
           MakePrivateFolder(data.filePath(LogFolder)) && SetUpLevelFolder(Level::Installer) &&
           SetUpLevelFolder(Level::User) && machine.Write(InitialSettings());
}

} // namespace qvhr
