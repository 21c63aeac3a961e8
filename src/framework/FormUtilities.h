// Small services for the windows of dialogs and screens.
#pragma once

class QWidget;

namespace qvhr {

// Puts a window in the middle of another, as far as it then stays on the display.
void CentreOver(QWidget& window, const QWidget& owner);

// Scrolls every scroll area around a control until the control can be seen.
void ScrollControlIntoView(QWidget& control);

} // namespace qvhr
