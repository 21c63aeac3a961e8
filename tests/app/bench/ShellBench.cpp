// Start-up time, memory and idleness of the console, beside a bare Qt main window.
// Each is measured in a process of its own, which prints a line when it is ready and then waits to be ended.
#include "app/CMainFrame.h"
#include "app/CQVHRMainteConsoleApp.h"
#include "framework/CScreenCustomizeTable.h"
#include "framework/CScreenManager.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/DialogBase.h"
#include "framework/ScreenTable.h"
#include "platform/Clock.h"
#include "platform/SerialPorts.h"
#include "tests/support/Bench.h"
#include "tests/support/TemporaryHome.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <cstdio>
#include <limits>

using namespace qvhr;

namespace {

const QString ToLogon = "--to-logon";
constexpr int Patience = 120'000; // milliseconds; only ends a run that has failed
const QString AllScreensOpen = "--all-screens";
const QString ScreensTimed = "--screens-timed";

void SayReady(double figure)
{
    std::printf("%f\n", figure);
    std::fflush(stdout);
}

// Closed screens are deleted later, and until then they would weigh on the next one.
void CloseEveryScreen(Console& console)
{
    console.Screens().CloseAllScreens();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives the time that the slowest took to show, each opened alone, and leaves none open. A single time of each would
// make the figure the worst of some forty noisy samples; the first screen to open would also pay for the fonts and
// styles that the whole program loads once. So every screen opens once untimed, and then each is timed by turns with
// the others, and the median of its times counts.
double SlowestScreenToOpen(Console& console)
{
    constexpr int Rounds = 9;
    std::vector<ScreenNumber> screens;
    for (const ScreenNumber screen : AllScreens()) {
        if (console.Customization().IsScreenListed(screen))
            screens.push_back(screen);
    }
    const auto open = [&](ScreenNumber screen) {
        console.Screens().OpenScreen(screen);
        QApplication::processEvents();
    };
    std::vector<std::vector<double>> times(screens.size());
    for (int round = -1; round < Rounds; ++round) {
        for (std::size_t screen = 0; screen < screens.size(); ++screen) {
            const double time = test::MedianMilliseconds(1, [&] { open(screens[screen]); });
            if (round >= 0)
                times[screen].push_back(time);
            CloseEveryScreen(console);
        }
    }
    double slowest = 0;
    for (const std::vector<double>& screen : times)
        slowest = std::max(slowest, test::Median(screen));
    return slowest;
}

void OpenEveryScreen(Console& console)
{
    for (const ScreenNumber screen : AllScreens()) {
        if (console.Customization().IsScreenListed(screen))
            console.Screens().OpenScreen(screen);
        QApplication::processEvents();
    }
}

// Opening and closing screens again and again would weigh on the memory of a console that has them all open: the
// times are taken in a console of their own.
int RunConsole(const QString& role)
{
    const bool stopAtLogon = role == ToLogon;
    QApplication::setStyle("Fusion");
    CQVHRMainteConsoleApp application(Clock::System(), SerialPorts::System());
    Console& console = *application.GetConsole();
    const auto onLogon = [&](QDialog* logon) {
        if (stopAtLogon) {
            logon->repaint();
            SayReady(0);
            return;
        }
        console.SetLevel(Level::Installer);
        console.SetWorkState(WorkState::NoData);
        static_cast<DialogBase*>(logon)->EndDialog(DialogResult::Ok);
    };
    QObject::connect(&console.Registry(), &CScreenRegistry::DialogOpened, &console, onLogon,
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    if (!application.InitInstance({}))
        return 1;
    application.GetMainFrame()->findChild<CommandSet*>()->ActionOf(Command::New)->trigger();
    QApplication::processEvents();
    if (role == ScreensTimed) {
        SayReady(SlowestScreenToOpen(console));
    } else {
        OpenEveryScreen(console);
        SayReady(0);
    }
    // The caret of a focused edit blinks, as the desktop asks.
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    return QApplication::exec();
}

class Subject
{
public:
    Subject(const QString& program, const QStringList& arguments)
    {
        QElapsedTimer timer;
        timer.start();
        m_process.start(program, arguments);
        // Opening every screen again and again takes a while.
        if (!m_process.waitForReadyRead(Patience))
            qFatal("%s did not start", qPrintable(program));
        startMilliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        figure = m_process.readLine().toDouble();
    }

    ~Subject()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    double PeakMegabytes() const { return Status("status", "VmHWM") / 1024; }

    double WakeUpsWhileIdle() const
    {
        QThread::sleep(2);
        const double before = WakeUps();
        QThread::sleep(3);
        return WakeUps() - before;
    }

    double startMilliseconds = 0;
    double figure = 0;

private:
    QDir Folder() const { return "/proc/" + QString::number(m_process.processId()); }

    double Status(const QString& file, const QString& key) const
    {
        const QString status = QString::fromLatin1(test::ReadWholeFile(Folder().filePath(file)));
        return QRegularExpression('\n' + key + R"(:\s*(\d+))").match(status).captured(1).toDouble();
    }

    double WakeUps() const
    {
        double count = 0;
        for (const QString& thread : QDir(Folder().filePath("task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            count += Status("task/" + thread + "/status", "voluntary_ctxt_switches");
        return count;
    }

    QProcess m_process;
};

// The two take turns and the best of each counts, so that other work on the machine weighs on neither.
void ReportStart(const QString& console, const QString& bare)
{
    constexpr int Runs = 21;
    double consoleTime = std::numeric_limits<double>::max();
    double bareTime = consoleTime;
    for (int run = 0; run < Runs; ++run) {
        consoleTime = std::min(consoleTime, Subject(console, {ToLogon}).startMilliseconds);
        bareTime = std::min(bareTime, Subject(bare, {}).startMilliseconds);
    }
    test::ReportFigure("Start to the logon dialog / a bare main window", consoleTime, bareTime, "ms", 2);
}

} // namespace

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    if (const QString role = QApplication::arguments().value(1); !role.isEmpty())
        return RunConsole(role);

    const test::TemporaryHome home;
    const QString self = QApplication::applicationFilePath();
    const QString bareProgram = QApplication::applicationDirPath() + "/QVHRBareWindow";
    ReportStart(self, bareProgram);
    const double slowestScreen = Subject(self, {ScreensTimed}).figure;

    const Subject bare(bareProgram, {});
    const Subject console(self, {AllScreensOpen});
    test::ReportFigure("Peak memory with every screen open / a bare main window", console.PeakMegabytes(),
                       bare.PeakMegabytes(), "MB", 2);
    test::ReportFigure("Slowest screen to open from held data", slowestScreen, 50, "ms");
    test::ReportFigure("Wake-ups in three idle seconds / a bare main window", console.WakeUpsWhileIdle(),
                       bare.WakeUpsWhileIdle(), "");
}
