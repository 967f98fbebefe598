#include "corelib/json/JSON.h"
#include "corelib/json/Value.h"

#include <gtest/gtest.h>

namespace tavol {
namespace {

using Value = JSON::Value;

Value parsed(const tavol::string& text)
{
    Value value;
    tavol::string error;
    EXPECT_TRUE(JSON::parse(value, text, error)) << text << ": " << error;
    return value;
}

tavol::string parseError(const tavol::string& text)
{
    Value value;
    tavol::string error;
    EXPECT_FALSE(JSON::parse(value, text, error)) << text;
    return error;
}

TEST(JsonReaderTest, ReadsAnObjectWithBlanksAround)
{
    const Value value = parsed(" \t\r\n{ \"list\" : [1, 2.5, \"s\"], \"none\": null }\n ");

    Value::Object expected;
    expected["list"] = Value(Value::Array{Value(1), Value(2.5), Value("s")});
    expected["none"] = Value();
    EXPECT_EQ(value, Value(expected));
}

TEST(JsonReaderTest, AcceptsAndRejectsByTheTableOfCases)
{
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"[]", true},
        {"{}", true},
        {"[ ]", true},
        {"[1,]", false},
        {"{\"a\":1,}", false},
        {"[1 2]", false},
        {"{\"a\" 1}", false},
        {"{a:1}", false},
        {"nul", false},
        {"tru", false},
        {"\"open", false},
        {"\"raw\ttab\"", false},
        {"\"escaped\\ttab\"", true},
        {"\"bad \\x escape\"", false},
        {"-0.5e+3", true},
        {"1.5.2", false},
        {"01", true},
        {"1.", true},
        {"-.5", true},
        {"+1", false},
        {".5", false},
        {"-", false},
        {"1e999", true},
        {"\"\\uDC00\"", false},
        {"\"\\uD83D\"", false},
        {"\"\\uD83Dx\"", false},
        {"\"\\uD83D\\u0041\"", false},
        {"\"\\u00g0\"", false},
        {"", false},
        {"   ", false},
    };
    for (const Case& c : cases) {
        Value value;
        tavol::string error;
        EXPECT_EQ(JSON::parse(value, c.text, error), c.accepted) << c.text;
    }
}

TEST(JsonReaderTest, ReadsNumbersWithStrtodLeniency)
{
    EXPECT_EQ(parsed("-0.5e+3").getNumber<double>(), -500.0);
    EXPECT_EQ(parsed("01").getNumber<double>(), 1.0);
    EXPECT_EQ(parsed("1.").getNumber<double>(), 1.0);
    EXPECT_EQ(parsed("-.5").getNumber<double>(), -0.5);
}

TEST(JsonReaderTest, StopsAfterTheFirstValue)
{
    EXPECT_EQ(parsed("true false"), Value(true));
    EXPECT_EQ(parsed("[1]]]"), Value(Value::Array{Value(1)}));
}

TEST(JsonReaderTest, KeepsTheLaterOfTwoEqualKeys)
{
    EXPECT_EQ(parsed("{\"k\": 1, \"k\": 2}").get("k"), Value(2));
}

TEST(JsonReaderTest, DecodesEscapesToUtf8)
{
    EXPECT_EQ(parsed("\"\\u00e9\"").getString(), "\xC3\xA9");
    EXPECT_EQ(parsed("\"\\ud83d\\ude00\"").getString(), "\xF0\x9F\x98\x80");
    EXPECT_EQ(parsed("\"\\u0041\\u20AC\"").getString(), "A\xE2\x82\xAC");
    EXPECT_EQ(parsed("\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"").getString(), "\"\\/\b\f\n\r\t");
}

TEST(JsonReaderTest, PassesHighBytesThrough)
{
    EXPECT_EQ(parsed("\"caf\xC3\xA9 \xFF\"").getString(), "caf\xC3\xA9 \xFF");
}

TEST(JsonReaderTest, ReportsAnEmptyTextOnLineOne)
{
    EXPECT_EQ(parseError(""), "syntax error at line 1 near: ");
}

TEST(JsonReaderTest, ReportsTheFailingLineAndItsRest)
{
    EXPECT_EQ(parseError("{\"a\": 1,\n  x: 2, \"b\"\t: 3}\n[]"),
              "syntax error at line 2 near: x: 2, \"b\": 3}");
}

TEST(JsonReaderTest, KeepsWhatWasBuiltBeforeTheFailure)
{
    Value value;
    tavol::string error;
    ASSERT_FALSE(JSON::parse(value, "[1, 2, oops]", error));
    ASSERT_EQ(value.getType(), Value::ArrayType);
    EXPECT_EQ(value.get(0u), Value(1));
    EXPECT_EQ(value.get(1u), Value(2));
}

TEST(JsonReaderTest, RefusesNestingBeyondTheLimit)
{
    const tavol::string deepest(JSON::kMaxNestingDepth, '[');
    const tavol::string closing(JSON::kMaxNestingDepth, ']');
    parsed(deepest + closing);

    const tavol::string tooDeep = deepest + "[" + closing + "]";
    EXPECT_EQ(parseError(tooDeep), "syntax error at line 1 near: [" + closing + "]");
    EXPECT_FALSE(parseError(tavol::string(100000, '[')).empty());
    EXPECT_FALSE(parseError(tavol::string(100000, '{')).empty());
}

} // namespace
} // namespace tavol
