// The personal settings of the proprietary telephones, and the passwords of the extensions.
#pragma once

#include "screens/extension/ExtensionPagesScreen.h"

namespace qvhr {

class CViewExtPTPersonal : public ExtensionPagesScreen
{
public:
    explicit CViewExtPTPersonal(Console& console);

private:
    void Build(FormSection& form) override;
    void Gather(ItemSet& outgoing) const override;
    std::optional<Objection> Check(const ItemSet& outgoing) const override;
    bool BeforeWrite(ItemSet& outgoing, Commit commit) override;
    void ShowItem(int key) override;
    std::unique_ptr<FormDialog> MakeDetailDialog(int extension) const override;
};

} // namespace qvhr
