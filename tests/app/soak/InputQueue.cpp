#include "tests/app/soak/InputQueue.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace qvhr::test {
namespace {

constexpr int BetweenClicks = 2000;

QWindow* KeyboardWindow()
{
    const QWidget* window = BlockingWindow() ? BlockingWindow() : QApplication::activeWindow();
    return window ? window->windowHandle() : nullptr;
}

} // namespace

QWidget* BlockingWindow()
{
    return QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
}

void InputQueue::Key(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        m_events.push_back([=] {
            if (QWindow* window = KeyboardWindow())
                qt_handleKeyEvent(window, type, key, modifiers, text);
        });
    }
}

void InputQueue::Type(const QString& text, Qt::KeyboardModifiers modifiers)
{
    for (const QChar character : text)
        Key(character.toUpper().unicode(), modifiers, character);
}

void InputQueue::Click(QWidget& widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    m_timestamp += BetweenClicks;
    Mouse(widget, at, QEvent::MouseMove, Qt::NoButton, modifiers);
    Mouse(widget, at, QEvent::MouseButtonPress, button, modifiers);
    Mouse(widget, at, QEvent::MouseButtonRelease, button, modifiers);
}

void InputQueue::DoubleClick(QWidget& widget, QPoint at)
{
    Click(widget, at);
    Mouse(widget, at, QEvent::MouseButtonPress, Qt::LeftButton, {});
    Mouse(widget, at, QEvent::MouseButtonRelease, Qt::LeftButton, {});
}

void InputQueue::Drag(QWidget& widget, QPoint from, QPoint to)
{
    m_timestamp += BetweenClicks;
    Mouse(widget, from, QEvent::MouseButtonPress, Qt::LeftButton, {});
    Mouse(widget, (from + to) / 2, QEvent::MouseMove, Qt::LeftButton, {});
    Mouse(widget, to, QEvent::MouseMove, Qt::LeftButton, {});
    Mouse(widget, to, QEvent::MouseButtonRelease, Qt::LeftButton, {});
}

bool InputQueue::DeliverNext()
{
    if (m_events.empty())
        return false;
    const std::function<void()> event = std::move(m_events.front());
    m_events.pop_front();
    event();
    return true;
}

void InputQueue::Mouse(QWidget& widget, QPoint at, QEvent::Type type, Qt::MouseButton button,
                       Qt::KeyboardModifiers modifiers)
{
    const QPointer<QWindow> window = widget.window()->windowHandle();
    const QPoint global = widget.mapToGlobal(at);
    const Qt::MouseButton held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    m_events.push_back([=, timestamp = ++m_timestamp] {
        // Qt must hear of every release, even when the press has closed the window.
        QWindow* target = window && window->isVisible() ? window.data() : KeyboardWindow();
        if (target)
            qt_handleMouseEvent(target, target->mapFromGlobal(global), global, held, changed, type, modifiers,
                                timestamp);
    });
}

} // namespace qvhr::test
