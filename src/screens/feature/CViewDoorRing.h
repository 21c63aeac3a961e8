// Which extensions a doorphone rings and which may open its door, by day, at night and at lunch.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewDoorRing : public CViewFormBase
{
public:
    explicit CViewDoorRing(Console& console);

private:
    void Build(FormSection& form) override;
};

} // namespace qvhr
