// The first page for a PBX of a neighbouring country: it sets the country, waits for the PBX and connects again.
#pragma once

#include "platform/SingleShotTimer.h"
#include "tools/wizard/QuickSetupPage.h"

namespace qvhr {

class CDlgQuickSetup1_CountryCodeSet : public QuickSetupPage
{
public:
    CDlgQuickSetup1_CountryCodeSet(Console& console, QuickSetupRecord& record);

private:
    void Prepare() override;
    void OnOK() override;
    void OnEnded(DialogResult) override { m_timer.Stop(); }
    void WaitForPbx();
    void Reconnect();

    QLabel* m_pbxCountry;
    QLabel* m_waiting = nullptr;
    SingleShotTimer m_timer;
    int m_failedAttempts = 0;
};

} // namespace qvhr
