#include "tools/hidden/CDlgHiddenProg.h"

#include "base/CFileAccess.h"
#include "controls/CButtonEX.h"
#include "controls/MakeControl.h"
#include "framework/Console.h"
#include "framework/DataRequest.h"
#include "framework/Messages.h"
#include "texts/Maintenance.h"

#include <QBoxLayout>
#include <QTabWidget>

namespace qvhr {

namespace {

enum ControlId { FirstGrid = 100, ApplyButton = 1006, OkButton = 1007, CancelButton = 1008, Tabs = 1206 };

constexpr MessageCode NumberOutOfRange{0x01203001};
constexpr MessageCode SelectStatesNotSaved{0x01013010};

} // namespace

CDlgHiddenProg::CDlgHiddenProg(Console& console) : DialogBase(console), m_tabs(MakeControl<QTabWidget>(Tabs, this))
{
    SetCaption(text::HiddenCaption);
    m_data.selection.Load(console.Paths().hiddenSelectStatePathName);
    for (HiddenRows& rows : HiddenPages(console.Variant()))
        AddPage(std::move(rows));

    QBoxLayout* layout = MakeFixedPage();
    layout->addWidget(new QLabel(console.GetText(text::HiddenInstruction)));
    layout->addWidget(m_tabs);
    const ButtonRow buttons =
        AddButtonRow(*layout, {.ok = {text::HiddenOk, OkButton}, .cancel = {text::HiddenCancel, CancelButton}});
    auto* apply = MakeControl<CButtonEX>(ApplyButton, console.GetText(text::HiddenApply));
    connect(apply, &QPushButton::clicked, this, [this] { Commit(ApplyStep); });
    buttons.layout->addWidget(apply);
}

void CDlgHiddenProg::OnInitDialog()
{
    const DataOutcome read = ReadFromPbx(m_console, m_data.snapshot);
    if (read.result != DataResult::Done)
        return EndAfter(read, ReadStep);
    m_data.values = m_data.snapshot;
    for (HiddenPage* page : m_pages)
        page->ShowValues();
    m_tabs->setFocus();
}

void CDlgHiddenProg::OnCancel()
{
    EndEditing();
    const DialogResult answer = IsChanged() ? AskYesNoCancel(m_console, text::AskWriteHidden) : DialogResult::No;
    if (answer == DialogResult::Yes)
        Commit(CancelStep);
    else if (answer == DialogResult::No)
        EndDialog(DialogResult::Cancel);
}

void CDlgHiddenProg::AddPage(HiddenRows rows)
{
    for (const HiddenRow& row : rows)
        m_data.snapshot.Add(row.item);
    auto* sheet = new QWidget;
    auto* page = MakeControl<HiddenPage>(FirstGrid + m_tabs->count(), m_console, std::move(rows), m_data);
    (new QVBoxLayout(sheet))->addWidget(page);
    m_tabs->addTab(sheet, m_console.Format(text::HiddenPageTitle, m_tabs->count() + 1));
    m_pages.push_back(page);
}

void CDlgHiddenProg::EndEditing()
{
    for (HiddenPage* page : m_pages)
        page->EndEditing();
}

void CDlgHiddenProg::Commit(Step step)
{
    EndEditing();
    if (const FileResult saved = m_data.selection.Save(m_console.Paths().hiddenSelectStatePathName);
        saved != FileResult::Ok) {
        ShowError(m_console, saved == FileResult::NotOpen ? text::ToolFileNotOpened : WriteFailureText(saved),
                  SelectStatesNotSaved);
    }
    if (!CheckNumbers(step == CancelStep))
        return;

    if (step == CancelStep)
        SetRunsHidden(true);
    const DataOutcome outcome = IsChanged() ? WriteToPbx(m_console, m_data.values) : DataOutcome{DataResult::Done};
    if (outcome.result == DataResult::Done)
        m_data.snapshot = m_data.values;
    if (step != ApplyStep || outcome.result == DataResult::LinkFailure)
        EndAfter(outcome, step);
}

// On the way out the number that cannot be saved goes back to what the PBX holds.
bool CDlgHiddenProg::CheckNumbers(bool restoreBadNumber)
{
    for (HiddenPage* page : m_pages) {
        if (const auto cell = page->FindBadNumber()) {
            if (restoreBadNumber)
                page->RestoreLoadedValue(*cell);
            ShowWarning(m_console, text::ValueOutOfRange, NumberOutOfRange);
            m_tabs->setCurrentWidget(page->parentWidget());
            page->SelectCellAndFocus(cell->row, cell->column);
            return false;
        }
    }
    return true;
}

} // namespace qvhr
