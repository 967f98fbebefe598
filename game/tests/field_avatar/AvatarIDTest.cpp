/*
 * Checks that an ID keeps its number modulo 1000, flags a change when the kept number differs, and
 * prints at least three digits.
 */
#include "field_avatar/AvatarID.h"

#include <gtest/gtest.h>

namespace {

using jqv::AvatarID;

TEST(AvatarIDTest, KeepsTheNumberBelowAThousandAndMarksOnlyChanges)
{
    AvatarID id(1234);
    EXPECT_EQ(id.getID(), 234);
    EXPECT_FALSE(id.isChanged());
    // 1234 was already reduced to 234, so this sets nothing new.
    id.setID(234);
    EXPECT_FALSE(id.isChanged());
    id.setID(1005);
    EXPECT_TRUE(id.isChanged());
    EXPECT_EQ(id.getID(), 5);
    EXPECT_EQ(id.toString(), "005");
    id.apply();
    EXPECT_FALSE(id.isChanged());
}

TEST(AvatarIDTest, TextIsZeroPaddedToThreeDigits)
{
    EXPECT_EQ(AvatarID::getStringFromS32(7), "007");
    EXPECT_EQ(AvatarID::getStringFromS32(1999), "999");
    EXPECT_EQ(AvatarID::getStringFromS32(-7), "-007");
}

} // namespace
