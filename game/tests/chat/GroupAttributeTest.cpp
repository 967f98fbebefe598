/*
 * Checks the value type that carries a group's want level, color and description: its equality,
 * its reading from a web JSON object and its conversion to and from the protocol record. A log
 * capture tells inputs that are read quietly from those that report a type error.
 */
#include "chat/GroupAttribute.h"

#include "../system/LogCapture.h"
#include "base/json11/Json.h"

#include "protocol/login_social_field/group_attribute_t.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::chat::GroupAttribute;

json11::Json parsed(const std::string& text)
{
    std::string error;
    return json11::Json::parse(text, error);
}

TEST(GroupAttributeTest, EqualityTakesAllThreeFieldsTheDescriptionByteForByte)
{
    const GroupAttribute base(1, 2, "hi");
    struct Case {
        GroupAttribute other;
        bool equal;
    };
    // The third case passes the length 3 explicitly, because a string built from the literal alone
    // would end before the NUL and equal the base.
    for (const Case& c : {Case{GroupAttribute(1, 2, "hi"), true}, Case{GroupAttribute(1, 2, "hi "), false},
                          Case{GroupAttribute(1, 2, std::string("hi\0", 3)), false},
                          Case{GroupAttribute(2, 2, "hi"), false}, Case{GroupAttribute(1, 3, "hi"), false}}) {
        EXPECT_EQ(c.equal, base == c.other) << c.other.description();
        EXPECT_NE(c.equal, base != c.other);
    }
}

TEST(GroupAttributeTest, TheWebObjectAndTheProtocolRecordMapTheSameNames)
{
    LogCapture log;
    const GroupAttribute read(parsed(R"({"want_level":4,"color":7,"description":"all welcome"})"));
    // The constructor takes the want level first and the color second; the distinct values 4 and 7
    // would expose a swap.
    EXPECT_EQ(GroupAttribute(4, 7, "all welcome"), read);
    const GmClProto::group_attribute_t record = read.toProtocol();
    EXPECT_EQ(4U, record.want_level);
    EXPECT_EQ(7U, record.color);
    EXPECT_STREQ("all welcome", record.description.c_str());
    EXPECT_EQ(read, GroupAttribute(record));
    EXPECT_TRUE(log.lines().empty());
}

TEST(GroupAttributeTest, MissingMembersGiveDefaultsQuietlyAndWrongTypesAfterTheTypeErrorLine)
{
    {
        // The inner scope ends this capture before the next one begins, so the quiet case is
        // judged on its own lines.
        LogCapture log;
        EXPECT_EQ(GroupAttribute(3, 0, ""), GroupAttribute(parsed(R"({"want_level":3})")));
        EXPECT_FALSE(log.contains("TypeError"));
    }
    LogCapture log;
    // The text "3" is not converted to a number: a member of the wrong type falls back to the same
    // default as an absent one.
    EXPECT_EQ(GroupAttribute(0, 0, ""), GroupAttribute(parsed(R"({"color":"3","description":5})")));
    EXPECT_TRUE(log.contains("[JsonUtility][TypeError] Not Number Type"));
}

} // namespace
