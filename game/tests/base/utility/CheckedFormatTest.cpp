/*
 * Checks printf-like formatting in which the format is examined against the given values before it
 * is used. The result carries the text and an accepted flag, and a refused format still yields
 * text. What that text looks like differs between the functions: some put plain values where they
 * can, while formatInteger64 and formatSignature return the format untouched. The tests run tables
 * of formats, values, expected texts and flags through them.
 */
#include "base/utility/CheckedFormat.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <string>
#include <vector>

namespace {

using jqv::checked_format::formatInteger;
using jqv::checked_format::formatInteger64;
using jqv::checked_format::formatText;
using jqv::checked_format::formatTexts;

// The text is compared for refused formats too, so the fallback output is part of what callers can
// rely on.
struct IntegerCase {
    const char* format;
    int value;
    const char* text;
    bool accepted;
};

TEST(CheckedFormatTest, FillsOneIntegerConversionAndRefusesEveryOtherShape)
{
    // A refused format still gets the plain value at its first percent sign, and later ones stay
    // as written: "%d of %d" gives "2 of %d". In "%ld" the conversion ends at the l, leaving "2d".
    // The excessive width in "%999999d" is dropped, so no huge padding is produced.
    const IntegerCase cases[] = {
        {"%d left", 2, "2 left", true},
        {"%i", -3, "-3", true},
        {"%u", 7, "7", true},
        {"[%05d]", 42, "[00042]", true},
        {"[%-3d]", 4, "[4  ]", true},
        {"[%+.3d]", 4, "[+004]", true},
        {"100%% of %d", 9, "100% of 9", true},
        {"no conversion", 5, "no conversion", false},
        {"%s left", 2, "2 left", false},
        {"%d of %d", 2, "2 of %d", false},
        {"%n", 2, "2", false},
        {"%ld", 2, "2d", false},
        {"%999999d", 2, "2", false},
        {"ends in %", 2, "ends in 2", false},
        {"", 1, "", false},
    };
    for (const IntegerCase& test : cases) {
        const auto result = formatInteger(test.format, test.value);
        EXPECT_EQ(result.text, test.text) << test.format;
        EXPECT_EQ(result.accepted, test.accepted) << test.format;
    }
}

// The value is unsigned and 64 bits wide, whatever length the format names.
struct WideCase {
    const char* format;
    std::uint64_t value;
    const char* text;
    bool accepted;
};

TEST(CheckedFormatTest, FillsOneWideIntegerConversionAndLeavesEveryOtherFormatUnchanged)
{
    // Length marks l and ll are accepted but do not narrow the value: 5000000000 is above the
    // 32-bit limit of 4294967295 and still prints in full through "%u". Three l marks, the # flag
    // and a width of 100 are refused, and the text then equals the format.
    const WideCase cases[] = {
        {"%llu min", 12, "12 min", true},
        {"%lld", 3, "3", true},
        {"%ld|%lu|%d", 1, "%ld|%lu|%d", false},
        {"%lu", 5000000000ull, "5000000000", true},
        {"%u", 5000000000ull, "5000000000", true},
        {"[%03i]", 7, "[007]", true},
        {"50%% in %d", 1, "50% in 1", true},
        {"%s minutes", 2, "%s minutes", false},
        {"%n", 2, "%n", false},
        {"%d and %d", 2, "%d and %d", false},
        {"%lllu", 2, "%lllu", false},
        {"%#d", 2, "%#d", false},
        {"%100d", 2, "%100d", false},
        {"no number", 2, "no number", false},
        {"trailing %", 2, "trailing %", false},
    };
    for (const WideCase& test : cases) {
        const auto result = formatInteger64(test.format, test.value);
        EXPECT_EQ(result.text, test.text) << test.format;
        EXPECT_EQ(result.accepted, test.accepted) << test.format;
    }
}

TEST(CheckedFormatTest, FillsOneTextConversionOnly)
{
    EXPECT_EQ(formatText("Hello %s!", "Ann").text, "Hello Ann!");
    EXPECT_TRUE(formatText("%s: 50%%", "Ann").accepted);
    EXPECT_EQ(formatText("%s: 50%%", "Ann").text, "Ann: 50%");
    const auto twice = formatText("%s and %s", "Ann");
    EXPECT_FALSE(twice.accepted);
    // On refusal the first conversion has been filled and the second stays literal, since there is
    // no other text for it.
    EXPECT_EQ(twice.text, "Ann and %s");
    // Even a plain width is refused for texts, unlike the widths allowed for integers.
    EXPECT_FALSE(formatText("%10s", "Ann").accepted);
    EXPECT_FALSE(formatText("%d", "Ann").accepted);
    EXPECT_EQ(formatText("plain", "Ann").text, "plain");
}

struct TextsCase {
    const char* format;
    std::vector<std::string> values;
    const char* text;
    bool accepted;
};

TEST(CheckedFormatTest, FillsAsManyTextConversionsAsValuesInOrder)
{
    // Zero values with zero conversions count as a match. After a mismatch, unsuitable conversions
    // also use up values in order, so "%s %d" gives "a b" and a trailing percent sign takes the
    // second one. Doubled percent signs stay doubled in a refused text, as in "50%% a b".
    const TextsCase cases[] = {
        {"%s: %s", {"Rain", "Wet"}, "Rain: Wet", true},
        {"%s 100%% %s", {"a", "b"}, "a 100% b", true},
        {"plain", {}, "plain", true},
        {"%s", {"a", "b"}, "a", false},
        {"%s %s %s", {"a", "b"}, "a b %s", false},
        {"%s %d", {"a", "b"}, "a b", false},
        {"%s %n", {"a", "b"}, "a b", false},
        {"%5s %s", {"a", "b"}, "a b", false},
        {"50%% %s %", {"a", "b"}, "50%% a b", false},
        {"plain", {"a"}, "plain", false},
    };
    for (const TextsCase& test : cases) {
        const auto result = formatTexts(test.format, test.values);
        EXPECT_EQ(result.text, test.text) << test.format;
        EXPECT_EQ(result.accepted, test.accepted) << test.format;
    }
}

struct FloatingCase {
    const char* format;
    double value;
    const char* text;
    bool accepted;
};

TEST(CheckedFormatTest, FillsOneFloatingConversionAndRefusesEveryOtherShape)
{
    // Refused shapes fall back to six decimals, so 1.5 becomes "1.500000" at the first conversion.
    // In "[%8.2E]" the result 1.50E+03 is already eight characters long and gets no padding.
    const FloatingCase cases[] = {
        {"+%.1f%%", 12.5, "+12.5%", true},       {"%g", 0.5, "0.5", true},
        {"[%8.2E]", 1500.0, "[1.50E+03]", true}, {"%d up", 1.5, "1.500000 up", false},
        {"%s", 1.5, "1.500000", false},          {"%f and %f", 1.5, "1.500000 and %f", false},
        {"%n", 1.5, "1.500000", false},          {"%.999f", 1.5, "1.500000", false},
    };
    for (const FloatingCase& test : cases) {
        const jqv::checked_format::Result result =
            jqv::checked_format::formatFloating(test.format, test.value);
        EXPECT_EQ(result.text, test.text) << test.format;
        EXPECT_EQ(result.accepted, test.accepted) << test.format;
    }
}

struct IntegersCase {
    const char* format;
    std::vector<int> values;
    const char* text;
    bool accepted;
};

TEST(CheckedFormatTest, FillsAsManyIntegerConversionsAsValuesInOrderAndRefusesEveryOtherShape)
{
    // Each value goes to the next conversion, so five of them build the date and time in the first
    // case. In the refused "%d%n" the second value is written as text in place of "%n", giving
    // "12"; nothing is stored through a pointer.
    const IntegersCase cases[] = {
        {"%04d/%02d/%02d %02d:%02d", {2023, 11, 14, 22, 13}, "2023/11/14 22:13", true},
        {"%d%% of %u", {5, 7}, "5% of 7", true},
        {"none", {}, "none", true},
        {"%d/%d", {1}, "1/%d", false},
        {"%d", {1, 2}, "1", false},
        {"%s/%d", {1, 2}, "1/2", false},
        {"%d%n", {1, 2}, "12", false},
        {"%999d", {1}, "1", false},
    };
    for (const IntegersCase& test : cases) {
        const jqv::checked_format::Result result =
            jqv::checked_format::formatIntegers(test.format, test.values);
        EXPECT_EQ(result.text, test.text) << test.format;
        EXPECT_EQ(result.accepted, test.accepted) << test.format;
    }
}

TEST(CheckedFormatTest, FillsTextsAndIntegersEachIntoAConversionOfItsKind)
{
    using jqv::checked_format::Argument;
    struct Case {
        const char* format;
        const char* text;
        bool accepted;
    };
    // The kinds and their order set the rule: a text first, then an integer. "%d (%s)" has the
    // right conversions in the wrong order and is refused. A signed value may go into "%u", as the
    // second case shows.
    const std::vector<Argument> values{std::string("Fans"), std::int32_t{7}};
    const Case cases[] = {
        {"Failed %s (%d)", "Failed Fans (7)", true},
        {"%s: %03u%%", "Fans: 007%", true},
        {"%d (%s)", "%d (%s)", false},
        {"%s", "%s", false},
        {"%s %d %d", "%s %d %d", false},
        {"%s %n", "%s %n", false},
        {"%5s %d", "%5s %d", false},
    };
    for (const Case& test : cases) {
        const jqv::checked_format::Result result = jqv::checked_format::formatSignature(test.format, values);
        EXPECT_EQ(test.text, result.text) << test.format;
        EXPECT_EQ(test.accepted, result.accepted) << test.format;
    }
}

} // namespace

