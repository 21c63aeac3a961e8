#include "controls/CButtonEX.h"

namespace qvhr {

void CButtonEX::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    emit GotFocus(this);
}

} // namespace qvhr
