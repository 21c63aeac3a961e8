#include "app/CMainFrame.h"
#include "app/CQVHRMainteConsoleApp.h"
#include "base/FirstStart.h"
#include "base/Settings.h"
#include "connection/CDlgLogon.h"
#include "framework/UserSettings.h"
#include "platform/SerialPorts.h"
#include "tests/connection/support/ConnectFormControls.h"
#include "tests/framework/support/ConsoleFixture.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"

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

    TestClock m_clock;
    std::optional<CQVHRMainteConsoleApp> m_app;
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

} // namespace
} // namespace qvhr::test
