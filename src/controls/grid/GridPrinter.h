// Prints a grid over as many pages as it takes, with its headings on each, under a header and above a footer.
#pragma once

#include "controls/grid/GridTypes.h"

#include <QPoint>
#include <QRect>

#include <vector>

class QPaintDevice;
class QPainter;

namespace qvhr {

class CGridControl;
class TextTable;

class GridPrinter
{
public:
    enum class Scale {
        FitWidth, // the whole width of the grid goes on one page
        TrueSize, // cells are as large as on the screen
    };

    GridPrinter(const CGridControl& grid, const TextTable& texts, Scale scale = Scale::FitWidth);

    // Lays the grid out for the device and returns the number of pages.
    int BeginPrinting(const QPaintDevice& device);

    // Pages count from 1 and run across before they run down.
    void PrintPage(QPainter& painter, int page) const;
    // The entries on that page.
    CGridCellRange CellsOfPage(int page) const;

private:
    int PageCount() const;
    void PrintHeader(QPainter& painter) const;
    void PrintFooter(QPainter& painter, int page) const;
    QSize PrintCells(QPainter& painter, QPoint origin, CGridCellRange cells) const;
    void PrintCell(QPainter& painter, CGridCellPos position, const QRect& rect) const;

    const CGridControl& m_grid;
    const TextTable& m_texts;
    Scale m_scale;
    QFont m_font;
    int m_lineHeight = 0;
    bool m_twoColours = false;

    // The layout is in the grid's own pixels, which the painter scales to the device.
    QSize m_page;
    QRect m_content;
    // The first row and column of each page, then the counts.
    std::vector<int> m_rowBreaks;
    std::vector<int> m_columnBreaks;
};

} // namespace qvhr
