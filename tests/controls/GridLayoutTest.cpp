#include "controls/grid/GridPrinter.h"
#include "tests/controls/GridFixture.h"
#include "tests/support/Presentable.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace qvhr::test {

using GridLayout = GridFixture;

TEST_F(GridLayout, CountsCarryHeadingsAndFocusAlong)
{
    grid.SelectCellAndFocus(30, 2);
    grid.SetRowCount(10);
    EXPECT_EQ(grid.GetFocusCell(), CGridCellPos{});
    EXPECT_FALSE(grid.GetSelectedCellRange().IsValid());
    EXPECT_EQ(grid.GetItemText(30, 2), "");
    EXPECT_EQ(grid.GetItemText(9, 2), "9.2");

    grid.SetFixedRowCount(3);
    EXPECT_EQ(grid.GetItemState(2, 1) & ~CellStates(CellState::Modified), CellState::Fixed | CellState::FixedRow);
    grid.SetRowCount(2);
    EXPECT_EQ(grid.GetFixedRowCount(), 2);

    grid.SetModified(false);
    grid.SetRowCount(2);
    EXPECT_FALSE(grid.IsModified());
    EXPECT_FALSE(grid.GetCell(1, 1)->IsModified());

    grid.DeleteAllItems();
    grid.SetFixedRowCount(1);
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetCell(0, 0), nullptr);
    grid.grab();
}

TEST_F(GridLayout, SizesHaveLimits)
{
    for (const auto& [asked, stored] : {std::pair{0, 24}, {10, 24}, {25, 25}}) {
        grid.SetColumnWidth(1, asked);
        EXPECT_EQ(grid.GetColumnWidth(1), stored);
    }
    EXPECT_FALSE(grid.SetRowHeight(1, -1));
    EXPECT_FALSE(grid.SetColumnWidth(8, 50));
    EXPECT_EQ(grid.GetRowHeight(41), -1);
}

TEST_F(GridLayout, NewCellTypeTakesOverTheOldCell)
{
    grid.SetItem({.row = 2, .column = 2, .state = CellState::ReadOnly | CellState::Selected, .backColour = Qt::red});
    ASSERT_TRUE(grid.SetCellType(2, 2, CellType::Check));
    const CGridCellCheck& cell = *grid.GetCheckCell(2, 2);
    EXPECT_EQ(cell.GetText(), "2.2");
    EXPECT_EQ(cell.GetBackClr(), QColor(Qt::red));
    EXPECT_TRUE(cell.IsReadOnly() && cell.IsSelected());
    EXPECT_FALSE(grid.SetCellType(2, 8, CellType::Check));
}

TEST_F(GridLayout, MergedCellsAreOneToPointAndKeys)
{
    grid.MergeCells(2, 2, 3, 4);
    const QRect area(2 * ColumnWidth, 2 * RowHeight, 3 * ColumnWidth, 2 * RowHeight);
    EXPECT_EQ(grid.GetCellRect(2, 2), area);
    EXPECT_EQ(grid.GetCellFromPt(area.bottomRight()), (CGridCellPos{2, 2}));
    EXPECT_EQ(grid.GetCellFromPt({5, 25}, false), (CGridCellPos{1, -1}));

    grid.SelectCellAndFocus(3, 1);
    PressKey(grid, Qt::Key_Right);
    EXPECT_EQ(grid.GetFocusCell(), (CGridCellPos{2, 2}));
    PressKey(grid, Qt::Key_Right);
    EXPECT_EQ(grid.GetFocusCell(), (CGridCellPos{2, 5}));

    grid.SetColumnCount(4);
    EXPECT_EQ(grid.GetCellRect(2, 2).width(), 2 * ColumnWidth);
}

TEST_F(GridLayout, ScrollBarsShowOnlyWhenNeeded)
{
    const auto showsBar = [this] {
        Settle();
        return grid.verticalScrollBar()->isVisible();
    };
    grid.SetRowCount(11);
    grid.SetRowHeight(1, RowHeight + 2);
    EXPECT_FALSE(showsBar());
    grid.SetRowHeight(1, RowHeight + 3);
    EXPECT_TRUE(showsBar());
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());

    grid.SetFixedRowCount(30);
    EXPECT_FALSE(showsBar());
}

