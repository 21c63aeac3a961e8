#include "controls/grid/GridCopyRules.h"
#include "tests/controls/GridFixture.h"

#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace qvhr::test {

namespace {

// Rows are separated by '|' and begin at column 1; 'x' is a selected cell.
GridCellSet Selected(const QString& picture)
{
    GridCellSet cells;
    int row = 0;
    for (const QString& line : picture.split('|')) {
        for (int column = 0; column < line.size(); ++column) {
            if (line[column] == 'x')
                cells.insert({row, column + 1});
        }
        ++row;
    }
    return cells;
}

// The same picture with the number of the value that each cell gets.
QString Pasted(const GridCopyRules& rules, const QString& picture, int sourceColumn, int count)
{
    const auto steps = rules.Match(Selected(picture), sourceColumn, count);
    if (!steps)
        return "refused";
    QStringList rows = QString(picture).replace('x', '.').split('|');
    for (const PasteStep& step : *steps)
        rows[step.cell.row][step.cell.column - 1] = QChar('0' + step.value);
    return rows.join('|');
}

} // namespace

TEST(GridCopyRules, LaysTheCopiedValuesOverTheSelection)
{
    GridCopyRules rules;
    EXPECT_EQ(Pasted(rules, "xxx.|....|xxx.", 1, 3), "012.|....|012.");
    EXPECT_EQ(Pasted(rules, "xxx.|xx..", 1, 3), "refused");
    EXPECT_EQ(Pasted(rules, "x...|x...", 1, 3), "012.|012.");
    EXPECT_EQ(Pasted(rules, "xx..", 1, 3), "refused");
    EXPECT_EQ(Pasted(rules, "..xx", 1, 2), "refused");

    rules.SetGroups({0, 1, 2, 1, 2, 1, 2, 0});
    EXPECT_EQ(Pasted(rules, "..xxxx.|xx..xx.", 1, 2), "..0101.|01..01.");
    EXPECT_EQ(Pasted(rules, "..xxx..", 1, 2), "refused");
    EXPECT_EQ(Pasted(rules, ".xx....", 1, 2), "refused");
    EXPECT_EQ(Pasted(rules, "x..x...", 1, 2), "refused");
    EXPECT_EQ(Pasted(rules, "......x", 9, 1), "refused");

    rules.SetUnits({1, 3}, 2);
    EXPECT_EQ(Pasted(rules, "...x...", 1, 2), "..01...");
    EXPECT_EQ(Pasted(rules, ".x.....", 1, 5), "01234..");
    rules.Excluded().insert({0, 2});
    EXPECT_EQ(Pasted(rules, "x......", 1, 3), "0.2....");
}

TEST(GridCopyRules, ExcludedHeadOfARowCanOnlyBePastedInto)
{
    GridCopyRules rules;
    rules.Excluded() = Selected("x..|xxx");
    const CGridCellRange marked{5, 1, 5, 3};
    EXPECT_EQ(rules.KindOf(Selected(".xx"), marked), MarkKind::NoneExcluded);
    EXPECT_EQ(rules.KindOf(Selected("xx."), marked), MarkKind::SomeExcluded);
    EXPECT_EQ(rules.KindOf(Selected("x.."), marked), MarkKind::AllExcluded);
    rules.SetMode(CopyMode::RowMarked);
    EXPECT_EQ(rules.KindOf(Selected("x.."), marked), MarkKind::PasteOnly);
    EXPECT_EQ(rules.KindOf(Selected("|x.."), marked), MarkKind::AllExcluded);
}

class GridCopy : public GridFixture
{
protected:
    GridCopy()
    {
        grid.Options().contextMenuEnabled = true;
        grid.Options().ownerScreenNumber = 401;
        for (int row = 1; row <= 5; ++row) {
            MakeCheck(row, 2).SetCheck(row == 1);
            MakeList(row, 3, {"Off", "On", "On"}, row == 1 ? 2 : 0);
            MakeTime(row, 4, {row == 1 ? 20 : 9, 5});
        }
        Watch(&CGridControl::RowMarked, "marked");
        Watch(&CGridControl::PasteDone, "pasted");
        Watch(&CGridControl::PasteRefused, "refused");
        Watch(&CGridControl::EndEdit, "end");
        QObject::connect(&grid, &CGridControl::MarkCleared, [this] { log << "cleared"; });
    }

    void Copy(int row, int firstColumn, int lastColumn)
    {
        ClickCell(grid, row, firstColumn);
        for (int column = firstColumn; column < lastColumn; ++column)
            PressKey(grid, Qt::Key_Right, Qt::ShiftModifier);
        PressKey(grid, Qt::Key_C, Qt::ControlModifier);
    }

