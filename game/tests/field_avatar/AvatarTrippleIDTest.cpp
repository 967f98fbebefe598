/*
 * Pins how an avatar ID packs three parts into one number, each worth a thousand of the next, and
 * when its changed flag is raised.
 */
#include "field_avatar/AvatarTrippleID.h"

#include <gtest/gtest.h>

namespace {

using jqv::AvatarTrippleID;

TEST(AvatarTrippleIDTest, SplitsAndJoinsItsThreeParts)
{
    const AvatarTrippleID id(1002003);
    EXPECT_EQ(id.getUpperID(), 1);
    EXPECT_EQ(id.getMiddleID(), 2);
    EXPECT_EQ(id.getLowerID(), 3);
    EXPECT_EQ(id.toString(), "001_002_003");
    EXPECT_FALSE(id.isChanged());
    // The joining constructor keeps 1005 modulo 1000, so the result is 5002003 and not 1005002003.
    EXPECT_EQ(AvatarTrippleID(1005, 2, 3).getID(), 5002003);
    EXPECT_EQ(AvatarTrippleID::getStringFromS32(12003001), "012_003_001");
}

TEST(AvatarTrippleIDTest, TheUpperPartDecidesAnEmptySite)
{
    const AvatarTrippleID empty(AvatarTrippleID::kEmptySite);
    EXPECT_EQ(empty.getUpperID(), 999);
    EXPECT_EQ(empty.toString(), "999_999_999");
    EXPECT_TRUE(empty.isEmptySite());
    // An upper part of 0 means empty too, whatever the other parts hold.
    EXPECT_TRUE(AvatarTrippleID(0, 5, 5).isEmptySite());
    EXPECT_FALSE(AvatarTrippleID(12, 0, 0).isEmptySite());
}

TEST(AvatarTrippleIDTest, SettersMarkOnlyDifferences)
{
    AvatarTrippleID id(1, 2, 3);
    id.setID(1002003);
    EXPECT_FALSE(id.isChanged());
    id.setID(1, 2, 3);
    EXPECT_FALSE(id.isChanged());
    id.setLowerID(1004);
    EXPECT_TRUE(id.isChanged());
    // The single-part setters keep the value as given.
    EXPECT_EQ(id.getLowerID(), 1004);
    AvatarTrippleID copy;
    copy = id;
    EXPECT_TRUE(copy.isChanged());
    // Copy construction starts unmarked even from a marked source, unlike the assignment above.
    EXPECT_FALSE(AvatarTrippleID(id).isChanged());
}

} // namespace
