// Asks for the SMS location of one CO line or extension jack.
#pragma once

#include "framework/DialogBase.h"

#include <vector>

class QComboBox;

namespace qvhr {

class CDlgSMSSet : public DialogBase
{
public:
    CDlgSMSSet(Console& console, const QString& caption, const std::vector<int>& offered, int location);

    int GetLocation() const;

private:
    QComboBox* m_locations;
};

} // namespace qvhr
