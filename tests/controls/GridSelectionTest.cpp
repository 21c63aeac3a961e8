#include "tests/controls/GridFixture.h"

#include <QScrollBar>
#include <QTest>
#include <QToolTip>

namespace qvhr::test {

using GridSelecting = GridFixture;

TEST_F(GridSelecting, KeysMoveTheOneSelectedCell)
{
    struct Case {
        CGridCellPos from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        CGridCellPos to;
    };
    grid.SetRowHeight(4, 0);
    grid.HideColumn(4);
    for (const Case& each : std::initializer_list<Case>{
             {{3, 3}, Qt::Key_Down, {}, {5, 3}},
             {{3, 3}, Qt::Key_Return, {}, {5, 3}},
             {{5, 3}, Qt::Key_Return, Qt::ShiftModifier, {3, 3}},
             {{3, 3}, Qt::Key_Right, Qt::ShiftModifier, {3, 5}},
             {{1, 1}, Qt::Key_Up, {}, {1, 1}},
             {{1, 1}, Qt::Key_Left, {}, {1, 1}},
             {{3, 3}, Qt::Key_End, {}, {3, 7}},
             {{3, 3}, Qt::Key_PageUp, {}, {1, 3}},
             {{2, 3}, Qt::Key_PageDown, {}, {13, 3}},
             {{3, 3}, Qt::Key_End, Qt::ControlModifier, {40, 7}},
             {{38, 3}, Qt::Key_PageDown, {}, {40, 3}},
             {{38, 3}, Qt::Key_Home, Qt::ControlModifier, {1, 1}},
         }) {
        SCOPED_TRACE(QKeySequence(each.modifiers | each.key).toString().toStdString());
        grid.SelectCellAndFocus(each.from.row, each.from.column);
        PressKey(grid, each.key, each.modifiers);
        EXPECT_EQ(grid.GetFocusCell(), each.to);
        EXPECT_EQ(grid.GetSelectedCellRange(), CGridCellRange::Between(each.to, each.to));
        EXPECT_TRUE(grid.IsCellVisible(each.to.row, each.to.column));
    }
    PressKey(grid, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible()) << "Escape goes on to the dialog, which cancels";
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(GridSelecting, NotifiesAroundEachMove)
{
    Watch(&CGridControl::SelectionChanging, "changing");
    Watch(&CGridControl::FocusCellChanged, "focus");
    Watch(&CGridControl::SelectionChanged, "changed");
    Watch(&CGridControl::Clicked, "click");
    Watch(&CGridControl::RightClicked, "right");

    ClickCell(grid, 2, 3);
    EXPECT_EQ(TakeLog(), "changing 2,3; focus 2,3; changed 2,3; click 2,3");
    PressKey(grid, Qt::Key_Up);
    PressKey(grid, Qt::Key_Up);
    EXPECT_EQ(TakeLog(), "changing 1,3; focus 1,3; changed 1,3");
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, {8 * ColumnWidth + 10, 50});
    EXPECT_EQ(TakeLog(), "right -1,-1");
}

TEST_F(GridSelecting, TabLeavesTheGridAndTheFocusCellComesBack)
{
    Watch(&CGridControl::TabNext, "next");
    Watch(&CGridControl::TabPrevious, "previous");
    QTest::keyClick(&before, Qt::Key_Tab);
    EXPECT_EQ(grid.GetFocusCell(), (CGridCellPos{1, 1}));

    ClickCell(grid, 2, 3);
    PressKey(grid, Qt::Key_Tab);
    EXPECT_TRUE(after.hasFocus());
    EXPECT_FALSE(grid.IsCellSelected(2, 3));
    EXPECT_EQ(grid.GetCurrentCell(), (CGridCellPos{2, 3}));

    QTest::keyClick(&after, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(grid.IsCellSelected(2, 3));
    ClickCell(grid, 0, 2);
    PressKey(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before.hasFocus());
    EXPECT_EQ(TakeLog(), "next 2,3; previous -1,-1");

    // Where a handler puts the focus, it stays.
    QObject::connect(&grid, &CGridControl::TabNext, [this] { before.setFocus(); });
    ClickCell(grid, 2, 3);
    PressKey(grid, Qt::Key_Tab);
    EXPECT_TRUE(before.hasFocus());
}

TEST_F(GridSelecting, DragSelectsOnlyWhatCanBeCopiedOrPastedInto)
{
    const auto drag = [this](int toRow, int toColumn) {
        DragMouse(grid, CentreOf(grid, 2, 2), CentreOf(grid, toRow, toColumn));
        return grid.GetSelectedCellRange();
    };
    EXPECT_EQ(drag(2, 4), (CGridCellRange{2, 4, 2, 4}));
    grid.Options().contextMenuEnabled = true;
    EXPECT_EQ(drag(2, 4), (CGridCellRange{2, 2, 2, 4}));
    EXPECT_EQ(drag(4, 4), (CGridCellRange{4, 4, 4, 4}));
    grid.SetCopyMode(CopyMode::RowMarked);
    EXPECT_EQ(drag(4, 4), (CGridCellRange{2, 2, 4, 4}));

    grid.SetCopyColumnList({5}, 3);
    ClickCell(grid, 7, 6, Qt::ControlModifier);
    EXPECT_TRUE(grid.IsCellSelected(3, 3) && grid.IsCellSelected(7, 5) && grid.IsCellSelected(7, 7));
    EXPECT_FALSE(grid.IsCellSelected(6, 4));
}

TEST_F(GridSelecting, HeadingsAndListModeSelectWholeLines)
{
    ClickCell(grid, 5, 0);
    EXPECT_EQ(grid.GetFocusCell(), (CGridCellPos{5, 7}));
    EXPECT_EQ(grid.GetSelectedCellRange(), (CGridCellRange{5, 1, 5, 7}));
    ClickCell(grid, 0, 3);
    EXPECT_FALSE(grid.GetSelectedCellRange().IsValid());

    grid.Options().fixedRowClickSelectsColumn = true;
    DragMouse(grid, CentreOf(grid, 0, 3), CentreOf(grid, 0, 4));
    EXPECT_EQ(grid.GetSelectedCellRange(), (CGridCellRange{1, 3, 40, 4}));

    grid.Options().listMode = true;
    ClickCell(grid, 2, 2);
    PressKey(grid, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid.GetSelectedCellRange(), (CGridCellRange{3, 1, 3, 7}));
}

TEST_F(GridSelecting, HoldingTheMouseBelowTheGridScrolls)
{
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, CentreOf(grid, 2, 2));
    QTest::mouseMove(grid.viewport(), {CentreOf(grid, 2, 2).x(), grid.height() + 5});
    EXPECT_TRUE(WaitUntil([this] { return grid.GetFocusCell().row > 13; }));
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton);
    EXPECT_EQ(grid.GetFocusCell().column, 2);
}

