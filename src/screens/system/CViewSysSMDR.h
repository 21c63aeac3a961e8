// The printout of call records (SMDR): its port, its page and what is printed.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewSysSMDR : public CViewFormBase
{
public:
    explicit CViewSysSMDR(Console& console);

private:
    bool Accept(ItemSet& items) override;
    void Build(FormSection& form) override;
    std::optional<Objection> Check(const ItemSet& outgoing) const override;
    std::optional<Objection> CheckOnQuery(const ItemSet& outgoing) const override;
};

} // namespace qvhr
