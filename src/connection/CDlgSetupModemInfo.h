// Sets up and tests the modem link.
#pragma once

#include "connection/LinkSetupDialog.h"

namespace qvhr {

class CTabPageEditProfileModem;

class CDlgSetupModemInfo : public LinkSetupDialog
{
public:
    CDlgSetupModemInfo(Console& console, LinkSettings& settings);

private:
    void OnOK() override;

    CTabPageEditProfileModem* m_form;
};

} // namespace qvhr
