// The last page of the quick setup: the PBX's clock and its new system password.
#pragma once

#include "tools/wizard/QuickSetupPage.h"

class QLineEdit;

namespace qvhr {

class CDlgQuickSetup5 : public QuickSetupPage
{
public:
    CDlgQuickSetup5(Console& console, QuickSetupRecord& record);

private:
    void Prepare() override;
    void OnOK() override;

    QLineEdit* m_password;
    QLineEdit* m_confirmation;
    bool m_clockHeld = false;
};

} // namespace qvhr
