#include "controls/MakeControl.h"

#include <QAbstractButton>
#include <QShortcutEvent>

namespace qvhr {

namespace {

class ImmediateMnemonic : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        // Two buttons with one key only take the focus in turn, as usual.
        if (!button || event->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        if (button->isEnabled()) {
            // Not only a tab stop: once one button of a group has had the focus, the others are left out of the Tab
            // order, and the focus frame must still go to the button that the key has chosen.
            if (button->focusPolicy() != Qt::NoFocus)
                button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        }
        return true;
    }
};

} // namespace

QLabel* MakeLabel(int id, const QString& text, QWidget* parent)
{
    auto* label = MakeControl<QLabel>(id, text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void ToggleAtOnceOnMnemonic(QAbstractButton& button)
{
    button.installEventFilter(new ImmediateMnemonic(&button));
}

void MakeBold(QWidget& widget)
{
    QFont font = widget.font();
    font.setBold(true);
    widget.setFont(font);
}

} // namespace qvhr
