// The third page of the quick setup: the numbers and names of the extensions.
#pragma once

#include "tools/wizard/QuickSetupPage.h"

namespace qvhr {

class CDlgQuickSetup3 : public QuickSetupPage
{
public:
    CDlgQuickSetup3(Console& console, QuickSetupRecord& record);

    // Whether the numbers and names are to be written.
    bool GetPageResult3() const { return m_change == 1; }

private:
    void Prepare() override;
    void Store() override;
    Field NumberField(int extension);

    int m_change = 1;
    NumberRange m_planNumbers;
    FreeNumbers m_free;
};

} // namespace qvhr
