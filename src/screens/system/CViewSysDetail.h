// The system-wide options of telephones, conferences, DSS consoles and CO lines.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewSysDetail : public CViewFormBase
{
public:
    explicit CViewSysDetail(Console& console);

private:
    void Build(FormSection& form) override;
};

} // namespace qvhr
