#include "print/tags/TagResolver.h"

#include "print/tags/TagRules.h"

#include <stdexcept>

namespace qvhr {
namespace {

using namespace tags;

std::vector<RuleSet> CollectRuleSets()
{
    std::vector<RuleSet> all;
    for (const auto area : {SystemRules, ExtensionRules, KeyRules, CoLineRules, DiallingRules, DisaRules, FeatureRules})
        std::ranges::move(area(), std::back_inserter(all));
    return all;
}

const RuleSet& RulesOf(const QString& key)
{
    static const std::vector<RuleSet> all = CollectRuleSets();
    static const RuleSet none;
    const auto found = std::ranges::find_if(all, [&](const RuleSet& set) { return set.keys.contains(key); });
    return found == all.end() ? none : *found;
}

bool Matches(QStringView pattern, QStringView tag)
{
    if (pattern.endsWith(u'*')) {
        pattern.chop(1);
        tag = tag.left(pattern.size());
    }
    return std::ranges::equal(pattern, tag,
                              [](QChar wanted, QChar given) { return wanted == u'?' || wanted == given; });
}

template <class TagRule>
const TagRule* FindRule(const std::vector<TagRule>& rules, const QString& tag)
{
    const auto found = std::ranges::find_if(rules, [&](const TagRule& rule) { return Matches(rule.tag, tag); });
    return found == rules.end() ? nullptr : &*found;
}

} // namespace

TagResolver::TagResolver(const QString& key, const ScreenValues& values) : m_rules(RulesOf(key)), m_values(values) {}

ResolvedTag TagResolver::ResolveTag(const TagCell& cell) const
{
    const TextRule* rule = FindRule(m_rules.texts, cell.tag);
    if (!rule)
        return {cell.tag};
    try {
        return {rule->rule(m_values, cell).value_or(cell.tag), rule->centresCell};
    } catch (const std::out_of_range&) {
        return {cell.tag};
    }
}

bool TagResolver::EvaluateCheckTag(const TagCell& cell) const
{
    if (cell.tag == "%chk_allways")
        return true;
    const CheckRule* rule = FindRule(m_rules.checks, cell.tag);
    try {
        return rule && m_values.Number(rule->source.PlaceFor(cell)) == rule->tickedAt;
    } catch (const std::out_of_range&) {
        return false;
    }
}

} // namespace qvhr
