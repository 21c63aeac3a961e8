// A whole-system save beside the least that replacing a file safely takes, timed by turns in the same run: what the
// file holder, the free-space check and the save's own guarantees add.
#include "tests/data/support/DataManagerFixture.h"
#include "tests/support/Bench.h"
#include "tests/support/TemporaryHome.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

using namespace qvhr;
using namespace qvhr::test;

namespace {

constexpr int Runs = 41;
constexpr double Allowed = 1.5;

// Another file's content must be on the disk before it takes the file's name, and the new name before the old content
// may be forgotten: two syncs and a rename, whoever writes.
void ReplaceSafely(const QString& path, const QByteArray& bytes)
{
    const QByteArray written = QFile::encodeName(path + ".new");
    const int handle = ::open(written.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (handle < 0 || ::write(handle, bytes.data(), bytes.size()) != bytes.size() || ::fsync(handle) != 0)
        qFatal("The yardstick could not write its file");
    ::close(handle);
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (::rename(written.constData(), QFile::encodeName(path).constData()) != 0 || folder < 0 || ::fsync(folder) != 0)
        qFatal("The yardstick could not replace its file");
    ::close(folder);
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const TemporaryHome home;
    if (!SetUpFirstStart())
        qFatal("The settings could not be set up");
    FakeDataHost host;
    host.context.defaultDataPath = DefaultDataPath(0, 1);
    CPbxDataManager manager(host);
    if (!manager.LoadSystemDataFile(host.context.defaultDataPath))
        qFatal("The default data could not be loaded");

    // Each replaces a file that is there, as a save of an open file does.
    const QString saved = HomePath("site.qvd");
    const auto save = [&] {
        if (!manager.SaveSystemDataFile(saved))
            qFatal("The save failed");
    };
    save();
    const QByteArray bytes = ReadWholeFile(saved);
    const QString replaced = HomePath("replaced.qvd");
    ReplaceSafely(replaced, bytes);

    // By turns, so that what else the machine and its disk do weighs on both alike.
    const auto [saving, replacing] = MedianMillisecondsByTurns(Runs, save, [&] { ReplaceSafely(replaced, bytes); });
    ReportFigure(QString("Saving a whole system of %1 KB / a safe replacement").arg(bytes.size() / 1000).toStdString(),
                 saving, replacing, "ms", Allowed);
}
