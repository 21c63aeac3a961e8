// QVHRAttachPort NAME DEVICE: makes the first start's settings without showing a window, and names a serial port.
#include "base/FirstStart.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    using namespace qvhr;
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool attached = arguments.size() == 3 && SetUpFirstStart() &&
                          SettingsStore(SettingsScope::Machine).Write({{"SerialPorts", arguments[1], arguments[2]}});
    return attached ? 0 : 1;
}
