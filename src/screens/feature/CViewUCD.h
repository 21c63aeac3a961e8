// The modes and timers of the UCD (uniform call distribution) group.
#pragma once

#include "framework/screen/CViewFormBase.h"

namespace qvhr {

class CViewUCD : public CViewFormBase
{
public:
    explicit CViewUCD(Console& console);

private:
    void Build(FormSection& form) override;

    void BuildBusyMode(FormSection& row);
    void BuildIntervalIn(FormSection& row, int unit);

    // The record holds the interval in the chosen unit only; the box of the other unit keeps its number here.
    std::array<int, 2> m_intervals{1, 1};
};

} // namespace qvhr
