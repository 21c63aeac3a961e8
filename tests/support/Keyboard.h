// Finds what stands in the way of working a window without a mouse.
#pragma once

#include <QStringList>
#include <Qt>

class QWidget;

namespace qvhr::test {

// Types the text key by key. Unlike QTest::keyClicks it also types what no key of a plain keyboard gives, such as
// "ś" or "→", as a keyboard layout or an input method hands it over: as the text of a key that Qt does not know.
void TypeCharacters(QWidget* target, const QString& text, Qt::KeyboardModifiers modifiers = {});

// The texts that share their Alt key with another one in the same window or menu.
QStringList ClashingMnemonics(const QWidget& window);

// Presses Tab until the focus has gone round, and names the enabled controls inside `part` that never had it.
QStringList ControlsThatTabMisses(QWidget& part);

} // namespace qvhr::test
