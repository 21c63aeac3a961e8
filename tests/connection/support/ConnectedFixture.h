// A console with the simulated PBX on COM1. With the test clock an exchange takes no time.
#pragma once

#include "tests/comm/support/SimulatedPorts.h"
#include "tests/framework/support/ConsoleFixture.h"

namespace qvhr {
class DialogTransfer;
}

namespace qvhr::test {

class PseudoTerminal;

// The getting and setting dialogs run without being expected; ExpectDialog can still work one.
class ConnectedConsole : public TestConsole
{
public:
    ConnectedConsole();
    ~ConnectedConsole() override;

    // Not connected yet. The PBX takes the console's model and type, and with a new model that model's default data.
    Console& Start(ConsoleSetup setup = {}) override;
    // With the real clock, and the PBX behind a pseudo-terminal of that speed as COM1 while the result lives.
    std::unique_ptr<PseudoTerminal> StartInRealTime(int bitsPerSecond);
    // Logs in as the connect dialog does; the work state follows the PBX's mode. The PBX's record is then empty.
    Console& Connect();
    Console& Connect(ConsoleSetup setup);

    // Program({"600E07/3/"}), Values("600E07"), Configure(...), Inject(...). It outlives a restart of the console.
    SimulatedPbx& Pbx();
    SimulatedPorts& Line();

    // The set commands that have reached the PBX since the last call of this or the next: {"600E07/3/"}.
    std::vector<std::string> SentCommands();
    // The same for get commands: {"600E*"}.
    std::vector<std::string> AskedCommands();

    // The data manager then shows its message: status 82 for a read, 68 for a write.
    void RefuseNextRead();
    void RefuseNextWrite();
    // The data manager then gives DataResult::LinkFailure with status 175.
    void CutLineAtNextRequest();
    // At once. An idle console hears of it through the main window's recipient.
    void CutLine();

protected:
    // Quicker, for a console that stays offline: the PBX is not given the model's data.
    Console& StartWithoutPbx(ConsoleSetup setup);

private:
    struct Site;

    std::shared_ptr<Site> m_site;
    std::unique_ptr<DialogTransfer> m_transfer;
};

class ConnectedFixture : public testing::Test, public ConnectedConsole
{
};

// Connects a console over the given link and leaves it as the connect dialog does. Throws std::runtime_error.
void LogIn(Console& console, const SConnectInfo& info);

} // namespace qvhr::test