TEST_F(GridSelecting, DividerSizesItsColumn)
{
    Watch(&CGridControl::ColumnResized, "width");
    const QPoint divider(3 * ColumnWidth + 1, 10);
    DragMouse(grid, divider, divider + QPoint(25, 0));
    DragMouse(grid, divider + QPoint(25, 0), {0, 10});
    EXPECT_EQ(TakeLog(), "width 2,85; width 2,24");

    grid.SetItemText(9, 2, "A text that needs room");
    DoubleClickAt(grid, {2 * ColumnWidth + 24, 10});
    EXPECT_GT(grid.GetColumnWidth(2), grid.fontMetrics().horizontalAdvance("A text that needs room"));

    grid.Options().columnResize = false;
    DragMouse(grid, {2 * ColumnWidth, 10}, {3 * ColumnWidth, 10});
    EXPECT_EQ(grid.GetColumnWidth(1), ColumnWidth);
}

TEST_F(GridSelecting, AFixedColumnLeavesTheOthersInViewAndItsDividerInReach)
{
    const auto leavesRoom = [this] {
        Settle();
        // Room for a column of the narrowest width beside the fixed one.
        const int room = grid.viewport()->width() - grid.GetColumnWidth(0);
        return room > 24 && grid.horizontalScrollBar()->maximum() > 0 && grid.IsCellVisible(1, 1);
    };
    DragMouse(grid, {ColumnWidth + 1, 10}, {grid.width() + 300, 10});
    EXPECT_TRUE(leavesRoom());
    DragMouse(grid, {grid.GetColumnWidth(0), 10}, {40, 10});
    EXPECT_EQ(grid.GetColumnWidth(0), 40);

    // As a width kept from the last time is given, before the grid has a size.
    dialog.hide();
    grid.SetColumnWidth(0, 5000);
    dialog.show();
    EXPECT_TRUE(leavesRoom());
}

TEST_F(GridSelecting, RowDraggedToNothingReopensFromPastItsDivider)
{
    grid.Options().rowResize = true;
    const auto drag = [this](int from, int to) {
        DragMouse(grid, {30, from}, {30, to});
        return std::pair(grid.GetRowHeight(1), grid.GetRowHeight(2));
    };
    const int divider = 2 * RowHeight;
    EXPECT_EQ(drag(divider + RowHeight, 0), std::pair(RowHeight, 0));
    EXPECT_EQ(drag(divider + 1, divider + 16), std::pair(RowHeight, 15));

    grid.SetRowHeight(2, 0);
    EXPECT_EQ(drag(divider - 1, divider + 4), std::pair(RowHeight + 5, 0));
    grid.Options().hiddenLinesReopen = grid.Options().rowsShrinkToNothing = false;
    EXPECT_EQ(drag(divider + 6, 0), std::pair(1, 0));
}

TEST_F(GridSelecting, EnterCanStandForADoubleClick)
{
    Watch(&CGridControl::DoubleClicked, "double");
    grid.Options().editable = false;
    grid.Options().enterActsAsDoubleClick = true;
    DoubleClickAt(grid, CentreOf(grid, 2, 2));
    PressKey(grid, Qt::Key_Return);
    EXPECT_EQ(TakeLog(), "double 2,2; double 2,2");
    EXPECT_EQ(grid.GetEditWnd(), nullptr);
    EXPECT_EQ(grid.GetFocusCell(), (CGridCellPos{2, 2}));
}

TEST_F(GridSelecting, TitleTipShowsTheSecondTextOrWhatIsCutOffButNoSecret)
{
    const auto tipOf = [this](int row) {
        QHelpEvent event(QEvent::ToolTip, CentreOf(grid, row, 1), {});
        QApplication::sendEvent(grid.viewport(), &event);
        return QToolTip::text();
    };
    grid.Options().titleTips = true;
    grid.GetCell(2, 1)->SetSecondText("<b>Reception");
    grid.SetItemText(3, 1, "01234567890123456789");
    EXPECT_EQ(tipOf(1), "");
    EXPECT_TRUE(tipOf(2).contains("&lt;b&gt;Reception"));
    EXPECT_TRUE(tipOf(3).contains("01234567890123456789"));
    grid.GetCell(3, 1)->SetSecret(true);
    EXPECT_FALSE(tipOf(3).contains("0123"));
}

} // namespace qvhr::test
