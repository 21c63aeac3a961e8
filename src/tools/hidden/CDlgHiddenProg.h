// Hidden programming: shows the items of HiddenRows.h and writes back those that the user has selected and changed.
#pragma once

#include "framework/DialogBase.h"
#include "tools/hidden/HiddenPage.h"

class QTabWidget;

namespace qvhr {

// Ends with Ok when the values were written or there was nothing to write, with Cancel when the user or the PBX has
// refused, or with LinkFailed.
class CDlgHiddenProg : public DialogBase
{
public:
    explicit CDlgHiddenProg(Console& console);

private:
    // Where a failed exchange is reported to have happened.
    enum Step : std::uint16_t { ReadStep = 0, OkStep = 0x3004, ApplyStep = 0x3005, CancelStep = 0x3006 };

    void OnInitDialog() override;
    void OnOK() override { Commit(OkStep); }
    void OnCancel() override;
    void OnCloseRequest() override { EndDialog(DialogResult::Cancel); }

    void AddPage(HiddenRows rows);
    void EndEditing();
    bool IsChanged() const { return m_data.values != m_data.snapshot; }
    void Commit(Step step);
    bool CheckNumbers(bool restoreBadNumber);

    HiddenData m_data;
    QTabWidget* m_tabs;
    std::vector<HiddenPage*> m_pages;
};

} // namespace qvhr
