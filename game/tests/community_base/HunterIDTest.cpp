/*
 * Checks the player identifier made of a system number and a player code: its grouped text forms,
 * reading a code from text, comparison and the coupon check digit. The cases are tables of inputs
 * with expected results, chosen around the limits of nine digits and of 32 bits.
 */
#include "community_base/HunterID.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::HunterID;

struct CodeCase {
    int code;
    const char* grouped;
};

TEST(HunterID, PrintsThePlayerCodeInThreeGroupsAndDropsATenthDigit)
{
    // The leading digit is the one dropped: 1234567890 keeps its last nine digits, 234567890.
    const CodeCase cases[] = {
        {7, "000-000-007"}, {123456789, "123-456-789"}, {1234567890, "234-567-890"}, {0, "000-000-000"}};
    for (const CodeCase& c : cases) {
        EXPECT_EQ(HunterID(0, c.code).toStringPlayerCode(), c.grouped) << c.code;
    }
}

TEST(HunterID, WritesTheSystemNumberBeforeTheCodeAndTheGroupsOnTheirOwn)
{
    const HunterID id(1, 123456789);
    EXPECT_EQ(id.toString(), "001-123-456-789");
    EXPECT_EQ(id.toStringSystemNumber(), "001");
    // Groups are numbered from the right, so group 1 holds the last three digits.
    EXPECT_EQ(id.toStringPlayerCodeGroup1(), "789");
    EXPECT_EQ(id.toStringPlayerCodeGroup2(), "456");
    EXPECT_EQ(id.toStringPlayerCodeGroup3(), "123");
    EXPECT_EQ(id.toStringPlayerCodeNumeric(), "123456789");
    EXPECT_EQ(id.getSystemNumber(), 1);
    EXPECT_EQ(id.getPlayerCode(), 123456789);
}

struct ParseCase {
    const char* text;
    int code;
};

TEST(HunterID, ReadsTheLeadingDigitsOfATextAndZeroForWhatDoesNotFit)
{
    // A value outside 32 bits gives 0 and is not clamped: 2147483647 is still read, 2147483648 is
    // not.
    const ParseCase cases[] = {{"", 0},
                               {"a12", 0},
                               {"12a4", 12},
                               {"012345", 12345},
                               {"99999999999", 0},
                               {"2147483647", 2147483647},
                               {"2147483648", 0},
                               {"-2147483648", INT32_MIN},
                               {"-5x", -5},
                               {"  42", 42}};
    for (const ParseCase& c : cases) {
        // Starts from code 77, so a result of 0 shows that a failed read overwrites the old code.
        HunterID id(3, 77);
        id.setPlayerCode(std::string(c.text));
        EXPECT_EQ(id.getPlayerCode(), c.code) << '"' << c.text << '"';
        EXPECT_EQ(id.getSystemNumber(), 3);
    }
}

TEST(HunterID, ComparesBothParts)
{
    EXPECT_EQ(HunterID(1, 2), HunterID(1, 2));
    EXPECT_NE(HunterID(1, 2), HunterID(2, 2));
    EXPECT_NE(HunterID(1, 2), HunterID(1, 3));
    EXPECT_EQ(HunterID(), HunterID(0, 0));
    HunterID id;
    id.set(4, 5);
    EXPECT_EQ(id, HunterID(4, 5));
}

struct DigitCase {
    int code;
    int digit;
};

TEST(HunterID, TheCouponCheckDigitIsTheLuhnDigitOfTheNineDigitCode)
{
    // For 7 the digit is doubled to 14, which counts as 1 + 4 = 5, and 5 more make 10. For
    // 992739871 the sum is already 60, so the result must wrap to 0 instead of 10.
    const DigitCase cases[] = {{123456789, 7}, {0, 0}, {7, 5}, {992739871, 0}, {-1, 0}};
    for (const DigitCase& c : cases) {
        const int digit = HunterID(0, c.code).getCheckDigitOfVantorCouponSerial();
        EXPECT_EQ(digit, c.digit) << c.code;
        EXPECT_GE(digit, 0);
        EXPECT_LE(digit, 9);
    }
}

} // namespace
