/*
 * Follows the touch and reset cycle by which a view learns whether it must draw again: touch()
 * marks a change, reset() marks it as drawn, and each checker keeps its own state.
 */
#include "sixth_sense/ui/UpdateChecker.h"

#include <gtest/gtest.h>

namespace jqv::sixth_sense::ui_common {
namespace {

TEST(UpdateCheckerTest, ANewCheckerHasNothingToDrawUntilTouched)
{
    UpdateChecker checker;
    EXPECT_FALSE(checker.hasChanges());
    checker.touch();
    EXPECT_TRUE(checker.hasChanges());
    checker.reset();
    EXPECT_FALSE(checker.hasChanges());
    checker.reset();
    EXPECT_FALSE(checker.hasChanges());
}

TEST(UpdateCheckerTest, TwoTouchesInOneClockTickStillDrawTheSecond)
{
    UpdateChecker checker;
    checker.touch();
    checker.reset();
    // This touch may fall into the same clock tick as the reset before it, so comparing times
    // alone could miss it.
    checker.touch();
    checker.touch();
    EXPECT_TRUE(checker.hasChanges());
    checker.reset();
    EXPECT_FALSE(checker.hasChanges());
}

TEST(UpdateCheckerTest, CheckersDoNotShareTheirStamps)
{
    UpdateChecker first;
    UpdateChecker second;
    first.touch();
    second.touch();
    first.reset();
    EXPECT_FALSE(first.hasChanges());
    EXPECT_TRUE(second.hasChanges());
}

} // namespace
} // namespace jqv::sixth_sense::ui_common
