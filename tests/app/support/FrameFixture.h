// The main frame of a console that is logged on, with the simulated PBX within reach.
#pragma once

#include "app/CMainFrame.h"
#include "framework/screen/CViewFormBase.h"
#include "tests/connection/support/ConnectedFixture.h"

#include <QTimer>

class QComboBox;

namespace qvhr::test {

class FrameFixture : public ConnectedFixture
{
protected:
    // Each starts the console anew and shows its frame: without data, with new data, and connected.
    CMainFrame& StartFrame(ConsoleSetup setup = {});
    CMainFrame& StartWithNewData(ConsoleSetup setup = {});
    CMainFrame& StartConnected(ConsoleSetup setup = {});

    QAction& ActionOf(Command command) const;
    // As from the menu. Fails the test when the command is not enabled.
    void Choose(Command command);
    // The next dialog is the About box, which is given this keyword and closed afterwards.
    void ExpectKeyword(HiddenDialog dialog);
    // The entries that show in the menu at the end of this path of titles. Mnemonics are left out of both.
    QStringList MenuEntries(const QStringList& path) const;

    CViewFormBase& OpenScreen(ScreenNumber screen);
    bool IsOpen(ScreenNumber screen);
    // A setting of the Timers screen, which is opened for it, and an edit of that setting. Gives the new entry.
    QComboBox& HoldRecall();
    int EditHoldRecall();

    // Runs `exchange`, and ends the console as a signal does once `due` holds. From then on every wait for the PBX
    // runs out as soon as it begins. Gives whether the window has closed.
    [[nodiscard]] bool EndDuring(const std::function<void()>& exchange, const std::function<bool()>& due);
    // The PBX has withheld the answers that it was told to, and the console waits for one.
    bool WaitsInSilence();

    std::unique_ptr<CMainFrame> m_frame;

private:
    QTimer m_endTicks;
};

} // namespace qvhr::test
