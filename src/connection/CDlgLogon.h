// The start dialog. The programmer code decides the level; the user can connect to the PBX in the same step.
#pragma once

#include "connection/ConnectDialog.h"

class QCheckBox;
class QGroupBox;

namespace qvhr {

class CEditCtrlEx;

enum class LogonMode {
    Normal = 0,
    OpenFile = 1, // opens the console's current system data file in place of connecting
};

// Ends with Ok when the user is logged on. It has then set the level and the work state.
class CDlgLogon : public ConnectDialog
{
public:
    explicit CDlgLogon(Console& console);

    void SetLogonMode(LogonMode mode);

private:
    void OnOK() override;
    bool CheckProgrammerCode();
    void OpenNamedFile();
    void UpdateControls();

    LogonMode m_mode = LogonMode::Normal;
    CEditCtrlEx* m_code;
    QCheckBox* m_connect;
    QGroupBox* m_frame;
    QPushButton* m_ok;
};

} // namespace qvhr
