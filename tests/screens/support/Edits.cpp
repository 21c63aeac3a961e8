#include "tests/screens/support/Edits.h"

namespace qvhr::test {

UserEdit Clicking(int control)
{
    return [=](QWidget& screen) { Click(screen, control); };
}

UserEdit Toggling(Cell cell)
{
    return [=](QWidget& screen) { Toggle(screen, cell); };
}

UserEdit Picking(int control, int index)
{
    return [=](QWidget& screen) { Pick(screen, control, index); };
}

UserEdit Picking(Cell cell, int index)
{
    return [=](QWidget& screen) { Pick(screen, cell, index); };
}

UserEdit Typing(int control, const QString& text)
{
    return [=](QWidget& screen) { TypeInto(screen, control, text); };
}

UserEdit Typing(Cell cell, const QString& text)
{
    return [=](QWidget& screen) { TypeInto(screen, cell, text); };
}

UserEdit Pasting(Cell from, Cell to)
{
    return [=](QWidget& screen) { CopyAndPaste(screen, from, to); };
}

UserEdit Pasting(const QString& text, Cell to)
{
    return [=](QWidget& screen) { PasteInto(screen, to, text); };
}

} // namespace qvhr::test
