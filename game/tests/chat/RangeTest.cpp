/*
 * Builds ranges from times, ids and mixtures of both, then checks how each side prints and when
 * the whole is valid. A time of 0 means unset, whereas the id 0.0 is a real value that prints and
 * counts.
 */
#include "chat/Range.h"

#include <gtest/gtest.h>

namespace {

using jqv::chat::MessageID;
using jqv::chat::Range;

TEST(RangeTest, EachSidePrintsItsTimeWhenSetElseItsId)
{
    EXPECT_EQ(" to ", Range().toString());
    EXPECT_EQ("1000 to ", Range(1000, 0).toString());
    EXPECT_EQ("5.1 to ", Range(MessageID(5, 1), 0).toString());
    EXPECT_EQ("0.0 to 1.2", Range(MessageID(0, 0), MessageID(1, 2)).toString());
    EXPECT_EQ(" to 77", Range(0, 77).toString());
    EXPECT_EQ("10 to 3.4", Range(10, MessageID(3, 4)).toString());
}

TEST(RangeTest, ARangeIsValidWithAnyTimeOrValidId)
{
    EXPECT_FALSE(Range().isValid());
    EXPECT_FALSE(Range(0, 0).isValid());
    EXPECT_TRUE(Range(MessageID(5, 1), 0).isValid());
    EXPECT_TRUE(Range(0, 1).isValid());
    // One valid side is enough.
    EXPECT_TRUE(Range(MessageID(), MessageID(0, 0)).isValid());
}

} // namespace
