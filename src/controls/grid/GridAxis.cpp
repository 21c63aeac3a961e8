#include "controls/grid/GridAxis.h"

#include <algorithm>
#include <numeric>

namespace qvhr {

void GridAxis::SetCount(int count, int newSize)
{
    m_sizes.resize(count, newSize);
    m_fixedCount = std::min(m_fixedCount, count);
    m_offsets.clear();
}

void GridAxis::SetSize(int index, int size)
{
    m_sizes.at(index) = size;
    m_offsets.clear();
}

int GridAxis::Offset(int index) const
{
    return Offsets()[std::clamp(index, 0, Count())];
}

int GridAxis::First() const
{
    return FirstFrom(FixedExtent() + m_scroll);
}

int GridAxis::Last(int viewExtent) const
{
    const int index = IndexAt(viewExtent - 1);
    return index >= 0 ? index : Count() - 1;
}

int GridAxis::Origin(int index) const
{
    return index < m_fixedCount ? Offset(index) : Offset(index) - ScrollOf(First());
}

int GridAxis::IndexAt(int coordinate) const
{
    const int offset = coordinate < FixedExtent() ? coordinate : coordinate + ScrollOf(First());
    if (offset < 0 || offset >= Extent())
        return -1;
    return static_cast<int>(std::upper_bound(Offsets().begin(), Offsets().end(), offset) - Offsets().begin()) - 1;
}

bool GridAxis::IsVisible(int index, int viewExtent) const
{
    return Size(index) > 0 && (index < m_fixedCount || index >= First()) && Origin(index) < viewExtent;
}

int GridAxis::Next(int from, int step) const
{
    for (int index = from + step; index >= m_fixedCount && index < Count(); index += step) {
        if (m_sizes[index] > 0)
            return index;
    }
    return from;
}

int GridAxis::FirstShown() const
{
    return std::max(Next(m_fixedCount - 1, 1), m_fixedCount);
}

int GridAxis::LastShown() const
{
    return std::min(Next(Count(), -1), Count() - 1);
}

int GridAxis::ScrollAfterLine(int step) const
{
    const int top = Next(First() - 1, 1);
    return std::max(0, ScrollOf(Next(top, step)));
}

int GridAxis::ScrollToShow(int index, int viewExtent) const
{
    if (index < m_fixedCount)
        return m_scroll;
    if (index < First())
        return ScrollOf(index);
    const int earliest = FirstFrom(Offset(index + 1) - (viewExtent - FixedExtent()));
    return earliest > First() ? ScrollOf(std::min(earliest, index)) : m_scroll;
}

int GridAxis::FirstFrom(int offset) const
{
    const auto begin = Offsets().begin();
    const int last = std::max(m_fixedCount, LastShown());
    return static_cast<int>(std::lower_bound(begin + m_fixedCount, begin + last, offset) - begin);
}

const std::vector<int>& GridAxis::Offsets() const
{
    if (m_offsets.empty()) {
        m_offsets.resize(m_sizes.size() + 1);
        std::partial_sum(m_sizes.begin(), m_sizes.end(), m_offsets.begin() + 1);
    }
    return m_offsets;
}

} // namespace qvhr
