// One extension's row of the personal settings screen, on one form.
#pragma once

#include "screens/extension/ExtensionDetailDialog.h"

namespace qvhr {

class CDlgExtPTPersonal : public ExtensionDetailDialog
{
public:
    CDlgExtPTPersonal(Console& console, const ItemSet& record, int extension);
};

} // namespace qvhr
