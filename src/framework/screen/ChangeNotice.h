// What a screen tells the open screens after it has written an item that they may show.
#pragma once

#include "data/Place.h"

#include <vector>

namespace qvhr {

struct ChangeNotice {
    struct Change {
        Place place;
        int value = 0;
    };

    ChangeNotice(ItemId written, std::vector<Change> sideEffects = {}) : item(written), changes(std::move(sideEffects))
    {}

    ItemId item;
    // Single values of other items that changed with it. A screen takes them without losing its other edits.
    std::vector<Change> changes;
};

} // namespace qvhr
