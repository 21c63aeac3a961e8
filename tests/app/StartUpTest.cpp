#include "app/CMainFrame.h"
#include "app/CQVHRMainteConsoleApp.h"
#include "base/FirstStart.h"
#include "base/Settings.h"
#include "connection/CDlgLogon.h"
#include "framework/HelpLauncher.h"
#include "framework/UserSettings.h"
#include "platform/SerialPorts.h"
#include "tests/connection/support/ConnectFormControls.h"
#include "tests/framework/support/ConsoleFixture.h"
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

    // An xdg-open that is found first and notes its process. It ends with the code, or else keeps running.
    static void FakeXdgOpen(std::optional<int> exitCode)
    {
        QFile::remove(HomePath("xdg-open.pid"));
        const QString end = exitCode ? QString("exit %1").arg(*exitCode) : "exec sleep 60";
        WriteWholeFile(HomePath("bin/xdg-open"),
                       QString("#!/bin/sh\necho $$ > '%1'\n%2\n").arg(HomePath("xdg-open.pid"), end).toUtf8());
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

// A kill in mid-save leaves the new content beside the file, named with a dot and six letters, and it may hold
// secrets. The console's own folders are cleared; a data file's folder is the user's, and another console may be
// saving there.
TEST_F(StartUpTest, AStartRemovesWhatKilledSavesLeftInTheConsolesOwnFolders)
{
    SetUpFirstStart();
    QStringList leftovers = {"user.ini.AbCdEf", "machine.ini.XyZabc", "ScreenInfo.ini.QwErTy",
                             "INSTALLER/PrgCode.ini.aBcDeF", "Profiles/Profile123.GhIjKl"};
    QStringList kept = {"site.qvd.AbCdEf", "Profiles/Profile123", "USER/PrgCode.ini.AbCd", "notes.backup",
                        "Sites/LinkSettings.dat.AbCdEf"};
    // The copies of the site's data that a software install takes first hold its secrets too.
    leftovers += {"backup.qvd.MnOpQr", "backup-earlier-2.qvd.StUvWx"};
    kept += "backup-site.qvd.AbCdEf";
    for (const QString& name : leftovers + kept)
        WriteWholeFile(HomePath(name), "content");

    ExpectLogon();
    ASSERT_TRUE(Start());
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFile::exists(HomePath(name))) << qPrintable(name);
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(HomePath(name))) << qPrintable(name);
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
