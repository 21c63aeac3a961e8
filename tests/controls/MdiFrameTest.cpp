#include "controls/CMDITabBar.h"
#include "controls/CMDITabCtrl.h"
#include "controls/CSbxMDIFrameWndSizeDock.h"
#include "controls/CSbxSizeDialogBar.h"
#include "controls/Icons.h"
#include "tests/support/Presentable.h"
#include "tests/support/Wait.h"

#include <QDragMoveEvent>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace qvhr::test {

namespace {

class MdiFrame : public testing::Test
{
protected:
    void SetUp() override
    {
        frame.resize(900, 640);
        frame.EnableDockingSizeBar();
        frame.DockControlBar(*bar, Qt::LeftDockWidgetArea, 165);
        bar->hide();
        ASSERT_TRUE(tabBar.Install(frame));
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        bar->show();
        Settle();
    }

    QMdiSubWindow* Open(const QString& title)
    {
        QMdiSubWindow* window = frame.MdiArea().addSubWindow(new QWidget);
        window->setWindowTitle(title);
        window->resize(300, 200);
        window->show();
        Settle();
        return window;
    }

    CMDITabCtrl& Tabs() const { return *tabBar.TabCtrl(); }
    QPoint Tab(int index) const { return Tabs().tabRect(index).center(); }
    QMdiSubWindow* Active() const { return frame.MdiArea().activeSubWindow(); }

    // The tab texts, the selected one in brackets.
    QString Row() const
    {
        QStringList texts;
        for (int tab = 0; tab < Tabs().count(); ++tab)
            texts << (tab == Tabs().currentIndex() ? '[' + Tabs().tabText(tab) + ']' : Tabs().tabText(tab));
        return texts.join(' ');
    }

    void DragSplitter(int distance)
    {
        const QPoint splitter(bar->geometry().right() + 4, 300);
        QTest::mousePress(frame.windowHandle(), Qt::LeftButton, {}, splitter);
        QTest::mouseMove(frame.windowHandle(), splitter + QPoint(distance, 0));
        Settle();
        QTest::mouseRelease(frame.windowHandle(), Qt::LeftButton, {}, splitter + QPoint(distance, 0));
        Settle();
    }

    CSbxMDIFrameWndSizeDock frame;
    CSbxSizeDialogBar* bar = new CSbxSizeDialogBar(&frame);
    CMDITabBar tabBar;
};

} // namespace

TEST_F(MdiFrame, TabsFollowTheWindows)
{
    EXPECT_FALSE(tabBar.Install(frame));
    QMdiSubWindow* a = Open("a");
    QMdiSubWindow* b = Open("b");
    QMdiSubWindow* c = Open("c");
    EXPECT_EQ(Row(), "a b [c]");

    b->setWindowTitle("x&y&z");
    frame.MdiArea().setActiveSubWindow(b);
    EXPECT_EQ(Row(), "a [x&&y&&z] c");
    a->hide();
    EXPECT_EQ(Row(), "[x&&y&&z] c");
    a->show();
    EXPECT_EQ(Row(), "[a] x&&y&&z c");
    a->hide();
    Settle();
    a->show();
    EXPECT_EQ(Row(), "x&&y&&z c [a]");

    b->close();
    EXPECT_EQ(Row(), "c [a]");
    delete a;
    EXPECT_EQ(Row(), "[c]");
    EXPECT_EQ(Active(), c);
}

TEST_F(MdiFrame, ATabActivatesMaximisesAndRestoresItsWindow)
{
    QMdiSubWindow* a = Open("a");
    QMdiSubWindow* b = Open("b");
    QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, Tab(0));
    EXPECT_EQ(Active(), a);

    tabBar.SelectLastTab();
    EXPECT_EQ(Row(), "a [b]");
    EXPECT_EQ(Active(), a);
    EXPECT_TRUE(WaitUntil([&] { return Row() == "[a] b"; }));

    QTest::mouseDClick(&Tabs(), Qt::LeftButton, {}, Tab(1));
    EXPECT_TRUE(b->isMaximized());
    EXPECT_EQ(Active(), b);
    QTest::mouseDClick(&Tabs(), Qt::LeftButton, {}, Tab(1));
    EXPECT_FALSE(b->isMaximized());
}

TEST_F(MdiFrame, DraggingOverATabActivatesItsWindowAndRefusesTheDrop)
{
    QMdiSubWindow* a = Open("a");
    Open("b");
    const QMimeData data;
    QDragEnterEvent enter(Tab(0), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&Tabs(), &enter);
    QDragMoveEvent move(Tab(0), Qt::CopyAction, &data, Qt::LeftButton, {});
    move.accept();
    QApplication::sendEvent(&Tabs(), &move);
    EXPECT_EQ(Active(), a);
    EXPECT_FALSE(move.isAccepted());

    QDragLeaveEvent leave;
    QApplication::sendEvent(&Tabs(), &leave);
}

