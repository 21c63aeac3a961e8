// The whole application in the hands of a random user. The sanitizers and the watchdog are the judges; the printed
// trail shows the way to a finding. The link has threads, so a seed gives a like run, not always the same one.
#include "app/CQVHRMainteConsoleApp.h"
#include "base/FirstStart.h"
#include "base/Settings.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "tests/app/soak/RandomUser.h"
#include "tests/framework/support/OpenedPages.h"
#include "tests/simulator/FactoryValues.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"
#include "tests/tools/support/RomFiles.h"

#include <condition_variable>
#include <csignal>
#include <thread>

namespace qvhr::test {
namespace {

using namespace std::chrono_literals;

constexpr int ActionsPerVisit = 600;

// Aborts the thread that made it when its event loop stands still, so that the sanitizer shows where.
class Watchdog
{
public:
    explicit Watchdog(const std::atomic<int>& turns)
        : m_thread([&turns, watched = pthread_self()](const std::stop_token& stop) {
              std::mutex mutex;
              std::unique_lock lock(mutex);
              for (int before = -1; std::exchange(before, turns) != turns;) {
                  std::condition_variable_any().wait_for(lock, stop, 120s, [] { return false; });
                  if (stop.stop_requested())
                      return;
              }
              std::cerr << "Hung: the event loop stands still\n";
              pthread_kill(watched, SIGABRT);
          })
    {}

private:
    std::jthread m_thread;
};

void SetUpSite(Site& site, Dice& dice)
{
    const auto model = static_cast<std::uint8_t>(dice.OneIn(4) ? dice.Below(ModelCount) : dice.Among({0, 1, 2, 14}));
    const auto type = static_cast<std::uint8_t>(dice.Among({PbxType::Base, PbxType::Larger}));
    std::cout << "Visit to model " << int{model} << ", type " << int{type} << std::endl;
    ASSERT_TRUE(SetUpFirstStart() && WriteSetting(setting::Model, model) && WriteSetting(setting::PBXType, type));
    site.pbx.Configure([&](PbxSettings& settings) {
        settings.model = model;
        settings.type = type;
        settings.mode = dice.OneIn(8) ? dice.Among({PbxMode::FirstStart, PbxMode::Download}) : PbxMode::Running;
    });
    ProgramFactoryValues(site.pbx);
    QFile::copy(*ReadSetting(setting::DefaultSystemDataPathName), HomePath("a.qvd"));
    RomSpec().Write();
}

void Visit(Site& site, RandomUser::Plan plan, Dice& dice, Tally& tally)
{
    {
        CQVHRMainteConsoleApp app(site.clock, site.line);
        ASSERT_TRUE(app.GetConsole());
        // No browser is within reach: this takes the place of the console's own opener of help pages.
        const OpenedPages browser;
        const RandomUser user(*app.GetConsole(), site, plan, dice, tally);
        if (app.InitInstance(dice.OneIn(8) ? HomePath("a.qvd") : QString()))
            QApplication::exec();
        EXPECT_FALSE(app.GetConsole()->Registry().HasOpenDialogs());
    }
    Settle();
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_FALSE(site.line.State().isOpen);
}

void Report(const Tally& tally)
{
    std::cout << "Figures: " << tally.actions << " actions (" << tally.actionsConnected << " connected, "
              << tally.actionsAtUserLevel << " at user level), " << tally.screens.size() << " screens, "
              << tally.dialogs.size() << " dialogs, " << tally.writes << " writes, " << tally.cuts << " line cuts, "
              << tally.faults << " other faults\nReached:";
    for (const auto* names : {&tally.screens, &tally.dialogs}) {
        for (const std::string& name : *names)
            std::cout << ' ' << name;
    }
    std::cout << std::endl;
}

TEST(Soak, TheConsoleSurvivesARandomUser)
{
    // Nor is a printer.
    qputenv("CUPS_SERVER", "/dev/null");

    const int actions = SoakSetting("QVHR_SOAK_ACTIONS", 300);
    Dice dice(SoakSeed());
    Tally tally;
    const Watchdog watchdog(tally.turns);
    while (tally.actions < actions && !HasFailure()) {
        const TemporaryHome home;
        Site site;
        SetUpSite(site, dice);
        // A second visit finds what the first has left behind.
        do {
            Visit(site,
                  {.level = dice.OneIn(4) ? Level::User : Level::Installer,
                   .connects = !dice.OneIn(3),
                   .actions = std::min(ActionsPerVisit, actions - tally.actions)},
                  dice, tally);
        } while (tally.actions < actions && dice.OneIn(2));
    }
    Report(tally);
}

} // namespace
} // namespace qvhr::test
