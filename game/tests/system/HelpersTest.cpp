/*
 * Checks small value types and text helpers by calling them with literal input and comparing the
 * results. The tests share no state. Where a helper reports bad input through the log, a
 * LogCapture is created before the call so that the messages land in it. Much of the input sits on
 * an edge: equal areas, touching segments, the smallest integer, cut UTF-8 and patterns that feed
 * each other.
 */
#include "LogCapture.h"

#include "base/utility/Coord.h"
#include "base/utility/Formatting.h"
#include "base/utility/MathUtility.h"
#include "base/utility/Replacer.h"
#include "base/utility/StringUtility.h"
#include "base/utility/Unicode.h"
#include "base/utility/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace jqv;

TEST(Coord, OrderComparesAreasButEqualityComparesComponents)
{
    // The areas decide: 2*3 = 6 is less than 1*7 = 7. (2, 3) and (3, 2) both have area 6, so
    // neither is less although they are unequal; a container ordered by this operator would treat
    // them as one key.
    EXPECT_LT(Coord(2, 3), Coord(1, 7));
    EXPECT_FALSE(Coord(3, 2) == Coord(2, 3));
    EXPECT_FALSE(Coord(3, 2) < Coord(2, 3));
    EXPECT_FALSE(Coord(2, 3) < Coord(3, 2));
    EXPECT_EQ(Coord(2, 3).toString(), "(2, 3)");
    EXPECT_EQ(Coord(-4, 5).toString(), "(-4, 5)");
}

TEST(Coord, Arithmetic)
{
    EXPECT_EQ(Coord(1, 2) + Coord(3, 4), Coord(4, 6));
    EXPECT_EQ(Coord(1, 2) - Coord(3, 4), Coord(-2, -2));
    EXPECT_EQ(Coord(2, 3) * Coord(4, 5), Coord(8, 15));
    EXPECT_EQ(Coord(2, 3) * 2u, Coord(4, 6));
    EXPECT_EQ(3u * Coord(2, 3), Coord(6, 9));
    // 3 * 1.5 is 4.5 and is cut toward zero, giving 4 and -4 rather than a rounded value.
    EXPECT_EQ(Coord(3, -3) * 1.5f, Coord(4, -4));
    EXPECT_EQ(Coord(7, 9) / 2u, Coord(3, 4));
    EXPECT_EQ(-Coord(1, -2), Coord(-1, 2));
    Coord c(1, 1);
    // The steps run (1, 1), (2, 3), (4, 6), (3, 5).
    c += Coord(1, 2);
    c *= 2;
    c -= Coord(1, 1);
    EXPECT_EQ(c, Coord(3, 5));
    // The product is 2^32, which leaves 0 in 32 bits, so a huge Coord can report an empty area.
    EXPECT_EQ(Coord(65536, 65536).size(), 0);
}

TEST(Vector3, ComparisonsAndText)
{
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3));
    EXPECT_FALSE(Vector3(1, 2, 1) == Vector3(1, 2, 3));
    // The tolerance applies to the difference: 0.05 is within 0.1, while the 0.2 on the next line
    // is not.
    EXPECT_TRUE(Vector3(1, 2, 3).equals(Vector3(1.05f, 2, 3), 0.1f));
    EXPECT_TRUE(Vector3(1, 2, 3).notequals(Vector3(1.2f, 2, 3), 0.1f));
    EXPECT_TRUE(Vector3::zero.isZero());
    EXPECT_TRUE(Vector3::unit.isUnit());
    // 3.125 is exact in binary, so two decimals are a tie, which goes to the even digit: 3.12.
    EXPECT_EQ(Vector3(1, -2.5f, 3.125f).toString(), "(1.00, -2.50, 3.12)");
    Vector3 v(-1, 2, -3);
    EXPECT_EQ(v.lengthSq(), 14.0f);
    // The sign counts here: 2 is the maximum although -3 is larger in magnitude.
    EXPECT_EQ(v.maximum(), 2.0f);
    EXPECT_EQ(v.minimmum(), -3.0f);
    v.abs();
    EXPECT_EQ(v, Vector3(1, 2, 3));
    // Like abs(), this changes the vector in place; it negates the components and does not take
    // reciprocals.
    v.inverse();
    EXPECT_EQ(v, Vector3(-1, -2, -3));
}

TEST(MathUtility, AdjustsAnglesIntoOneTurn)
{
    const float pi = 3.14159265f;
    EXPECT_NEAR(adjustRadianTo2PI(-pi / 2), 3 * pi / 2, 1e-5);
    EXPECT_NEAR(adjustRadianTo2PI(7.0f), 7.0f - 2 * pi, 1e-5);
    EXPECT_NEAR(adjustRadianTo2PI(1.0f), 1.0f, 1e-6);
}

TEST(MathUtility, SegmentTestIsStrict)
{
    engine::Vec2 out;
    EXPECT_TRUE(testSegmentIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0}, out));
    EXPECT_NEAR(out.x, 1.0f, 1e-6);
    EXPECT_NEAR(out.y, 1.0f, 1e-6);
    // These segments share just the end point (1, 1), which does not count as crossing. The next
    // two pairs are collinear with an overlap, and parallel.
    EXPECT_FALSE(testSegmentIntersect({0, 0}, {1, 1}, {1, 1}, {2, 0}, out));
    EXPECT_FALSE(testSegmentIntersect({0, 0}, {2, 0}, {1, 0}, {3, 0}, out));
    EXPECT_FALSE(testSegmentIntersect({0, 0}, {1, 0}, {0, 1}, {1, 1}, out));
}

