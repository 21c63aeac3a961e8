// A console that is set up and logged on, in the test's own home, with its dialogs played by a script.
#pragma once

#include "framework/Console.h"
#include "tests/framework/support/Controls.h"
#include "tests/framework/support/DialogScript.h"
#include "tests/platform/support/TestClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace qvhr::test {

struct ConsoleSetup {
    ModelCode model = 0;
    PbxType pbxType = PbxType::Base;
    Level level = Level::Installer;     // None leaves the console as it is before the logon
    std::shared_ptr<SerialPorts> ports; // by default the system's, with [SerialPorts] of the test's machine.ini
    Clock* clock = nullptr;             // by default m_clock
    QString usbFolder;                  // where the stand-in for the USB library lies
};

// For the model and PBX type that scripts/gallery.sh was asked for; otherwise as ConsoleSetup{}.
ConsoleSetup GallerySetup();

// The first start has been made when the test begins, so the test can change settings before the console reads them.
class TestConsole : public DialogScript
{
public:
    TestConsole();
    virtual ~TestConsole();

    // Builds the console, in work state NoData. One that ran before is destroyed, as by a restart.
    virtual Console& Start(ConsoleSetup setup = {});
    // Starts it as above when it does not run yet.
    Console& GetConsole() { return m_console ? *m_console : Start(); }

    TestClock m_clock;

private:
    std::shared_ptr<SerialPorts> m_ports;
    std::unique_ptr<Console> m_console;
};

class ConsoleFixture : public testing::Test, public TestConsole
{
};

} // namespace qvhr::test
