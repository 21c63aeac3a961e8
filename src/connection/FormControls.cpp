#include "connection/FormControls.h"

#include "controls/CEditCtrlEx.h"
#include "data/Items.h"
#include "framework/Console.h"
#include "platform/SerialPorts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>

namespace qvhr {

void AddRow(QFormLayout& form, int labelId, const QString& label, QWidget* field)
{
    QLabel* caption = MakeLabel(labelId, label);
    caption->setBuddy(field);
    form.addRow(caption, field);
}

QLabel* MakeValueLabel(int id, const QString& value, QWidget* parent)
{
    constexpr int Margin = 3;
    QLabel* label = MakeLabel(id, value, parent);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setMargin(Margin);
    label->setAutoFillBackground(true);
    return label;
}

QLabel* MakeNote(const QString& text, int width)
{
    auto* note = new QLabel(text);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setFixedWidth(width);
    return note;
}

CEditCtrlEx* MakePasswordEdit(int id, QWidget* parent)
{
    auto* edit = MakeControl<CEditCtrlEx>(id, parent);
    edit->SetMode(CharMask::Digits);
    edit->SetMaxLength(LongestPassword);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QBoxLayout* MakeRadioRow(QButtonGroup& group, int firstId, const QStringList& labels, QWidget* parent)
{
    auto* row = new QHBoxLayout;
    for (int index = 0; index < labels.size(); ++index) {
        auto* button = MakeChoiceButton<QRadioButton>(firstId + index, labels[index], parent);
        group.addButton(button, index);
        row->addWidget(button);
    }
    row->addStretch();
    return row;
}

void CheckRadio(QButtonGroup& group, int number)
{
    group.button(group.button(number) ? number : 0)->setChecked(true);
}

QStringList EnumComPorts(const Console& console)
{
    QStringList names = console.Ports().Names();
    names.removeIf([](const QString& name) { return name.size() > SerialPorts::MaxNameLength; });
    return names;
}

void SelectEntry(QComboBox& list, const QString& text)
{
    int index = list.findText(text);
    if (index < 0)
        index = list.findText(text, Qt::MatchFixedString);
    if (index >= 0)
        list.setCurrentIndex(index);
}

} // namespace qvhr
