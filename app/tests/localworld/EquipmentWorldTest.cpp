#include "localworld/EquipmentWorld.h"

#include "WorldItemsFixture.h"

#include <gtest/gtest.h>

namespace {

using vardel::localworld::OwnRecord;

class LocalWorldEquipmentTest : public localworldtest::WorldItemsFixture {};

// The login's own record: a hunter at the start of the job level its job table gives, of hunter rank
// 1, with half its EP, which the information bar and the home menu show; its hit rate counts from
// the plain hit of 1000, which the status page subtracts.
TEST_F(LocalWorldEquipmentTest, TheLoginGivesTheOwnRecordOfAHunterAtItsFirstJobLevel)
{
    EXPECT_EQ(own().getJobID(), OwnRecord::kHunterJob);
    EXPECT_EQ(own().getLevel(), OwnRecord::kFirstLevel);
    EXPECT_EQ(own().getExp(), 0U);
    EXPECT_EQ(own().getNextExp(), OwnRecord::nextExpOf(OwnRecord::kFirstLevel));
    EXPECT_EQ(own().getMoney(), OwnRecord::kStartingPoro);
    EXPECT_EQ(own().getHunterRank(), 1);
    EXPECT_EQ(own().getMaxEP(), OwnRecord::kMaxEP);
    EXPECT_EQ(own().getEP(), OwnRecord::kMaxEP / 2);
    EXPECT_GT(own().getOverallPower(), 0);
    EXPECT_GT(own().getPersonalStatus().hitRate, 1000);
}

} // namespace
