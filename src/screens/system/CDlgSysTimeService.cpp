#include "screens/system/CDlgSysTimeService.h"

#include "controls/grid/CGridControl.h"
#include "data/ClockText.h"
#include "data/Items.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "framework/ScreenNumber.h"
#include "framework/choices/Choices.h"
#include "texts/System.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPushButton>
#include <QScopedValueRollback>

#include <utility>

namespace qvhr {

namespace {

constexpr int HelpPage = 2001;
constexpr int GridControl = 100;
constexpr int HeadingRows = 2;
constexpr int DayColumnWidth = 100;

enum SwitchCell { SetCell, HalfDayCell, TimeCell, CellsPerSwitch };
constexpr std::array<int, CellsPerSwitch> CellWidths{30, 45, 60};

constexpr int RowOf(int day)
{
    return HeadingRows + day;
}

constexpr int ColumnOf(int switchField, int cell = SetCell)
{
    return 1 + switchField * CellsPerSwitch + cell;
}

} // namespace

CDlgSysTimeService::CDlgSysTimeService(Console& console, const WeekSchedule& schedule, QWidget* parent)
    : DialogBase(console, parent), m_schedule(schedule), m_grid(new CGridControl(console.Texts(), this))
{
    SetCaption(text::ScheduleCaption);
    SetHelpId(HelpPage);
    SetDialogId(DialogId::TimeService);

    m_grid->setObjectName(QString::number(GridControl));
    m_grid->Options().contextMenuEnabled = true;
    m_grid->Options().ownerScreenNumber = ToInt(ScreenNumber::SysTimeService);
    m_grid->Options().columnResize = false;
    m_grid->SetRowCount(RowOf(DaysPerWeek));
    m_grid->SetColumnCount(ColumnOf(SwitchesPerDay));
    m_grid->SetFixedRowCount(HeadingRows);
    m_grid->SetFixedColumnCount(1);
    m_grid->SetCopyColumnList({ColumnOf(field::DayStart), ColumnOf(field::NightStart), ColumnOf(field::LunchStart),
                               ColumnOf(field::LunchEnd)},
                              CellsPerSwitch);
    BuildHeadings();
    for (int day = 0; day < DaysPerWeek; ++day) {
        for (int switchField = 0; switchField < SwitchesPerDay; ++switchField)
            BuildSwitch(day, switchField);
    }
    GreyUnsetSwitches();
    FitColumns();

    QBoxLayout* page = MakeFixedPage();
    page->addWidget(m_grid);
    const ButtonRow buttons =
        AddButtonRow(*page, {.ok = {text::ScheduleOk}, .cancel = {text::ScheduleCancel}, .help = {text::ScheduleHelp}});

    connect(buttons.help, &QPushButton::clicked, m_grid, &CGridControl::ClearMarkedRange);
    connect(m_grid, &CGridControl::EndEdit, this, &CDlgSysTimeService::KeepHalfOfDay);
    connect(m_grid, &CGridControl::EndEdit, this, &CDlgSysTimeService::GreyUnsetSwitches);
    connect(m_grid, &CGridControl::PasteDone, this, &CDlgSysTimeService::GreyUnsetSwitches);
    connect(m_grid, &CGridControl::PasteRefused, this, &CDlgSysTimeService::OnPasteRefused);
}

void CDlgSysTimeService::OnOK()
{
    m_grid->EndEditing();
    for (int day = 0; day < DaysPerWeek; ++day) {
        for (int switchField = 0; switchField < SwitchesPerDay; ++switchField)
            m_schedule[day][switchField] = TimeOf(day, switchField);
    }
    DialogBase::OnOK();
}

// Another window may replace what is on the clipboard. The refusal of a paste keeps the mark, since it says to paste
// again.
void CDlgSysTimeService::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !m_showingRefusal &&
        !(std::exchange(m_returningFromRefusal, false) && isActiveWindow()))
        m_grid->ClearMarkedRange();
    DialogBase::changeEvent(event);
}

void CDlgSysTimeService::BuildHeadings()
{
    const auto heading = [this](int firstRow, int lastRow, int firstSwitch, int lastSwitch, TextId label) {
        m_grid->MergeCells(firstRow, ColumnOf(firstSwitch), lastRow, ColumnOf(lastSwitch, TimeCell));
        m_grid->SetItemText(firstRow, ColumnOf(firstSwitch), m_console.GetText(label));
    };
    heading(0, 1, field::DayStart, field::DayStart, text::ScheduleDayStart);
    heading(0, 1, field::NightStart, field::NightStart, text::ScheduleNightStart);
    heading(0, 0, field::LunchStart, field::LunchEnd, text::ScheduleLunch);
    heading(1, 1, field::LunchStart, field::LunchStart, text::ScheduleLunchStart);
    heading(1, 1, field::LunchEnd, field::LunchEnd, text::ScheduleLunchEnd);

    m_grid->MergeCells(0, 0, 1, 0);
    m_grid->SetItemText(0, 0, m_console.GetText(text::ScheduleDayHeading));
    for (int day = 0; day < DaysPerWeek; ++day)
        m_grid->SetItem({.row = RowOf(day),
                         .column = 0,
                         .text = m_console.GetText(text::ScheduleDays[day]),
                         .format = Qt::AlignCenter});
}

