// Returns the PBX's programming to its factory settings, as a whole or area by area.
#pragma once

#include "framework/DialogBase.h"

#include <map>

class QCheckBox;
class QRadioButton;

namespace qvhr {

class ItemSet;

// Ends with Cancel too when the PBX has refused, which the dialog has then said.
class CDlgSysDataClear : public DialogBase
{
public:
    explicit CDlgSysDataClear(Console& console);

private:
    void OnOK() override;
    QWidget* MakeChoices();
    void UpdateControls();
    ItemSet ChosenBlock() const;

    QRadioButton* m_all = nullptr;
    std::map<int, QCheckBox*> m_areas; // by their field of item::SystemDataClear
    QPushButton* m_send = nullptr;
};

} // namespace qvhr
