/*
 * Copies a reward source with its rule and rewards out of the protocol message.
 */
#include "quest/QuestRewardSrc.h"

#include "protocol/battle_quest/t_QuestRewardSrc.h"

namespace jqv {

QuestRewardSrc QuestRewardSrc::from(const GmClProto::t_QuestRewardSrc& src)
{
    QuestRewardSrc converted;
    converted.priority = src.priority;
    converted.isSpecial = src.is_special;
    // Kept as a plain int; matches casts it to RuleKind when the rule is checked.
    converted.ruleKind = src.rule.kind;
    converted.ruleValues.assign(src.rule.values.get().begin(), src.rule.values.get().end());
    for (const auto& base : src.rewards.get()) {
        converted.rewards.push_back(QuestRewardSrcBase::from(base));
    }
    return converted;
}

} // namespace jqv
