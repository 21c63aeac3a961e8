#include "framework/FormUtilities.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace qvhr {

namespace {

// What most desktops draw around a window: a title bar and thin edges.
constexpr QMargins CommonFrame(1, 32, 1, 8);

QRect RoomOfScreenAt(const QRect& outer)
{
    const QScreen* most = QGuiApplication::primaryScreen();
    int largest = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shared = screen->availableGeometry() & outer;
        if (const int area = shared.width() * shared.height(); area > largest) {
            most = screen;
            largest = area;
        }
    }
    return most->availableGeometry();
}

QRect KeptOnScreen(const QRect& window, const QMargins& frame)
{
    return KeptInside(window, RoomOfScreenAt(window + frame), frame);
}

QMargins FrameOf(const QWidget& window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Waits for the desktop to frame the window, then places it once more with that frame, unless it has been moved.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget& window, const QRect& place)
        : QObject(&window), m_window(window), m_place(place), m_placed(window.geometry())
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
        case QEvent::WindowActivate:
            break;
        default:
            return false;
        }
        const QMargins frame = FrameOf(m_window);
        if (frame.isNull() || !m_window.isVisible())
            return false;
        m_window.removeEventFilter(this);
        deleteLater();
        const bool normal =
            !(m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
        if (normal && m_window.geometry() == m_placed)
            m_window.setGeometry(KeptOnScreen(m_place, frame));
        return false;
    }

private:
    QWidget& m_window;
    QRect m_place;  // where the window was to go
    QRect m_placed; // where it went with a frame guessed
};

} // namespace

void CentreOver(QWidget& window, const QWidget& owner)
{
    QRect place = window.frameGeometry();
    place.moveCenter(owner.frameGeometry().center());
    const QRect display = owner.screen()->availableGeometry();
    place.moveRight(std::min(place.right(), display.right()));
    place.moveBottom(std::min(place.bottom(), display.bottom()));
    window.move(std::max(place.left(), display.left()), std::max(place.top(), display.top()));
}

QRect KeptInside(const QRect& window, const QRect& room, const QMargins& frame)
{
    QRect outer = window + frame;
    outer.setSize(outer.size().boundedTo(room.size()));
    outer.moveTo(std::clamp(outer.x(), room.left(), room.right() + 1 - outer.width()),
                 std::clamp(outer.y(), room.top(), room.bottom() + 1 - outer.height()));
    return outer - frame;
}

void PlaceOnScreen(QWidget& window, const QRect& place)
{
    const QMargins frame = FrameOf(window);
    window.setGeometry(KeptOnScreen(place, frame.isNull() ? CommonFrame : frame));
    if (frame.isNull())
        new FrameWatch(window, place);
}

void ScrollControlIntoView(QWidget& control)
{
    constexpr int Margin = 8;
    for (QWidget* outer = control.parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(outer))
            area->ensureWidgetVisible(&control, Margin, Margin);
    }
}

} // namespace qvhr
