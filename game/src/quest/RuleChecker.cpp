/*
 * Decides whether a clear count satisfies a reward rule and which count is the largest that can.
 * check dispatches on the kind to one of three tests, and getMaxHitNum follows the same kinds; too
 * few values mean no match or 0.
 */
#include "quest/RuleChecker.h"

#include <algorithm>

namespace common::gmcl::quest::reward {

bool RuleChecker::checkMultiple(int count, const std::vector<int>& values)
{
    // The size test comes first because both entries are read; a zero step would divide by zero.
    // With {3, 10}, 9 matches and 12 is over the limit.
    if (values.size() < 2 || values[0] == 0 || count > values[1]) {
        return false;
    }
    return static_cast<long long>(count) % static_cast<long long>(values[0]) == 0;
}

bool RuleChecker::checkPoint(int count, const std::vector<int>& values)
{
    return std::find(values.begin(), values.end(), count) != values.end();
}

bool RuleChecker::checkRange(int count, const std::vector<int>& values)
{
    return values.size() >= 2 && values[0] <= count && count <= values[1];
}

bool RuleChecker::check(int count, RuleKind kind, const std::vector<int>& values)
{
    switch (kind) {
    case kRuleMultiple:
        return checkMultiple(count, values);
    case kRulePoint:
        return checkPoint(count, values);
    case kRuleRange:
        return checkRange(count, values);
    default:
        return false;
    }
}

long long getMaxHitNum(RuleKind kind, const std::vector<int>& values)
{
    switch (kind) {
    case kRuleMultiple: {
        if (values.size() < 2 || values[0] == 0) {
            return 0;
        }
        const long long step = values[0];
        // Integer division rounds the limit to a multiple of the step: {3, 10} gives 3 * (10 / 3)
        // = 9.
        return step * (static_cast<long long>(values[1]) / step);
    }
    case kRulePoint:
        // The outer max keeps a list of negative points at 0.
        return values.empty() ? 0 : std::max(0, *std::max_element(values.begin(), values.end()));
    case kRuleRange:
        return values.size() < 2 ? 0 : values[1];
    default:
        return 0;
    }
}

} // namespace common::gmcl::quest::reward
