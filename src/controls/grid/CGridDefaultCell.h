// The look that cells of one kind share, and the size of a new row or column.
#pragma once

#include "controls/grid/CGridCell.h"

namespace qvhr {

class CGridDefaultCell : public CGridCell
{
public:
    CGridDefaultCell();

    // The margin and the size follow the font.
    void SetFont(const std::optional<QFont>& font) override;

    int GetWidth() const { return m_size.width(); }
    int GetHeight() const { return m_size.height(); }

private:
    QSize m_size;
};

} // namespace qvhr
