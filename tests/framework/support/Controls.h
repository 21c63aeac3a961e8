// Working the controls of a dialog or screen by their ids, as a user would.
#pragma once

#include <QWidget>

#include <stdexcept>

namespace qvhr::test {

// The control with this id. A missing one ends the test.
template <class Widget = QWidget>
Widget& Control(const QWidget& window, int id)
{
    auto* control = window.findChild<Widget*>(QString::number(id));
    if (!control)
        throw std::out_of_range("No such control: " + std::to_string(id));
    return *control;
}

// Presses a push button, check box or radio button. Fails the test when it is disabled.
void Click(const QWidget& window, int id);
// Presses a key where the window's focus is, as a user does.
void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
// Replaces the text of an edit key by key, so that its filter and its length limit apply.
void TypeInto(const QWidget& window, int id, const QString& text);

} // namespace qvhr::test
