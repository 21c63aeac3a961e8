// Switches to another of the installed languages while the console runs.
#pragma once

#include "framework/DialogBase.h"

class QComboBox;

namespace qvhr {

class CDlgChagneLanguage : public DialogBase
{
public:
    explicit CDlgChagneLanguage(Console& console);

protected:
    void OnOK() override;

private:
    QComboBox* m_languages;
};

} // namespace qvhr
