// The paragraphs of the install's dialogs.
#pragma once

#include "connection/FormControls.h"
#include "framework/Console.h"

namespace qvhr {

inline QLabel* MakeInstallNote(const Console& console, int control, TextId text)
{
    constexpr int Width = 460;
    QLabel* note = MakeNote(console.GetText(text), Width);
    note->setObjectName(QString::number(control));
    return note;
}

} // namespace qvhr
