// The entry of every test program: a Qt application without a display, and a fresh home for each test.
#include "tests/support/TemporaryHome.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>
#include <optional>

namespace {

class HomePerTest : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { m_home.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { m_home.reset(); }

    std::optional<qvhr::test::TemporaryHome> m_home;
};

// The offscreen platform says what it does not support of every window that is shown or raised.
void PrintAllButPlatformNotes(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::cerr << message.toStdString() << '\n';
}

} // namespace

// The font library keeps its caches until the process ends.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    // Qt keeps state of its own, such as the file dialog's view, in the user's folders: a test must neither find what
    // the user or an earlier run left there nor leave anything behind.
    const QTemporaryDir desktopHome;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(variable, QFile::encodeName(desktopHome.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qInstallMessageHandler(PrintAllButPlatformNotes);
    const QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    testing::UnitTest::GetInstance()->listeners().Append(new HomePerTest);
    return RUN_ALL_TESTS();
}
