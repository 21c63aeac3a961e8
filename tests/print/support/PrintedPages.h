// The pages of a screen without a printer, and what a PDF file says.
#pragma once

#include "print/pages/PageBuilders.h"

namespace qvhr::test {

// The smallest that needs no warning, at 600 dots an inch.
inline constexpr Paper TestPaper{SmallestPaper, {6378, 4488}};

// The default programming, together with the pay tone items, which no system data holds.
ItemSet DefaultItems(ModelCode model = 0);

// Through the shipped format file. Throws when a page cannot be read.
std::vector<FilledPage> PagesOf(ScreenNumber screen, const ItemSet& items, PbxVariant variant = {});

// By pdftotext: for each page its lines, with one blank between words.
QList<QStringList> ReadPdf(const QString& path);

} // namespace qvhr::test
