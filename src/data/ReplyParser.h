// Turns the PBX's reply lines, such as 604E07/Office/, into the bytes of items.
#pragma once

#include "data/ItemSet.h"

#include <QByteArrayList>

#include <optional>

namespace qvhr {

struct ItemSpec;

struct ReplyHeader {
    static constexpr int NoIndex = -1;

    const ItemSpec* item = nullptr;
    int index = NoIndex;
    int secondIndex = NoIndex; // a key, or the third digit of an attendant entry
};

struct ReplyLine {
    ReplyHeader header;
    QByteArrayList values; // up to the first empty one
};

// Nothing when the line names no item of the catalogue.
std::optional<ReplyLine> SplitReplyLine(std::string_view line);

// The item with the line's record replaced. Nothing when the index names no record or a needed value is missing.
// A text that is too long is cut to its field.
std::optional<ItemBytes> ApplyReplyLine(const ReplyLine& line, ItemBytes item, int model);

} // namespace qvhr
