// Finds what stands in the way of working a window without a mouse.
#pragma once

#include <QStringList>

class QWidget;

namespace qvhr::test {

// The texts that share their Alt key with another one in the same window or menu.
QStringList ClashingMnemonics(const QWidget& window);

// Presses Tab until the focus has gone round, and names the enabled controls inside `part` that never had it.
QStringList ControlsThatTabMisses(QWidget& part);

} // namespace qvhr::test
