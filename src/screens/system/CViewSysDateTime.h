// The PBX's clock.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewSysDateTime : public CViewFormBase
{
public:
    explicit CViewSysDateTime(Console& console);

private:
    void Build(FormSection& form) override;
    void Gather(ItemSet& outgoing) const override;
};

} // namespace qvhr
