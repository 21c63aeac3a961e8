// A spin box that brings a typed number into its range at once, where Qt's would refuse the key. It can also show a
// stored number that lies outside the range.
#pragma once

#include <QAbstractSpinBox>

namespace qvhr {

class NumberBox : public QAbstractSpinBox
{
    Q_OBJECT

public:
    // With `typedFreely` a number below the minimum stays as it is typed.
    NumberBox(int minimum, int maximum, bool typedFreely, QWidget* parent = nullptr);

    int GetNumber() const { return text().toInt(); }
    void SetNumber(int number);

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // By the user.
    void Edited(int number);

protected:
    StepEnabled stepEnabled() const override;

private:
    void OnTyped();
    void Replace(int number);

    int m_minimum;
    int m_maximum;
    bool m_typedFreely;
};

} // namespace qvhr
