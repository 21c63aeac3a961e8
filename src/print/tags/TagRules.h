// The words in which the tables of tag rules are written.
#pragma once

#include "data/Items.h"
#include "framework/choices/Choices.h"
#include "print/pages/ScreenValues.h"
#include "print/tags/CellIndex.h"

namespace qvhr::tags {

// Where a tag's value lies.
class Source
{
public:
    Source(ItemId item, CellIndex record = 0, CellIndex field = 0)
        : m_items{item}, m_record(std::move(record)), m_field(std::move(field))
    {}
    // For a value that is in one of several items, which `which` picks.
    static Source OneOf(std::vector<ItemId> items, CellIndex which, CellIndex record = 0, CellIndex field = 0);

    // Another field of the same record.
    Source Field(int field) const;
    // Throws std::out_of_range when the cell names no entry.
    Place PlaceFor(const TagCell& cell) const;

private:
    std::vector<ItemId> m_items;
    CellIndex m_which;
    CellIndex m_record;
    CellIndex m_field;
};

// The text of a cell, or nothing when the value is not one that the rule knows.
using Printed = std::optional<QString>;
using Rule = std::function<Printed(const ScreenValues&, const TagCell&)>;

// In a rule's tag '?' stands for any one character, and a final '*' for any ending.
struct TextRule {
    QString tag;
    Rule rule;
    bool centresCell = false;
};

struct CheckRule {
    QString tag;
    Source source;
    int tickedAt = 1;
};

// The tags of the pages with these keys.
struct RuleSet {
    QStringList keys;
    std::vector<TextRule> texts;
    std::vector<CheckRule> checks;
};

std::vector<RuleSet> SystemRules();
std::vector<RuleSet> ExtensionRules();
std::vector<RuleSet> KeyRules();
std::vector<RuleSet> CoLineRules();
std::vector<RuleSet> DiallingRules();
std::vector<RuleSet> DisaRules();
std::vector<RuleSet> FeatureRules();

Rule Fixed(Label label);
Rule Blank();
Rule NotAvailable();

Rule Choice(Source source, Choices choices);
// For lists that differ between the models.
Rule Choice(Source source, std::function<Choices(ModelCode)> choices);
Rule Number(Source source);
// The value, plus `offset`, in a text.
Rule Numbered(Source source, FormatId<'d'> format, int offset = 0);
// The same for a value that is 0 when nothing is chosen.
Rule NumberedOrNone(Source source, FormatId<'d'> format, TextId none);
// A number that follows from the cell's position alone.
Rule Counter(CellIndex number, FormatId<'d'> format);
Rule Text(Source source);
Rule Time(Source source);

Rule Extension(CellIndex extension);
Rule ExtensionJack(CellIndex extension);
// The jack label of the extension that a value names, which counts from 1.
Rule JackNamedBy(Source source);

struct Case {
    std::vector<int> values;
    Rule rule;
};
// The rule of the case that lists the value.
Rule ByValue(Source source, std::vector<Case> cases, Rule otherwise = {});
Rule Joined(Rule first, const QString& separator, Rule second);

} // namespace qvhr::tags
