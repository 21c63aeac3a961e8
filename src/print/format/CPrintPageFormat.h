// One page of the print format file: tables of rows of cells.
#pragma once

#include "base/ConsoleTypes.h"

#include <QString>

#include <map>
#include <vector>

namespace qvhr {

enum class CellAlignment { Left, Centre, Right };

struct CPrintCell {
    int width = 4;       // in quarter millimetres
    double height = 0.0; // in lines, on top of those that the cell spans
    CellAlignment align = CellAlignment::Left;
    int rowspan = 1;
    int colspan = 1;
    QString text;
};

struct CPrintRow {
    std::vector<CPrintCell> cells;
};

struct CPrintTable {
    std::vector<CPrintRow> rows;
    std::vector<ModelCode> models; // on which it is printed; empty for all
};

struct CPrintPageFormat {
    QString name;
    std::vector<CPrintTable> tables;
};

// The pages that have been read so far, by key. It outlives the print jobs.
using PageFormatMap = std::map<QString, CPrintPageFormat>;

} // namespace qvhr
