// The DISA settings: security codes, what happens to a call that is not answered, timers, FAX and tones.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewDISASettings : public CViewFormBase
{
public:
    explicit CViewDISASettings(Console& console);

private:
    void Build(FormSection& form) override;
    void Gather(ItemSet& outgoing) const override;
    std::optional<Objection> Check(const ItemSet& outgoing) const override;
    bool BeforeWrite(ItemSet& outgoing, Commit commit) override;
    std::vector<ChangeNotice> Announce(const ItemSet& before, const ItemSet& after) const override;
    void ShowItem(int key) override;
};

} // namespace qvhr
