#include "tests/controls/GridFixture.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace qvhr::test {

class GridEdit : public GridFixture
{
protected:
    GridEdit()
    {
        grid.SelectCellAndFocus(2, 2);
        Watch(&CGridControl::BeginEdit, "begin");
        Watch(&CGridControl::EndEdit, "end");
        Watch(&CGridControl::EditEnded, "ended");
    }

    QLineEdit* Line() { return qobject_cast<QLineEdit*>(grid.GetEditWnd()); }
    QComboBox* List() { return qobject_cast<QComboBox*>(grid.GetEditWnd()); }
};

TEST_F(GridEdit, TypingReplacesTheTextUnderMaskAndLength)
{
    grid.GetCell(2, 2)->SetCharMask(CharMask::Digits | CharMask::Pause);
    grid.GetCell(2, 2)->SetMaxLength(4);
    TypeText(grid, "a5p-6789");
    PressKey(grid, Qt::Key_Return);
    EXPECT_EQ(grid.GetItemText(2, 2), "5P67");
    EXPECT_EQ(TakeLog(), "begin 2,2; end 2,2; ended 2,2");
    EXPECT_EQ(grid.GetFocusCell(), (CGridCellPos{3, 2}));
    EXPECT_TRUE(grid.hasFocus() && dialog.isVisible());

    PressKey(grid, Qt::Key_Up);
    PressKey(grid, Qt::Key_Backspace);
    EXPECT_EQ(Line()->text(), "5P6");
    Line()->selectAll();
    QApplication::clipboard()->setText("12a*3");
    PressKey(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Line()->text(), "123");
    EXPECT_EQ(Line()->cursorPosition(), 2);
}

// Some keyboards reach a third character of a key with Ctrl and Alt together, and some with an AltGr key that is an
// Alt key as well: such a character is typed, into the cell as into its editor.
TEST_F(GridEdit, ACharacterThatAltGrReachesIsTyped)
{
    for (const Qt::KeyboardModifiers altGr :
         {Qt::ControlModifier | Qt::AltModifier, Qt::AltModifier | Qt::GroupSwitchModifier}) {
        grid.SetItemText(2, 2, {});
        TypeText(grid, "@", altGr);
        TypeText(grid, "#", altGr);
        PressKey(grid, Qt::Key_Return);
        EXPECT_EQ(grid.GetItemText(2, 2), "@#") << altGr.toInt();
        grid.SelectCellAndFocus(2, 2);
    }
}

TEST_F(GridEdit, AFilteredPasteLeavesTheCaretWhereTheTextFirstChanged)
{
    grid.GetCell(2, 2)->SetCharMask(CharMask{0x3AD});
    PressKey(grid, Qt::Key_F2);
    QApplication::clipboard()->setText("9p-1x2f");
    PressKey(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Line()->text(), "9P-12F");
    EXPECT_EQ(Line()->cursorPosition(), 1);
}

TEST_F(GridEdit, StoredTextThatBreaksTheRulesSurvivesAnIdleEdit)
{
    grid.GetCell(2, 2)->SetCharMask(CharMask::Digits);
    grid.GetCell(2, 2)->SetMaxLength(1);
    PressKey(grid, Qt::Key_F2);
    EXPECT_EQ(Line()->selectedText(), "2.2");
    grid.EndEditing();
    TypeText(grid, "7");
    PressKey(grid, Qt::Key_Escape);
    EXPECT_EQ(grid.GetItemText(2, 2), "2.2");
    EXPECT_EQ(TakeLog(), "begin 2,2; ended 2,2; begin 2,2; ended 2,2");
    EXPECT_TRUE(grid.IsCellSelected(2, 2) && dialog.isVisible());
}

TEST_F(GridEdit, TheKeyThatEndsAnEditSelectsTheCellAgainWhereItLeadsNowhere)
{
    Watch(&CGridControl::SelectionChanging, "changing");
    Watch(&CGridControl::SelectionChanged, "changed");
    for (const auto& [row, key] : {std::pair(2, Qt::Key_Escape), std::pair(40, Qt::Key_Return)}) {
        grid.SelectCellAndFocus(row, 2);
        PressKey(grid, Qt::Key_F2);
        TakeLog();
        PressKey(grid, key);
        EXPECT_EQ(TakeLog(), QString("changing %1,2; changed %1,2; ended %1,2").arg(row));
        EXPECT_TRUE(grid.IsCellSelected(row, 2));
        EXPECT_TRUE(dialog.isVisible()) << "an Escape that closes an editor leaves the dialog open";
    }
}

