// A copied row, and its form as one line of text on the clipboard.
#pragma once

#include "controls/grid/GridTypes.h"

#include <vector>

namespace qvhr {

struct GridRowRecord {
    struct Value {
        int group = 0;
        std::optional<CellType> type; // none for a cell that was left out
        QString text;

        // Neither is part of the text form: a secret counts as left out there.
        std::optional<int> index;
        bool secret = false;
    };

    int screenNumber = 0;
    int firstColumn = 0;
    std::vector<Value> values;

    // Tab-separated: the screen number, the first column, then group * 10 + type and the text of each value.
    QString ToText() const;
    static std::optional<GridRowRecord> FromText(const QString& text);
};

} // namespace qvhr