TEST(GridOfOneRow, KeepsItsRowInViewWhenWiderColumnsBringAHorizontalBar)
{
    const TextTable texts = ShippedTexts();
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* grid = new CGridControl(texts);
    layout->addWidget(grid);
    layout->addStretch();
    grid->SetRowCount(2);
    grid->SetColumnCount(3);
    grid->SetFixedRowCount(1);
    grid->SetFixedColumnCount(1);
    grid->KeepPreferredWidth();
    dialog.show();
    Settle();
    const QSize fitted = grid->size();

    grid->SetColumnWidth(2, 3 * grid->GetColumnWidth(2));
    Settle();
    EXPECT_GT(grid->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(grid->width(), fitted.width());
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->GetCellRect(1, 1)));
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
}

TEST_F(GridLayout, ScrollsByWholeRowsOverHiddenOnes)
{
    const auto wheel = [this](int delta) {
        QWheelEvent event({50, 50}, {}, {}, {0, delta}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &event);
        return grid.GetVisibleNonFixedCellRange();
    };
    grid.SetRowHeight(2, 0);
    grid.SetRowHeight(3, 55);
    EXPECT_EQ(wheel(-240).minRow, 8);
    EXPECT_EQ(grid.GetCellRect(8, 1).top(), RowHeight);
    EXPECT_EQ(wheel(120).minRow, 5);
    EXPECT_EQ(wheel(120).minRow, 1);

    EXPECT_EQ(wheel(-12000).maxRow, 40);
    EXPECT_LT(grid.GetCellRect(40, 1).bottom(), grid.viewport()->height());
}

TEST_F(GridLayout, SelectedCellIsScrolledIntoViewEvenBeforeTheGridIsShown)
{
    grid.SetColumnWidth(3, 400);
    dialog.hide();
    grid.SelectCellAndFocus(25, 7);
    dialog.show();
    Settle();
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.GetCellRect(25, 7)));
    EXPECT_FALSE(grid.IsCellVisible(25, 1));
    EXPECT_TRUE(grid.IsCellVisible(25, 0));
}

TEST_F(GridLayout, AutoSizeMakesRoomForHeadingsEntriesAndFields)
{
    const QString longText = "An entry that is much too long";
    const int textWidth = grid.fontMetrics().horizontalAdvance(longText);
    MakeList(5, 1, {"A", longText}, 0);
    grid.GetCell(5, 2)->SetMaxLength(16);
    grid.SetItemText(0, 3, "Two\nlines");
    grid.SetItemText(0, 4, longText);
    grid.MergeCells(0, 4, 0, 5);
    grid.HideColumn(6);
    grid.AutoSize();

    EXPECT_GT(grid.GetColumnWidth(1), textWidth);
    EXPECT_GT(grid.GetColumnWidth(2), grid.fontMetrics().horizontalAdvance(QString(16, '0')));
    EXPECT_GT(grid.GetRowHeight(0), 2 * grid.fontMetrics().height());
    EXPECT_GT(grid.GetCellRect(0, 4).width(), textWidth);
    EXPECT_LT(grid.GetColumnWidth(4), textWidth);
    EXPECT_EQ(grid.GetColumnWidth(6), 0);

    grid.setFixedSize(grid.sizeHint());
    Settle();
    EXPECT_FALSE(grid.verticalScrollBar()->isVisible() || grid.horizontalScrollBar()->isVisible());
    grid.SetPreferredRowCount(5);
    grid.setFixedSize(grid.sizeHint());
    Settle();
    EXPECT_EQ(grid.GetVisibleNonFixedCellRange(), (CGridCellRange{1, 1, 5, 7}));
    EXPECT_FALSE(grid.horizontalScrollBar()->isVisible());
}

