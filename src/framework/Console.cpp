#include "framework/Console.h"

#include "base/CFileAccess.h"
#include "base/PbxCharset.h"
#include "base/Settings.h"
#include "comm/CClsCommunication.h"
#include "controls/AltChords.h"
#include "data/CPbxDataManager.h"
#include "data/PbxIdentity.h"
#include "framework/CAppSettings.h"
#include "framework/CScreenCustomizeTable.h"
#include "framework/CScreenManager.h"
#include "framework/CScreenRegistry.h"
#include "framework/ConsoleDataHost.h"
#include "framework/FileHistory.h"
#include "framework/HelpLauncher.h"
#include "framework/MessageLog.h"
#include "framework/ProgrammerCodes.h"
#include "framework/ScreenLayoutFile.h"
#include "framework/UserSettings.h"
#include "platform/CodePage.h"
#include "platform/Folders.h"
#include "platform/ToolkitSettings.h"
#include "texts/Common.h"

#include <QDialog>

namespace qvhr {

namespace {

bool ReadPath(const PathSetting& setting, QString& path)
{
    const auto value = ReadSetting(setting);
    path = value.value_or(QString());
    return value.has_value();
}

} // namespace

struct Console::Services {
    Services(Console& console, const QString& usbFolder)
        : customization(console), layout(console), help(console), screens(console), dataHost(console),
          comm(console.GetClock(), console.Ports(), usbFolder)
    {}

