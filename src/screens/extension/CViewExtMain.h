// The extension main screen: what each extension is allowed, and how it behaves.
#pragma once

#include "screens/extension/ExtensionPagesScreen.h"

namespace qvhr {

class CViewExtMain : public ExtensionPagesScreen
{
public:
    explicit CViewExtMain(Console& console);

private:
    void Build(FormSection& form) override;
    void ShowItem(int key) override;
    std::unique_ptr<FormDialog> MakeDetailDialog(int extension) const override;
};

} // namespace qvhr
