// A console that is killed while it writes leaves each file wholly old or wholly new, and starts again.
#include "data/CProfileStore.h"
#include "tests/app/soak/Dice.h"
#include "tests/app/soak/HomeFiles.h"

#include <QElapsedTimer>
#include <QProcess>

#include <iostream>
#include <set>
#include <thread>

namespace qvhr::test {
namespace {

constexpr int Patience = 120'000; // milliseconds; only ends a test that has failed

class Writer
{
public:
    explicit Writer(const QString& job)
    {
        m_process.start(QCoreApplication::applicationDirPath() + "/QVHRWriter", {job});
    }
    ~Writer() { Kill(); }

    testing::AssertionResult EndsRound()
    {
        if (m_process.waitForReadyRead(Patience) && m_process.readAllStandardOutput() == "round\n")
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << m_process.readAllStandardError().toStdString();
    }
    void StartRound() { m_process.write("\n"); }
    void RunFreely() { m_process.closeWriteChannel(); }
    void Kill()
    {
        m_process.kill();
        m_process.waitForFinished(Patience);
    }

private:
    QProcess m_process;
};

class Kill : public testing::TestWithParam<const char*>
{
protected:
    // Learns the contents that each file may have, and how long a round takes.
    void SetUp() override
    {
        Writer writer(GetParam());
        QElapsedTimer timer;
        for (int round = 0; round < 2; ++round) {
            if (round > 0)
                writer.StartRound();
            timer.start();
            ASSERT_TRUE(writer.EndsRound());
            m_roundLength = std::chrono::nanoseconds(timer.nsecsElapsed());
            for (const auto& [path, content] : FilesIn(HomePath()))
                m_wholeContents[path].insert(content);
        }
        ASSERT_TRUE(std::ranges::any_of(m_wholeContents, [](const auto& file) { return file.second.size() == 2; }));
    }

    std::map<QString, std::set<QByteArray>> m_wholeContents;
    std::chrono::nanoseconds m_roundLength{};
};

TEST_P(Kill, LeavesEveryFileWhole)
{
    constexpr int Steps = 1000;
    const int kills = SoakSetting("QVHR_SOAK_KILLS", 1);
    Dice dice(SoakSeed());
    for (int kill = 0; kill < kills; ++kill) {
        Writer writer(GetParam());
        ASSERT_TRUE(writer.EndsRound());
        writer.RunFreely();
        std::this_thread::sleep_for(m_roundLength * dice.Below(2 * Steps) / Steps);
        writer.Kill();

        auto files = FilesIn(HomePath());
        for (const auto& [path, contents] : m_wholeContents)
            ASSERT_TRUE(contents.contains(files[path])) << qPrintable(path);
        ASSERT_LE(CProfileStore(HomePath("Profiles")).GetProfileNames().size(), 1);
    }

    // A kill just before the renaming leaves the new content beside the file. It may hold secrets.
    int leftovers = 0;
    for (const auto& [path, content] : FilesIn(HomePath())) {
        if (!m_wholeContents.contains(path)) {
            ++leftovers;
            EXPECT_FALSE(QFile::permissions(HomePath(path)) & (QFile::ReadGroup | QFile::ReadOther))
                << qPrintable(path);
        }
    }
    std::cout << "Figures: " << kills << " kills during " << GetParam() << ", " << leftovers << " leftover files\n";
}

INSTANTIATE_TEST_SUITE_P(Soak, Kill, testing::Values("save", "transfer", "settings"),
                         [](const auto& job) { return job.param; });

} // namespace
} // namespace qvhr::test
