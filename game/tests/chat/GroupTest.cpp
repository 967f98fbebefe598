/*
 * Checks the four-part chat address: its dotted text, comparison, matching, indexed access and
 * protocol record. A part of zero counts as absent. Printing, length and leadingParts stop at the
 * first absent part, while parsing and equality keep the parts behind it.
 */
#include "chat/Group.h"

#include "protocol/login_social_field/destination_t.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using jqv::chat::Group;

constexpr std::uint64_t kMax = ~std::uint64_t{0};

// Both results are needed, because the text can hide parts: "0.5" parses to a channel of 5 but
// prints as nothing.
struct ParseCase {
    std::string text;
    Group parts;
    std::string printed;
};

TEST(GroupTest, TextParsesIntoPartsAndPrintsBackUpToTheFirstAbsentPart)
{
    // Blanks before a number are skipped and reading stops at the first other character. A number
    // too large for 64 bits becomes the maximum, a minus sign wraps around, so that -2 gives the
    // maximum less one, and a fifth part is ignored.
    const ParseCase cases[] = {
        {"200.946652400", {200, 946652400}, "200.946652400"},
        {"8.1234.1.99", {8, 1234, 1, 99}, "8.1234.1.99"},
        {"9", {9}, "9"},
        {"9.0", {9}, "9"},
        {"0.5", {0, 5}, ""},
        {"", {}, ""},
        {"8..5", {8, 0, 5}, "8"},
        {"1.2.3.4.5", {1, 2, 3, 4}, "1.2.3.4"},
        {"12.5x", {12, 5}, "12.5"},
        {"  7.x", {7}, "7"},
        {"99999999999999999999999.1", {kMax, 1}, "18446744073709551615.1"},
        {"-1.3", {kMax, 3}, "18446744073709551615.3"},
        {"1.-2", {1, kMax - 1}, "1.18446744073709551614"},
    };
    for (const ParseCase& c : cases) {
        const Group parsed(c.text);
        EXPECT_EQ(c.parts, parsed) << c.text;
        // A limit of 4 cuts none of the four parts, so only an absent part can end the text.
        EXPECT_EQ(c.printed, parsed.toString(4)) << c.text;
    }
}

TEST(GroupTest, PrintingStopsAtTheLastPartAskedFor)
{
    const Group team{8, 1234, 1, 99};
    EXPECT_EQ("8.1234.1.99", team.toString(Group::Param::Auxiliary));
    EXPECT_EQ("8.1234", team.toString(Group::Param::Channel));
    EXPECT_EQ("8", team.toString(Group::Param::Category));
    // The argument names the last part to print, and Root lies before the category, so nothing is
    // printed.
    EXPECT_EQ("", team.toString(Group::Param::Root));
}

TEST(GroupTest, AListTakesAtMostFourPartsAndEqualsTheParsedText)
{
    EXPECT_EQ(Group("9"), Group({9}));
    EXPECT_EQ(Group({8, 1, 2, 3}), Group({8, 1, 2, 3, 4}));
    EXPECT_NE(Group({8, 1}), Group({8, 2}));
}

TEST(GroupTest, LengthCountsLeadingPartsAndValidityNeedsTheCategory)
{
    EXPECT_EQ(1, Group({8, 0, 5}).length());
    EXPECT_EQ(4, Group({8, 1, 1, 2}).length());
    EXPECT_FALSE(Group({0, 5}).isValid());
    EXPECT_EQ(0, Group({0, 5}).length());
    EXPECT_TRUE(Group({1}).isValid());
}

TEST(GroupTest, TheLeadingPartsEndAtTheFirstAbsentPart)
{
    EXPECT_EQ(Group({8}), Group({8, 0, 5}).leadingParts());
    EXPECT_EQ(Group({8, 1, 1, 2}), Group({8, 1, 1, 2}).leadingParts());
    EXPECT_EQ(Group(), Group({0, 5}).leadingParts());
}

TEST(GroupTest, ContainsMatchesWhereBothHaveAPartAndIsSymmetric)
{
    struct Case {
        Group a;
        Group b;
        bool contains;
    };
    // An absent part matches anything but does not end the comparison: in the last case the absent
    // topic matches 2, and then 3 against 4 decides.
    const Case cases[] = {
        {{32, 7}, {32, 7}, true}, {{32, 7}, {32, 8}, false}, {{}, {200, 5}, true},
        {{9}, {9, 77}, true},     {{9, 77}, {9, 78}, false}, {{8, 1, 0, 3}, {8, 1, 2, 4}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.contains, c.a.contains(c.b)) << c.a.toString() << " " << c.b.toString();
        EXPECT_EQ(c.contains, c.b.contains(c.a)) << c.b.toString() << " " << c.a.toString();
    }
}

TEST(GroupTest, PartsOutsideTheAddressReadZeroAndWritesToThemAreLost)
{
    Group group{1, 2, 3, 4};
    // Reading through a const reference picks the const operator, which gives zero outside the
    // four parts.
    const Group& view = group;
    EXPECT_EQ(0U, view[4]);
    EXPECT_EQ(0U, view[-1]);
    // The non-const operator has to return something assignable even here, yet the value must not
    // reach the address or show up in a later read.
    group[4] = 55;
    group[-3] = 66;
    EXPECT_EQ(Group({1, 2, 3, 4}), group);
    EXPECT_EQ(0U, view[4]);
    group[Group::Param::Topic] = 9;
    EXPECT_EQ(9U, view[2]);
}

TEST(GroupTest, TheProtocolFormJoinsAndSplitsUpperAndLowerWords)
{
    GmClProto::destination_t destination;
    destination.category = 8;
    destination.channel.upper = 1;
    destination.channel.lower = 2;
    destination.topic.lower = 1;
    destination.auxiliary.upper = 0xFFFFFFFFU;
    destination.auxiliary.lower = 7;
    const Group group(destination);
    // The upper word holds the high 32 bits, so the words 1 and 2 join to 0x100000002.
    EXPECT_EQ(Group({8, 0x100000002ULL, 1, 0xFFFFFFFF00000007ULL}), group);

    // The category has no upper word in the record, so 0x100000009 goes out as 9 and its high bits
    // are lost.
    const GmClProto::destination_t back = Group({0x100000009ULL, 0x300000004ULL}).destination_t();
    EXPECT_EQ(9U, back.category);
    EXPECT_EQ(3U, back.channel.upper);
    EXPECT_EQ(4U, back.channel.lower);
    EXPECT_EQ(0U, back.topic.upper);
    EXPECT_EQ(0U, back.auxiliary.lower);
}

} // namespace
