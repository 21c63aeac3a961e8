// Edits the switch times of the week: for each one whether it is set, AM or PM, and the hour and minute.
#pragma once

#include "framework/DialogBase.h"
#include "screens/system/WeekSchedule.h"

namespace qvhr {

class CGridControl;

class CDlgSysTimeService : public DialogBase
{
public:
    CDlgSysTimeService(Console& console, const WeekSchedule& schedule, QWidget* parent = nullptr);

    // With the user's edits, after OK.
    const WeekSchedule& Schedule() const { return m_schedule; }

private:
    void OnOK() override;
    void changeEvent(QEvent* event) override;

    void BuildHeadings();
    void BuildSwitch(int day, int switchField);
    void FitColumns();
    void GreyUnsetSwitches();
    void KeepHalfOfDay(int row, int column);
    std::optional<QTime> TimeOf(int day, int switchField) const;
    void OnPasteRefused(int row, int column);

    WeekSchedule m_schedule;
    CGridControl* m_grid;
    // The refusal's own message takes the activation for a while, and no other window can change the clipboard then.
    bool m_showingRefusal = false;
    bool m_returningFromRefusal = false;
};

} // namespace qvhr