    AltChordGuard altChords;
    CAppSettings settings;
    UserSettings user;
    ProgrammerCodes codes;
    FileHistory installerHistory{Level::Installer};
    FileHistory userHistory{Level::User};
    CScreenCustomizeTable customization;
    ScreenLayoutFile layout;
    HelpLauncher help;
    CScreenRegistry registry;
    CScreenManager screens;
    PbxIdentity identity;
    ConsoleDataHost dataHost;
    CPbxDataManager data{dataHost};
    SConnectInfo connectInfo;
    CClsCommunication comm;
};

Console::Console(Clock& clock, SerialPorts& ports, const QString& usbFolder)
    : m_clock(clock), m_ports(ports), m_services(std::make_unique<Services>(*this, usbFolder))
{}

Console::~Console() = default;

bool Console::LoadAppSettings()
{
    if (!ReadPath(setting::LanguagePath, m_paths.languagePath))
        return false;
    auto language = ReadSetting(setting::Language);
    if (!language)
        language = ReadSetting(setting::DefaultLanguage);
    if (!language)
        return false;
    LoadFirstLanguage(static_cast<Language>(*language));

    m_services->installerHistory.Load();
    m_services->userHistory.Load();
    User().Load();
    if (!ReadInstallation() || !Codes().Load(m_paths.installPath) || !Help().LoadScreenHelpTable() ||
        !Customization().LoadCustomizeTable())
        return false;
    DeleteMessageLog(m_paths.commLogPath);
    return true;
}

void Console::RemoveLeftOvers() const
{
    const QString& install = m_paths.installPath;
    for (const QString& folder : {SettingsFolder(), install, install + '/' + LevelName(Level::Installer),
                                  install + '/' + LevelName(Level::User), m_paths.profilePath})
        RemoveLeftOverReplacements(folder);
    RemoveLeftOverToolkitSettings(SettingsFolder());
}

// The British texts stand in for those that a translation lacks. Without the language's file the console still
// starts, with placeholder texts.
void Console::LoadFirstLanguage(Language language)
{
    const QString british = LanguageFile(Language::British);
    if (language != Language::British && FileExists(LanguageFile(language)) && FileExists(british))
        Settings().Texts().LoadTextTable(british);
    LoadLanguage(language);
}

bool Console::ReadInstallation()
{
    ReadPath(setting::MapPathName, m_paths.mapPathName);
    ReadPath(setting::CommLogPath, m_paths.commLogPath);
    ReadPath(setting::HiddenSelectStatePathName, m_paths.hiddenSelectStatePathName);

    const auto model = ReadSetting(setting::Model);
    const auto pbxType = ReadSetting(setting::PBXType);
    const auto installLanguage = ReadSetting(setting::InstallLanguage);
    if (!model || !pbxType || !installLanguage)
        return false;
    m_model = static_cast<ModelCode>(*model);
    m_pbxType = static_cast<PbxType>(*pbxType);
    m_installLanguage = *installLanguage;

    return ReadPath(setting::CommPathName, m_paths.commPathName) &&
           ReadPath(setting::LastCommPathName, m_paths.lastCommPathName) &&
           ReadPath(setting::DefaultSystemDataPathName, m_paths.defaultSystemDataPathName) &&
           ReadPath(setting::InstallPath, m_paths.installPath) && ReadPath(setting::ProfilePath, m_paths.profilePath) &&
           ReadPath(setting::HelpPath, m_paths.helpPath);
}

bool Console::SetWorkState(WorkState state)
{
    if (m_level == Level::None || state < WorkState::Started || state > WorkState::ConnectedForInstall)
        return false;
    m_workState = state;
    m_linkEnded = false;
    if (!m_loggedOn)
        return true;

    if (User().GetInstallMode() == InstallMode::Idle)
        User().SetInstallMode(InstallMode::None);
    DropStaleData();
    emit WorkStateChanged(state);
    if (state == WorkState::ConnectedForSetup && User().GetInstallMode() == InstallMode::None)
        emit QuickSetupDue();
    ContinueInstall();
    return true;
}

void Console::EndLink()
{
    if (!IsConnected())
        return;
    m_linkEnded = true;
    m_connectionMode = ConnectionMode::None;
    emit LinkEnded();
}

bool Console::CanProgramPbx() const
{
    return (m_workState == WorkState::Connected || m_workState == WorkState::ConnectedForSetup) && !m_linkEnded;
}

void Console::DropStaleData()
{
    if (m_workState != WorkState::NewData && m_workState != WorkState::FileOpen)
        Data().ResetItems();
    if (m_workState == WorkState::Started || m_workState == WorkState::NoData)
        Identity().Reset();
    if (m_workState == WorkState::NoData || m_workState == WorkState::NewData)
        User().ForgetSystemDataFile();
}

void Console::ContinueInstall()
{
    if (m_connectionMode == ConnectionMode::Modem)
        return;
    const InstallMode mode = User().GetInstallMode();
    if (m_workState == WorkState::ConnectedForInstall)
        emit InstallContinuationDue(InstallMode::Download);
    else if (CanProgramPbx() && (mode == InstallMode::Backup || mode == InstallMode::Download))
        emit InstallContinuationDue(InstallMode::Backup);
    else if (CanProgramPbx() && mode == InstallMode::Restore)
        emit InstallContinuationDue(InstallMode::Restore);
}

WriteResult Console::LoadLanguage(Language language)
{
    const auto number = static_cast<std::uint32_t>(language);
    TextTable texts = Texts();
    WriteResult loaded = WriteResult::Failed();
    if (texts.LoadTextTable(LanguageFile(language), Settings().GetCodePage()))
        loaded =
            ReadSetting(setting::Language) == number ? WriteResult::Written() : WriteSetting(setting::Language, number);
    // At the start there are no older texts to fall back on.
    if (loaded || !Texts().HasText(text::MessageTitle))
        Settings().Texts() = std::move(texts);
    if (!loaded)
        return loaded;
    m_language = language;
    emit LanguageChanged();
    return loaded;
}

QString Console::LanguageFile(Language language) const
{
    return m_paths.languagePath + '/' + LanguageName(language) + "/Language.ini";
}

QString Console::GetHelpFolder() const
{
    return m_paths.helpPath + '/' + LanguageName(m_language);
}

const TextTable& Console::Texts() const
{
    return Settings().Texts();
}

QString Console::GetTextRange(TextId first, TextId last, const QString& separator) const
{
    return Texts().GetTextRange(first, last, separator);
}

QString Console::ToUnicode(QByteArrayView bytes) const
{
    return DecodeText(Settings().GetCodePage(), bytes);
}

QByteArray Console::ToBytes(const QString& text) const
{
    return EncodeText(Settings().GetCodePage(), text);
}

bool Console::CodePageHolds(QChar character) const
{
    return EncodeCharacter(Settings().GetCodePage(), character).has_value();
}

bool Console::PbxHolds(QChar character, bool inName) const
{
    const std::optional<char> byte = EncodeCharacter(Settings().GetCodePage(), character);
    return byte && (!inName || HasPbxCode(m_model, *byte));
}

const SConnectInfo& Console::GetConnectInfo() const
{
    return m_services->connectInfo;
}

void Console::SetConnectInfo(const SConnectInfo& info)
{
    m_services->connectInfo = info;
}

void Console::ReportError(ErrorPair error)
{
    QMetaObject::invokeMethod(
        this, [this, error] { emit ErrorReported(error); }, Qt::QueuedConnection);
}

QWidget* Console::GetOwnerWindow() const
{
    QWidget* owner = m_mainWindow;
    for (QDialog* dialog : Registry().ListDialogs()) {
        if (dialog->isVisible() && !dialog->testAttribute(Qt::WA_DontShowOnScreen))
            owner = dialog;
    }
    return owner;
}

CAppSettings& Console::Settings() const
{
    return m_services->settings;
}

UserSettings& Console::User() const
{
    return m_services->user;
}

ProgrammerCodes& Console::Codes() const
{
    return m_services->codes;
}

FileHistory& Console::History() const
{
    return IsInstaller() ? m_services->installerHistory : m_services->userHistory;
}

CScreenCustomizeTable& Console::Customization() const
{
    return m_services->customization;
}

CScreenManager& Console::Screens() const
{
    return m_services->screens;
}

ScreenLayoutFile& Console::Layout() const
{
    return m_services->layout;
}

HelpLauncher& Console::Help() const
{
    return m_services->help;
}

CScreenRegistry& Console::Registry() const
{
    return m_services->registry;
}

CClsCommunication& Console::Comm() const
{
    return m_services->comm;
}

CPbxDataManager& Console::Data() const
{
    return m_services->data;
}

PbxIdentity& Console::Identity() const
{
    return m_services->identity;
}

} // namespace qvhr
