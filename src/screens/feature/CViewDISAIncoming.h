// Which extensions the calls that come in through DISA can reach.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewDISAIncoming : public CViewFormBase
{
public:
    explicit CViewDISAIncoming(Console& console);

private:
    void Build(FormSection& form) override;
};

} // namespace qvhr