TEST_F(MdiFrame, ALongRowOfTabsScrollsBackToTheFirst)
{
    for (int count = 0; count < 8; ++count)
        Open("A screen with a rather long title");
    ASSERT_LT(Tabs().tabRect(0).left(), 0);
    tabBar.UpdateTabWidths();
    EXPECT_GE(Tabs().tabRect(0).left(), 0);
    EXPECT_EQ(Tabs().currentIndex(), 7);
}

TEST_F(MdiFrame, TheSplitterSizesTheBarAndHidingKeepsTheWidth)
{
    EXPECT_EQ(bar->width(), 165);
    EXPECT_EQ(frame.centralWidget()->x(), 165 + 8);
    DragSplitter(60);
    EXPECT_EQ(bar->DockedWidth(), 225);

    bar->hide();
    Settle();
    bar->show();
    Settle();
    EXPECT_EQ(bar->width(), 225);
    DragSplitter(-225);
    EXPECT_GE(bar->width(), 10);
}

TEST_F(MdiFrame, TheBarFloatsInItsOwnFrameOrInsideTheArea)
{
    bar->ToggleDocking();
    bar->resize(400, 300);
    Settle();
    EXPECT_TRUE(bar->isFloating());
    EXPECT_FALSE(bar->isAreaAllowed(Qt::LeftDockWidgetArea));
    EXPECT_EQ(bar->DockedWidth(), 165);
    bar->ToggleDocking();
    EXPECT_EQ(bar->allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);

    frame.FloatControlBarInMDIChild(*bar, {0, 0});
    frame.FloatControlBarInMDIChild(*bar, {5000, 5000});
    const QList<QMdiSubWindow*> windows = frame.MdiArea().subWindowList();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isAncestorOf(&bar->FolderBar()));
    EXPECT_LE(windows[0]->x(), frame.MdiArea().width() - 32);
    EXPECT_LE(windows[0]->y(), frame.MdiArea().height() - 20);

    frame.DockControlBar(*bar, Qt::RightDockWidgetArea, 200);
    Settle();
    EXPECT_TRUE(frame.MdiArea().subWindowList().isEmpty());
    EXPECT_TRUE(bar->FolderBar().isVisible());
    EXPECT_EQ(bar->geometry(), QRect(700, 0, 200, 640));
}

TEST_F(MdiFrame, FloatingInsideTheAreaLeavesTheActiveScreenAndTogglesToAFrame)
{
    QMdiSubWindow* a = Open("a");
    frame.ToggleMDIFloat(*bar);
    EXPECT_TRUE(frame.MdiArea().isAncestorOf(&bar->FolderBar()));
    EXPECT_EQ(Active(), a);
    frame.ToggleMDIFloat(*bar);
    EXPECT_TRUE(bar->isFloating() && bar->FolderBar().isVisible());
}

TEST_F(MdiFrame, EscapePutsADraggedBarBack)
{
    DragSplitter(60);
    const QRect docked = bar->geometry();
    QTest::mousePress(bar, Qt::LeftButton, {}, {40, 8});
    QTest::mouseMove(bar, {400, 200});
    ASSERT_TRUE(bar->isFloating());
    QTest::keyClick(&frame, Qt::Key_Escape);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, {400, 200});
    Settle();
    EXPECT_FALSE(bar->isFloating());
    EXPECT_EQ(bar->geometry(), docked);
}

TEST_F(MdiFrame, Gallery)
{
    std::vector<NavigationFolder> folders{{1100, "1.System", Icon("group-system")},
                                          {1200, "2.Extension", Icon("group-extension")},
                                          {1300, "3.CO Line", Icon("group-co-line")},
                                          {2000, "10.Voice Message", Icon("group-voice-message")}};
    int screen = 100;
    for (const char* label : {"1.Date & Time", "2.Main", "3.Numbering Plan", "4.Time Service", "5.Account Codes",
                              "6.Timers", "7.SMDR", "8.Carrier Codes", "9.Automatic Pause Insertion Codes"}) {
        const QIcon icon = Icon("screen-" + QString::number(++screen));
        folders[0].items.push_back({1000 + screen, label, icon});
        if (screen <= 103)
            Open(label)->setWindowIcon(icon);
    }
    bar->BuildNavigation("System Menu", folders);
    QTest::mouseClick(&bar->FolderBar(), Qt::LeftButton, {}, bar->FolderBar().Layout().items[2].icon.center());
    ExpectPresentable(frame, "CSbxMDIFrameWndSizeDock");

    bar->FolderBar().SetSmallIconView(true);
    ExpectPresentable(*bar, "CSbxSizeDialogBar");
}

} // namespace qvhr::test
