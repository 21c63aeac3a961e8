// Keyboard and mouse as the desktop delivers them: to a window, so that modality, pop-ups and shortcuts all apply.
// An event can start a dialog and return only when that has ended, so they are queued and delivered one at a time.
#pragma once

#include <QEvent>
#include <QPoint>
#include <QString>

#include <deque>
#include <functional>

class QWidget;

namespace qvhr::test {

// The window that takes the user's input: a pop-up or a modal dialog. Null when no window has a claim to it.
QWidget* BlockingWindow();

class InputQueue
{
public:
    void Key(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {});
    void Type(const QString& text, Qt::KeyboardModifiers modifiers = {});
    void Click(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {});
    void DoubleClick(QWidget& widget, QPoint at);
    void Drag(QWidget& widget, QPoint from, QPoint to);

    // False when nothing was waiting.
    bool DeliverNext();

private:
    void Mouse(QWidget& widget, QPoint at, QEvent::Type type, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

    std::deque<std::function<void()>> m_events;
    int m_timestamp = 0; // milliseconds; decides what is a double click
};

} // namespace qvhr::test