TEST(StringUtility, TextHelpers)
{
    EXPECT_EQ(replaceNewLineString(std::string("a\\nb\\n")), "a\nb\n");
    // The input holds two backslashes before the n. The second one and the n become a line break
    // and the first stays, so a doubled backslash does not protect the sequence.
    EXPECT_EQ(replaceNewLineString(std::string("a\\\\nb")), "a\\\nb");
    std::string bom = "\xEF\xBB\xBFtext";
    trimBomString(bom);
    EXPECT_EQ(bom, "text");
    // Two of the mark's three bytes are not a mark, so the text is left as it is.
    std::string shortText = "\xEF\xBB";
    trimBomString(shortText);
    EXPECT_EQ(shortText, "\xEF\xBB");

    std::string out;
    convertS32ToString(42, out, 5);
    EXPECT_EQ(out, "00042");
    // The width counts digits without the sign: 42 is padded to 042 and then gets its minus.
    convertS32ToString(-42, out, 3);
    EXPECT_EQ(out, "-042");
    // The smallest int has no positive counterpart, so a conversion that simply negated it would
    // overflow.
    convertS32ToString(-2147483647 - 1, out, 0);
    EXPECT_EQ(out, "-2147483648");
    EXPECT_EQ(convertIntegerToString(7u, out, 2), "07");
    EXPECT_EQ(convertIntegerToString(static_cast<long long>(-9223372036854775807LL - 1), out, 0),
              "-9223372036854775808");
    EXPECT_EQ(formatting::Format("%s-%03d", "x", 7), "x-007");
    EXPECT_EQ(formatting::FormatFixed(1.0, 6), "1.000000");
}

TEST(Unicode, StintStringCutsWholeCharacters)
{
    // Five characters of two bytes each. The limit counts characters, so 3 keeps six bytes, and a
    // limit of 5 adds no dots because nothing is cut.
    const std::string five = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
    EXPECT_EQ(unicode::StintString(five, 3, true), "\xC3\xA9\xC3\xA9\xC3\xA9...");
    EXPECT_EQ(unicode::StintString(five, 3, false), "\xC3\xA9\xC3\xA9\xC3\xA9");
    EXPECT_EQ(unicode::StintString(five, 5, true), five);
    // The text ends with two bytes of a three-byte character. That is no error, whether the tail
    // is cut off or kept.
    EXPECT_EQ(unicode::StintString("ab\xE3\x81", 1, true), "a...");
    EXPECT_EQ(unicode::StintString("ab\xE3\x81", 5, true), "ab\xE3\x81");

    LogCapture capture;
    // 0x80 cannot start a character, so the text comes back whole despite the limit of 2. The
    // literal is split because b to f would otherwise be read as more hex digits.
    EXPECT_EQ(unicode::StintString("a\x80"
                                   "bcdef",
                                   2, true),
              "a\x80"
              "bcdef");
    EXPECT_TRUE(capture.contains("[Utility][Error] [80] invalid character code."));
    EXPECT_TRUE(capture.contains("[System][Critical] Assert failed: invalid character code."));
}

TEST(Replacer, ReplacesFromTheLastPatternToTheFirst)
{
    const std::vector<replacer::Pattern> patterns = {{"${A}", "[${B}]"}, {"${B}", "b"}};
    // ${B} is replaced first, giving "${A}b"; then ${A} brings in a new ${B}, whose turn has
    // passed, so it stays. The order of the list therefore matters.
    EXPECT_EQ(replacer::Replace("${A}${B}", patterns), "[${B}]b");
    // An empty key would match at every position, so it has to be without effect.
    EXPECT_EQ(replacer::Replace("x", {{"", "y"}}), "x");
}

TEST(Replacer, PrepareExpandsValues)
{
    std::vector<replacer::Pattern> patterns = {{"${A}", "x${B}"}, {"${B}", "y"}};
    replacer::Prepare(patterns);
    EXPECT_EQ(patterns[0].value, "xy");
    EXPECT_EQ(replacer::Replace("${A}", patterns), "xy");
}

TEST(Replacer, PrepareEndsOnCycles)
{
    LogCapture capture;
    std::vector<replacer::Pattern> patterns = {{"${A}", "x${B}"}, {"${B}", "y${A}"}};
    replacer::Prepare(patterns);
    EXPECT_TRUE(capture.contains("[Utility][Error]"));
    // A value that contains its own key would grow with each pass, so its size has to stay
    // bounded.
    std::vector<replacer::Pattern> selfGrowing = {{"${A}", "x${A}"}};
    replacer::Prepare(selfGrowing);
    EXPECT_LT(selfGrowing[0].value.size(), 100u);
}

TEST(Replacer, DoublingPatternsStopAtTheLengthLimit)
{
    LogCapture capture;
    // Each value doubles the next: fully expanded, the first would hold 2^20 characters.
    std::vector<replacer::Pattern> patterns;
    // Builds ${P0} to ${P19}, each holding the next key twice; ${P20} ends the chain with a single
    // character.
    for (int i = 0; i < 20; ++i) {
        const std::string next = "${P" + std::to_string(i + 1) + "}";
        patterns.push_back({"${P" + std::to_string(i) + "}", next + next});
    }
    patterns.push_back({"${P20}", "x"});
    replacer::Prepare(patterns);
    for (const replacer::Pattern& pattern : patterns) {
        EXPECT_LE(pattern.value.size(), replacer::kMaxTextLength);
    }
    EXPECT_LE(replacer::Replace("${P0}${P0}", patterns).size(), replacer::kMaxTextLength);
    EXPECT_TRUE(
        capture.contains("[Utility][Error] [replacer][Replace] the text would pass 65536 characters"));
    // Values near the end of the chain stay short, so the limit must not spoil them: ${P19} is
    // just two times "x".
    EXPECT_EQ(replacer::Replace("${P19}", patterns), "xx");
}

} // namespace