TEST_F(GridEdit, EveryWayOutOfTheEditorKeepsTheText)
{
    const std::vector<std::pair<std::function<void()>, CGridCellPos>> ways{
        {[this] { PressKey(grid, Qt::Key_Up, Qt::ControlModifier); }, {1, 2}},
        {[this] { ClickCell(grid, 5, 5); }, {5, 5}},
        {[this] { grid.verticalScrollBar()->setValue(100); }, {2, 2}},
        {[this] { before.setFocus(); }, {}},
        {[this] { PressKey(grid, Qt::Key_Tab); }, {}},
    };
    Watch(&CGridControl::TabNext, "tab");
    QString text = "x";
    for (const auto& [leave, focusAfter] : ways) {
        log.clear();
        grid.SelectCellAndFocus(2, 2);
        TypeText(grid, text += 'x');
        leave();
        EXPECT_EQ(grid.GetEditWnd(), nullptr);
        EXPECT_EQ(grid.GetItemText(2, 2), text);
        EXPECT_EQ(grid.GetFocusCell(), focusAfter) << qPrintable(text);
    }
    EXPECT_EQ(TakeLog(), "begin 2,2; end 2,2; tab 2,2; ended 2,2");
    EXPECT_TRUE(after.hasFocus());
}

TEST_F(GridEdit, ArrowsMnemonicsAndPopupsLeaveTheEditorOpen)
{
    after.setText("&OK");
    TypeText(grid, "x");
    PressKey(grid, Qt::Key_Down);
    PressKey(grid, Qt::Key_O, Qt::AltModifier);
    QMenu menu;
    menu.addAction("Save");
    menu.popup({});
    Settle();
    ASSERT_NE(Line(), nullptr);
    EXPECT_EQ(Line()->text(), "x");
    EXPECT_EQ(grid.GetFocusCell(), (CGridCellPos{2, 2}));
    EXPECT_FALSE(after.isDown());
}

TEST_F(GridEdit, MouseOpensTheEditorOnTheSecondClickOnly)
{
    ClickCell(grid, 4, 4);
    EXPECT_EQ(Line(), nullptr);
    ClickCell(grid, 4, 4);
    EXPECT_EQ(Line()->selectedText(), "4.4");
    DoubleClickAt(grid, CentreOf(grid, 6, 6));
    EXPECT_EQ(Line()->selectedText(), "6.6");
}

