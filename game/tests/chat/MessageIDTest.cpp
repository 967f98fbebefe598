/*
 * Checks the identifier on its own: validity, text form, parsing and ordering are tried on freshly
 * built values, with no state shared between the tests.
 */
#include "chat/MessageID.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::chat::MessageID;

TEST(MessageIDTest, DefaultIsInvalidAndPrintsEmptyWhileZeroIsValid)
{
    EXPECT_FALSE(MessageID().isValid());
    EXPECT_EQ("", MessageID().toString());
    EXPECT_TRUE(MessageID(0, 0).isValid());
    EXPECT_EQ("0.0", MessageID(0, 0).toString());
    // A second value of 0 does not rescue an id whose first value is kInvalidValue.
    EXPECT_FALSE(MessageID(MessageID::kInvalidValue, 0).isValid());
}

TEST(MessageIDTest, TextParsesTheFirstTwoValues)
{
    struct Case {
        std::string text;
        MessageID id;
    };
    // A part that is no number reads as 0 and a third part is dropped. Empty text gives the valid
    // id {0, 0}, not the invalid default.
    const Case cases[] = {
        {"123", {123, 0}}, {"5.1", {5, 1}}, {"1.2.3", {1, 2}}, {"", {0, 0}}, {"x.7", {0, 7}}, {"0.0", {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.id, MessageID(c.text)) << c.text;
    }
}

TEST(MessageIDTest, IdsOrderByPostedTimeThenNumber)
{
    EXPECT_LT(MessageID(3, 9), MessageID(5, 0));
    EXPECT_LT(MessageID(5, 0), MessageID(5, 1));
    EXPECT_GT(MessageID(5, 1), MessageID(5, 0));
    EXPECT_FALSE(MessageID(5, 1) < MessageID(5, 1));
    EXPECT_NE(MessageID(5, 1), MessageID(5, 2));
}

} // namespace
