#include "app/ScreenFactory.h"
#include "controls/CMDITabCtrl.h"
#include "data/CPbxDataManager.h"
#include "data/Items.h"
#include "framework/CScreenManager.h"
#include "framework/CScreenRegistry.h"
#include "framework/ScreenTable.h"
#include "framework/ScreenTitles.h"
#include "tests/app/support/FrameFixture.h"
#include "tests/framework/support/FormControls.h"
#include "tests/support/Wait.h"
#include "texts/Common.h"

#include <QMenuBar>
#include <QScrollBar>

namespace qvhr::test {
namespace {

using enum ScreenNumber;

class ScreenWindowsTest : public FrameFixture
{
protected:
    QMdiSubWindow& OpenWindow(ScreenNumber screen)
    {
        return *qobject_cast<QMdiSubWindow*>(OpenScreen(screen).parentWidget());
    }

    qsizetype WindowCount()
    {
        Settle();
        Settle();
        return m_frame->MdiArea().subWindowList().size();
    }
};

TEST_F(ScreenWindowsTest, EachClassOpensUnderItsOwnNumberAndUnchanged)
{
    StartConnected();
    const CMDITabCtrl& tabs = *m_frame->findChild<CMDITabCtrl*>();
    for (const ScreenNumber screen : AllScreens()) {
        const auto made = CreateScreen(GetConsole(), screen);
        EXPECT_EQ(made ? made->Screen() : None, screen == PayTone ? None : screen);
        if (!qvhr::IsOffered(screen, GetConsole().Variant()))
            continue;
        const QMdiSubWindow& window = OpenWindow(screen);
        EXPECT_EQ(window.windowTitle(), FormatProgramTitle(GetConsole(), screen));
        EXPECT_EQ(tabs.tabText(tabs.currentIndex()), FormatProgramNumber(GetConsole(), screen));
    }
    EXPECT_FALSE(GetConsole().Screens().HasUnsavedScreens());
    EXPECT_TRUE(GetConsole().Screens().ApplyAndCloseAllScreens());
    EXPECT_EQ(WindowCount(), 0);
    EXPECT_THAT(SentCommands(), testing::IsEmpty());
}

TEST_F(ScreenWindowsTest, AScreenOpensOnceAndComesBackWhenAskedFor)
{
    StartWithNewData();
    QMdiSubWindow& first = OpenWindow(TRSClass);
    first.showMinimized();
    OpenScreen(ARSCommon);
    EXPECT_EQ(&OpenWindow(TRSClass), &first);
    EXPECT_FALSE(first.isMinimized());
    EXPECT_EQ(GetConsole().Registry().GetActiveScreen(), first.widget());
    EXPECT_EQ(WindowCount(), 2);
}

TEST_F(ScreenWindowsTest, AScreenKeepsItsFocusAndItsTabWhileAnotherIsInFront)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&StartWithNewData()));
    GetConsole().Screens().OpenScreen(SysTimers, 201);
    QMdiSubWindow* timers = m_frame->MdiArea().activeSubWindow();
    OpenScreen(TRSClass);
    m_frame->MdiArea().setActiveSubWindow(timers);
    EXPECT_EQ(QApplication::focusWidget(), &Control(*timers, 1096));
    EXPECT_EQ(m_frame->findChild<CMDITabCtrl*>()->FindTab(timers), 0);
}

TEST_F(ScreenWindowsTest, AMinimisedScreenTakesNoKeysUntilItIsRestored)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&StartWithNewData()));
    QMdiSubWindow& timers = OpenWindow(SysTimers);
    HoldRecall().setFocus();
    QWidget* control = QApplication::focusWidget();
    timers.showMinimized();
    EXPECT_NE(QApplication::focusWidget(), control);
    control->setFocus();
    Settle();
    EXPECT_NE(QApplication::focusWidget(), control);
    timers.showNormal();
    EXPECT_EQ(QApplication::focusWidget(), control);
}

