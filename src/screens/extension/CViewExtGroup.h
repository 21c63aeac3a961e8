// The group of each extension, and the hunting and call pickup of each group.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewExtGroup : public CViewFormBase
{
public:
    explicit CViewExtGroup(Console& console);

private:
    void Build(FormSection& form) override;

    void BuildMembers(FormSection& section);
    void BuildGroups(FormSection& section);
};

} // namespace qvhr
