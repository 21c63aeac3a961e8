// A grid of 40 by 7 entries under headings, between two other controls of an active dialog.
#pragma once

#include "tests/base/support/ShippedTexts.h"
#include "tests/controls/support/GridInput.h"
#include "tests/support/Wait.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <utility>

namespace qvhr::test {

class GridFixture : public testing::Test
{
protected:
    static constexpr int RowHeight = 20;
    static constexpr int ColumnWidth = 60;

    // Each cell holds its own position, as "3.2".
    GridFixture()
    {
        auto* layout = new QVBoxLayout(&dialog);
        for (QWidget* widget : std::initializer_list<QWidget*>{&before, &grid, &after})
            layout->addWidget(widget);
        QObject::connect(&after, &QPushButton::clicked, &dialog, &QDialog::accept);

        grid.SetRowCount(41);
        grid.SetColumnCount(8);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        CGridCellRange{0, 0, 40, 7}.ForEach([this](CGridCellPos cell) {
            grid.SetRowHeight(cell.row, RowHeight);
            grid.SetColumnWidth(cell.column, ColumnWidth);
            grid.SetItemText(cell.row, cell.column, QString("%1.%2").arg(cell.row).arg(cell.column));
        });
        grid.setFixedSize(560, 11 * RowHeight + 2 * grid.frameWidth());

        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(WaitUntil([this] { return before.hasFocus(); }));
    }

    // Notes every sending of the signal as "name row,column".
    template <class Signal>
    void Watch(Signal signal, const QString& name)
    {
        QObject::connect(&grid, signal, &dialog, [this, name](int row, int column) {
            log << QString("%1 %2,%3").arg(name).arg(row).arg(column);
        });
    }

    QString TakeLog() { return std::exchange(log, {}).join("; "); }

    CGridCellCheck& MakeCheck(int row, int column)
    {
        grid.SetItemText(row, column, {});
        grid.SetCellType(row, column, CellType::Check);
        return *grid.GetCheckCell(row, column);
    }

    CGridCellCombo& MakeList(int row, int column, const QStringList& entries, std::optional<int> index)
    {
        grid.SetCellType(row, column, CellType::Combo);
        CGridCellCombo& cell = *grid.GetComboCell(row, column);
        cell.SetStyle(ComboStyle::DropDownList);
        cell.SetOptions(entries);
        cell.SetCurrentIndex(index);
        return cell;
    }

    CGridCellDateTime& MakeTime(int row, int column, QTime time)
    {
        grid.SetCellType(row, column, CellType::DateTime);
        CGridCellDateTime& cell = *grid.GetDateTimeCell(row, column);
        cell.SetTime({{2026, 5, 9}, time});
        return cell;
    }

    // A pixel of the cell's background.
    QColor ColourOf(int row, int column)
    {
        return grid.viewport()->grab().toImage().pixelColor(grid.GetCellRect(row, column).topLeft() + QPoint(2, 2));
    }

    const TextTable texts = ShippedTexts();
    QStringList log;
    QDialog dialog;
    QLineEdit before;
    CGridControl grid{texts};
    QPushButton after{"OK"};
};

} // namespace qvhr::test
