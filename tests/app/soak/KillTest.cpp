// A console that is killed while it writes leaves each file as its last reported save left it, or wholly as the
// save then running makes it, and starts again.
#include "data/CProfileStore.h"
#include "tests/app/soak/Dice.h"
#include "tests/app/soak/HomeFiles.h"

#include <QDir>
#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <thread>

namespace qvhr::test {
namespace {

constexpr int Patience = 120'000; // milliseconds; only ends a test that has failed
// A writer is looked at while it waits for the first of its rounds, and is let run on by itself for some more: the
// kill comes inside these, however fast or slow the rounds go. Its last round is never let run.
constexpr int SteppedRounds = 3;
constexpr int FreeRounds = 4;
constexpr int RoundsOfAWriter = SteppedRounds + FreeRounds + 1;
// The round numbers run on from one writer to the next, so that a save that a writer reports and drops shows, even
// its first: the file then holds what the writer before it left, which tells another round. Once they would run past
// these, they begin again at 0, below anything that the writer before can have left.
constexpr int LearnedRounds = 2 * RoundsOfAWriter + 4;

using Contents = std::map<QString, QByteArray>;

class Writer
{
public:
    Writer(const QString& job, int first, int last)
    {
        m_process.start(QCoreApplication::applicationDirPath() + "/QVHRWriter",
                        {job, QString::number(first), QString::number(last)});
    }
    ~Writer() { Kill(); }

    // Waits until the writer has reported the round, or a later one.
    testing::AssertionResult Reaches(int round)
    {
        while (LastReportedRound() < round) {
            if (!m_process.waitForReadyRead(Patience))
                return testing::AssertionFailure() << m_process.readAllStandardError().toStdString();
        }
        return testing::AssertionSuccess();
    }
    // The same, for a writer that waits after each round: it has reported that round and no other.
    testing::AssertionResult EndsRound(int round)
    {
        if (testing::AssertionResult reached = Reaches(round); !reached)
            return reached;
        if (const int reported = LastReportedRound(); reported != round)
            return testing::AssertionFailure() << "round " << reported << " where " << round << " was awaited";
        return testing::AssertionSuccess();
    }
    // Lets the writer go on by itself for this many rounds more; then it waits again.
    void StartRounds(int count) { m_process.write(QByteArray(count, '\n')); }

    // Stops the writer now and then until it is caught with a file of the home open for writing, or has reported the
    // round after which it waits. Gives whether it was caught writing. The writer is left stopped.
    bool StopInsideAWrite(Dice& dice, int lastRound)
    {
        const auto pid = static_cast<pid_t>(m_process.processId());
        for (;;) {
            std::this_thread::sleep_for(std::chrono::microseconds(dice.Below(400)));
            ::kill(pid, SIGSTOP);
            WaitUntilStopped(pid);
            if (IsWriting(pid))
                return true;
            if (LastReportedRound() >= lastRound || m_process.state() == QProcess::NotRunning)
                return false;
            ::kill(pid, SIGCONT);
        }
    }

    void Kill()
    {
        m_process.kill();
        m_process.waitForFinished(Patience);
    }

    // The last round that the writer reported finished, -1 for none. A writer that is stopped or ended has all its
    // reports in the pipe, each written whole.
    int LastReportedRound()
    {
        while (m_process.waitForReadyRead(0)) {
        }
        m_reported += m_process.readAllStandardOutput();
        const QByteArrayList lines = m_reported.trimmed().split('\n');
        return lines.back().startsWith("round ") ? lines.back().mid(6).toInt() : -1;
    }

private:
    // Until the process is seen stopped, or ended.
    static void WaitUntilStopped(pid_t pid)
    {
        const QString stat = QString("/proc/%1/stat").arg(pid);
        for (;;) {
            const QByteArray fields = ReadWholeFile(stat);
            const qsizetype end = fields.lastIndexOf(')');
            if (end < 0 || QByteArray("TZX").contains(fields.mid(end + 2, 1)))
                return;
            std::this_thread::yield();
        }
    }

    static bool IsWriting(pid_t pid)
    {
        const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
        const std::string home = QDir(HomePath()).canonicalPath().toStdString() + '/';
        std::error_code error;
        for (const auto& fd : std::filesystem::directory_iterator(fds, error)) {
            if (!std::filesystem::read_symlink(fd.path(), error).string().starts_with(home))
                continue;
            const QByteArray info = ReadWholeFile(
                QString::fromStdString("/proc/" + std::to_string(pid) + "/fdinfo/" + fd.path().filename().string()));
            const qsizetype flags = info.indexOf("flags:");
            if (flags >= 0 && (info.mid(flags + 6).trimmed().split('\n').front().toInt(nullptr, 8) & O_ACCMODE) != 0)
                return true;
        }
        return false;
    }

