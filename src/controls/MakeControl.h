// Making the controls of a dialog. A control's id is its object name.
#pragma once

#include <QLabel>

class QAbstractButton;

namespace qvhr {

template <class Widget, class... Arguments>
Widget* MakeControl(int id, Arguments&&... arguments)
{
    auto* control = new Widget(std::forward<Arguments>(arguments)...);
    control->setObjectName(QString::number(id));
    return control;
}

// Its text is never taken for markup, whatever a language file or the PBX has put into it.
QLabel* MakeLabel(int id, const QString& text = {}, QWidget* parent = nullptr);

void MakeBold(QWidget& widget);

// A check box or radio button that its Alt key toggles at once. Left to itself it would look pressed for a moment
// and toggle only then, so that an Enter typed in that moment acted on the old choice while the new one showed.
void ToggleAtOnceOnMnemonic(QAbstractButton& button);

template <class Button, class... Arguments>
Button* MakeChoiceButton(int id, Arguments&&... arguments)
{
    auto* button = MakeControl<Button>(id, std::forward<Arguments>(arguments)...);
    ToggleAtOnceOnMnemonic(*button);
    return button;
}

} // namespace qvhr
