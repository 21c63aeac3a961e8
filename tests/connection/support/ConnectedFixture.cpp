#include "tests/connection/support/ConnectedFixture.h"

#include "comm/CClsCommunication.h"
#include "connection/DialogTransfer.h"
#include "connection/TransferDialog.h"
#include "data/PbxIdentity.h"
#include "platform/SettingsStore.h"
#include "tests/simulator/FactoryValues.h"
#include "tests/simulator/PseudoTerminal.h"
#include "tests/support/Wait.h"

#include <stdexcept>

namespace qvhr::test {

// The console keeps this alive through its ports, for as long as its threads can reach the PBX.
struct ConnectedConsole::Site {
    SimulatedPbx pbx;
    SimulatedPorts ports{pbx};
    std::optional<ModelCode> programmedModel;
};

ConnectedConsole::ConnectedConsole() : m_site(std::make_shared<Site>())
{
    LetRun<TransferDialog>();
}

ConnectedConsole::~ConnectedConsole() = default;

Console& ConnectedConsole::Start(ConsoleSetup setup)
{
    m_site->pbx.Configure([&setup](PbxSettings& settings) {
        settings.model = static_cast<std::uint8_t>(setup.model);
        settings.type = static_cast<std::uint8_t>(setup.pbxType);
    });
    if (std::exchange(m_site->programmedModel, setup.model) != setup.model)
        ProgramFactoryValues(m_site->pbx);
    return StartWithoutPbx(std::move(setup));
}

Console& ConnectedConsole::StartWithoutPbx(ConsoleSetup setup)
{
    if (!setup.ports)
        setup.ports = std::shared_ptr<SerialPorts>(m_site, &m_site->ports);

    m_transfer.reset();
    Console& console = TestConsole::Start(std::move(setup));
    m_transfer = std::make_unique<DialogTransfer>(console);
    return console;
}

std::unique_ptr<PseudoTerminal> ConnectedConsole::StartInRealTime(int bitsPerSecond)
{
    Start({.ports = {std::shared_ptr<void>(), &SerialPorts::System()}, .clock = &Clock::System()});
    auto terminal = std::make_unique<PseudoTerminal>(Pbx(), TerminalOptions{.bitsPerSecond = bitsPerSecond});
    SettingsStore(SettingsScope::Machine).Write({{"SerialPorts", "COM1", QString::fromStdString(terminal->Path())}});
    return terminal;
}

Console& ConnectedConsole::Connect()
{
    SConnectInfo info = Pbx().Settings().modem ? ModemConnectInfo() : SerialConnectInfo();
    info.password = QByteArray::fromStdString(Pbx().Values("002S"));
    LogIn(GetConsole(), info);
    Pbx().TakeRecord();
    return GetConsole();
}

Console& ConnectedConsole::Connect(ConsoleSetup setup)
{
    Start(std::move(setup));
    return Connect();
}

SimulatedPbx& ConnectedConsole::Pbx()
{
    // Started first, or the default data would later cover what the test is about to program.
    GetConsole();
    return m_site->pbx;
}

SimulatedPorts& ConnectedConsole::Line()
{
    return m_site->ports;
}

std::vector<std::string> ConnectedConsole::SentCommands()
{
    return Pbx().TakeRecord().Commands(Step::Edit);
}

std::vector<std::string> ConnectedConsole::AskedCommands()
{
    return Pbx().TakeRecord().Commands(Step::Show);
}

void ConnectedConsole::RefuseNextRead()
{
    Pbx().Inject({.kind = FaultKind::Refusal, .step = Step::Show});
}

void ConnectedConsole::RefuseNextWrite()
{
    Pbx().Inject({.kind = FaultKind::Refusal, .step = Step::Edit});
}

void ConnectedConsole::CutLineAtNextRequest()
{
    Pbx().Inject({.kind = FaultKind::HangUp});
}

void ConnectedConsole::CutLine()
{
    Line().Send(Pbx().HangUp());
}

void LogIn(Console& console, const SConnectInfo& info)
{
    QObject requester;
    bool answered = false;
    CClsCommunication& comm = console.Comm();
    if (!comm.DemandConnect({&requester, [&answered](const CommResult&) { answered = true; }}, info) ||
        !WaitUntil([&answered] { return answered; }))
        throw std::runtime_error("The PBX did not answer");
    comm.CommWinHandleClear();
    const VersionAnswer answer = comm.AnswerConnect();
    if (!answer.ok)
        throw std::runtime_error("The connect failed with status " + std::to_string(ToNumber(answer.status)));

    PbxIdentity& identity = console.Identity();
    identity.SetTextA(QString::fromLatin1(answer.version.romVersion));
    identity.SetTextB(QString::fromLatin1(answer.version.firmwareVersion));
    identity.SetModelIndex(answer.version.model);
    identity.SetKind(answer.version.pbxType);
    console.SetConnectInfo(info);
    console.SetConnectionMode(info.linkKind == LinkKind::Modem ? ConnectionMode::Modem : ConnectionMode::Rs232c);
    console.SetWorkState(static_cast<WorkState>(static_cast<int>(WorkState::Connected) + ToNumber(answer.status)));
}

} // namespace qvhr::test
