// Which items each screen prints, and on which pages of the print format file.
#pragma once

#include "framework/PbxVariant.h"
#include "framework/ScreenNumber.h"
#include "print/format/CPrintFormatReader.h"
#include "print/pages/FilledPage.h"

#include <span>

namespace qvhr {

class Console;

// The keys of a screen's pages on some kinds of PBX.
struct PageKeys {
    QStringList keys;
    std::vector<ModelCode> models; // empty for all
    bool onlyLargerPbx = false;
};

struct PageBuilder {
    ScreenNumber screen;
    std::vector<ItemId> items;
    std::vector<PageKeys> variants; // the first that fits counts, and the last fits all
    int repeats = 1;                // of each page, by the page index
    int secondRepeats = 1;          // of each of those, by the second index
    // Works out the lists that the pages show, and from them the number of repeats.
    int (*prepare)(ScreenValues&) = nullptr;

    const QStringList& KeysFor(PbxVariant variant) const;
};

std::span<const PageBuilder> AllPageBuilders();
// Null for a screen that is not printed.
const PageBuilder* FindPageBuilder(ScreenNumber screen);

// All pages of the screen, or nothing when the format of one cannot be read.
std::optional<std::vector<FilledPage>> BuildPages(const PageBuilder& builder, PbxVariant variant, ScreenValues values,
                                                  CPrintFormatReader& reader, const Paper& paper);

// How many pages the screen takes with the console's data.
int CountPages(const PageBuilder& builder, Console& console);

} // namespace qvhr
