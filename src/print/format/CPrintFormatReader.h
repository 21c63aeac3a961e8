// Reads pages of the print format file, which docs/print-format.md describes.
#pragma once

#include "print/format/CPrintPageFormat.h"

#include <optional>

namespace qvhr {

// The values that an <if> element tests.
struct FormatConditions {
    int voiceMailDtmf = 0;
    int voiceMailAptPort = 0;
};

class CPrintFormatReader
{
public:
    CPrintFormatReader(PageFormatMap& pages, QString path) : m_pages(pages), m_path(std::move(path)) {}

    // Where the print format file is, whether or not it exists.
    static QString InstalledPath();

    // Only the lines of that page are parsed, so a mistake elsewhere in the file does not affect it. Nothing for a
    // page that is missing or not well formed.
    static std::optional<CPrintPageFormat> ParsePage(const QByteArray& file, const QString& key,
                                                     FormatConditions conditions = {});

    // The page from the map, into which it is read when need be. Null when it cannot be read.
    const CPrintPageFormat* LoadPage(const QString& key, FormatConditions conditions = {});

private:
    PageFormatMap& m_pages;
    QString m_path;
};

} // namespace qvhr
