// Caller ID on the CO lines, how a received number is modified, and what goes for the whole system.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewCIDMain : public CViewFormBase
{
public:
    explicit CViewCIDMain(Console& console);

private:
    void Build(FormSection& form) override;
    void ShowItem(int key) override;
};

} // namespace qvhr
