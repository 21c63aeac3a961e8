// The recording times of the built-in voice message feature, and the messages of the CO lines.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewBVOthers : public CViewFormBase
{
public:
    explicit CViewBVOthers(Console& console);

private:
    void Build(FormSection& form) override;
};

} // namespace qvhr