    void Paste() { PressKey(grid, Qt::Key_V, Qt::ControlModifier); }

    QClipboard& clipboard = *QApplication::clipboard();
};

TEST_F(GridCopy, RowGoesIntoEverySelectedRow)
{
    grid.AddRangeToMarkMap(1, 5, 1, 5);
    grid.SetCellExcluded(4, 1, true);
    grid.SetItemEditable(3, 1, false);
    Copy(1, 1, 5);
    EXPECT_EQ(clipboard.text(), "401\t1\t11\t1.1\t22\tON\t33\tOn\t44\t20:05:00\t50\t");

    ClickCell(grid, 3, 1);
    ClickCell(grid, 4, 1, Qt::ShiftModifier);
    Paste();
    EXPECT_EQ(TakeLog(), "marked 1,5; pasted 4,1");
    for (const int row : {3, 4}) {
        EXPECT_TRUE(grid.GetCheckCell(row, 2)->GetCheck());
        EXPECT_EQ(grid.GetComboCell(row, 3)->GetCurrentIndex(), 2);
        EXPECT_EQ(grid.GetDateTimeCell(row, 4)->GetTime().time().toString(), "20:05:00");
    }
    EXPECT_EQ(grid.GetItemText(3, 1) + grid.GetItemText(3, 5) + grid.GetItemText(4, 1), "1.13.54.1");
    EXPECT_EQ(grid.GetPastedCells().size(), 7u);
    EXPECT_EQ(grid.GetSelectedCellRange(), (CGridCellRange{4, 1, 4, 1}));
    EXPECT_EQ(grid.GetCopyMode(), CopyMode::RowMarked);
}

TEST_F(GridCopy, MarkComesAndGoesWithItsNotifications)
{
    // Screens end the marks of all their grids when one reports a new mark.
    QObject::connect(&grid, &CGridControl::RowMarked, [this] { grid.ClearMarkedRange(); });
    QObject::connect(&grid, &CGridControl::MarkCleared, [this] { grid.ClearMarkedRange(); });
    grid.GetCell(1, 5)->SetBackClr(Qt::red);
    grid.SetCopyColumnList({5}, 2);
    Copy(1, 6, 6);
    ClickCell(grid, 8, 1);
    EXPECT_EQ(grid.GetMarkedRange(), (CGridCellRange{1, 5, 1, 6}));
    EXPECT_EQ(ColourOf(1, 5), QColor(192, 255, 255));

    PressKey(grid, Qt::Key_Down, Qt::ShiftModifier);
    PressKey(grid, Qt::Key_C, Qt::ControlModifier);
    PressKey(grid, Qt::Key_Escape);
    Paste();
    EXPECT_EQ(TakeLog(), "marked 1,6; cleared");
    EXPECT_EQ(ColourOf(1, 5), QColor(Qt::red));

    Copy(7, 1, 1);
    PressKey(grid, Qt::Key_F2);
    EXPECT_EQ(TakeLog(), "marked 7,1; cleared");

    // The dialog's edits survive the Escape that drops a mark; with no mark left, Escape cancels.
    grid.EndEditing();
    Copy(8, 1, 1);
    PressKey(grid, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    PressKey(grid, Qt::Key_Escape);
    EXPECT_EQ(TakeLog(), "marked 8,1; cleared");
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(GridCopy, RecordThatDoesNotFitIsRefusedWhole)
{
    grid.SetCopyMode(CopyMode::RowMarked);
    ClickCell(grid, 2, 1);
    for (const QString& record : QStringList{
             "hello",
             "402\t1\t11\tnew",
             "401\t1\t11\tnew\t22",
             "401\t-1\t11\tnew",
             "401\t2147483647\t11\tnew",
             "401\t1" + QString("\t11\tnew").repeated(8),
             "401\t1\t11\tnew\t22\tON\t32\tON",
             "401\t1\t11\tnew\t20\t\t30\t\t44\t25:61:00",
         }) {
        clipboard.setText(record);
        Paste();
        EXPECT_EQ(TakeLog(), "refused 2,1") << qPrintable(record);
        EXPECT_EQ(grid.GetItemText(2, 1), "2.1");
    }

    grid.GetCell(2, 1)->SetCharMask(CharMask::Digits);
    grid.GetCell(2, 1)->SetMaxLength(3);
    clipboard.setText("401\t1\t11\t1/a2345");
    Paste();
    EXPECT_EQ(grid.GetItemText(2, 1), "123");
}

TEST_F(GridCopy, SecretIsPastedButNeverPublished)
{
    grid.SetItemText(7, 1, "9876");
    grid.GetCell(7, 1)->SetSecret(true);
    Copy(7, 1, 1);
    EXPECT_FALSE(clipboard.text().contains("9876"));
    PressKey(grid, Qt::Key_Down);
    Paste();
    EXPECT_EQ(grid.GetItemText(8, 1), "9876");
}

TEST_F(GridCopy, ContextMenuOffersWhatIsPossibleAndKeepsTheSelection)
{
    const auto choose = [this](Qt::Key mnemonic) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, CentreOf(grid, 7, 1), {});
        QApplication::sendEvent(grid.viewport(), &event);
        QMenu& menu = *grid.findChild<QMenu*>();
        const std::pair offered{menu.actions()[0]->isEnabled(), menu.actions()[1]->isEnabled()};
        QTest::keyClick(&menu, mnemonic);
        Settle();
        return offered;
    };
    ClickCell(grid, 7, 1);
    EXPECT_EQ(choose(Qt::Key_C), std::pair(true, false));
    DragMouse(grid, CentreOf(grid, 8, 1), CentreOf(grid, 9, 1));
    EXPECT_EQ(choose(Qt::Key_P), std::pair(false, true));
    EXPECT_EQ(grid.GetItemText(8, 1) + grid.GetItemText(9, 1), "7.17.1");
}

