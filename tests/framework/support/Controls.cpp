#include "tests/framework/support/Controls.h"
#include "tests/support/Keyboard.h"

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

namespace qvhr::test {

void Click(const QWidget& window, int id)
{
    auto& button = Control<QAbstractButton>(window, id);
    ASSERT_TRUE(button.isEnabled()) << "Control " << id << " is disabled";
    button.click();
}

void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, key, modifiers);
}

void TypeInto(const QWidget& window, int id, const QString& text)
{
    QWidget& edit = Control(window, id);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Delete);
    TypeCharacters(&edit, text);
}

} // namespace qvhr::test
