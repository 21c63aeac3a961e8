// The ringing, door opener and chime options of each doorphone.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewDoorOthers : public CViewFormBase
{
public:
    explicit CViewDoorOthers(Console& console);

private:
    void Build(FormSection& form) override;
};

} // namespace qvhr
