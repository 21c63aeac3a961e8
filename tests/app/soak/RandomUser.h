// Somebody who works the application at random from the logon to the exit, while the line misbehaves now and then.
// Knowing the codes and the keywords gets the user everywhere. Only files in the test's home are named.
#pragma once

#include "base/ConsoleTypes.h"
#include "tests/app/soak/Dice.h"
#include "tests/app/soak/InputQueue.h"
#include "tests/comm/support/SimulatedPorts.h"
#include "tests/platform/support/TestClock.h"

#include <QElapsedTimer>
#include <QObject>

#include <atomic>
#include <map>
#include <set>

class QDialog;
class QFileDialog;

namespace qvhr {
class Console;
}

namespace qvhr::test {

// What has been done and seen, over all visits.
struct Tally {
    int actions = 0;
    int actionsConnected = 0;
    int actionsAtUserLevel = 0;
    int writes = 0; // blocks of set commands that reached the PBX
    int cuts = 0;
    int faults = 0;
    std::set<std::string> screens;
    std::set<std::string> dialogs;
    std::map<QString, int> commands; // how often each was chosen
    std::atomic<int> turns = 0;      // of the event loop
};

struct Site {
    SimulatedPbx pbx;
    SimulatedPorts line{pbx};
    TestClock clock;
};

class RandomUser : public QObject
{
public:
    struct Plan {
        Level level;
        bool connects;
        int actions; // after these the user heads for the exit
    };

    // Starts with the next turn of the event loop. Aborts the program when there is no way on, or no way out.
    RandomUser(Console& console, Site& site, Plan plan, Dice& dice, Tally& tally);

private:
    void Turn();
    bool WaitsForPbx();
    bool WaitsForConsole();
    QWidget* ChooseWindow();
    void Note(const QString& action);

    void Act(QWidget& window);
    bool UpsetLine();
    void CutLine();
    void LogOn(QDialog& dialog);
    void AnswerFileDialog(QFileDialog& dialog);
    void TypeKeyword();
    void WorkFrame(QWidget& frame);
    void ChooseCommand(QWidget& frame);
    void Work(QWidget& area);
    void PressKey();
    void TypeText();
    void UseMouse(QWidget& area);
    void PressButton(QWidget& area);
    void HeadForExit(QWidget& window);

    Console& m_console;
    Site& m_site;
    const Plan m_plan;
    Dice& m_dice;
    Tally& m_tally;
    InputQueue m_input;
    int m_actions = 0;
    int m_agreedAt = 0;
    QElapsedTimer m_sinceFrame;  // on the line
    QElapsedTimer m_sinceAction; // of the user
};

} // namespace qvhr::test