TEST_F(ScreenWindowsTest, AScreenThatWasLeftInACellEditorComesBackToThatCell)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&StartWithNewData()));
    QMdiSubWindow& other = OpenWindow(TRSClass);
    QMdiSubWindow& codes = OpenWindow(SysCarrier);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_7})
        QTest::keyClick(QApplication::focusWidget(), key);
    m_frame->MdiArea().setActiveSubWindow(&other);
    ASSERT_EQ(WindowCount(), 2);
    m_frame->MdiArea().setActiveSubWindow(&codes);
    EXPECT_EQ(FocusedCell(codes), (Cell{101, 1}));
    EXPECT_EQ(CellText(codes, {101, 1}), "7");
}

TEST_F(ScreenWindowsTest, ApplyingAllScreensKeepsWhatAnEarlierOneWroteToASharedItem)
{
    constexpr int AptMode = 1031;
    constexpr int AptPort = 1036;
    StartWithNewData();
    Pick(OpenScreen(ExtGroup), {101, 0, 0}, 1);
    // Two voice mail jacks get an extension group of their own.
    Click(OpenScreen(SysMain), AptMode);
    Pick(OpenScreen(SysMain), AptPort, 2);
    ASSERT_TRUE(GetConsole().Screens().ApplyAllScreens());

    ItemSet stored{item::ExtensionGroup};
    ASSERT_EQ(GetConsole().Data().GetData(stored), DataResult::Done);
    EXPECT_EQ(stored.Number(PlaceOf(item::ExtensionGroup, 0)), 2);
    EXPECT_EQ(stored.Number(PlaceOf(item::ExtensionGroup, 3)), 8);
}

TEST_F(ScreenWindowsTest, AFailedReadLeavesNoWindow)
{
    StartConnected();
    RefuseNextRead();
    AnswerMessage();
    GetConsole().Screens().OpenScreen(SysTimers);
    EXPECT_EQ(WindowCount(), 0);
}

TEST_F(ScreenWindowsTest, TheCloseBoxAsksBeforeDroppingEdits)
{
    StartWithNewData();
    EditHoldRecall();
    for (const auto& [answer, windows] : {std::pair(DialogResult::Cancel, 1), std::pair(DialogResult::No, 0)}) {
        ExpectMessage(text::SaveChanges, answer);
        OpenWindow(SysTimers).close();
        EXPECT_EQ(WindowCount(), windows);
    }
}

TEST_F(ScreenWindowsTest, TheFirstScreenOpensMaximisedUntilTheUserHasSizedIt)
{
    const QSize size(480, 300);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&StartWithNewData()));
    QMdiSubWindow& window = OpenWindow(TRSClass);
    EXPECT_TRUE(window.isMaximized());
    QMdiSubWindow& second = OpenWindow(SysAccountCodes);
    EXPECT_TRUE(second.isMaximized());
    OpenScreen(TRSClass);
    EXPECT_EQ(second.pos(), QPoint(22, 22));
    window.showNormal();
    window.resize(size);
    Choose(Command::Close);

    StartWithNewData();
    EXPECT_EQ(OpenWindow(TRSClass).geometry(), QRect({0, 0}, size));
    EXPECT_EQ(OpenWindow(CODetail).pos(), QPoint(22, 22));

    Choose(Command::Tile);
    EXPECT_EQ(OpenWindow(CODetail).y(), OpenWindow(TRSClass).height());
}

TEST_F(ScreenWindowsTest, AScreenOpenedAloneComesBackWhereItWasClosed)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&StartWithNewData()));
    const QRect placed(40, 30, 480, 300);
    QMdiSubWindow& first = OpenWindow(TRSClass);
    first.showNormal();
    first.setGeometry(placed);
    for (int reopening = 0; reopening < 5; ++reopening) {
        SCOPED_TRACE(reopening);
        GetConsole().Screens().CloseAllScreens();
        ASSERT_EQ(WindowCount(), 0);
        EXPECT_EQ(OpenWindow(TRSClass).geometry(), placed);
    }
    // Beside another it takes its place in the cascade.
    OpenWindow(SysAccountCodes).move(5000, 5000);
    EXPECT_NE(OpenWindow(SysAccountCodes).pos(), placed.topLeft());
}

