// A whole-system save beside one write and sync of the same bytes: what the file holder, the safe replacement and the
// free-space check add to the least that any save must do.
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

    ReportFigure(QString("Saving a whole system of %1 KB to a file").arg(bytes.size() / 1000).toStdString(), saving,
                 writing, "ms", Allowed);
}
