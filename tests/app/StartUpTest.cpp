#include "app/CMainFrame.h"
#include "app/CQVHRMainteConsoleApp.h"
#include "base/FirstStart.h"
#include "base/Settings.h"
#include "connection/CDlgLogon.h"
#include "framework/HelpLauncher.h"
#include "framework/UserSettings.h"
#include "platform/SerialPorts.h"
#include "tests/app/soak/HomeFiles.h"
#include "tests/connection/support/ConnectFormControls.h"
#include "tests/framework/support/ConsoleFixture.h"
#include "tests/support/StoppedSave.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"

#include <QDesktopServices>
#include <QScopeGuard>
#include <QUrl>

namespace qvhr::test {
namespace {

class StartUpTest : public testing::Test, public DialogScript
{
protected:
    bool Start(const QString& file = {})
    {
        m_app.reset();
        m_app.emplace(m_clock, SerialPorts::System());
        WatchDialogsOf(*m_app->GetConsole());
        return m_app->InitInstance(file);
    }

    void ExpectLogon()
    {
        ExpectDialog<CDlgLogon>([](CDlgLogon& dialog) {
            TypeInto(dialog, logon::Code, "setup516");
            Click(dialog, OkButton);
        });
    }

    // A relative name of a system data file.
    static QString MakeDataFile()
    {
        SetUpFirstStart();
        QFile::copy(*ReadSetting(setting::DefaultSystemDataPathName), HomePath("site.qvd"));
        return QDir::current().relativeFilePath(HomePath("site.qvd"));
    }

    void ExpectDataFileOpen()
    {
        Console& console = *m_app->GetConsole();
        EXPECT_TRUE(WaitUntil([&] { return console.GetWorkState() == WorkState::FileOpen; }));
        EXPECT_EQ(QDir::cleanPath(console.User().GetSystemDataPathName()), HomePath("site.qvd"));
    }

