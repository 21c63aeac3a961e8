// QVHRA516MainteConsole [system data file]
#include "app/CQVHRMainteConsoleApp.h"
#include "framework/Console.h"
#include "framework/HelpLauncher.h"
#include "platform/Clock.h"
#include "platform/DesktopOpener.h"
#include "platform/SerialPorts.h"

#include <QApplication>
#include <QDesktopServices>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    QApplication::setStyle("Fusion");

    qvhr::CQVHRMainteConsoleApp console(qvhr::Clock::System(), qvhr::SerialPorts::System());
    // The desktop's own launcher would not tell when xdg-open finds no program for a help page.
    qvhr::DesktopOpener opener;
    QDesktopServices::setUrlHandler("file", &opener, "Open");
    if (qvhr::Console* running = console.GetConsole())
        QObject::connect(&opener, &qvhr::DesktopOpener::NotOpened, running,
                         [running](const QString& path) { running->Help().ReportNotShown(path); });
    const int result = console.InitInstance(QApplication::arguments().value(1)) ? QApplication::exec() : 0;
    QDesktopServices::unsetUrlHandler("file");
    return result;
}
