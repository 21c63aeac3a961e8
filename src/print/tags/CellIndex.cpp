#include "print/tags/CellIndex.h"

#include <utility>

namespace qvhr {

int CellIndex::Of(const TagCell& cell) const
{
    const qint64 index = m_of(cell);
    return std::in_range<int>(index) ? static_cast<int>(index) : -1;
}

CellIndex operator+(const CellIndex& left, const CellIndex& right)
{
    return CellIndex([left, right](const TagCell& cell) { return left.m_of(cell) + right.m_of(cell); });
}

CellIndex operator-(const CellIndex& left, const CellIndex& right)
{
    return left + -1 * right;
}

CellIndex operator*(int factor, const CellIndex& index)
{
    return CellIndex([factor, index](const TagCell& cell) { return factor * index.m_of(cell); });
}

CellIndex operator/(const CellIndex& index, int divisor)
{
    return CellIndex([index, divisor](const TagCell& cell) { return index.m_of(cell) / divisor; });
}

namespace tags {

const CellIndex Row([](const TagCell& cell) { return cell.row; });
const CellIndex Column([](const TagCell& cell) { return cell.column; });
const CellIndex Page([](const TagCell& cell) { return cell.index.page; });
const CellIndex SecondIndex([](const TagCell& cell) { return cell.index.second; });

CellIndex FromColumn(int column)
{
    return CellIndex([column](const TagCell& cell) { return cell.column >= column ? 1 : 0; });
}

CellIndex TagDigit(int position)
{
    return CellIndex([position](const TagCell& cell) {
        const qsizetype at = position < 0 ? cell.tag.size() + position : position;
        return at >= 0 && at < cell.tag.size() ? cell.tag[at].digitValue() : -1;
    });
}

} // namespace tags
} // namespace qvhr
