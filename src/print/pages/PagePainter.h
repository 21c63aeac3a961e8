// Draws a page.
#pragma once

#include "print/pages/FilledPage.h"

class QPainter;

namespace qvhr {

// In the painter's font.
void PrintPage(QPainter& painter, const Paper& paper, const FilledPage& page);

// The part of a cell that its text may take.
QRect TextArea(const PlacedCell& cell, const Paper& paper);

} // namespace qvhr
