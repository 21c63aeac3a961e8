// A push button that reports the focus, so that a scrolled screen can bring it into view.
#pragma once

#include <QPushButton>

namespace qvhr {

class CButtonEX : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override;

signals:
    void GotFocus(QWidget* button);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace qvhr
