// The usual edits of a table of cases.
#pragma once

#include "tests/framework/support/FormControls.h"

#include <functional>

namespace qvhr::test {

using UserEdit = std::function<void(QWidget&)>;

UserEdit Clicking(int control);
UserEdit Toggling(Cell cell);
UserEdit Picking(int control, int index);
UserEdit Picking(Cell cell, int index);
UserEdit Typing(int control, const QString& text);
UserEdit Typing(Cell cell, const QString& text);
UserEdit Pasting(Cell from, Cell to);
UserEdit Pasting(const QString& text, Cell to);

} // namespace qvhr::test
