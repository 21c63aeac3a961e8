// The screens' windows in the main frame's area: opening and arranging them, and which of them is active.
#pragma once

#include "framework/ScreenNumber.h"

#include <QObject>

class QMdiArea;
class QMdiSubWindow;

namespace qvhr {

class Console;

class ScreenWindows : public QObject
{
    Q_OBJECT

public:
    ScreenWindows(Console& console, QMdiArea& area);

    // Horizontal puts the windows that are not minimised side by side, Vertical one above the other.
    void Tile(Qt::Orientation direction);

signals:
    void ActiveScreenChanged();

private:
    void OpenScreenWindow(ScreenNumber screen, int itemKey);
    QPoint NextCascadePosition();
    int FrameClientHeight() const;
    void OnActivated(QMdiSubWindow* window);

    Console& m_console;
    QMdiArea& m_area;
    int m_cascadeIndex = 0;
};

} // namespace qvhr
