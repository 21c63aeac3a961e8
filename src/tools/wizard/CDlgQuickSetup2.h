// The second page of the quick setup: the operator, the digit that reaches a CO line, and the numbering plan.
#pragma once

#include "tools/wizard/QuickSetupPage.h"

namespace qvhr {

class CDlgQuickSetup2 : public QuickSetupPage
{
public:
    CDlgQuickSetup2(Console& console, QuickSetupRecord& record);

    // 1 when the wizard began with page 1; from the country page, 0, there is no way back.
    void SetPageNumber(int previousPage) { EnableBack(previousPage == 1); }
    // Whether the three settings are to be written.
    bool GetPageResult2() const { return m_change == 1; }

private:
    struct Settings {
        int operatorJack = 0;
        int accessDigit = 0;
        int plan = 0;
    };

    static Settings SettingsIn(const ItemSet& items);

    void Prepare() override;
    void Store() override;

    int m_change = 1;
    Settings m_chosen;
    NumberingPlans m_plans;
};

} // namespace qvhr
