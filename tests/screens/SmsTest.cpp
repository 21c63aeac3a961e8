#include "controls/grid/CGridControl.h"
#include "screens/feature/CDlgSMSSet.h"
#include "screens/feature/CViewSMS.h"
#include "tests/controls/support/GridInput.h"
#include "tests/screens/support/ScreenFixture.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTabWidget>

namespace qvhr::test {
namespace {

using SmsTest = ScreenFixture;

enum SmsControl { LineRouting = 101, JackRouting, LinePool, JackPool, Pages = 1062, Number = 1082, Location = 1082 };
constexpr int JacksKey = 103;

// Turns to the cell's page and focuses it.
CGridControl& Select(const QWidget& screen, Cell cell)
{
    Control<QTabWidget>(screen, Pages).setCurrentIndex(cell.grid == JackRouting || cell.grid == JackPool ? 1 : 0);
    Control(screen, Pages).activateWindow();
    Settle();
    auto& grid = Control<CGridControl>(screen, cell.grid);
    grid.SelectCellAndFocus(grid.GetFixedRowCount() + cell.row, grid.GetFixedColumnCount() + cell.column);
    return grid;
}

void Drop(const QWidget& screen, const QMimeData& data, Cell cell)
{
    auto& grid = Control<CGridControl>(screen, cell.grid);
    const QPoint point = CentreOf(grid, grid.GetFixedRowCount() + cell.row, grid.GetFixedColumnCount() + cell.column);
    QDragEnterEvent enter(point, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(grid.viewport(), &enter);
    QDropEvent drop(point, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(grid.viewport(), &drop);
}

// Without a window system a drag ends as soon as it has begun, so the drop is made in between.
void Drag(const QWidget& screen, Cell from, std::optional<Cell> to)
{
    CGridControl& grid = Select(screen, from);
    const QObject scope;
    QObject::connect(&grid, &CGridControl::BeginDrag, &scope, [&] {
        if (to)
            Drop(screen, *grid.CreateDragText(), *to);
    });
    const QRect cell = grid.GetCellRect(grid.GetCurrentCell().row, grid.GetCurrentCell().column);
    DragMouse(grid, cell.center(), cell.center() + QPoint(from.column == 0 ? cell.width() : -cell.width(), 0));
}

auto Dragging(Cell from, Cell to)
{
    return [=](QWidget& screen) { Drag(screen, from, to); };
}

TEST_F(SmsTest, DropsMoveLinesAndJacksBetweenLocations)
{
    ExpectEdits<CViewSMS>({
        {Typing(Number, "*12a34567890123#456"), {"145S/*1234567890123#4/"}},
        {Dragging({LinePool, 0, 0}, {LineRouting, 1, 2}), {"146C1/2/"}},
        {Dragging({LinePool, 0, 2}, {LineRouting, 1, 0}), {}},
        {[](QWidget& screen) {
             Drag(screen, {LinePool, 0, 2}, Cell{LineRouting, 1, 2});
             EXPECT_EQ(FocusedCell(screen), (Cell{LineRouting, 1, 1}));
             EXPECT_EQ(CellText(screen, {LineRouting, 1, 1}), "CO 3");
             EXPECT_EQ(CellText(screen, {LinePool, 0, 2}), "");
         },
         {"146C3/2/"}},
        {Dragging({LineRouting, 1, 0}, {LineRouting, 2, 0}), {"146C1/3/"}},
        {Dragging({LineRouting, 1, 0}, {LinePool, 0, 0}), {"146C3/0/"}},
        {Dragging({JackPool, 1, 2}, {JackRouting, 0, 3}), {"147E06/1/"}},
        {Dragging({JackPool, 0, 0}, {LineRouting, 0, 0}), {}},
    });
}

TEST_F(SmsTest, ADropCountsOnlyWhileItsOwnDragRuns)
{
    auto& screen = Open<CViewSMS>();
    const auto data = Select(screen, {LinePool, 0, 1}).CreateDragText();
    Drag(screen, {LinePool, 0, 1}, std::nullopt);
    Drop(screen, *data, {LineRouting, 0, 0});
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Unchanged);
}

TEST_F(SmsTest, ALocationHoldsFourJacks)
{
    Connect();
    Pbx().Program({"147E01/2/", "147E02/2/", "147E04/2/", "147E05/2/", "147E07/2/", "147E08/9/", "147E09/2/"});
    auto& screen = Open<CViewSMS>(JacksKey);
    EXPECT_EQ(FocusedCell(screen), (Cell{JackRouting, 1, 0}));
    EXPECT_EQ(Apply(screen), Commands{"147E07/0/"});

    const auto choose = [&](Cell cell, const QStringList& offered, int index) {
        ExpectDialog<CDlgSMSSet>([&](QWidget& dialog) {
            EXPECT_EQ(Entries(dialog, Location), offered);
            Pick(dialog, Location, index);
            Click(dialog, 1);
        });
        PressKey(Select(screen, cell), Qt::Key_Return);
    };
    choose({JackPool, 0, 3}, {"None", "1", "3"}, 2);
    EXPECT_EQ(FocusedCell(screen), (Cell{JackRouting, 2, 0}));
    choose({JackRouting, 1, 2}, {"None", "1", "2", "3"}, 0);
    EXPECT_EQ(FocusedCell(screen), (Cell{JackPool, 1, 1}));
    EXPECT_TRUE(Hint(screen).startsWith("[147]"));

    PressKey(Select(screen, {JackRouting, 0, 0}), Qt::Key_Return);
    EXPECT_EQ(Hint(screen), "");
    EXPECT_EQ(Apply(screen), (Commands{"147E04/0/", "147E07/3/"}));
}

TEST_F(SmsTest, OpensUnchangedEverywhereAndReportsALostLine)
{
    ExpectOpensUnchangedEverywhere<CViewSMS>();
    ExpectStepCodes<CViewSMS>(0x9101, 0x9102, Typing(Number, "1"));
}

TEST_F(SmsTest, Gallery)
{
    Connect();
    Pbx().Program({"145S/0123456789/", "146C2/1/", "147E02/1/", "147E05/1/", "147E06/3/"});
    auto& screen = Open<CViewSMS>();
    ExpectPresentable(screen, "CViewSMS");
    ExpectDialog<CDlgSMSSet>([](QWidget& dialog) {
        ExpectPresentable(dialog, "CDlgSMSSet");
        Click(dialog, 2);
    });
    PressKey(Select(screen, {JackRouting, 0, 1}), Qt::Key_Return);

    StartOffline({.model = 22});
    auto& small = Open<CViewSMS>(JacksKey);
    EXPECT_EQ(Control<CGridControl>(small, JackPool).GetRowCount(), 1);
    ExpectPresentable(small, "CViewSMS-model22");
}

} // namespace
} // namespace qvhr::test
