#include "controls/AltChords.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace qvhr {

bool IsAltChord(const QKeyEvent& key)
{
    const QString text = key.text();
    return (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::GroupSwitchModifier)) == Qt::AltModifier &&
           !text.isEmpty() && text.front().isPrint();
}

AltChordGuard::AltChordGuard()
{
    if (qApp)
        qApp->installEventFilter(this);
}

AltChordGuard::~AltChordGuard()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool AltChordGuard::eventFilter(QObject* watched, QEvent* event)
{
    // A shortcut or a mnemonic that acts has taken the key before it is pressed into a widget. An open menu chooses
    // its entries by their letters, also with Alt held, as the menu bar does.
    return event->type() == QEvent::KeyPress && watched->isWidgetType() && !qobject_cast<QMenu*>(watched) &&
           IsAltChord(*static_cast<QKeyEvent*>(event));
}

} // namespace qvhr