std::string Text(QRect rect)
{
    return QString("%1,%2-%3,%4")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.right() + 1)
        .arg(rect.bottom() + 1)
        .toStdString();
}

// The row of tabs comes with the first window, and what it takes of the area is no room for the window.
TEST_F(ScreenWindowsTest, AScreenLeftOutsideTheAreaComesBackWhollyInsideIt)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&StartWithNewData()));
    const QMdiArea& area = m_frame->MdiArea();
    const auto placeOnce = [&](const std::function<void(QMdiSubWindow&, QSize room)>& place) {
        QMdiSubWindow& window = OpenWindow(SysNumberingPlan);
        window.showNormal();
        Settle();
        place(window, area.viewport()->size());
        GetConsole().Screens().CloseAllScreens();
        ASSERT_EQ(WindowCount(), 0);
    };
    const std::function<void(QMdiSubWindow&, QSize)> cases[] = {
        [](QMdiSubWindow& window, QSize) { window.move(3000, 2000); },
        [](QMdiSubWindow& window, QSize room) { window.move(30, room.height() - window.height() + 10); },
        [](QMdiSubWindow& window, QSize room) { window.move(room.width() - window.width() + 10, 20); },
    };
    for (const auto& place : cases) {
        placeOnce(place);
        QRect back;
        for (int reopening = 0; reopening < 2; ++reopening) {
            SCOPED_TRACE(reopening);
            QMdiSubWindow& window = OpenWindow(SysNumberingPlan);
            Settle();
            EXPECT_TRUE(area.viewport()->rect().contains(window.geometry()))
                << Text(window.geometry()) << " in " << Text(area.viewport()->rect());
            EXPECT_FALSE(area.verticalScrollBar()->isVisible());
            EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
            // Once inside it stays where it is.
            if (reopening == 1) {
                EXPECT_EQ(window.geometry(), back);
            }
            back = window.geometry();
            GetConsole().Screens().CloseAllScreens();
            ASSERT_EQ(WindowCount(), 0);
        }
    }
}

TEST_F(ScreenWindowsTest, AMinimisedScreenComesBackAsItWasBeforeItWasMinimised)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&StartWithNewData()));
    QMdiSubWindow& window = OpenWindow(TRSClass);
    OpenWindow(SysAccountCodes);
    window.showNormal();
    window.setGeometry(30, 20, 480, 300);
    const QRect normal = window.geometry();
    // Chosen again from the navigation bar, or restored by its own button.
    const std::function<void()> choices[] = {
        [&] { OpenScreen(TRSClass); },
        [&] { window.showNormal(); },
    };
    for (const auto& choose : choices) {
        for (const bool maximised : {true, false}) {
            SCOPED_TRACE(maximised);
            if (maximised)
                window.showMaximized();
            window.showMinimized();
            ASSERT_TRUE(window.isMinimized());
            choose();
            Settle();
            EXPECT_FALSE(window.isMinimized());
            EXPECT_EQ(window.isMaximized(), maximised);
            window.showNormal();
            EXPECT_EQ(window.geometry(), normal);
        }
    }
}

TEST_F(ScreenWindowsTest, TheCascadeStartsAgainBeforeItLeavesTheRoomBelowTheMenus)
{
    CMainFrame& frame = StartWithNewData();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // Room for seven steps and most of an eighth below the menus, but eight with them.
    const int height = 7 * 70 + 69 + frame.menuBar()->height();
    frame.resize(frame.width(), height);
    Settle();
    ASSERT_EQ(frame.height(), height);

    std::vector<QPoint> positions;
    for (const ScreenNumber screen : AllScreens()) {
        if (screen == PayTone || !qvhr::IsOffered(screen, GetConsole().Variant()))
            continue;
        QMdiSubWindow& window = OpenWindow(screen);
        window.showNormal();
        positions.push_back(window.pos());
        if (positions.size() == 9)
            break;
    }
    EXPECT_EQ(positions[7], QPoint(154, 154));
    EXPECT_EQ(positions[8], QPoint(0, 0));
}

} // namespace
} // namespace qvhr::test
