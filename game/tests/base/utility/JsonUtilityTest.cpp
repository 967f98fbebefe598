/*
 * Checks the json11 helpers in their two styles. The OrDefault readers return the caller's default
 * on a wrong kind and log it, while tryGetJson11Value throws instead. Parsing through json11Parse
 * strips a byte order mark and logs failures. LogCapture is used to tell the silent cases from the
 * logged ones.
 */
#include "../../system/LogCapture.h"

#include "base/utility/JsonUtility.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

using json11::Json;
using namespace jqv::json;

// The error text is dropped, so malformed input shows up only as a null value.
Json parsed(const std::string& text)
{
    std::string err;
    return Json::parse(text, err);
}

TEST(JsonUtility, ReadersGiveTheValueOrTheDefault)
{
    LogCapture capture;
    // Fractions are cut towards zero, so -2.75 reads as -2. Numbers out of range stop at the
    // nearest limit: 1e20 is above even the 64-bit maximum of about 1.8e19, and -5 becomes 0 when
    // read as unsigned.
    const Json value = parsed(R"({"s": "text", "b": true, "n": -2.75, "big": 1e20, "neg": -5})");
    EXPECT_EQ(getJsonStringValueOrDefault(value["s"], "d"), "text");
    EXPECT_TRUE(getJsonBooleanValueOrDefault(value["b"], false));
    EXPECT_EQ(getJsonS32ValueOrDefault(value["n"], 9), -2);
    EXPECT_EQ(getJsonF32ValueOrDefault(value["n"], 9), -2.75f);
    EXPECT_EQ(getJsonF64ValueOrDefault(value["n"], 9), -2.75);
    EXPECT_EQ(getJsonS32ValueOrDefault(value["big"], 9), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(getJsonU32ValueOrDefault(value["big"], 9), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(getJsonU32ValueOrDefault(value["neg"], 9), 0u);
    EXPECT_EQ(getJsonU64ValueOrDefault(value["big"], 9), std::numeric_limits<std::uint64_t>::max());
    EXPECT_TRUE(capture.lines().empty());

    // A missing key gives a null value in json11, which yields the default without a log line,
    // unlike a value of the wrong kind.
    EXPECT_EQ(getJsonStringValueOrDefault(value["missing"], "d"), "d");
    EXPECT_EQ(getJsonS32ValueOrDefault(value["missing"], 9), 9);
    EXPECT_TRUE(capture.lines().empty());
}

TEST(JsonUtility, WrongKindsAreLoggedAndGiveTheDefault)
{
    const Json value = parsed(R"({"s": "text", "n": 1})");
    // The read functions return true when the default came back. The boolean case needs no
    // comparison because its default is already true.
    const struct {
        std::function<bool()> read;
        const char* logged;
    } cases[] = {
        {[&] { return getJsonStringValueOrDefault(value["n"], "d") == "d"; }, "Not String Type"},
        {[&] { return getJsonBooleanValueOrDefault(value["s"], true); }, "Not Boolean Type"},
        {[&] { return getJsonS32ValueOrDefault(value["s"], 4) == 4; }, "Not Number Type"},
        {[&] { return getJsonU32ValueOrDefault(value["s"], 4) == 4; }, "Not Number Type"},
        {[&] { return getJsonF32ValueOrDefault(value["s"], 4) == 4; }, "Not Number Type"},
        {[&] { return getJsonF64ValueOrDefault(value["s"], 4) == 4; }, "Not Number Type"},
        {[&] { return getJsonU64ValueOrDefault(value["s"], 4) == 4; }, "Not Number Type"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps an earlier "Not Number Type" line from satisfying a
        // later check.
        LogCapture capture;
        EXPECT_TRUE(c.read()) << c.logged;
        EXPECT_TRUE(capture.contains(std::string("[Utility][Error] [JsonUtility][TypeError] ") + c.logged))
            << c.logged;
    }
}

TEST(JsonUtility, StringArray)
{
    LogCapture capture;
    EXPECT_EQ(getStringArray(parsed(R"(["a", 1, "c"])"), "?"), (std::vector<std::string>{"a", "?", "c"}));
    EXPECT_TRUE(getStringArray(parsed(R"({"a": "b"})"), "?").empty());
}

TEST(JsonUtility, StrictReadersThrowOnTheWrongKind)
{
    const Json value = parsed(R"({"s": "text", "b": false, "n": 7.5})");
    EXPECT_FALSE(tryGetJson11Value<bool>(value["b"]));
    EXPECT_EQ(tryGetJson11Value<std::int32_t>(value["n"]), 7);
    EXPECT_EQ(tryGetJson11Value<std::uint32_t>(value["n"]), 7u);
    EXPECT_EQ(tryGetJson11Value<float>(value["n"]), 7.5f);
    EXPECT_EQ(tryGetJson11Value<std::int64_t>(value["n"]), 7);
    EXPECT_EQ(tryGetJson11Value<std::uint64_t>(value["n"]), 7u);
    EXPECT_EQ(tryGetJson11Value<std::string>(value["s"]), "text");

    // Turns the exception into its message so it can be compared. Other exception types are not
    // caught here and would fail the test.
    const auto message = [](const std::function<void()>& read) {
        try {
            read();
        } catch (const std::invalid_argument& error) {
            return std::string(error.what());
        }
        return std::string("no exception");
    };
    EXPECT_EQ(message([&] { tryGetJson11Value<bool>(value["s"]); }), "Not bool Type");
    EXPECT_EQ(message([&] { tryGetJson11Value<std::int32_t>(value["s"]); }), "Not number Type");
    // For the strict readers a missing key is an error as well, since null is not a number.
    EXPECT_EQ(message([&] { tryGetJson11Value<std::uint64_t>(value["missing"]); }), "Not number Type");
    EXPECT_EQ(message([&] { tryGetJson11Value<std::string>(value["n"]); }), "Not string Type");
}

TEST(JsonUtility, Json11ParseDropsTheByteOrderMarkAndReportsFailures)
{
    LogCapture capture;
    Json out;
    EXPECT_TRUE(json11Parse(out, std::string("\xEF\xBB\xBF{\"a\": 1}")));
    EXPECT_EQ(out["a"].int_value(), 1);
    // The literal null parses successfully, so callers must judge success by the return value and
    // not by is_null.
    EXPECT_TRUE(json11Parse(out, std::string("null")));
    EXPECT_TRUE(capture.lines().empty());

    // Starting from a non-null value makes it visible that the failed parse resets the output.
    out = Json(1);
    EXPECT_FALSE(json11Parse(out, std::string("{")));
    EXPECT_TRUE(out.is_null());
    EXPECT_TRUE(capture.contains("[Utility][Error] [JsonUtility][ParseError] "));

    // The bytes carry no terminating zero, so their length has to come from the vector.
    const std::vector<unsigned char> bytes = {'[', '2', ']'};
    EXPECT_TRUE(json11Parse(out, bytes));
    EXPECT_EQ(out[0].int_value(), 2);
}

} // namespace
