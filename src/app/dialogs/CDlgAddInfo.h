// The hidden dialog for the additional information: ten words of sixteen flags each.
#pragma once

#include "data/ItemSet.h"
#include "framework/DialogBase.h"

namespace qvhr {

class CGridControl;

class CDlgAddInfo : public DialogBase
{
public:
    explicit CDlgAddInfo(Console& console);

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnCloseRequest() override { EndDialog(DialogResult::Cancel); }

private:
    // Where a failed exchange is reported to have happened.
    enum Step : std::uint16_t { ReadStep = 0, OkStep = 0x2001, CancelStep = 0x2002, ApplyStep = 0x2003 };

    void BuildGrid();
    void OnApply();
    ItemSet Collect() const;
    DataOutcome Save();

    CGridControl* m_grid;
    ItemSet m_loaded;
};

} // namespace qvhr
