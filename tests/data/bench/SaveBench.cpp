// A whole-system save beside one write and sync of the same bytes, and beside the least that replacing a file safely
// takes: what the file holder and the free-space check add, with and without the replacement's own steps.
#include "tests/data/support/DataManagerFixture.h"
#include "tests/support/Bench.h"
#include "tests/support/TemporaryHome.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

using namespace qvhr;
using namespace qvhr::test;

namespace {

constexpr int Runs = 21;
constexpr double Allowed = 1.5;

void WriteAndSync(const QString& path, const QByteArray& bytes)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (handle < 0 || ::write(handle, bytes.data(), bytes.size()) != bytes.size() || ::fsync(handle) != 0)
        qFatal("The yardstick could not write its file");
    ::close(handle);
}

// Another file's content must be on the disk before it takes the file's name, and the new name before the old content
// may be forgotten: two syncs, whoever writes.
void ReplaceSafely(const QString& path, const QByteArray& bytes)
{
    const QString written = path + ".new";
    WriteAndSync(written, bytes);
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) != 0 || folder < 0 ||
        ::fsync(folder) != 0)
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

    const QString saved = HomePath("site.qvd");
    const double saving = MedianMilliseconds(Runs, [&] {
        if (!manager.SaveSystemDataFile(saved))
            qFatal("The save failed");
    });
    const QByteArray bytes = ReadWholeFile(saved);
    const double writing = MedianMilliseconds(Runs, [&] { WriteAndSync(HomePath("written.qvd"), bytes); });

    const double replacing = MedianMilliseconds(Runs, [&] { ReplaceSafely(HomePath("replaced.qvd"), bytes); });

    const QString what = QString("Saving a whole system of %1 KB to a file").arg(bytes.size() / 1000);
    ReportFigure(what.toStdString(), saving, writing, "ms", Allowed);
    ReportFigure((what + ", beside a safe replacement").toStdString(), saving, replacing, "ms", Allowed);
}
