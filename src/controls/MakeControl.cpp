#include "controls/MakeControl.h"

namespace qvhr {

QLabel* MakeLabel(int id, const QString& text, QWidget* parent)
{
    auto* label = MakeControl<QLabel>(id, text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void MakeBold(QWidget& widget)
{
    QFont font = widget.font();
    font.setBold(true);
    widget.setFont(font);
}

} // namespace qvhr
