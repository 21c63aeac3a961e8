#include "platform/SingleInstance.h"

#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"

#include <QDir>
#include <gtest/gtest.h>

namespace qvhr::test {

TEST(SingleInstance, ASecondStartHandsOverItsFileAsAnAbsolutePath)
{
    // Longer than the name of a socket may be.
    qputenv("QVHR_HOME", HomePath(QString(150, 'x')).toUtf8());
    SingleInstance first;
    ASSERT_TRUE(first.Acquire());
    QStringList received;
    QObject::connect(&first, &SingleInstance::StartedAgain, [&](const QString& path) { received << path; });

    for (const QString path : {"site \u00E9.qvd", ""}) {
        const qsizetype before = received.size();
        SingleInstance second;
        EXPECT_FALSE(second.Acquire());
        EXPECT_TRUE(second.HandOver(path));
        ASSERT_TRUE(WaitUntil([&] { return received.size() > before; }));
    }

    EXPECT_EQ(received, QStringList({QDir::current().filePath("site \u00E9.qvd"), ""}));
}

TEST(SingleInstance, SurvivesWhatAKilledConsoleLeftBehind)
{
    WriteWholeFile(HomePath("QV-HRA516MainteConsole.lock"), "");
    WriteWholeFile(HomePath("QV-HRA516MainteConsole.socket"), "");

    SingleInstance first;
    EXPECT_TRUE(first.Acquire());
    EXPECT_TRUE(SingleInstance().HandOver());
}

TEST(SingleInstance, HoldsOnlyItsOwnFolderAndOnlyWhileItLives)
{
    {
        SingleInstance first;
        ASSERT_TRUE(first.Acquire());
        const TemporaryHome otherHome;
        EXPECT_TRUE(SingleInstance().Acquire());
    }
    EXPECT_TRUE(SingleInstance().Acquire());
}

} // namespace qvhr::test
