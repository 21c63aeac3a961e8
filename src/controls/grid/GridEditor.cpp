#include "controls/grid/GridEditor.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace qvhr {

void GridEditor::Type(const EditStart& start) const
{
    if (start.typed.isEmpty())
        return;
    QKeyEvent press(QEvent::KeyPress, start.key, Qt::NoModifier, start.typed);
    QCoreApplication::sendEvent(&Widget(), &press);
}

void GridEditor::Paste()
{
    auto* line = qobject_cast<QLineEdit*>(&Widget());
    if (line || (line = Widget().findChild<QLineEdit*>()))
        line->paste();
}

void GridEditor::ReportDone() const
{
    // The handler destroys this editor.
    const auto done = m_done;
    done();
}

} // namespace qvhr
