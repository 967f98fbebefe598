#pragma once

#include "quest/QuestRewardSrcBase.h"
#include "quest/RuleChecker.h"

#include <vector>

namespace GmClProto {
class t_QuestRewardSrc;
}

namespace jqv {

// One reward source of a quest: what it pays and the rule of clear counts at which it pays.
struct QuestRewardSrc {
    int priority = 0;
    bool isSpecial = false;
    int ruleKind = 0;
    std::vector<int> ruleValues;
    std::vector<QuestRewardSrcBase> rewards;

    bool matches(int count) const
    {
        return common::gmcl::quest::reward::RuleChecker::check(
            count, static_cast<common::gmcl::quest::reward::RuleKind>(ruleKind), ruleValues);
    }

    static QuestRewardSrc from(const GmClProto::t_QuestRewardSrc& src);
};

} // namespace jqv
