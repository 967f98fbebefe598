/*
 * Pins down the JSON library's contract: which texts parse, how values read back, and how they are
 * written. Json::parse reports failure through its error string and a null value, so the tests
 * look at that string before relying on the value. Two parameterized suites run tables of texts
 * and numbers through one body each; the other tests build or parse a value and query it directly.
 */
#include "base/json11/Json.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using json11::Json;

// One row of the parse table. The text is a std::string so that it can hold a zero byte, and type
// is not consulted when parses is false.
struct ParseCase {
    const char* name;
    std::string text;
    bool parses;
    Json::Type type;
};

class Json11ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(Json11ParseTest, ReportsErrorsWithoutThrowing)
{
    const ParseCase& c = GetParam();
    // Starting with old text shows that a successful parse clears the error string.
    std::string err = "stale";
    const Json value = Json::parse(c.text, err);
    EXPECT_EQ(err.empty(), c.parses) << err;
    // A failed parse and the literal null both give NUL, so only the error string tells them
    // apart.
    EXPECT_EQ(value.type(), c.parses ? c.type : Json::NUL);
}

// TrailingAfterNul passes an explicit length of 5, so the zero byte and the second pair of braces
// reach the parser instead of ending the literal. The lambda turns each row's name into the test
// name, so names must be unique and use characters that gtest accepts.
INSTANTIATE_TEST_SUITE_P(
    Cases, Json11ParseTest,
    testing::Values(
        ParseCase{"Empty", "", false, Json::NUL}, ParseCase{"OnlyBlanks", " \n\t ", false, Json::NUL},
        ParseCase{"NullIsNoError", "null", true, Json::NUL},
        ParseCase{"TopLevelString", "\"text\"", true, Json::STRING},
        ParseCase{"TopLevelNumber", "50", true, Json::NUMBER},
        ParseCase{"TopLevelBool", "true", true, Json::BOOL},
        ParseCase{"TopLevelArray", "[1, \"a\"]", true, Json::ARRAY},
        ParseCase{"SurroundingBlanks", "  {\"a\" : 1}\r\n", true, Json::OBJECT},
        ParseCase{"TrailingText", "{} x", false, Json::NUL},
        ParseCase{"TrailingAfterNul", std::string("{}\0{}", 5), false, Json::NUL},
        ParseCase{"Comment", "{} // note", false, Json::NUL},
        ParseCase{"TrailingComma", "[1,]", false, Json::NUL},
        ParseCase{"LeadingZero", "01", false, Json::NUL}, ParseCase{"PlusSign", "+1", false, Json::NUL},
        ParseCase{"NoIntegerPart", ".5", false, Json::NUL}, ParseCase{"NoFraction", "1.", false, Json::NUL},
        ParseCase{"NaN", "NaN", false, Json::NUL}, ParseCase{"Infinity", "Infinity", false, Json::NUL},
        ParseCase{"RawControlCharacter", "\"a\tb\"", false, Json::NUL},
        ParseCase{"UnvalidatedBytes", "\"\xff\xfe\"", true, Json::STRING},
        ParseCase{"ByteOrderMark", "\xEF\xBB\xBF{}", false, Json::NUL},
        ParseCase{"Truncated", "{\"a\": [1, 2", false, Json::NUL}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// nested(3) gives "[[[]]]", so depth is the number of arrays open at the innermost point.
std::string nested(int depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(Json11, NestingIsLimitedTo200)
{
    std::string err;
    EXPECT_TRUE(Json::parse(nested(200), err).is_array());
    EXPECT_TRUE(err.empty());
    EXPECT_TRUE(Json::parse(nested(201), err).is_null());
    EXPECT_FALSE(err.empty());
    // Far beyond the limit the parser must still return an error; recursing this deep could
    // exhaust the stack.
    EXPECT_TRUE(Json::parse(nested(100000), err).is_null());
    EXPECT_FALSE(err.empty());
}

TEST(Json11, MissingMembersAndWrongKindsReadAsNeutralValues)
{
    std::string err;
    const Json value = Json::parse(R"({"n": 2.75, "s": "t", "b": true, "a": [1], "o": {"k": "v"}})", err);
    ASSERT_TRUE(err.empty());
    const Json& missing = value["missing"];
    EXPECT_TRUE(missing.is_null());
    // The equal addresses show that both misses return a reference to one shared null value, not a
    // new object.
    EXPECT_EQ(&missing, &value["other"]);
    // Looking up a key in a string gives null again, so lookups can be chained without checking
    // each level.
    EXPECT_TRUE(value["s"]["k"].is_null());
    EXPECT_TRUE(value["a"]["k"].is_null());
    EXPECT_TRUE(value["a"][5].is_null());
    // Accessors do not convert between kinds. The number 2.75 reads as an empty string, the text
    // "t" as 0.0 and true as 0, so a caller who must tell a default from real data has to check
    // the type.
    EXPECT_EQ(value["n"].string_value(), "");
    EXPECT_FALSE(value["s"].bool_value());
    EXPECT_EQ(value["s"].number_value(), 0.0);
    EXPECT_EQ(value["b"].int_value(), 0);
    EXPECT_TRUE(value["n"].array_items().empty());
    EXPECT_TRUE(value["a"].object_items().empty());
    EXPECT_EQ(value["o"]["k"].string_value(), "v");
}

TEST(Json11, NumbersAreOneKindAndIntValueTruncatesAndSaturates)
{
    std::string err;
    const Json value = Json::parse(R"([50, 1.000000, -2.9, 1e20, -1e20, 9007199254740993])", err);
    ASSERT_TRUE(err.empty());
    for (const Json& number : value.array_items()) {
        EXPECT_TRUE(number.is_number());
    }
    EXPECT_EQ(value[0].int_value(), 50);
    EXPECT_EQ(value[1].number_value(), 1.0);
    // The fraction is cut toward zero, so -2.9 gives -2. The two values of size 1e20 below stop at
    // the limits of int instead of wrapping.
    EXPECT_EQ(value[2].int_value(), -2);
    EXPECT_EQ(value[3].int_value(), 2147483647);
    EXPECT_EQ(value[4].int_value(), -2147483647 - 1);
    // 2^53 + 1 has no exact double and reads as 2^53, so integers this large lose their last
    // digit.
    EXPECT_EQ(value[5].number_value(), 9007199254740992.0);
}

// A number as JSON text, with the double it must equal exactly.
struct NumberCase {
    const char* text;
    double value;
};

class Json11NumberTest : public testing::TestWithParam<NumberCase> {};

// Each number reads as strtod's correctly rounded value, zeros written with an exponent included.
TEST_P(Json11NumberTest, ReadsTheNearestDouble)
{
    const NumberCase& c = GetParam();
    std::string err;
    // The number is wrapped in an array, so the parser also has to find where it ends before the
    // bracket.
    const Json value = Json::parse(std::string("[") + c.text + "]", err);
    ASSERT_TRUE(err.empty()) << err;
    EXPECT_EQ(value[0].number_value(), c.value) << c.text;
    // -0.0 == 0.0 is true, so the comparison above would miss a lost minus sign.
    EXPECT_EQ(std::signbit(value[0].number_value()), std::signbit(c.value)) << c.text;
}

// The rows cover the edges of double: 1e-400 underflows to zero without an error, 4.94e-324 is the
// smallest subnormal, and integers past 64 bits, such as 2^64, must neither wrap nor saturate.
INSTANTIATE_TEST_SUITE_P(Cases, Json11NumberTest,
                         testing::Values(NumberCase{"0e-66", 0.0}, NumberCase{"0e100", 0.0},
                                         NumberCase{"0.00000000000000000000000", 0.0},
                                         NumberCase{"0.0e-999", 0.0}, NumberCase{"0E+10", 0.0},
                                         NumberCase{"-0e5", -0.0}, NumberCase{"-0", -0.0},
                                         NumberCase{"1e-400", 0.0}, NumberCase{"0.1", 0.1},
                                         NumberCase{"1.5e3", 1500.0}, NumberCase{"-2.5E-3", -0.0025},
                                         NumberCase{"2.2250738585072014e-308", 2.2250738585072014e-308},
                                         NumberCase{"4.9406564584124654e-324", 4.9406564584124654e-324},
                                         NumberCase{"1.7976931348623157e308", 1.7976931348623157e308},
                                         NumberCase{"123456789012345678901234567890", 1.2345678901234568e29},
                                         NumberCase{"18446744073709551616", 18446744073709551616.0},
                                         NumberCase{"-9223372036854775809", -9223372036854775808.0}));

TEST(Json11, LastDuplicateKeyWinsAndKeysAreSorted)
{
    std::string err;
    const Json value = Json::parse(R"({"b": 1, "a": 2, "b": 3})", err);
    ASSERT_TRUE(err.empty());
    // The second "b" replaces the first, leaving two members, and iteration starts with "a"
    // although "b" was written first.
    EXPECT_EQ(value["b"].int_value(), 3);
    ASSERT_EQ(value.object_items().size(), 2u);
    EXPECT_EQ(value.object_items().begin()->first, "a");
}

TEST(Json11, UnicodeEscapesBecomeUtf8)
{
    std::string err;
    // The raw literal passes the backslashes on to the parser. In the second element d83d and de00
    // form a pair: 0x10000 + (0x3d << 10) + 0x200 = 0x1F600, written as four bytes.
    const Json value = Json::parse(
        R"(["\u00e9", "\ud83d\ude00", "a\u0000b", "\ud800", "\udc00", "x\ud800\u0041", "\\ud800", "\ud83d\ude00\ud800"])",
        err);
    ASSERT_TRUE(err.empty()) << err;
    EXPECT_EQ(value[0].string_value(), "\xC3\xA9");
    EXPECT_EQ(value[1].string_value(), "\xF0\x9F\x98\x80");
    EXPECT_EQ(value[2].string_value(), std::string("a\0b", 3));
    // A surrogate without its partner is no error; it is written as three bytes of its own. That
    // output is not valid UTF-8, so readers of such strings must cope with it.
    EXPECT_EQ(value[3].string_value(), "\xED\xA0\x80");
    EXPECT_EQ(value[4].string_value(), "\xED\xB0\x80");
    // The literal is split so that the A is not taken as another hex digit.
    EXPECT_EQ(value[5].string_value(), "x\xED\xA0\x80"
                                       "A");
    // Here the backslash itself is escaped, so the rest is plain text and no surrogate.
    EXPECT_EQ(value[6].string_value(), "\\ud800");
    EXPECT_EQ(value[7].string_value(), "\xF0\x9F\x98\x80\xED\xA0\x80");
    EXPECT_TRUE(Json::parse("\\ud800", err).is_null());
    EXPECT_FALSE(err.empty());
}

TEST(Json11, CopiesShareAndCompareByValue)
{
    const Json original = Json::object{{"k", Json::array{1, "x", true, nullptr}}};
    // A copy is the point. NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const Json copy = original;
    // The same address for the member in both objects shows that the copy shares the content.
    EXPECT_EQ(&copy["k"], &original["k"]);
    std::string err;
    EXPECT_EQ(Json::parse(R"({"k": [1, "x", true, null]})", err), original);
    EXPECT_NE(Json(1), Json(2));
    EXPECT_LT(Json(1), Json(2));
    EXPECT_EQ(Json(), Json(nullptr));
}

TEST(Json11, BuildsFromStandardContainers)
{
    const std::vector<std::string> names = {"a", "b"};
    const std::map<std::string, int> counts = {{"x", 1}};
    EXPECT_EQ(Json(names).dump(), R"(["a", "b"])");
    EXPECT_EQ(Json(counts).dump(), R"({"x": 1})");
    EXPECT_EQ(Json(std::string("text")).dump(), R"("text")");
}

TEST(Json11, DumpsInJson11Form)
{
    // Infinity has no JSON form and is dumped as null, so it does not survive a round trip.
    // Members come out sorted by key, whatever their order here.
    const Json value = Json::object{
        {"b", Json::array{1, 0.5, false}}, {"a", "q\"\\\n\x01"}, {"c", nullptr}, {"d", 1.0 / 0.0}};
    EXPECT_EQ(value.dump(), R"({"a": "q\"\\\n\u0001", "b": [1, 0.5, false], "c": null, "d": null})");
}

TEST(Json11, DumpAndParseIgnoreTheProcessLocale)
{
    // This locale writes 2,5, which would break both directions if the C library's
    // locale-dependent number functions were used as they are. A null result means the locale is
    // not installed and nothing changed.
    const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    std::string err;
    const Json value = Json::parse("[2.5]", err);
    const std::string dumped = value.dump();
    if (previous != nullptr) {
        // The locale belongs to the whole process, so it is put back before the checks and later
        // tests run.
        std::setlocale(LC_NUMERIC, "C");
    }
    EXPECT_EQ(value[0].number_value(), 2.5);
    EXPECT_EQ(dumped, "[2.5]");
}

TEST(Json11, CommentsAreAcceptedOnlyWhenAsked)
{
    std::string err;
    // Without the COMMENTS argument, the parse table above expects a comment after the value to be
    // an error.
    EXPECT_EQ(Json::parse("{\"a\": 1 /* c */} // end", err, json11::COMMENTS)["a"].int_value(), 1);
    EXPECT_TRUE(err.empty());
}

} // namespace
