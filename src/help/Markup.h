// Turns the little markup of the help sources into HTML.
#pragma once

#include "HelpSource.h"

namespace qvhr::help {

// `content` is HTML already.
QString Element(const QString& tag, const QString& content, const QString& styleClass = {});
QString Link(const QString& pageName, const QString& content);
// The first row holds the headings.
QString Table(const std::vector<QStringList>& rows, const QString& styleClass = {});

QString InlineHtml(const QString& text);
// A heading, a list, a table, a caution or a paragraph.
QString BlockHtml(const Block& block);

} // namespace qvhr::help
