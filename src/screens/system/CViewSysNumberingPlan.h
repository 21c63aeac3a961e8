// The numbering plan, the numbers and names of the first eight jacks, and the second numbering plan.
#pragma once

#include "data/NumberingPlans.h"
#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewSysNumberingPlan : public CViewFormBase
{
public:
    explicit CViewSysNumberingPlan(Console& console);

private:
    DataResult LoadScreenData(ItemSet& items, bool showErrors) override;
    void Build(FormSection& form) override;
    void Gather(ItemSet& outgoing) const override;
    std::optional<Objection> Check(const ItemSet& outgoing) const override;
    std::vector<ChangeNotice> Announce(const ItemSet& before, const ItemSet& after) const override;
    void ShowItem(int key) override;

    Field PlanField();
    Field NumberField(int jack) const;
    void BuildJacks(FormSection& section);
    void BuildRanges(FormSection& section) const;
    const NumberingPlan& PlanIn(const ItemSet& record) const;
    std::vector<Place> DialsToCheck(const ItemSet& record) const;

    NumberingPlans m_plans;
    bool m_planChosen = false;
};

} // namespace qvhr
