#include "corelib/foundation/String.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FoundationStringTest, NewStringIsEmptyAndBackPointsAtTheStart)
{
    tavol::foundation::String<64u> text;
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(text.length(), 0);
    EXPECT_EQ(text.size(), 64u);
    EXPECT_EQ(text.back(), text.front());
    EXPECT_EQ(text.data()[0], '\0');
}

TEST(FoundationStringTest, FormatCutsToCapacityAndReturnsTheFullLength)
{
    tavol::foundation::String<64u> text;
    const std::string hundred(100, 'x');
    EXPECT_EQ(text.format("%s", hundred.c_str()), 100);
    EXPECT_EQ(text.length(), 63);
    EXPECT_EQ(std::string(text.data()), std::string(63, 'x'));
    EXPECT_EQ(text.append("%s", "more"), 4);
    EXPECT_EQ(text.length(), 63);
    EXPECT_EQ(std::string(text.data()), std::string(63, 'x'));
}

TEST(FoundationStringTest, AppendWritesBehindTheTextAndFormatRestarts)
{
    tavol::foundation::String<16u> text;
    text.format("%d-%s", 12, "ab");
    text.append("+%c", 'z');
    EXPECT_STREQ(text.data(), "12-ab+z");
    EXPECT_EQ(*text.back(), 'z');
    EXPECT_EQ(text.append("%s", "0123456789"), 10);
    EXPECT_EQ(text.length(), 15);
    EXPECT_STREQ(text.data(), "12-ab+z01234567");
    text.format("%s", "new");
    EXPECT_EQ(text.length(), 3);
    EXPECT_STREQ(text.data(), "new");
}

TEST(FoundationStringTest, CompareIsTrueOnlyForAnEqualText)
{
    tavol::foundation::String<32u> text;
    text.format("%s", "middle");
    EXPECT_TRUE(text.compare("middle"));
    EXPECT_FALSE(text.compare("zzz"));
    EXPECT_FALSE(text.compare("aaa"));
    EXPECT_FALSE(text.compare("middle "));
    EXPECT_FALSE(text.compare("midd"));
}

TEST(FoundationStringTest, CopiesHoldTheirOwnText)
{
    tavol::foundation::String<37u> original;
    original.format("%s", "abc");
    tavol::foundation::String<37u> copy = original;
    original.append("%s", "def");
    EXPECT_STREQ(copy.data(), "abc");
    EXPECT_EQ(copy.length(), 3);
}

} // namespace
