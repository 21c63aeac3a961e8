// The caller ID call log: the common area, and the settings of each extension.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewCIDCallLog : public CViewFormBase
{
public:
    explicit CViewCIDCallLog(Console& console);

private:
    void Build(FormSection& form) override;
};

} // namespace qvhr
