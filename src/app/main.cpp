// QVHRA516MainteConsole [system data file]
#include "app/CQVHRMainteConsoleApp.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/SerialPorts.h"
#include "platform/ToolkitSettings.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    qvhr::FailWritesPastTheFileSizeLimit();
    const QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    qvhr::KeepToolkitSettingsIn(qvhr::SettingsFolder());

    qvhr::CQVHRMainteConsoleApp console(qvhr::Clock::System(), qvhr::SerialPorts::System());
    return console.InitInstance(QApplication::arguments().value(1)) ? QApplication::exec() : 0;
}
