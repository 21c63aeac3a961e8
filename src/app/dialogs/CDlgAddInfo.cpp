#include "app/dialogs/CDlgAddInfo.h"

#include "controls/CButtonEX.h"
#include "controls/MakeControl.h"
#include "controls/grid/CGridControl.h"
#include "data/Items.h"
#include "framework/Console.h"
#include "framework/DataRequest.h"
#include "framework/Messages.h"
#include "texts/Common.h"
#include "texts/Shell.h"

#include <QBoxLayout>

namespace qvhr {
namespace {

enum ControlId { Grid = 100, ApplyButton = 1006, OkButton = 1007, CancelButton = 1008 };

constexpr int Words = 10;
constexpr int Flags = 16;

// Row and column 0 are the headings.
Place WordOf(int row)
{
    return PlaceOf(item::AdditionalInformation, row - 1);
}

int BitOf(int column)
{
    return Flags - column;
}

} // namespace

CDlgAddInfo::CDlgAddInfo(Console& console)
    : DialogBase(console), m_grid(new CGridControl(console.Texts())), m_loaded{item::AdditionalInformation}
{
    SetCaption(text::AddInfoCaption);
    BuildGrid();

    QBoxLayout* page = MakeFixedPage();
    page->addWidget(m_grid);
    const ButtonRow buttons =
        AddButtonRow(*page, {.ok = {text::AddInfoOk, OkButton}, .cancel = {text::AddInfoCancel, CancelButton}});
    auto* apply = MakeControl<CButtonEX>(ApplyButton, console.GetText(text::AddInfoApply));
    connect(apply, &QPushButton::clicked, this, &CDlgAddInfo::OnApply);
    buttons.layout->addWidget(apply);
}

void CDlgAddInfo::OnInitDialog()
{
    if (const DataOutcome read = ReadFromPbx(m_console, m_loaded); read.result != DataResult::Done)
        return EndAfter(read, ReadStep);
    for (int row = 1; row <= Words; ++row) {
        for (int column = 1; column <= Flags; ++column)
            m_grid->GetCheckCell(row, column)->SetCheck((m_loaded.Number(WordOf(row)) >> BitOf(column) & 1) != 0);
    }
}

void CDlgAddInfo::OnOK()
{
    EndAfter(Save(), OkStep);
}

void CDlgAddInfo::OnCancel()
{
    const DialogResult answer = Collect() == m_loaded ? DialogResult::No : AskYesNoCancel(m_console, text::SaveChanges);
    if (answer == DialogResult::Yes)
        EndAfter(Save(), CancelStep);
    else if (answer == DialogResult::No)
        EndDialog(DialogResult::Cancel);
}

void CDlgAddInfo::BuildGrid()
{
    m_grid->setObjectName(QString::number(Grid));
    m_grid->Options().columnResize = false;
    m_grid->SetRowCount(Words + 1);
    m_grid->SetColumnCount(Flags + 1);
    m_grid->SetFixedRowCount(1);
    m_grid->SetFixedColumnCount(1);
    m_grid->SetItemText(0, 0, m_console.GetText(text::AddInfoCorner));
    for (int column = 1; column <= Flags; ++column)
        m_grid->SetItemText(0, column, m_console.Format(text::AddInfoNumber, BitOf(column)));
    for (int row = 1; row <= Words; ++row) {
        m_grid->SetItem(
            {.row = row, .column = 0, .text = m_console.Format(text::AddInfoNumber, row), .format = Qt::AlignCenter});
        for (int column = 1; column <= Flags; ++column)
            m_grid->SetCellType(row, column, CellType::Check);
    }
    m_grid->AutoSize();
    // The two-digit heading of the first flag sets the width of all.
    for (int column = 2; column <= Flags; ++column)
        m_grid->SetColumnWidth(column, m_grid->GetColumnWidth(1));
}

void CDlgAddInfo::OnApply()
{
    if (const DataOutcome outcome = Save(); outcome.result == DataResult::LinkFailure)
        EndAfter(outcome, ApplyStep);
}

ItemSet CDlgAddInfo::Collect() const
{
    ItemSet values{item::AdditionalInformation};
    for (int row = 1; row <= Words; ++row) {
        int word = 0;
        for (int column = 1; column <= Flags; ++column)
            word |= m_grid->GetCheckCell(row, column)->GetCheck() << BitOf(column);
        values.SetNumber(WordOf(row), word);
    }
    return values;
}

DataOutcome CDlgAddInfo::Save()
{
    const ItemSet values = Collect();
    const DataOutcome outcome = values == m_loaded ? DataOutcome{DataResult::Done} : WriteToPbx(m_console, values);
    if (outcome.result == DataResult::Done)
        m_loaded = values;
    return outcome;
}

} // namespace qvhr