TEST_F(GridLayout, HeadingClickSortsWholeRowsThenReverses)
{
    grid.Options().fixedRowClickSorts = true;
    grid.SetRowCount(4);
    grid.SetItemText(1, 2, "b");
    grid.SetItemText(2, 2, "a");
    grid.SetItemText(3, 2, "C");
    grid.SetRowHeight(3, 33);
    const auto order = [this] { return grid.GetItemText(1, 1) + grid.GetItemText(2, 1) + grid.GetItemText(3, 1); };

    ClickCell(grid, 0, 2);
    EXPECT_EQ(order(), "3.12.11.1");
    EXPECT_EQ(grid.GetRowHeight(1), 33);
    EXPECT_EQ(grid.GetCell(1, 5)->GetCoords(), (CGridCellPos{1, 5}));
    ClickCell(grid, 0, 2);
    EXPECT_EQ(order(), "1.12.13.1");
    EXPECT_FALSE(grid.SortItems(8, true));
}

TEST_F(GridLayout, VirtualGridAsksOnlyForWhatIsInView)
{
    int lastRowAsked = 0;
    std::vector<CGridCellRange> hints;
    grid.SetVirtualMode([&](SGridItem& item) {
        item.text = QString::number(item.row * item.column);
        lastRowAsked = std::max(lastRowAsked, item.row);
    });
    grid.SetRowCount(100'000);
    Settle();
    const auto hinting = QObject::connect(&grid, &CGridControl::CacheHint, [&](auto range) { hints.push_back(range); });
    grid.viewport()->repaint();
    QObject::disconnect(hinting);

    EXPECT_EQ(lastRowAsked, 10);
    EXPECT_EQ(hints, (std::vector<CGridCellRange>{{1, 1, 10, 7}, {}}));
    EXPECT_EQ(grid.GetItemText(50'000, 3), "150000");
    EXPECT_FALSE(grid.SetItemText(1, 1, "x"));
    ClickCell(grid, 2, 2);
    EXPECT_TRUE(grid.GetCell(2, 2)->IsSelected());

    QObject::connect(&grid, &CGridControl::GetDispInfo, [](SGridItem& item) { item.text = "asked"; });
    grid.SetVirtualMode();
    EXPECT_EQ(grid.GetItemText(2, 2), "asked");
}

TEST_F(GridLayout, TurnedTextTakesHeightInsteadOfWidth)
{
    const QString text = "MMMMMMMMMMMMMMMM";
    grid.SetItemText(2, 2, text);
    grid.GetCell(2, 2)->SetTextClr(Qt::red);
    for (const TextTurn turn : {TextTurn::Upwards, TextTurn::Downwards}) {
        grid.GetCell(2, 2)->SetTextTurn(turn);
        grid.AutoSizeRow(2);
        grid.AutoSizeColumn(2);
        const QImage cell = grid.viewport()->grab(grid.GetCellRect(2, 2)).toImage();
        QRect ink;
        for (int pixel = 0; pixel < cell.width() * cell.height(); ++pixel) {
            const QPoint at(pixel % cell.width(), pixel / cell.width());
            if (cell.pixelColor(at).red() > cell.pixelColor(at).blue() + 100)
                ink |= QRect(at, at);
        }
        EXPECT_GT(ink.height(), grid.fontMetrics().horizontalAdvance(text) * 9 / 10);
        EXPECT_LT(cell.width(), ColumnWidth);
    }
}

TEST_F(GridLayout, PaintsSelectionOverColoursAndLinesAsAsked)
{
    grid.GetCell(2, 2)->SetBackClr(Qt::red);
    EXPECT_EQ(ColourOf(2, 2), QColor(Qt::red));
    grid.Options().backgroundColour = Qt::green;
    EXPECT_EQ(grid.viewport()->grab().toImage().pixelColor(8 * ColumnWidth, 30), QColor(Qt::green));
    ClickCell(grid, 2, 2);
    EXPECT_EQ(ColourOf(2, 2), grid.palette().highlight().color());

    const QRect cell = grid.GetCellRect(5, 5);
    for (const GridLines lines : {GridLines::None, GridLines::Horizontal, GridLines::Vertical, GridLines::Both}) {
        grid.Options().lines = lines;
        const QImage image = grid.viewport()->grab().toImage();
        const auto isLine = [&](int x, int y) { return image.pixelColor(x, y) != grid.palette().base().color(); };
        EXPECT_EQ(isLine(cell.left(), cell.bottom()), lines == GridLines::Horizontal || lines == GridLines::Both);
        EXPECT_EQ(isLine(cell.right(), cell.top()), lines == GridLines::Vertical || lines == GridLines::Both);
    }
}

TEST_F(GridLayout, PrintsEveryCellOnceAcrossThePages)
{
    QImage paper(400, 500, QImage::Format_RGB32);
    for (const auto scale : {GridPrinter::Scale::FitWidth, GridPrinter::Scale::TrueSize}) {
        GridPrinter printer(grid, texts, scale);
        const int pages = printer.BeginPrinting(paper);
        std::multiset<CGridCellPos> printed;
        for (int page = 1; page <= pages; ++page)
            printer.CellsOfPage(page).ForEach([&](CGridCellPos cell) { printed.insert(cell); });
        EXPECT_GT(pages, 1);
        EXPECT_EQ(printed.size(), 40u * 7);
        EXPECT_EQ(GridCellSet(printed.begin(), printed.end()).size(), printed.size());
        EXPECT_EQ(printer.CellsOfPage(1).maxColumn == 7, scale == GridPrinter::Scale::FitWidth);

        // A red cell shows on its own page and on no other.
        grid.GetCell(40, 7)->SetBackClr(Qt::red);
        for (const int page : {1, pages}) {
            paper.fill(Qt::white);
            QPainter painter(&paper);
            printer.PrintPage(painter, page);
            const auto* pixels = reinterpret_cast<const QRgb*>(paper.constBits());
            EXPECT_EQ(std::count(pixels, pixels + 400 * 500, qRgb(255, 0, 0)) > 0, page == pages);
        }
    }
}

TEST_F(GridLayout, Gallery)
{
    grid.SetFixedRowCount(2);
    grid.Options().contextMenuEnabled = true;
    const QStringList headings{"Jack", "Name", "Password", "Day", "Night", "Class of\nservice", "Starts", "Limit"};
    for (int column = 0; column < 8; ++column) {
        grid.SetItemText(0, column, headings[column]);
        grid.SetItemText(1, column, headings[column]);
        grid.MergeCells(0, column, 1, column);
    }
    grid.MergeCells(0, 3, 0, 4);
    grid.SetItemText(0, 3, "Rings");
    for (int row = 2; row < grid.GetRowCount(); ++row) {
        grid.SetItemText(row, 0, QString::asprintf("%02d", row - 1));
        grid.SetItemText(row, 1, row % 2 ? "Reception" : "Workshop");
        grid.GetCell(row, 2)->SetSecret(true);
        MakeCheck(row, 3).SetCheck(row % 2);
        MakeCheck(row, 4).SetCheck(row % 3);
        MakeList(row, 5, {"Unrestricted", "Local calls only", "Internal only"}, row % 3);
        MakeTime(row, 6, {8 + row % 9, 30}).SetFormat(Qt::AlignCenter);
    }
    for (int column = 1; column < 8; ++column) {
        grid.GetCell(8, column)->SetAvailability(Availability::Dimmed);
        grid.GetCell(9, column)->SetAvailability(Availability::Shaded);
        grid.GetCell(10, column)->SetAvailability(Availability::Blank);
    }
    grid.AutoSize();
    grid.SetPreferredRowCount(11);
    grid.setFixedSize(grid.sizeHint());
    Settle();

    ClickCell(grid, 3, 0);
    PressKey(grid, Qt::Key_C, Qt::ControlModifier);
    ClickCell(grid, 5, 5);
    ExpectPresentable(dialog, "CGridControl");
    for (const auto& [column, name] : {std::pair{2, "GridTextEditor"}, {5, "GridListEditor"}, {6, "GridTimeEditor"}}) {
        grid.EditCell(5, column);
        ExpectPresentable(dialog, name);
    }
}

} // namespace qvhr::test
