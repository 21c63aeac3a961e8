// Both whole-system transfers through the dialogs and a real port, each beside the time that the wire and the pauses
// take. The line is a fast one: the less time the wire takes, the more the console's own share shows.
#include "data/CPbxDataManager.h"
#include "tests/connection/support/ConnectedFixture.h"
#include "tests/simulator/PseudoTerminal.h"
#include "tests/support/Bench.h"
#include "tests/support/TemporaryHome.h"

#include <QApplication>

using namespace qvhr;
using namespace qvhr::test;

namespace {

constexpr int BitsPerSecond = 115200;
constexpr double MillisecondsPerByte = 10 * 1000.0 / BitsPerSecond;
constexpr double PauseAfterAnswer = 30;
constexpr double PausesOfDialog = 100 + 500;
constexpr double Allowed = 1.05;

void Measure(const char* what, SimulatedPbx& pbx, const std::function<DataResult()>& transfer)
{
    pbx.TakeRecord();
    const double measured = MedianMilliseconds(1, [&] {
        if (transfer() != DataResult::Done)
            qFatal("The transfer failed");
    });
    const PbxRecord record = pbx.Record();
    const double wire = static_cast<double>(record.bytesSent + record.bytesReceived) * MillisecondsPerByte;
    ReportFigure(what, measured, wire + record.framesSent * PauseAfterAnswer + PausesOfDialog, "ms", Allowed);
}

} // namespace

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    const TemporaryHome home;
    ConnectedConsole site;
    const auto terminal = site.StartInRealTime(BitsPerSecond);
    Console& console = site.GetConsole();
    site.Connect();

    const QString file = HomePath("site.qvd");
    Measure("Whole-system read at 115200 bps", site.Pbx(), [&] { return console.Data().GetAllSystemData(file, true); });
    Measure("Whole-system write at 115200 bps", site.Pbx(),
            [&] { return console.Data().SetAllSystemData(file, true); });
}
