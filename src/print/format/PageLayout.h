// Where the cells of a page lie on the paper.
#pragma once

#include "print/format/CPrintPageFormat.h"

#include <QRect>

namespace qvhr {

// The printable area of a sheet.
struct Paper {
    QSize millimetres;
    QSize dots;

    int DotsAcross(double length) const;
    int DotsDown(double length) const;
};

// What the shipped pages need, in millimetres.
inline constexpr QSize SmallestPaper{270, 190};

struct PlacedCell {
    QRect frame; // in dots
    int row = 0; // within its table
    int column = 0;
    CellAlignment align = CellAlignment::Left;
    bool isTitle = false;
    bool isHeading = false;
    QString text;
};

// A span ends at the edge of its table, and a cell that begins beyond the edge is left out.
std::vector<PlacedCell> LayOutPage(const CPrintPageFormat& page, const Paper& paper);

} // namespace qvhr
