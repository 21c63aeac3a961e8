// The first page of the quick setup: whether the PBX is initialised.
#pragma once

#include "tools/wizard/QuickSetupPage.h"

namespace qvhr {

class CDlgQuickSetup1 : public QuickSetupPage
{
public:
    CDlgQuickSetup1(Console& console, QuickSetupRecord& record);

    // Whether all programming is to be cleared first.
    bool GetWizardButton() const;
};

} // namespace qvhr
