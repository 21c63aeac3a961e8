#include "controls/CButtonEX.h"

namespace qvhr {

// The style lets a caption that is longer than the standard button touch the frame.
QSize CButtonEX::sizeHint() const
{
    constexpr int Padding = 20;
    const int caption = fontMetrics().size(Qt::TextShowMnemonic, text()).width();
    return QPushButton::sizeHint().expandedTo({caption + Padding, 0});
}

void CButtonEX::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    emit GotFocus(this);
}

} // namespace qvhr