TEST_F(GridCopy, PlainTextSkipsHiddenRowsAndLineEnds)
{
    grid.SetRowHeight(8, 0);
    ClickCell(grid, 7, 6);
    clipboard.setText("a\tb\tbeyond\r\nc,d\r\n");
    grid.OnEditPaste();
    EXPECT_EQ(grid.GetItemText(10, 6), "10.6");

    grid.SetSelectedRange({9, 6, 9, 6}, false);
    grid.OnEditCut();
    EXPECT_EQ(clipboard.text(), "a\tb\n\td");
    EXPECT_EQ(grid.GetItemText(7, 6) + grid.GetItemText(9, 6), "c");
}

class GridDrop : public GridFixture
{
protected:
    GridDrop()
    {
        grid.Options().dragAndDrop = true;
        grid.Options().editable = false;
        int column = 1;
        for (const int group : {101, 1101, 102}) {
            grid.SetMapRange(column, 1, column, 5, column);
            grid.SetKeyedWord(column, group);
            grid.SetItemText(5, column++, {});
        }
        Watch(&CGridControl::DropDone, "drop");
    }

    // Whether the cell under the drag offered to take it; if so it is dropped there.
    bool DropOn(const QMimeData& data, int row, int column)
    {
        const auto send = [&](QDropEvent&& event) {
            QApplication::sendEvent(grid.viewport(), &event);
            return event.isAccepted();
        };
        const QPoint point = CentreOf(grid, row, column);
        return send(QDragEnterEvent({1, 1}, Qt::MoveAction, &data, Qt::LeftButton, {})) &&
               send(QDragMoveEvent(point, Qt::MoveAction, &data, Qt::LeftButton, {})) &&
               send(QDropEvent(point, Qt::MoveAction, &data, Qt::LeftButton, {}));
    }
};

TEST_F(GridDrop, OnlyEmptyCellsOfAKindredGroupTakeADraggedCell)
{
    grid.SelectCellAndFocus(2, 4);
    EXPECT_EQ(grid.CreateDragText(), nullptr);
    grid.SelectCellAndFocus(2, 1);
    const auto data = grid.CreateDragText();
    EXPECT_EQ(data->text(), "00101\t2.1");

    EXPECT_FALSE(DropOn(*data, 5, 1));
    EXPECT_FALSE(DropOn(*data, 4, 2));
    EXPECT_FALSE(DropOn(*data, 5, 3));
    EXPECT_TRUE(DropOn(*data, 5, 2));
    grid.Options().dropWithinGroup = true;
    EXPECT_TRUE(DropOn(*data, 5, 1));
    EXPECT_EQ(TakeLog(), "drop 5,2; drop 5,1");
    EXPECT_EQ(grid.GetItemText(5, 2), "");

    QMimeData foreign;
    foreign.setText(data->text());
    EXPECT_FALSE(DropOn(foreign, 5, 2));
}

TEST_F(GridDrop, DragCarriesTheCellThatWasPressed)
{
    Watch(&CGridControl::BeginDrag, "drag");
    DragMouse(grid, CentreOf(grid, 2, 1), CentreOf(grid, 3, 1));
    EXPECT_EQ(TakeLog(), "drag 2,1");
}

} // namespace qvhr::test
