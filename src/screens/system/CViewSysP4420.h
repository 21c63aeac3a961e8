// The nine dial strings of the P4420 key telephone.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewSysP4420 : public CViewFormBase
{
public:
    explicit CViewSysP4420(Console& console);

private:
    void Build(FormSection& form) override;
    void Gather(ItemSet& outgoing) const override;
    std::optional<Objection> Check(const ItemSet& outgoing) const override;
};

} // namespace qvhr
