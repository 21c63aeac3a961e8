// Making the controls of a dialog. A control's id is its object name.
#pragma once

#include <QLabel>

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

} // namespace qvhr
