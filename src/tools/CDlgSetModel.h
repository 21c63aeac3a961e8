// Sets the area model of the connected PBX: any that the installer picks, or the country of this console.
#pragma once

#include "base/ConsoleTypes.h"
#include "framework/DialogBase.h"

class QComboBox;

namespace qvhr {

enum class ModelSetting { AnyArea, ConsoleCountry };

// A new model ends the connection. Ends with Cancel too when the PBX has refused, which the dialog has then said.
class CDlgSetModel : public DialogBase
{
public:
    CDlgSetModel(Console& console, ModelSetting setting);

private:
    void keyPressEvent(QKeyEvent* event) override;
    void OnOK() override;
    QWidget* MakeAreaList();
    QString AreaName(ModelCode model) const;
    void SetCountry();
    void RequestModel(ModelCode model);
    void OnAnswerModel();

    ModelSetting m_setting;
    ModelCode m_pbxModel;
    QComboBox* m_areas = nullptr;
};

} // namespace qvhr
