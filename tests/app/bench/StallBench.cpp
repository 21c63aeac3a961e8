// The longest time for which the main window cannot repaint while the console talks to a PBX on a real port.
#include "app/CMainFrame.h"
#include "connection/CDlgLoginPBX.h"
#include "data/CPbxDataManager.h"
#include "tests/connection/support/ConnectFormControls.h"
#include "tests/connection/support/ConnectedFixture.h"
#include "tests/simulator/PseudoTerminal.h"
#include "tests/support/Bench.h"
#include "tests/support/TemporaryHome.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

using namespace qvhr;
using namespace qvhr::test;

namespace {

constexpr int BitsPerSecond = 115200;
constexpr double NoticeableStall = 100;
constexpr int AftermathMilliseconds = 300; // for the repainting that follows a step

void MeasureStall(const char* what, const std::function<bool()>& step)
{
    double longest = 0;
    QElapsedTimer sinceTick;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest = std::max(longest, static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.start();
    });
    sinceTick.start();
    ticks.start(1);
    if (!step())
        qFatal("%s: the step failed", what);
    QTest::qWait(AftermathMilliseconds);
    ReportFigure(what, longest, NoticeableStall, "ms");
}

bool RunConnectDialog(Console& console, ConnectPhase phase)
{
    CDlgLoginPBX dialog(console);
    dialog.SetConnectPhase(phase);
    return dialog.DoModal() == DialogResult::Ok;
}

} // namespace

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    const TemporaryHome home;
    ConnectedConsole site;
    const auto terminal = site.StartInRealTime(BitsPerSecond);
    Console& console = site.GetConsole();

    CMainFrame frame(console);
    console.SetMainWindow(&frame);
    frame.ShowAfterLogon();
    QTest::qWait(AftermathMilliseconds);

    site.ExpectDialog<CDlgLoginPBX>([](CDlgLoginPBX& dialog) {
        TypeInto(dialog, logon::Password, "5907");
        Click(dialog, OkButton);
    });
    const QString file = HomePath("site.qvd");
    CPbxDataManager& data = console.Data();
    MeasureStall("Longest stall of the window: connect",
                 [&] { return RunConnectDialog(console, ConnectPhase::Connect); });
    MeasureStall("Longest stall of the window: whole-system read",
                 [&] { return data.GetAllSystemData(file, true) == DataResult::Done; });
    MeasureStall("Longest stall of the window: whole-system write",
                 [&] { return data.SetAllSystemData(file, true) == DataResult::Done; });
    MeasureStall("Longest stall of the window: disconnect",
                 [&] { return RunConnectDialog(console, ConnectPhase::Disconnect); });
}
