#pragma once

#include <vector>

namespace common::gmcl::quest::reward {

// The kinds of rule that choose a reward source by clear count, shared in meaning with the server.
enum RuleKind : int {
    kRuleNone = 0,
    kRuleMultiple = 1,
    kRulePoint = 2,
    kRuleRange = 3,
};

// Whether a rule matches a clear count. Server values are taken as they come: the arithmetic runs
// in 64 bits, so no int value overflows.
class RuleChecker {
public:
    // values[0] = step, values[1] = limit; count 0 matches a non-zero step.
    static bool checkMultiple(int count, const std::vector<int>& values);
    static bool checkPoint(int count, const std::vector<int>& values);
    // values[0] = lowest, values[1] = highest, both included.
    static bool checkRange(int count, const std::vector<int>& values);
    // False for kind 0 and any unknown kind.
    static bool check(int count, RuleKind kind, const std::vector<int>& values);
};

// The largest count the rule can match; 0 where it matches none.
long long getMaxHitNum(RuleKind kind, const std::vector<int>& values);

} // namespace common::gmcl::quest::reward
