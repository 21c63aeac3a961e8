// Shows the model and the versions of the connected PBX.
#pragma once

#include "framework/DialogBase.h"

class QLabel;

namespace qvhr {

// Ends before it shows when the firmware detail cannot be read: with LinkFailed, or with Cancel after a refusal.
class CDlgPBXInf : public DialogBase
{
public:
    explicit CDlgPBXInf(Console& console);

private:
    void OnInitDialog() override;

    QLabel* m_detail;
};

} // namespace qvhr
