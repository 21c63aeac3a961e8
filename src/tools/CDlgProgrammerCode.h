// Changes the code by which the installer or the user logs on to the console. Nothing goes to the PBX.
#pragma once

#include "base/ConsoleTypes.h"
#include "framework/DialogBase.h"

class QLineEdit;

namespace qvhr {

class CDlgProgrammerCode : public DialogBase
{
public:
    CDlgProgrammerCode(Console& console, Level level);

private:
    void OnOK() override;
    void Refuse(const QString& reason, std::uint32_t code);

    Level m_level;
    QLineEdit* m_code;
    QLineEdit* m_confirmation;
};

} // namespace qvhr
