// The fourth page of the quick setup: where the first CO lines ring.
#pragma once

#include "tools/wizard/QuickSetupPage.h"

namespace qvhr {

class CDlgQuickSetup4 : public QuickSetupPage
{
public:
    CDlgQuickSetup4(Console& console, QuickSetupRecord& record);

    // Whether a line goes to a single extension. Only then is the ringing written.
    bool IsRingingAssigned() const;

private:
    struct Line {
        int assigned = 1;
        int jack = 0; // 0 for all that are shown
    };

    void OnOK() override;

    std::array<Line, QuickSetupLines> m_lines;
};

} // namespace qvhr
