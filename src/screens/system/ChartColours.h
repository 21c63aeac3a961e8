// The colours of the three services in the weekly chart, which each user can choose.
#pragma once

#include "screens/system/WeekSchedule.h"

#include <QColor>

namespace qvhr {

class ChartColours
{
public:
    // Both stop at the first setting that fails.
    static ChartColours Load();
    void Save() const;

    QColor Of(Service service) const { return m_colours[static_cast<std::size_t>(service)]; }
    void Set(Service service, const QColor& colour) { m_colours[static_cast<std::size_t>(service)] = colour; }

private:
    std::array<QColor, 3> m_colours{QColor(252, 253, 219), QColor(214, 250, 248), QColor(249, 202, 215)};
};

} // namespace qvhr
