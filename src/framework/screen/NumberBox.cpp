#include "framework/screen/NumberBox.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace qvhr {

NumberBox::NumberBox(int minimum, int maximum, bool typedFreely, QWidget* parent)
    : QAbstractSpinBox(parent), m_minimum(minimum), m_maximum(maximum), m_typedFreely(typedFreely)
{
    const QRegularExpression digits(QString("[0-9]{0,%1}").arg(QString::number(maximum).size()));
    lineEdit()->setValidator(new QRegularExpressionValidator(digits, this));
    connect(lineEdit(), &QLineEdit::textEdited, this, &NumberBox::OnTyped);
}

void NumberBox::SetNumber(int number)
{
    // What is being typed stays while it reads as the same number.
    if (number != GetNumber() || (text().isEmpty() && !hasFocus()))
        lineEdit()->setText(QString::number(number));
}

void NumberBox::stepBy(int steps)
{
    Replace(std::clamp(std::clamp(GetNumber(), m_minimum - 1, m_maximum + 1) + steps, m_minimum, m_maximum));
    emit Edited(GetNumber());
}

QSize NumberBox::sizeHint() const
{
    return QAbstractSpinBox::sizeHint() + QSize(fontMetrics().horizontalAdvance(QString::number(m_maximum) + "00"), 0);
}

QAbstractSpinBox::StepEnabled NumberBox::stepEnabled() const
{
    StepEnabled steps;
    steps.setFlag(StepUpEnabled, GetNumber() < m_maximum);
    steps.setFlag(StepDownEnabled, GetNumber() > m_minimum);
    return steps;
}

void NumberBox::OnTyped()
{
    if (GetNumber() > m_maximum)
        Replace(m_maximum);
    else if (!m_typedFreely && (text().isEmpty() || GetNumber() < m_minimum))
        Replace(m_minimum);
    emit Edited(GetNumber());
}

// The new number is selected, so that the next key replaces it.
void NumberBox::Replace(int number)
{
    lineEdit()->setText(QString::number(number));
    selectAll();
}

} // namespace qvhr
