// Which entry of the programming a cell shows, written as a sum over its position: Row - 1 + 20 * (Column / 3).
#pragma once

#include <QString>

#include <functional>

namespace qvhr {

// A screen that repeats its page counts the repeats from 0; the DRD screen does so on two levels.
struct PageIndex {
    int page = 0;
    int second = 0;
};

struct TagCell {
    QString tag;
    int row = 0; // within its table, heading rows included
    int column = 0;
    PageIndex index;
};

class CellIndex
{
public:
    CellIndex(int constant = 0) : m_of([constant](const TagCell&) { return constant; }) {}
    explicit CellIndex(std::function<qint64(const TagCell&)> of) : m_of(std::move(of)) {}

    // -1, which is no entry, for what does not fit an int.
    int Of(const TagCell& cell) const;

    friend CellIndex operator+(const CellIndex& left, const CellIndex& right);
    friend CellIndex operator-(const CellIndex& left, const CellIndex& right);
    friend CellIndex operator*(int factor, const CellIndex& index);
    friend CellIndex operator/(const CellIndex& index, int divisor);

private:
    std::function<qint64(const TagCell&)> m_of;
};

namespace tags {

extern const CellIndex Row;
extern const CellIndex Column;
extern const CellIndex Page;
extern const CellIndex SecondIndex;

// A table of all extensions is printed in two halves, side by side.
inline constexpr int ExtensionsPerHalf = 12;

// 1 from that column on and 0 before it, for a list that is printed in two halves.
CellIndex FromColumn(int column);
// The digit at that position of the tag, counted from its end when negative; -1 when there is none.
CellIndex TagDigit(int position);

} // namespace tags
} // namespace qvhr
