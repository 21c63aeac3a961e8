// The ringing cadence of single-line telephones, and the caller ID that is sent to them.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewCIDForSLT : public CViewFormBase
{
public:
    explicit CViewCIDForSLT(Console& console);

private:
    bool Accept(ItemSet& items) override;
    void Build(FormSection& form) override;
};

} // namespace qvhr