TEST_F(GridEdit, LockedCellsOpenNoEditor)
{
    grid.SetItemEditable(2, 2, false);
    grid.GetCell(3, 2)->SetAvailability(Availability::Dimmed);
    for (const int row : {2, 3}) {
        grid.SelectCellAndFocus(row, 2);
        TypeText(grid, "x");
        PressKey(grid, Qt::Key_Delete);
        EXPECT_NE(grid.GetItemText(row, 2), "");
    }
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(GridEdit, HandlersMayRefuseAndReplaceTheCell)
{
    QObject::connect(&grid, &CGridControl::BeginEdit, [this](int row, int column, bool& allow) {
        grid.SetCellType(row, column, CellType::Text);
        allow = row == 2;
    });
    QObject::connect(&grid, &CGridControl::EndEdit, [this](int row, int column, bool& accept) {
        grid.SetCellType(row, column, CellType::Text);
        accept = grid.GetItemText(row, column) != "bad";
    });
    TypeText(grid, "bad");
    PressKey(grid, Qt::Key_Return);
    EXPECT_EQ(grid.GetItemText(2, 2), "2.2");
    TypeText(grid, "x");
    EXPECT_EQ(Line(), nullptr);
}

TEST_F(GridEdit, DeleteEmptiesTextCellsOnly)
{
    MakeList(3, 2, {"A"}, 0);
    grid.SetSelectedRange({2, 2, 3, 2});
    PressKey(grid, Qt::Key_Delete);
    EXPECT_EQ(grid.GetItemText(2, 2) + grid.GetItemText(3, 2), "A");
    EXPECT_EQ(TakeLog(), "begin 2,2; end 2,2");
}

TEST_F(GridEdit, SecretShowsOnlyInItsEditor)
{
    const auto picture = [this](const QString& text) {
        grid.SetItemText(2, 2, text);
        return grid.viewport()->grab().toImage();
    };
    EXPECT_NE(picture("1234"), picture("9876"));
    grid.GetCell(2, 2)->SetSecret(true);
    EXPECT_EQ(picture("1234"), picture("9876"));
    PressKey(grid, Qt::Key_F2);
    EXPECT_EQ(Line()->displayText(), grid.GetItemText(2, 2));
}

TEST_F(GridEdit, CheckBoxTogglesOnItsBoxOrSpaceUnlessDisabled)
{
    CGridCellCheck& cell = MakeCheck(2, 2);
    cell.SetReadOnly(true);
    ClickCell(grid, 2, 2);
    EXPECT_TRUE(cell.GetCheck());
    cell.SetReadOnly(false);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CentreOf(grid, 2, 2) + QPoint(20, 0));
    PressKey(grid, Qt::Key_Space);
    EXPECT_FALSE(cell.GetCheck());
    EXPECT_EQ(TakeLog(), "end 2,2; end 2,2");
    DoubleClickAt(grid, CentreOf(grid, 2, 2));
    EXPECT_EQ(TakeLog(), "end 2,2; end 2,2");

    cell.SetCheckDisabled(true);
    ClickCell(grid, 2, 2);
    PressKey(grid, Qt::Key_Space);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(GridEdit, ListReportsTheEntryAndNotJustItsText)
{
    CGridCellCombo& cell = MakeList(2, 2, {"Off"}, 0);
    QObject::connect(&grid, &CGridControl::BeginEdit, [&cell] { cell.SetOptions({"None", "Off", "Off"}); });
    PressKey(grid, Qt::Key_F2);
    EXPECT_EQ(List()->currentIndex(), 1);
    PressKey(grid, Qt::Key_Down);
    PressKey(grid, Qt::Key_Return);
    EXPECT_EQ(cell.GetCurrentIndex(), 2);
    EXPECT_EQ(TakeLog(), "begin 2,2; end 2,2; ended 2,2");

    PressKey(grid, Qt::Key_Up);
    TypeText(grid, "n");
    EXPECT_EQ(List()->currentText(), "None");
    PressKey(grid, Qt::Key_Escape);
    EXPECT_EQ(cell.GetCurrentIndex(), 2);
}

TEST_F(GridEdit, ListMatchesExactlyAndKeepsATextThatItLacks)
{
    CGridCellCombo& cell = MakeList(2, 2, {"10", "1", "25"}, 0);
    cell.SetText("1");
    EXPECT_EQ(cell.GetCurrentIndex(), 1);
    cell.SetText("2");
    PressKey(grid, Qt::Key_F2);
    EXPECT_EQ(List()->currentIndex(), -1);
    grid.EndEditing();
    EXPECT_EQ(cell.GetValue(), CellValue{.text = "2"});

    cell.SetStyle(ComboStyle::DropDown);
    for (const CellValue& typed : {CellValue{.text = "7"}, CellValue{.text = "25", .index = 2}}) {
        TypeText(grid, typed.text);
        grid.EndEditing();
        EXPECT_EQ(cell.GetValue(), typed);
    }
}

TEST_F(GridEdit, KeysEndTheEditFromTheListThatAClickDroppedDown)
{
    const struct {
        Qt::Key key;
        QString text;
        QWidget* focus;
        int row;
    } cases[] = {{Qt::Key_Return, "C", &grid, 3}, {Qt::Key_Escape, "A", &grid, 2}, {Qt::Key_Tab, "C", &after, 2}};
    for (const auto& each : cases) {
        MakeList(2, 2, {"A", "B", "C"}, 0);
        grid.SelectCellAndFocus(2, 2);
        ClickCell(grid, 2, 2);
        QAbstractItemView* entries = List()->view();
        ASSERT_TRUE(WaitUntil([entries] { return entries->isVisible(); }));
        QTest::keyClick(entries, Qt::Key_End);
        QTest::keyClick(entries, each.key);
        EXPECT_EQ(grid.GetEditWnd(), nullptr);
        EXPECT_EQ(grid.GetItemText(2, 2), each.text);
        EXPECT_TRUE(WaitUntil([&] { return each.focus->hasFocus(); }));
        EXPECT_EQ(grid.GetCurrentCell(), (CGridCellPos{each.row, 2}));
    }
}

TEST_F(GridEdit, TimeIsEditedOnATwelveHourDial)
{
    struct Case {
        QTime from;
        const char* typed;
        QTime to;
        const char* shown;
    };
    for (const Case& each : std::initializer_list<Case>{{{15, 5}, "", {15, 5}, "03:05"},
                                                        {{15, 5}, "0945", {21, 45}, "09:45"},
                                                        {{15, 5}, "1200", {12, 0}, "12:00"},
                                                        {{8, 30}, "1259", {0, 59}, "12:59"},
                                                        {{0, 10}, "1110", {11, 10}, "11:10"}}) {
        const CGridCellDateTime& cell = MakeTime(2, 2, each.from);
        PressKey(grid, Qt::Key_F2);
        TypeText(grid, each.typed);
        grid.EndEditing();
        EXPECT_EQ(cell.GetTime().time().toString(), each.to.toString());
        EXPECT_EQ(cell.GetText(), each.shown);
        EXPECT_EQ(TakeLog().contains("end 2,2"), each.from != each.to);
    }

    MakeTime(2, 2, {12, 30});
    PressKey(grid, Qt::Key_F2);
    PressKey(grid, Qt::Key_Up);
    PressKey(grid, Qt::Key_Return);
    EXPECT_EQ(grid.GetDateTimeCell(2, 2)->GetTime().time().toString(), "13:30:00");

    // Enter takes a minute that is not full yet.
    MakeTime(2, 2, {15, 5});
    grid.SelectCellAndFocus(2, 2);
    TypeText(grid, "7:3");
    PressKey(grid, Qt::Key_Return);
    EXPECT_EQ(grid.GetDateTimeCell(2, 2)->GetTime().time().toString(), "19:03:00");
}

TEST_F(GridEdit, ADateIsTypedWhole)
{
    grid.SetCellType(2, 2, CellType::DateTime);
    CGridCellDateTime& cell = *grid.GetDateTimeCell(2, 2);
    cell.Init(DateTimeStyle::Date);
    cell.SetTime({{2026, 1, 15}, {9, 30}});
    PressKey(grid, Qt::Key_F2);
    TypeText(grid, "29/02/2024");
    PressKey(grid, Qt::Key_Return);
    EXPECT_EQ(cell.GetText(), "29/02/2024");
    EXPECT_EQ(cell.GetTime(), QDateTime({2024, 2, 29}, {9, 30}));
}

// Escape keeps what was typed whole, but not a digit that still waits for its partner.
TEST_F(GridEdit, DigitsLeftHalfTypedAreTakenUnlessTheEditIsEscaped)
{
    const struct {
        const char* typed;
        std::function<void()> end;
        const char* kept;
    } ends[] = {
        {"1", [&] { PressKey(grid, Qt::Key_Tab); }, "13:05:00"},
        {"1", [&] { before.setFocus(Qt::MouseFocusReason); }, "13:05:00"},
        {"1", [&] { PressKey(grid, Qt::Key_Escape); }, "15:05:00"},
        {"111", [&] { PressKey(grid, Qt::Key_Escape); }, "23:05:00"},
    };
    for (const auto& [typed, end, kept] : ends) {
        const CGridCellDateTime& cell = MakeTime(2, 2, {15, 5});
        grid.SelectCellAndFocus(2, 2);
        PressKey(grid, Qt::Key_F2);
        TypeText(grid, typed);
        end();
        EXPECT_EQ(grid.GetEditWnd(), nullptr);
        EXPECT_EQ(cell.GetTime().time().toString(), kept);
    }
}

// Unlike a text, a time lets Alt and a letter through to the window's buttons, which act on what was typed.
TEST_F(GridEdit, AButtonsAltKeyActsFromATimeOnWhatWasHalfTyped)
{
    const CGridCellDateTime& cell = MakeTime(2, 2, {9, 30});
    after.setText("&OK");
    QTime pressed;
    QObject::connect(&after, &QPushButton::clicked, &dialog, [&] {
        grid.EndEditing();
        pressed = cell.GetTime().time();
    });
    grid.SelectCellAndFocus(2, 2);
    PressKey(grid, Qt::Key_F2);
    TypeText(grid, "1");
    PressKey(grid, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(WaitUntil([&] { return pressed.isValid(); }));
    EXPECT_EQ(pressed, QTime(1, 30));
}

TEST_F(GridEdit, AClickOpensADateOrTimeAtTheFieldUnderIt)
{
    CGridCellDateTime& time = MakeTime(2, 2, {15, 5});
    CGridCellDateTime& date = MakeTime(2, 3, {});
    date.Init(DateTimeStyle::Date);
    date.SetTime({{2026, 1, 15}, {}});
    for (const auto& [cell, column, typed, shown] :
         {std::tuple{&time, 2, "45", "03:45"}, std::tuple{&date, 3, "2031", "15/01/2031"}}) {
        grid.SelectCellAndFocus(2, column);
        const QFontMetrics metrics(cell->GetFont());
        // Over the last field.
        const QPoint point = CentreOf(grid, 2, column) + QPoint(metrics.horizontalAdvance(cell->GetText()) / 3, 0);
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, point);
        ASSERT_NE(grid.GetEditWnd(), nullptr);
        TypeText(grid, typed);
        PressKey(grid, Qt::Key_Return);
        EXPECT_EQ(cell->GetText(), shown);
    }
}

} // namespace qvhr::test
