/*
 * Tests the table that gives a number of distributable skills for a hand number. Entries are kept
 * in ascending hand order, a lookup needs the exact hand, and the table refuses new hands once it
 * reaches its cap.
 */
#include "sixth_sense/HandBonusTable.h"

#include "../system/LogCapture.h"

#include <gtest/gtest.h>

namespace jqv::sixth_sense {
namespace {

TEST(HandBonusTableTest, OnlyTheExactHandCountsAndTheFirstEntryOfAHandStays)
{
    LogCapture log;
    HandBonusTable table;
    table.add(HandBonus(3, 5));
    table.add(HandBonus(1, 2));
    // A duplicate hand returns the entry already there, so the count is 2 and not 9.
    const auto kept = table.add(HandBonus(1, 9));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->getDistributableCount(), 2U);
    EXPECT_EQ(table.getEntries().front().first, 1U);
    EXPECT_EQ(table.calculateAvailabalSkillCount(1), 2U);
    EXPECT_EQ(table.calculateAvailabalSkillCount(3), 5U);
    EXPECT_EQ(table.calculateAvailabalSkillCount(2), 0U);
    EXPECT_TRUE(log.contains("Not found hand bonus. Number:2"));
    EXPECT_FALSE(HandBonus(4, 0).hasDistributable());
    EXPECT_TRUE(HandBonus(4, 1).hasDistributable());
}

TEST(HandBonusTableTest, TheTableStopsGrowingAtItsCap)
{
    LogCapture log;
    HandBonusTable table;
    for (Hand hand = 0; hand < kMaxHandBonusEntries; ++hand) {
        ASSERT_TRUE(table.add(HandBonus(hand, 1)));
    }
    EXPECT_FALSE(table.add(HandBonus(1000, 1)));
    EXPECT_EQ(table.getEntries().size(), kMaxHandBonusEntries);
    EXPECT_TRUE(log.contains("Hand bonus table is full. Number:1000"));
    // A full table still accepts a hand it already holds, since nothing has to be added.
    EXPECT_TRUE(table.add(HandBonus(0, 7)));
}

} // namespace
} // namespace jqv::sixth_sense
