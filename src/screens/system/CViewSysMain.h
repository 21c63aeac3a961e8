// The system password, the operator, the clock's display, music on hold and the voice mail connection.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewSysMain : public CViewFormBase
{
public:
    explicit CViewSysMain(Console& console);

private:
    bool Accept(ItemSet& items) override;
    void Build(FormSection& form) override;
    void Gather(ItemSet& outgoing) const override;
    std::optional<Objection> Check(const ItemSet& outgoing) const override;
    bool BeforeCompare(ItemSet& outgoing, Commit commit) override;
    bool BeforeWrite(ItemSet& outgoing, Commit commit) override;
    std::vector<ChangeNotice> Announce(const ItemSet& before, const ItemSet& after) const override;
    void ShowItem(int key) override;
    QString HintText(int key) const override;

    bool HasVoiceMail() const;
};

} // namespace qvhr
