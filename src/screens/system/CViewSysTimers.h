// The timers of the PBX: redial, recall, start times, hookswitch flash, call duration and CO dialling.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewSysTimers : public CViewFormBase
{
public:
    explicit CViewSysTimers(Console& console);

private:
    void Build(FormSection& form) override;
};

} // namespace qvhr
