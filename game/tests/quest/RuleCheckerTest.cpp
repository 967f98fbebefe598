/*
 * Checks the rules that match a count against a list of values, and getMaxHitNum, which gives the
 * largest count a rule can hit. The functions are called statically and share no state. The lists
 * come from the server, so short lists, a zero step, unknown kinds and extreme numbers must each
 * give a defined answer.
 */
#include "quest/RuleChecker.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using common::gmcl::quest::reward::getMaxHitNum;
using common::gmcl::quest::reward::RuleChecker;
using common::gmcl::quest::reward::RuleKind;

TEST(RuleCheckerTest, PointMatchesOnlyItsValues)
{
    const std::vector<int> values{3, 7};
    for (int count = 0; count <= 10; ++count) {
        EXPECT_EQ(RuleChecker::checkPoint(count, values), count == 3 || count == 7) << count;
    }
}

TEST(RuleCheckerTest, RangeMatchesBothEndsAndNeedsTwoValues)
{
    for (int count = 0; count <= 10; ++count) {
        EXPECT_EQ(RuleChecker::checkRange(count, {3, 7}), count >= 3 && count <= 7) << count;
        // One value is no range, so nothing matches, not even the value 3 itself.
        EXPECT_FALSE(RuleChecker::checkRange(count, {3}));
    }
}

TEST(RuleCheckerTest, MultipleMatchesZeroAndStopsAtTheLimit)
{
    EXPECT_TRUE(RuleChecker::checkMultiple(0, {5, 20}));
    EXPECT_TRUE(RuleChecker::checkMultiple(20, {5, 20}));
    // The first value is the step and the second the limit: 25 is a multiple of 5 but exceeds 20.
    EXPECT_FALSE(RuleChecker::checkMultiple(25, {5, 20}));
    EXPECT_FALSE(RuleChecker::checkMultiple(7, {5, 20}));
    // A step of 0 has to be refused before any remainder is taken, since dividing by 0 is
    // undefined.
    EXPECT_FALSE(RuleChecker::checkMultiple(0, {0, 20}));
    EXPECT_FALSE(RuleChecker::checkMultiple(5, {5}));
}

TEST(RuleCheckerTest, ServerExtremesDoNotOverflow)
{
    // INT_MIN divided by -1 does not fit in 32 bits, so the remainder needs wider arithmetic.
    EXPECT_TRUE(RuleChecker::checkMultiple(INT_MIN, {-1, INT_MAX}));
    EXPECT_EQ(getMaxHitNum(common::gmcl::quest::reward::kRuleMultiple, {-1, INT_MIN}), -2147483648LL);
}

TEST(RuleCheckerTest, CheckDispatchesByKindAndRefusesOthers)
{
    EXPECT_TRUE(RuleChecker::check(10, common::gmcl::quest::reward::kRuleMultiple, {5, 20}));
    EXPECT_TRUE(RuleChecker::check(3, common::gmcl::quest::reward::kRulePoint, {3}));
    EXPECT_TRUE(RuleChecker::check(4, common::gmcl::quest::reward::kRuleRange, {3, 7}));
    EXPECT_FALSE(RuleChecker::check(0, common::gmcl::quest::reward::kRuleNone, {}));
    // The value 3 would match as a point, so the refusal comes from the unknown kind alone.
    EXPECT_FALSE(RuleChecker::check(3, static_cast<RuleKind>(9), {3}));
}

TEST(RuleCheckerTest, MaxHitNumPerKind)
{
    // The limit is rounded down to the step: 20 / 6 is 3, and 3 * 6 is 18.
    EXPECT_EQ(getMaxHitNum(common::gmcl::quest::reward::kRuleMultiple, {6, 20}), 18);
    EXPECT_EQ(getMaxHitNum(common::gmcl::quest::reward::kRuleMultiple, {0, 20}), 0);
    EXPECT_EQ(getMaxHitNum(common::gmcl::quest::reward::kRulePoint, {4, 9, 2}), 9);
    // The search for the largest point starts from 0, so a list of negative values gives 0, the
    // same as an empty one.
    EXPECT_EQ(getMaxHitNum(common::gmcl::quest::reward::kRulePoint, {-4}), 0);
    EXPECT_EQ(getMaxHitNum(common::gmcl::quest::reward::kRulePoint, {}), 0);
    EXPECT_EQ(getMaxHitNum(common::gmcl::quest::reward::kRuleRange, {3, 7}), 7);
    EXPECT_EQ(getMaxHitNum(common::gmcl::quest::reward::kRuleRange, {3}), 0);
    EXPECT_EQ(getMaxHitNum(common::gmcl::quest::reward::kRuleNone, {3, 7}), 0);
}

} // namespace
