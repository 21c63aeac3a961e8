// Lets the user choose a printer.
#pragma once

#include "framework/DialogBase.h"

class QComboBox;

namespace qvhr {

class CDlgPrinter : public DialogBase
{
public:
    // With a selection of -1 the user has to choose before OK can be pressed.
    CDlgPrinter(Console& console, const QStringList& names, int selection);

    int GetSelection() const;

private:
    QComboBox* m_printers;
};

} // namespace qvhr