    // An xdg-open that is found first and notes its process. It ends with the code, or else keeps running. The note
    // is renamed into place, so that it is never seen before its number is in it.
    static void FakeXdgOpen(std::optional<int> exitCode)
    {
        QFile::remove(HomePath("xdg-open.pid"));
        const QString end = exitCode ? QString("exit %1").arg(*exitCode) : "exec sleep 60";
        WriteWholeFile(HomePath("bin/xdg-open"), QString("#!/bin/sh\necho $$ > '%1.part' && mv '%1.part' '%1'\n%2\n")
                                                     .arg(HomePath("xdg-open.pid"), end)
                                                     .toUtf8());
        QFile::setPermissions(HomePath("bin/xdg-open"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The fake has started. Gives the folder of its process, which goes once the process has ended and been seen to.
    static QString FakeProcess()
    {
        EXPECT_TRUE(WaitUntil([] { return QFile::exists(HomePath("xdg-open.pid")); }));
        return "/proc/" + ReadWholeFile(HomePath("xdg-open.pid")).trimmed();
    }

    TestClock m_clock;
    std::optional<CQVHRMainteConsoleApp> m_app;
};

// The Qt warnings of a stretch of a test.
class CaughtWarnings
{
public:
    CaughtWarnings() : m_previous(qInstallMessageHandler(&Catch)) { s_caught = &m_caught; }
    ~CaughtWarnings()
    {
        qInstallMessageHandler(m_previous);
        s_caught = nullptr;
    }

    QString Text() const { return m_caught.join('\n'); }

private:
    static void Catch(QtMsgType, const QMessageLogContext&, const QString& message) { s_caught->append(message); }

    inline static QStringList* s_caught = nullptr;
    QStringList m_caught;
    QtMessageHandler m_previous;
};

TEST_F(StartUpTest, TheMainWindowShowsOnlyAfterTheLogon)
{
    ExpectDialog<CDlgLogon>([](CDlgLogon& dialog) { Click(dialog, CancelButton); });
    EXPECT_FALSE(Start());

    ExpectLogon();
    ASSERT_TRUE(Start(MakeDataFile()));
    EXPECT_TRUE(m_app->GetMainFrame()->isVisible());
    ExpectDataFileOpen();
}

TEST_F(StartUpTest, AMissingSettingEndsTheStartWithAReadableMessage)
{
    SetUpFirstStart();
    const std::pair<SettingName, const char*> cases[] = {{setting::Model, "012F6102"},
                                                         {setting::LanguagePath, "012F6101"}};
    for (const auto& [name, code] : cases) {
        RemoveSetting(name);
        ExpectMessage(code);
        EXPECT_FALSE(Start());
        EXPECT_TRUE(ShownMessages().back().text.startsWith("System initialise failed."));
    }
}

TEST_F(StartUpTest, ASecondStartHandsOverItsFileAndLeavesTheLogAlone)
{
    ExpectLogon();
    ASSERT_TRUE(Start());
    WriteWholeFile(HomePath("Logs/MsgDlgCode.log"), "a line\n");

    EXPECT_FALSE(CQVHRMainteConsoleApp(m_clock, SerialPorts::System()).InitInstance(MakeDataFile()));
    ExpectDataFileOpen();
    EXPECT_EQ(ReadWholeFile(HomePath("Logs/MsgDlgCode.log")), "a line\n");
}

// A kill just before a save renames its new content into place leaves that content beside the file, and it may hold
// secrets. A start clears the console's own folders of it, and of nothing else: the copies that a careful user made of
// the console's files stay, also under the very names of the leftovers but without their mark, and so does the new
// content of a data file, whose folder is the user's.
TEST_F(StartUpTest, AStartRemovesWhatKilledSavesLeftAndKeepsTheUsersCopies)
{
    SetUpFirstStart();
    const QStringList copies = {"user.ini.backup",         "machine.ini.backup",         "notes.txt.backup",
                                "USER/PrgCode.ini.backup", "INSTALLER/notes.ini.AbCdEf", "Profiles/Profile123.backup",
                                "backup.qvd.MnOpQr",       "QtProject.conf.backup"};
    const QStringList lookAlikes = {".user.ini.qvhr-unsaved-000000", "USER/.PrgCode.ini.qvhr-unsaved-AbCdEf",
                                    "Profiles/.Profile123.qvhr-unsaved-000001"};
    for (const QString& name : copies + lookAlikes)
        WriteWholeFile(HomePath(name), "the user's");
    const QStringList saved = {"user.ini",
                               "machine.ini",
                               "ScreenInfo.ini",
                               "INSTALLER/PrintCustomize.ini",
                               "USER/ScreenCustomize.ini",
                               "Profiles/Profile123",
                               "backup.qvd",
                               "Sites/site.qvd"};
    for (const QString& name : saved + QStringList("QtProject.conf")) {
        if (!QFile::exists(HomePath(name)))
            WriteWholeFile(HomePath(name), "old");
    }
    const auto before = FilesIn(HomePath());
    for (const QString& name : saved)
        KillSaveAtRename(HomePath(name));
    KillSaveAtRename(HomePath(), StoppedSave::Writer::Toolkit);
    QStringList leftovers;
    for (const auto& [name, content] : FilesIn(HomePath())) {
        if (!before.contains(name))
            leftovers += name;
    }
    ASSERT_EQ(leftovers.size(), saved.size() + 2);

    ExpectLogon();
    ASSERT_TRUE(Start());
    const auto after = FilesIn(HomePath());
    for (const QString& name : leftovers)
        EXPECT_EQ(after.contains(name), name.startsWith("Sites/")) << qPrintable(name);
    for (const QString& name : copies + lookAlikes)
        EXPECT_EQ(after.contains(name) ? after.at(name) : "(removed)", "the user's") << qPrintable(name);
}

TEST_F(StartUpTest, AHelpPageThatNoProgramCanShowIsNamedInAMessage)
{
    const QByteArray searched = qgetenv("PATH");
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", searched); });
    qputenv("PATH", HomePath("bin").toUtf8() + ':' + searched);
    m_app.emplace(m_clock, SerialPorts::System());
    WatchDialogsOf(*m_app->GetConsole());
    HelpLauncher& help = m_app->GetConsole()->Help();
    const QString page = help.GetScreenHelpFile(0);

    // xdg-open ends with 3 when no program takes the file. Only a help page is named as one.
    const std::tuple<int, QString, bool> cases[] = {
        {3, page, true}, {0, page, false}, {3, HomePath("site.qvd"), false}};
    for (const auto& [exitCode, path, named] : cases) {
        FakeXdgOpen(exitCode);
        const std::size_t shown = ShownMessages().size();
        if (named)
            ExpectMessage("012F6103");
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        const QString process = FakeProcess();
        EXPECT_TRUE(WaitUntil([&] { return !QFile::exists(process); }));
        ASSERT_EQ(ShownMessages().size(), shown + (named ? 1 : 0));
        if (named) {
            EXPECT_TRUE(ShownMessages().back().text.contains(QDir::toNativeSeparators(page)));
        }
    }

    // A console that ends while the page is still being opened ends that quietly.
    FakeXdgOpen(std::nullopt);
    help.ShowHelpIndex();
    const QString process = FakeProcess();
    const CaughtWarnings warnings;
    m_app.reset();
    Settle();
    EXPECT_FALSE(QFile::exists(process));
    EXPECT_FALSE(warnings.Text().contains("running")) << warnings.Text().toStdString();
}

} // namespace
} // namespace qvhr::test
