#include "tests/app/support/FrameFixture.h"

#include "app/dialogs/CAboutDlg.h"
#include "comm/CClsCommunication.h"
#include "framework/CScreenManager.h"
#include "framework/CScreenRegistry.h"
#include "tests/support/Wait.h"

#include <QMenuBar>

namespace qvhr::test {
namespace {

constexpr int HoldRecallControl = 1096;

QString PlainTitle(const QAction& action)
{
    return action.text().remove('&');
}

} // namespace

CMainFrame& FrameFixture::StartFrame(ConsoleSetup setup)
{
    m_frame.reset();
    m_frame = std::make_unique<CMainFrame>(Start(std::move(setup)));
    m_frame->ShowAfterLogon();
    return *m_frame;
}

CMainFrame& FrameFixture::StartWithNewData(ConsoleSetup setup)
{
    StartFrame(std::move(setup));
    Choose(Command::New);
    return *m_frame;
}

CMainFrame& FrameFixture::StartConnected(ConsoleSetup setup)
{
    StartFrame(std::move(setup));
    Connect();
    return *m_frame;
}

QAction& FrameFixture::ActionOf(Command command) const
{
    return *m_frame->findChild<CommandSet*>()->ActionOf(command);
}

void FrameFixture::Choose(Command command)
{
    ASSERT_TRUE(ActionOf(command).isEnabled()) << static_cast<int>(command);
    ActionOf(command).trigger();
    Settle();
}

void FrameFixture::ExpectKeyword(HiddenDialog dialog)
{
    ExpectDialog<CAboutDlg>([dialog](CAboutDlg& about) {
        emit about.KeywordEntered(dialog);
        Settle();
        about.EndDialog(DialogResult::Ok);
    });
}

QStringList FrameFixture::MenuEntries(const QStringList& path) const
{
    QList<QAction*> actions = m_frame->menuBar()->actions();
    for (const QString& title : path) {
        const auto found = std::ranges::find_if(
            actions, [&](const QAction* action) { return action->isVisible() && PlainTitle(*action) == title; });
        if (found == actions.end())
            return {};
        actions = (*found)->menu()->actions();
    }
    QStringList entries;
    for (const QAction* action : actions) {
        if (action->isVisible() && !action->isSeparator())
            entries << PlainTitle(*action);
    }
    return entries;
}

CViewFormBase& FrameFixture::OpenScreen(ScreenNumber screen)
{
    GetConsole().Screens().OpenScreen(screen);
    if (!IsOpen(screen))
        throw std::runtime_error("The screen did not open: " + std::to_string(ToInt(screen)));
    return *GetConsole().Registry().FindScreen(screen);
}

bool FrameFixture::IsOpen(ScreenNumber screen)
{
    return GetConsole().Registry().FindScreen(screen) != nullptr;
}

QComboBox& FrameFixture::HoldRecall()
{
    return Control<QComboBox>(OpenScreen(ScreenNumber::SysTimers), HoldRecallControl);
}

int FrameFixture::EditHoldRecall()
{
    QComboBox& combo = HoldRecall();
    QTest::keyClick(&combo, Qt::Key_Down);
    return combo.currentIndex();
}

bool FrameFixture::EndDuring(const std::function<void()>& exchange, const std::function<bool()>& due)
{
    bool endAsked = false;
    const QMetaObject::Connection ticks = QObject::connect(&m_endTicks, &QTimer::timeout, [&] {
        if (endAsked)
            return m_clock.ExpireTimeOuts();
        if (!due())
            return;
        endAsked = true;
        GetConsole().Comm().CommPrepareForEnd();
        m_frame->EndWithoutQuestions();
    });
    m_endTicks.start(1);
    exchange();
    const bool closed = WaitUntil([this] { return !m_frame->isVisible(); });
    m_endTicks.stop();
    QObject::disconnect(ticks);
    return endAsked && closed;
}

bool FrameFixture::WaitsInSilence()
{
    return Pbx().AllFaultsSpent() && m_clock.Pending(WaitKind::TimeOut) > 0;
}

} // namespace qvhr::test
