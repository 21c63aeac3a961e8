#include "framework/FormUtilities.h"

#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace qvhr {

void CentreOver(QWidget& window, const QWidget& owner)
{
    QRect place = window.frameGeometry();
    place.moveCenter(owner.frameGeometry().center());
    const QRect display = owner.screen()->availableGeometry();
    place.moveRight(std::min(place.right(), display.right()));
    place.moveBottom(std::min(place.bottom(), display.bottom()));
    window.move(std::max(place.left(), display.left()), std::max(place.top(), display.top()));
}

void ScrollControlIntoView(QWidget& control)
{
    constexpr int Margin = 8;
    for (QWidget* outer = control.parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(outer))
            area->ensureWidgetVisible(&control, Margin, Margin);
    }
}

} // namespace qvhr