    QProcess m_process;
    QByteArray m_reported;
};

class Kill : public testing::TestWithParam<const char*>
{
protected:
    // Learns what each round leaves in the home. A file that one round writes carries that round in its content, so
    // every round must change it: a save that was reported but did not happen fails here already.
    void SetUp() override
    {
        Writer writer(GetParam(), 0, LearnedRounds - 1);
        for (int round = 0; round < LearnedRounds; ++round) {
            if (round > 0)
                writer.StartRounds(1);
            ASSERT_TRUE(writer.EndsRound(round));
            m_rounds.push_back(FilesIn(HomePath()));
        }
        for (const auto& [path, content] : m_rounds.back()) {
            if (m_rounds[1].at(path) == m_rounds[0].at(path))
                continue;
            m_roundFiles.push_back(path);
            for (int round = 1; round < LearnedRounds; ++round)
                ASSERT_NE(m_rounds[round].at(path), m_rounds[round - 1].at(path)) << qPrintable(path) << round;
        }
        ASSERT_FALSE(m_roundFiles.empty());
    }

    // Each file holds what the last reported round left, or, with `running`, what the round then running writes.
    testing::AssertionResult ExpectLeftBy(int reported, Contents files, bool running = true) const
    {
        for (const auto& [path, finished] : m_rounds.at(reported)) {
            const QByteArray& found = files[path];
            if (found != finished && (!running || found != m_rounds.at(reported + 1).at(path)))
                return testing::AssertionFailure() << qPrintable(path) << " after round " << reported << " holds "
                                                   << found.size() << " bytes of neither that round nor the next";
        }
        return testing::AssertionSuccess();
    }

    std::vector<Contents> m_rounds;
    std::vector<QString> m_roundFiles;
};

TEST_P(Kill, LeavesEveryFileAsTheLastReportedSaveOrTheNext)
{
    const int kills = SoakSetting("QVHR_SOAK_KILLS", 1);
    Dice dice(SoakSeed());
    int insideWrites = 0;
    int first = 0;
    for (int kill = 0; kill < kills; ++kill) {
        Writer writer(GetParam(), first, first + RoundsOfAWriter - 1);
        // The first rounds that a writer reports are looked at while it waits, so that a save that it reports and
        // drops shows there whatever the kill finds later; then it runs on by itself, and the kill comes after it has
        // reported a round of these, inside a write when it can be caught in one.
        const int stepped = first + dice.Below(SteppedRounds);
        for (int round = first; round <= stepped; ++round) {
            if (round > first)
                writer.StartRounds(1);
            ASSERT_TRUE(writer.EndsRound(round));
            ASSERT_TRUE(ExpectLeftBy(round, FilesIn(HomePath()), false)) << "kill " << kill;
        }
        writer.StartRounds(FreeRounds);
        const int lastFree = stepped + FreeRounds;
        ASSERT_TRUE(writer.Reaches(stepped + dice.Below(FreeRounds)));
        insideWrites += writer.StopInsideAWrite(dice, lastFree);
        writer.Kill();
        const int lastReported = writer.LastReportedRound();
        ASSERT_LT(lastReported + 1, first + RoundsOfAWriter) << "the kill came later than a writer's rounds";

        ASSERT_TRUE(ExpectLeftBy(lastReported, FilesIn(HomePath()))) << "kill " << kill;
        ASSERT_LE(CProfileStore(HomePath("Profiles")).GetProfileNames().size(), 1);
        // Past the round that the kill may have cut short.
        first = lastReported + 2;
        if (first + RoundsOfAWriter > LearnedRounds)
            first = 0;
    }

    // A kill just before the renaming leaves the new content beside the file. It may hold secrets.
    int leftovers = 0;
    for (const auto& [path, content] : FilesIn(HomePath())) {
        if (!m_rounds.front().contains(path)) {
            ++leftovers;
            EXPECT_FALSE(QFile::permissions(HomePath(path)) & (QFile::ReadGroup | QFile::ReadOther))
                << qPrintable(path);
        }
    }
    std::cout << "Figures: " << kills << " kills during " << GetParam() << ", " << insideWrites
              << " of them inside a write, " << leftovers << " leftover files\n";
}

INSTANTIATE_TEST_SUITE_P(Soak, Kill, testing::Values("save", "transfer", "settings"),
                         [](const auto& job) { return job.param; });

} // namespace
} // namespace qvhr::test
