// Chooses the port of the direct RS-232C link.
#pragma once

#include "connection/LinkSetupDialog.h"

namespace qvhr {

class CTabPageEditProfileRs232c;

class CDlgSetupRs232cInfo : public LinkSetupDialog
{
public:
    CDlgSetupRs232cInfo(Console& console, LinkSettings& settings);

private:
    void OnOK() override;

    CTabPageEditProfileRs232c* m_form;
};

} // namespace qvhr
