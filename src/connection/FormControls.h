// Making the controls of the connection forms and the tools.
#pragma once

#include "controls/MakeControl.h"

#include <QFormLayout>

class QButtonGroup;
class QComboBox;

namespace qvhr {

class CEditCtrlEx;
class Console;

// A field behind its label, whose mnemonic leads to it.
void AddRow(QFormLayout& form, int labelId, const QString& label, QWidget* field);

// A sunken label for a value that cannot be changed.
QLabel* MakeValueLabel(int id, const QString& value, QWidget* parent);

// A paragraph that is broken into lines of this width.
QLabel* MakeNote(const QString& text, int width);

// Masked; takes digits only.
CEditCtrlEx* MakePasswordEdit(int id, QWidget* parent);

// A row of radio buttons with the ids from `firstId` on. In the group they count from 0.
QBoxLayout* MakeRadioRow(QButtonGroup& group, int firstId, const QStringList& labels, QWidget* parent);

// Checks the first button when the group has none with this number.
void CheckRadio(QButtonGroup& group, int number);

// The serial ports whose names can be stored whole.
QStringList EnumComPorts(const Console& console);

// Selects the entry with this text, whatever its case. Without one the selection stays.
void SelectEntry(QComboBox& list, const QString& text);

} // namespace qvhr
