#include "controls/grid/CGridDefaultCell.h"

#include <QFontMetrics>

namespace qvhr {

CGridDefaultCell::CGridDefaultCell()
{
    CGridDefaultCell::SetFont(std::nullopt);
}

void CGridDefaultCell::SetFont(const std::optional<QFont>& font)
{
    CGridCell::SetFont(font);
    const QFontMetrics metrics(GetFont());
    SetMargin(metrics.horizontalAdvance(' '));
    m_size = {metrics.horizontalAdvance(" XXXXXXXXXXXX "), metrics.height() * 3 / 2};
}

} // namespace qvhr