void CDlgSysTimeService::BuildSwitch(int day, int switchField)
{
    const int row = RowOf(day);
    const auto make = [&](SwitchCell cell, CellType type) {
        const int column = ColumnOf(switchField, cell);
        m_grid->SetCellType(row, column, type);
        m_grid->SetItem({.row = row, .column = column, .format = Qt::AlignCenter});
        return column;
    };
    const std::optional<QTime> stored = m_schedule[day][switchField];
    const QTime time = stored.value_or(ProposedSwitchTime(switchField, m_console.GetModel()));

    m_grid->GetCheckCell(row, make(SetCell, CellType::Check))->SetCheck(stored.has_value());

    CGridCellCombo& halfDay = *m_grid->GetComboCell(row, make(HalfDayCell, CellType::Combo));
    halfDay.SetStyle(ComboStyle::DropDownList);
    halfDay.SetOptions(Choices(text::ScheduleHalfDays).Texts(m_console.Texts()));
    halfDay.SetCurrentIndex(IsAfternoon(time) ? 1 : 0);

    // The date is never shown, and no zone may move the time.
    m_grid->GetDateTimeCell(row, make(TimeCell, CellType::DateTime))->SetTime({QDate(2004, 1, 1), time, Qt::UTC});
}

void CDlgSysTimeService::FitColumns()
{
    m_grid->AutoSize();
    for (int column = 0; column < m_grid->GetColumnCount(); ++column) {
        const int least = column == 0 ? DayColumnWidth : CellWidths[(column - 1) % CellsPerSwitch];
        m_grid->WidenColumn(column, m_console.Registry().ScaleLength(least));
    }
}

void CDlgSysTimeService::GreyUnsetSwitches()
{
    for (int day = 0; day < DaysPerWeek; ++day) {
        for (int switchField = 0; switchField < SwitchesPerDay; ++switchField) {
            const Availability availability = TimeOf(day, switchField) ? Availability::Available : Availability::Dimmed;
            for (const SwitchCell cell : {HalfDayCell, TimeCell})
                m_grid->GetCell(RowOf(day), ColumnOf(switchField, cell))->SetAvailability(availability);
        }
    }
}

// The time cell holds the whole time of day, and its AM/PM cell shows the half. A choice of the half moves the time
// there, so that an edit of the time keeps it; an hour typed in the afternoon, or 0, moves the choice.
void CDlgSysTimeService::KeepHalfOfDay(int row, int column)
{
    if (row < HeadingRows || column < ColumnOf(0))
        return;
    const int cell = (column - ColumnOf(0)) % CellsPerSwitch;
    if (cell != HalfDayCell && cell != TimeCell)
        return;
    const int first = column - cell;
    CGridCellCombo& halfDay = *m_grid->GetComboCell(row, first + HalfDayCell);
    CGridCellDateTime& time = *m_grid->GetDateTimeCell(row, first + TimeCell);
    QDateTime whole = time.GetTime();
    if (cell == HalfDayCell) {
        whole.setTime(InHalfOfDay(whole.time(), halfDay.GetCurrentIndex() != 0));
        time.SetTime(whole);
    } else {
        halfDay.SetCurrentIndex(IsAfternoon(whole.time()) ? 1 : 0);
        m_grid->Refresh();
    }
}

std::optional<QTime> CDlgSysTimeService::TimeOf(int day, int switchField) const
{
    const int row = RowOf(day);
    if (!m_grid->GetCheckCell(row, ColumnOf(switchField))->GetCheck())
        return std::nullopt;
    return InHalfOfDay(m_grid->GetDateTimeCell(row, ColumnOf(switchField, TimeCell))->GetTime().time(),
                       m_grid->GetComboCell(row, ColumnOf(switchField, HalfDayCell))->GetCurrentIndex() != 0);
}

void CDlgSysTimeService::OnPasteRefused(int row, int column)
{
    {
        const QScopedValueRollback showing(m_showingRefusal, true);
        ShowWarning(m_console, PasteRefusedText(m_console), MessageCode{0x01204B01});
    }
    // The desktop may hand the activation back only after the message has gone.
    m_returningFromRefusal = !isActiveWindow();
    m_grid->SelectCellAndFocus(row, column);
}

} // namespace qvhr
