// The state of the console and its long-lived services: the one reference that every dialog and screen is handed.
#pragma once

#include "base/ConsoleTypes.h"
#include "base/TextTable.h"
#include "framework/ConsolePaths.h"
#include "framework/DialogCodes.h"
#include "framework/InstallMode.h"
#include "framework/PbxVariant.h"
#include "platform/Files.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace qvhr {

class CAppSettings;
class CClsCommunication;
class Clock;
class CPbxDataManager;
class CScreenCustomizeTable;
class CScreenManager;
class CScreenRegistry;
class FileHistory;
class HelpLauncher;
class PbxIdentity;
class ProgrammerCodes;
class ScreenLayoutFile;
class SerialPorts;
class UserSettings;
struct SConnectInfo;

enum class ConnectionMode { None = 0, Rs232c = 1, Usb = 2, Modem = 3 };

class Console : public QObject
{
    Q_OBJECT

public:
    // Without `usbFolder` the USB library is looked for beside QVHRCOMM.
    Console(Clock& clock, SerialPorts& ports, const QString& usbFolder = {});
    ~Console() override;

    // Reads every setting, in a fixed order. False at the first required one that cannot be read.
    bool LoadAppSettings();
    // Removes what killed saves left beside the console's own files. Only for the one console of these settings.
    void RemoveLeftOvers() const;

    WorkState GetWorkState() const { return m_workState; }
    // Refused while no level is set. Until the logon is complete the state is only stored.
    bool SetWorkState(WorkState state);
    // Once the link has ended the console is no longer connected, though its work state waits until no dialog uses
    // the data of the connection. The next work state ends this.
    void EndLink();
    bool HasLinkEnded() const { return m_linkEnded; }
    // What the frame shows: no data from the moment that the link has ended.
    WorkState GetShownWorkState() const { return m_linkEnded ? WorkState::NoData : m_workState; }
    bool IsConnected() const { return qvhr::IsConnected(m_workState) && !m_linkEnded; }
    // Connected, and the PBX is not in its download mode.
    bool CanProgramPbx() const;

    Level GetLevel() const { return m_level; }
    void SetLevel(Level level) { m_level = level; }
    bool IsInstaller() const { return m_level == Level::Installer; }
    // From now on a change of the work state takes effect.
    void CompleteLogon() { m_loggedOn = true; }

    ModelCode GetModel() const { return m_model; }
    PbxType GetPBXType() const { return m_pbxType; }
    PbxVariant Variant() const { return {m_model, m_pbxType}; }
    const ConsolePaths& Paths() const { return m_paths; }

    Language GetLanguage() const { return m_language; }
    // A mask of the languages that are installed.
    std::uint32_t GetInstallLanguage() const { return m_installLanguage; }
    // Loads the texts of a language and keeps it as the user's choice. A failure leaves the old language; it finds no
    // room, or a file too large, when the texts were there but the disk would not take the choice.
    WriteResult LoadLanguage(Language language);
    QString GetHelpFolder() const;

    const TextTable& Texts() const;
    QString GetText(TextId id) const { return Texts().GetText(id); }
    template <char... Kinds>
    QString Format(FormatId<Kinds...> id, const std::type_identity_t<Placeholder<Kinds>>&... arguments) const
    {
        return Texts().Format(id, arguments...);
    }
    QString GetTextRange(TextId first, TextId last, const QString& separator = "\n") const;

    // Between the bytes of the PBX and of files, which are in the model's code page, and what widgets show.
    QString ToUnicode(QByteArrayView bytes) const;
    QByteArray ToBytes(const QString& text) const;
    // Whether the model's code page, in which the console keeps its texts, has a byte for the character. One that it
    // lacks would be kept as '?', and so would be taken for any other that it lacks.
    bool CodePageHolds(QChar character) const;
    // Whether a character of a text can reach the PBX as itself: the code page has a byte for it, and in a name the
    // PBX has a code for that byte. Otherwise it would arrive as '?' or not at all.
    bool PbxHolds(QChar character, bool inName) const;

    ConnectionMode GetConnectionMode() const { return m_connectionMode; }
    void SetConnectionMode(ConnectionMode mode) { m_connectionMode = mode; }
    // How the PBX was last reached, for a silent reconnect.
    const SConnectInfo& GetConnectInfo() const;
    void SetConnectInfo(const SConnectInfo& info);

    // Hands a failed exchange to the main frame, from the event loop.
    void ReportError(ErrorPair error);
    // Set by the software install, during which the link may drop. The main frame clears it when the install ends.
    void SetCommResultsIgnored(bool ignored) { m_commResultsIgnored = ignored; }
    bool AreCommResultsIgnored() const { return m_commResultsIgnored; }

    QWidget* GetMainWindow() const { return m_mainWindow; }
    void SetMainWindow(QWidget* window) { m_mainWindow = window; }
    // The window that a new dialog belongs to: the innermost dialog that shows, or else the main window.
    QWidget* GetOwnerWindow() const;

    CAppSettings& Settings() const;
    UserSettings& User() const;
    ProgrammerCodes& Codes() const;
    // The recent files of the current level.
    FileHistory& History() const;
    CScreenCustomizeTable& Customization() const;
    ScreenLayoutFile& Layout() const;
    HelpLauncher& Help() const;
    CScreenRegistry& Registry() const;
    CScreenManager& Screens() const;
    CPbxDataManager& Data() const;
    PbxIdentity& Identity() const;
    CClsCommunication& Comm() const;
    Clock& GetClock() const { return m_clock; }
    SerialPorts& Ports() const { return m_ports; }

signals:
    // The data and the PBX identity are already as the state requires. Also emitted when the state is set again.
    void WorkStateChanged(qvhr::WorkState state);
    void LinkEnded();
    // After WorkStateChanged: the PBX has never been set up.
    void QuickSetupDue();
    // After those two: a software install goes on with this step. Whoever cancels it disconnects.
    void InstallContinuationDue(qvhr::InstallMode mode);
    void LanguageChanged();
    void ErrorReported(qvhr::ErrorPair error);

private:
    struct Services;

    QString LanguageFile(Language language) const;
    void LoadFirstLanguage(Language language);
    bool ReadInstallation();
    void DropStaleData();
    void ContinueInstall();

    Clock& m_clock;
    SerialPorts& m_ports;
    WorkState m_workState = WorkState::Started;
    Level m_level = Level::None;
    bool m_loggedOn = false;
    bool m_linkEnded = false;
    bool m_commResultsIgnored = false;
    ModelCode m_model = 0;
    PbxType m_pbxType = PbxType::Other;
    Language m_language = Language::British;
    std::uint32_t m_installLanguage = 0;
    ConnectionMode m_connectionMode = ConnectionMode::None;
    ConsolePaths m_paths;
    QPointer<QWidget> m_mainWindow;
    std::unique_ptr<Services> m_services;
};

} // namespace qvhr
