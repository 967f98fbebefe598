#include "corelib/json/JSON.h"
#include "corelib/json/SerializeString.h"
#include "corelib/json/Value.h"

#include <gtest/gtest.h>

#include <iterator>

namespace tavol {
namespace {

using Value = JSON::Value;

tavol::string serialized(const Value& value)
{
    tavol::string text;
    value.serialize(std::back_inserter(text));
    return text;
}

TEST(JsonWriterTest, ToStringByType)
{
    EXPECT_EQ(Value().toString(), "Null");
    EXPECT_EQ(Value(true).toString(), "true");
    EXPECT_EQ(Value(false).toString(), "false");
    EXPECT_EQ(Value(5).toString(), "5.000000000000000");
    EXPECT_EQ(Value(0.1).toString(), "0.1000000000000000");
    EXPECT_EQ(Value("text").toString(), "text");
    EXPECT_EQ(Value(Value::Array()).toString(), "Array");
    EXPECT_EQ(Value(Value::Object()).toString(), "Object");
}

TEST(JsonWriterTest, WritesScalars)
{
    EXPECT_EQ(serialized(Value()), "null");
    EXPECT_EQ(serialized(Value(true)), "true");
    EXPECT_EQ(serialized(Value(1)), "1.000000000000000");
    EXPECT_EQ(serialized(Value(-2.5)), "-2.500000000000000");
    EXPECT_EQ(serialized(Value(1e20)), "1.000000000000000e+20");
}

TEST(JsonWriterTest, WritesContainersWithoutWhitespaceAndKeysInOrder)
{
    const Value value(Value::Object{{"b", Value(Value::Array{Value(), Value(false)})}, {"a", Value("x")}});
    EXPECT_EQ(serialized(value), "{\"a\":\"x\",\"b\":[null,false]}");
    EXPECT_EQ(serialized(Value(Value::Array())), "[]");
    EXPECT_EQ(serialized(Value(Value::Object())), "{}");
}

TEST(JsonWriterTest, EscapesByTheTable)
{
    EXPECT_EQ(serialized(Value("\"/\x01")), "\"\\\"\\/\\u0001\"");
    EXPECT_EQ(serialized(Value("\\\b\f\n\r\t\x7f\x1f")), "\"\\\\\\b\\f\\n\\r\\t\\u007f\\u001f\"");
    EXPECT_EQ(serialized(Value("caf\xC3\xA9 ~")), "\"caf\xC3\xA9 ~\"");
}

TEST(JsonWriterTest, KeepsZeroBytesAsEscapes)
{
    EXPECT_EQ(serialized(Value(tavol::string("a\0b", 3))), "\"a\\u0000b\"");
}

TEST(JsonWriterTest, CopyAppendsBytesUnchanged)
{
    tavol::string text = "<";
    copy(tavol::string("\"\n"), std::back_inserter(text));
    EXPECT_EQ(text, "<\"\n");
}

TEST(JsonWriterTest, ParsingTheWrittenTextGivesTheSameValue)
{
    const Value value(Value::Object{
        {"n", Value(0.1)},
        {"s", Value("\x01\"\\\xE2\x82\xAC")},
        {"l", Value(Value::Array{Value(-1e-300), Value(true), Value(Value::Object())})},
    });
    Value reread;
    tavol::string error;
    ASSERT_TRUE(JSON::parse(reread, serialized(value), error)) << error;
    EXPECT_EQ(reread, value);
}

} // namespace
} // namespace tavol
