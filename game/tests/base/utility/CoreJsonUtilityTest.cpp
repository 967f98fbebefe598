/*
 * Checks the JSON helpers built on tavol::JSON: parse fills a value from text or bytes, and the
 * readers return either its content or the caller's fallback. LogCapture shows whether parsing
 * reported an error.
 */
#include "../../system/LogCapture.h"

#include "base/utility/CoreJsonUtility.h"

#include <gtest/gtest.h>

namespace {

using namespace jqv::json;

TEST(CoreJsonUtility, ReadersGiveTheValueOrTheFallback)
{
    tavol::JSON::Value value;
    ASSERT_TRUE(parse(value, std::string(R"({"s": "text", "b": true, "a": ["x", 2, "z"]})")));
    EXPECT_EQ(getString(value.get("s"), "d"), "text");
    EXPECT_EQ(getString(value.get("b"), "d"), "d");
    EXPECT_TRUE(getBoolean(value.get("b"), false));
    EXPECT_TRUE(getBoolean(value.get("s"), true));
    // The number 2 is replaced by "?" in its place, so the other elements keep their positions.
    EXPECT_EQ(getStringArray(value.get("a"), "?"), (std::vector<std::string>{"x", "?", "z"}));
    EXPECT_TRUE(getStringArray(value.get("s"), "?").empty());
}

TEST(CoreJsonUtility, ParseDropsTheByteOrderMarkAndReportsFailures)
{
    LogCapture capture;
    tavol::JSON::Value value;
    const std::vector<unsigned char> bytes = {0xEF, 0xBB, 0xBF, '[', '1', ']'};
    EXPECT_TRUE(parse(value, bytes));
    EXPECT_EQ(value.getType(), tavol::JSON::Value::ArrayType);
    EXPECT_TRUE(capture.lines().empty());

    EXPECT_FALSE(parse(value, std::string("{\"a\": ")));
    // The array from the earlier parse is gone: failure resets the value to null.
    EXPECT_EQ(value.getType(), tavol::JSON::Value::NullType);
    EXPECT_TRUE(capture.contains("[Utility][Error] [JsonUtility][ParseError] "));
}

} // namespace