namespace {

using jqv::checked_format::Argument;
using jqv::checked_format::formatSignature;

// Arguments hold texts, signed or unsigned integers, and their kinds decide which conversions the
// format may contain.
struct SignatureCase {
    const char* format;
    std::vector<Argument> arguments;
    const char* text;
    bool accepted;
};

TEST(CheckedFormatTest, TheSignatureFormFillsOnlyConversionsOfTheNamedKindsInOrder)
{
    // The flags follow printf: the space flag shows only on non-negative numbers, so -7 prints as
    // "-7". In "%05.3d" the precision cancels zero padding, so 7 becomes "007" and is filled with
    // blanks to "  007". A refused format comes back whole, with no value put in.
    const SignatureCase cases[] = {
        {"coin/%03u_%03u_%03u.png", {12U, 345U, 678U}, "coin/012_345_678.png", true},
        {"%s (%u/%u)", {std::string("Flame"), 3U, 4U}, "Flame (3/4)", true},
        {"banner/%s.png", {std::string("001_002_00003")}, "banner/001_002_00003.png", true},
        {"[%+d] [% i] [%-4d] [%05.3d]", {7, -7, 7, 7}, "[+7] [-7] [7   ] [  007]", true},
        {"100%% %d", {5}, "100% 5", true},
        {"plain", {}, "plain", true},
        // A text where a number is named, and the other way round.
        {"%s_%d_%d", {12U, 345U, 678U}, "%s_%d_%d", false},
        {"%u", {std::string("a")}, "%u", false},
        // Missing, extra and foreign conversions.
        {"%u_%u", {1U, 2U, 3U}, "%u_%u", false},
        {"%u_%u_%u", {1U, 2U}, "%u_%u_%u", false},
        {"%n%u", {1U}, "%n%u", false},
        {"%x", {1U}, "%x", false},
        {"%ld", {1}, "%ld", false},
        {"%#u", {1U}, "%#u", false},
        {"%100d", {1}, "%100d", false},
        {"%5s", {std::string("a")}, "%5s", false},
        {"ends in %", {1}, "ends in %", false},
    };
    for (const SignatureCase& test : cases) {
        const auto result = formatSignature(test.format, test.arguments);
        EXPECT_EQ(result.text, test.text) << test.format;
        EXPECT_EQ(result.accepted, test.accepted) << test.format;
    }
}

} // namespace
