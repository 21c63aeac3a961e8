// QVHRSimulator: a simulated PBX on a pseudo-terminal, to try the console without a telephone system.
#include "tests/simulator/FactoryValues.h"
#include "tests/simulator/PseudoTerminal.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>

using namespace qvhr::test;

namespace {

constexpr const char* Usage = R"(Usage: QVHRSimulator [options]
Prints the path of its terminal and serves it until it is interrupted.

  --link PATH       keep a symbolic link to the terminal there
  --log FILE        append every get and set command received, one to a line
  --frames FILE     append every frame received, in hexadecimal, and every modem
                    command, one to a line after the time in milliseconds
  --model N         area model, 0 to 26
  --type N          PBX type, 0 to 2
  --password TEXT   system password in place of the default
  --speed BPS       take as long as a line of this speed
  --modem           stand behind a modem
  --first-start     wait for quick setup
  --download-mode   wait for new software
  --fall-silent KIND[:AFTER]
                    answer no frame of this kind after the first AFTER, as a PBX
                    that has hung; a modem in front still answers. KIND is one
                    of greeting, show, show-block, edit, reset, download-block

SIGUSR1 cuts the line and SIGUSR2 sends an alive check.
)";

struct Options {
    PbxSettings pbx;
    TerminalOptions terminal;
    std::string log;
    std::string frames;
    std::string password;
    std::optional<Fault> silence;
};

// "show-block:3" gives silence in place of the fourth block and every one after it.
Fault SilenceOf(const std::string& text)
{
    static const std::map<std::string, Step> Kinds = {
        {"greeting", Step::Greeting}, {"show", Step::Show},   {"show-block", Step::ShowBlock},
        {"edit", Step::Edit},         {"reset", Step::Reset}, {"download-block", Step::DownloadBlock},
    };
    const std::size_t colon = text.find(':');
    const int after = colon == std::string::npos ? 0 : std::stoi(text.substr(colon + 1));
    return {.kind = FaultKind::Silence, .step = Kinds.at(text.substr(0, colon)), .skip = after, .times = Always};
}

// Throws std::logic_error for anything that it does not understand.
Options ParseOptions(const std::vector<std::string>& arguments)
{
    Options options;
    for (std::size_t next = 0; next < arguments.size();) {
        const std::string& name = arguments[next++];
        if (name == "--link")
            options.terminal.link = arguments.at(next++);
        else if (name == "--log")
            options.log = arguments.at(next++);
        else if (name == "--frames")
            options.frames = arguments.at(next++);
        else if (name == "--model")
            options.pbx.model = static_cast<std::uint8_t>(std::stoi(arguments.at(next++)));
        else if (name == "--type")
            options.pbx.type = static_cast<std::uint8_t>(std::stoi(arguments.at(next++)));
        else if (name == "--password")
            options.password = arguments.at(next++);
        else if (name == "--speed")
            options.terminal.bitsPerSecond = std::stoi(arguments.at(next++));
        else if (name == "--modem")
            options.pbx.modem.emplace();
        else if (name == "--first-start")
            options.pbx.mode = PbxMode::FirstStart;
        else if (name == "--download-mode")
            options.pbx.mode = PbxMode::Download;
        else if (name == "--fall-silent")
            options.silence = SilenceOf(arguments.at(next++));
        else
            throw std::invalid_argument(name);
    }
    return options;
}

// Since the epoch, so that a script can set its own times beside them.
long long Milliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Log(const PbxRecord& record, std::ostream& log, std::ostream& frames)
{
    for (const Step step : {Step::Show, Step::Edit}) {
        for (const std::string& command : record.Commands(step))
            log << command << std::endl;
    }
    const long long now = Milliseconds();
    for (const std::string& command : record.modemCommands)
        frames << std::dec << now << ' ' << command << std::endl;
    for (const ReceivedFrame& frame : record.frames) {
        frames << std::dec << now;
        for (const std::uint8_t byte : frame.bytes)
            frames << ' ' << std::hex << std::uppercase << std::setw(2) << std::setfill('0') << int{byte};
        frames << std::endl;
    }
}

void Run(Options options)
{
    SimulatedPbx pbx(options.pbx);
    ProgramFactoryValues(pbx);
    if (!options.password.empty())
        pbx.Program({"002S/" + options.password + "/"});
    if (options.silence)
        pbx.Inject(*options.silence);

    // The record is taken even without a log, so that it does not grow for ever.
    std::ofstream log(options.log, std::ios::app);
    std::ofstream frames(options.frames, std::ios::app);
    options.terminal.onReceived = [&] { Log(pbx.TakeRecord(), log, frames); };

    // Blocked before the terminal's thread starts, which then leaves them to this one.
    sigset_t awaited;
    sigemptyset(&awaited);
    for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGUSR1, SIGUSR2})
        sigaddset(&awaited, number);
    pthread_sigmask(SIG_BLOCK, &awaited, nullptr);

    PseudoTerminal terminal(pbx, options.terminal);
    for (;;) {
        std::cout << terminal.Path() << std::endl;
        int number = 0;
        sigwait(&awaited, &number);
        if (number != SIGUSR1 && number != SIGUSR2)
            return;
        terminal.Send(number == SIGUSR1 ? pbx.HangUp() : pbx.SendAliveCheck());
    }
}

} // namespace

int main(int argc, char* argv[])
{
    try {
        Run(ParseOptions({argv + 1, argv + argc}));
        return 0;
    } catch (const std::logic_error&) {
        std::cerr << Usage;
    } catch (const std::runtime_error& error) {
        std::cerr << "QVHRSimulator: " << error.what() << '\n';
    }
    return 1;
}
