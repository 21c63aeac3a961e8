#include "tests/framework/support/FormControls.h"
#include "tests/support/Keyboard.h"

#include "controls/grid/CGridControl.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace qvhr::test {

namespace {

struct Located {
    CGridControl& grid;
    int row;
    int column;
};

Located Locate(const QWidget& window, Cell cell)
{
    auto& grid = Control<CGridControl>(window, cell.grid);
    const Located at{grid, grid.GetFixedRowCount() + cell.row, grid.GetFixedColumnCount() + cell.column};
    if (!grid.IsValid(at.row, at.column))
        throw std::out_of_range("No such cell: " + testing::PrintToString(cell));
    return at;
}

Located GoTo(const QWidget& window, Cell cell)
{
    const Located at = Locate(window, cell);
    for (auto* tabs : window.findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(&at.grid))
                tabs->setCurrentIndex(page);
        }
    }
    EXPECT_TRUE(at.grid.isVisible() && at.grid.isEnabled()) << "Grid " << cell.grid << " cannot be used";
    at.grid.SelectCellAndFocus(at.row, at.column);
    return at;
}

void Choose(QComboBox& combo, int index)
{
    ASSERT_TRUE(combo.isEnabled() && !combo.isHidden());
    ASSERT_LT(index, combo.count());
    combo.setCurrentIndex(index);
    emit combo.activated(index);
}

} // namespace

void PrintTo(const Cell& cell, std::ostream* out)
{
    *out << "grid " << cell.grid << " row " << cell.row << " column " << cell.column;
}

void Pick(const QWidget& window, int id, int index)
{
    Choose(Control<QComboBox>(window, id), index);
}

void Pick(const QWidget& window, Cell cell, int index)
{
    const Located at = GoTo(window, cell);
    at.grid.EditCell(at.row, at.column);
    auto* combo = qobject_cast<QComboBox*>(at.grid.GetEditWnd());
    ASSERT_TRUE(combo) << testing::PrintToString(cell) << " opens no list";
    combo->hidePopup();
    Choose(*combo, index);
    at.grid.EndEditing();
}

void TypeInto(const QWidget& window, Cell cell, const QString& text)
{
    const Located at = GoTo(window, cell);
    at.grid.EditCell(at.row, at.column);
    QWidget* editor = at.grid.GetEditWnd();
    ASSERT_TRUE(editor) << testing::PrintToString(cell) << " opens no editor";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    TypeCharacters(editor, text);
    at.grid.EndEditing();
}

void Toggle(const QWidget& window, Cell cell)
{
    ASSERT_TRUE(IsAvailable(window, cell)) << testing::PrintToString(cell);
    QTest::keyClick(&GoTo(window, cell).grid, Qt::Key_Space);
}

void CopyAndPaste(const QWidget& window, Cell from, Cell to)
{
    QTest::keyClick(&GoTo(window, from).grid, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&GoTo(window, to).grid, Qt::Key_V, Qt::ControlModifier);
}

void PasteInto(const QWidget& window, Cell cell, const QString& text)
{
    const Located at = GoTo(window, cell);
    at.grid.EditCell(at.row, at.column);
    QWidget* editor = at.grid.GetEditWnd();
    ASSERT_TRUE(editor) << testing::PrintToString(cell) << " opens no editor";
    QApplication::clipboard()->setText(text);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    at.grid.EndEditing();
}

void OpenRow(const QWidget& window, Cell cell)
{
    const Located at = GoTo(window, cell);
    QTest::mouseDClick(at.grid.viewport(), Qt::LeftButton, {}, at.grid.GetCellRect(at.row, 0).center());
}

bool IsOffered(const QWidget& window, int id)
{
    for (const auto* widget = window.findChild<QWidget*>(QString::number(id)); widget;
         widget = widget->parentWidget()) {
        if (widget == &window)
            return true;
        if (widget->isHidden() && !qobject_cast<QStackedWidget*>(widget->parentWidget()))
            break;
    }
    return false;
}

QStringList Entries(const QWidget& window, int id)
{
    const auto& combo = Control<QComboBox>(window, id);
    QStringList entries;
    for (int index = 0; index < combo.count(); ++index)
        entries << combo.itemText(index);
    return entries;
}

QStringList Entries(const QWidget& window, Cell cell)
{
    const Located at = Locate(window, cell);
    const CGridCellCombo* combo = at.grid.GetComboCell(at.row, at.column);
    return combo ? combo->GetOptions() : QStringList();
}

QString CellText(const QWidget& window, Cell cell)
{
    const Located at = Locate(window, cell);
    const CGridCellPos shown = at.grid.GetMergeMaster(at.row, at.column);
    return at.grid.GetItemText(shown.row, shown.column).replace('\n', ' ');
}

bool IsChecked(const QWidget& window, Cell cell)
{
    const Located at = Locate(window, cell);
    const CGridCellCheck* box = at.grid.GetCheckCell(at.row, at.column);
    return box && box->GetCheck();
}

bool IsAvailable(const QWidget& window, Cell cell)
{
    const Located at = Locate(window, cell);
    return at.grid.GetCell(at.row, at.column)->IsAvailable();
}

int FocusedControl(const QWidget& window)
{
    return window.focusWidget() ? window.focusWidget()->objectName().toInt() : 0;
}

Cell FocusedCell(const QWidget& window)
{
    const auto* grid = qobject_cast<CGridControl*>(window.focusWidget());
    if (!grid)
        return {};
    const CGridCellPos cell = grid->GetCurrentCell();
    return {FocusedControl(window), cell.row - grid->GetFixedRowCount(), cell.column - grid->GetFixedColumnCount()};
}

} // namespace qvhr::test
