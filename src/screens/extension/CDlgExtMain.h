// One extension's row of the extension main screen, on one form.
#pragma once

#include "screens/extension/ExtensionDetailDialog.h"

namespace qvhr {

class CDlgExtMain : public ExtensionDetailDialog
{
public:
    CDlgExtMain(Console& console, const ItemSet& record, int extension);
};

} // namespace qvhr
