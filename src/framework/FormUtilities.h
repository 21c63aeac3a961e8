// Small services for the windows of dialogs and screens.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace qvhr {

// Puts a window in the middle of another, as far as it then stays on the display.
void CentreOver(QWidget& window, const QWidget& owner);

// A window's place moved, and shrunk where it must, so that together with a frame of those margins it lies wholly in
// the room: the title bar can always be grabbed.
QRect KeptInside(const QRect& window, const QRect& room, const QMargins& frame = {});

// Puts a top-level window, with its frame, on the screen that holds most of it, or on the main screen. The frame is
// the desktop's and known only once the window is shown: until then a common frame is taken, and when the desktop
// has framed the window it is moved again if its own frame does not fit.
void PlaceOnScreen(QWidget& window, const QRect& place);

// Scrolls every scroll area around a control until the control can be seen.
void ScrollControlIntoView(QWidget& control);

} // namespace qvhr
