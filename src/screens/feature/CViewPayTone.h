// Pay tone and the extensions' budgets. No model offers this screen, and the data manager refuses its items.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewPayTone : public CViewFormBase
{
public:
    explicit CViewPayTone(Console& console);

private:
    void Build(FormSection& form) override;
    void Gather(ItemSet& outgoing) const override;
    std::optional<Objection> Check(const ItemSet& outgoing) const override;
};

} // namespace qvhr
