// The rows or the columns of a grid as lengths along one line: some fixed, the rest scrolled by whole lines.
#pragma once

#include <vector>

namespace qvhr {

class GridAxis
{
public:
    int Count() const { return static_cast<int>(m_sizes.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }
    void SetCount(int count, int newSize);

    int FixedCount() const { return m_fixedCount; }
    void SetFixedCount(int count) { m_fixedCount = count; }

    // A line of size 0 is hidden.
    int Size(int index) const { return Has(index) ? m_sizes[index] : -1; }
    void SetSize(int index, int size);

    // The sum of the sizes before `index`.
    int Offset(int index) const;
    int Extent() const { return Offset(Count()); }
    int FixedExtent() const { return Offset(m_fixedCount); }

    // The pixels scrolled out of view. The first line shown is the first that begins at or after them.
    int Scroll() const { return m_scroll; }
    void SetScroll(int pixels) { m_scroll = pixels; }
    int First() const;
    // The last line that shows at least partly in a view of that extent.
    int Last(int viewExtent) const;
    // Where a line begins in the view; short of the fixed extent when it is scrolled out.
    int Origin(int index) const;
    // -1 where there is no line.
    int IndexAt(int coordinate) const;
    bool IsVisible(int index, int viewExtent) const;

    // The next line that is neither hidden nor fixed, going by `step` (1 or -1); `from` when there is none.
    int Next(int from, int step) const;
    int FirstShown() const;
    int LastShown() const;

    int ScrollAfterLine(int step) const;
    int ScrollToShow(int index, int viewExtent) const;

private:
    int ScrollOf(int first) const { return Offset(first) - FixedExtent(); }
    int FirstFrom(int offset) const;
    const std::vector<int>& Offsets() const;

    std::vector<int> m_sizes;
    mutable std::vector<int> m_offsets; // empty while out of date
    int m_fixedCount = 0;
    int m_scroll = 0;
};

} // namespace qvhr
