// Turns the tags of one page into the values of the programming.
#pragma once

#include "print/pages/ScreenValues.h"
#include "print/tags/CellIndex.h"

namespace qvhr {

namespace tags {
struct RuleSet;
}

struct ResolvedTag {
    QString text;
    bool centresCell = false;
};

// The format file can put any tag in any cell, and the data can hold any value, so nothing here fails.
class TagResolver
{
public:
    TagResolver(const QString& key, const ScreenValues& values);

    // The tag itself when the page has no such tag, the cell names no entry, or the value has no text.
    ResolvedTag ResolveTag(const TagCell& cell) const;
    // Whether the box is ticked. In the cases above it is not.
    bool EvaluateCheckTag(const TagCell& cell) const;

private:
    const tags::RuleSet& m_rules;
    const ScreenValues& m_values;
};

} // namespace qvhr
