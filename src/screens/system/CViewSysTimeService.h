// How the PBX switches between day, night and lunch service: by hand, or by a weekly schedule.
#pragma once

#include "framework/screen/CViewFormBase.h"
#include "screens/system/ChartColours.h"

namespace qvhr {

class CViewSysTimeService : public CViewFormBase
{
public:
    explicit CViewSysTimeService(Console& console);

private:
    void Build(FormSection& form) override;
    void Gather(ItemSet& outgoing) const override;
    void OnCommitRequested() override;
    void ShowItem(int key) override;
    void keyPressEvent(QKeyEvent* event) override;

    void BuildColourButton(FormSection& row, int control, Service service);
    void ChooseColour(Service service);
    void EditSchedule();

    ChartColours m_colours = ChartColours::Load();
};

} // namespace qvhr
