/*
 * Covers both directions of the JSON envelope, the text that holds a procedure name and its
 * arguments. Writing turns the arguments into text and pushes it as one length-prefixed string
 * that fills the buffer exactly. Reading pops one such string, parses it and offers the name and
 * arguments. The failure cases fix which exception is raised and what is left in the buffer
 * afterwards.
 */
#include "protocol/runtime/JsonEnvelope.h"
#include "protocol/runtime/ReceivedJsonEnvelope.h"
#include "protocol/tests/support/Bytes.h"

#include "corelib/exception/Exceptions.h"

#include <gtest/gtest.h>

namespace GmClProto::testing {
namespace {

using tavol::JSON;

// Members are assigned by key, so a key given twice keeps its later value.
JSON::Value objectOf(std::initializer_list<std::pair<const char*, JSON::Value>> members)
{
    JSON::Value object(JSON::Value::ObjectType, false);
    for (const auto& [key, value] : members) {
        object.getObject()[key] = value;
    }
    return object;
}

// Builds the expected wire form by hand, a 4-byte length and then the raw bytes, so that the tests
// do not lean on the buffer's own string push.
Bytes stringBytes(const tavol::string& text)
{
    return concat({word(static_cast<unsigned int>(text.size())), Bytes(text.begin(), text.end())});
}

void loadText(tavol::Buffer& buffer, const tavol::string& text)
{
    load(buffer, stringBytes(text));
}

TEST(JsonEnvelopeTest, ArgumentsComeBeforeTheNameAndKeysSortAsBytes)
{
    // The members are given out of order on purpose. As bytes, 9 comes before Z, then _, then
    // lower case letters, and iEye precedes iEyeColor because it is its beginning. Numbers are
    // written with 16 significant digits, integers included, and the slash is escaped.
    const JSON::Value arguments = objectOf({{"iEyeColor", JSON::Value(4)},
                                            {"iEye", JSON::Value(6)},
                                            {"_x", JSON::Value(true)},
                                            {"a", JSON::Value("/")},
                                            {"Z", JSON::Value(0.5)},
                                            {"9", JSON::Value(-1)}});
    EXPECT_EQ(runtime::envelopeText("P", arguments),
              "{\"args\":{\"9\":-1.000000000000000,\"Z\":0.5000000000000000,\"_x\":true,\"a\":\"\\/\","
              "\"iEye\":6.000000000000000,\"iEyeColor\":4.000000000000000},\"procedure\":\"P\"}");
}

TEST(JsonEnvelopeTest, NoArgumentsIsAnEmptyObject)
{
    EXPECT_EQ(runtime::envelopeText("C_GMCL_CHAR_LOGOUT_REQ", JSON::Value(JSON::Value::ObjectType, false)),
              "{\"args\":{},\"procedure\":\"C_GMCL_CHAR_LOGOUT_REQ\"}");
}

TEST(JsonEnvelopeTest, TheTextIsPushedAsTheBufferWholeContent)
{
    // Starting capacities below and above the need all end at 6: 4 bytes of length plus 2 of text.
    // The buffer is therefore shrunk as well as grown.
    for (unsigned int capacity : {0u, 3u, 9u, 4096u}) {
        tavol::Buffer buffer(capacity);
        runtime::pushEnvelopeText(buffer, "{}");
        EXPECT_EQ(buffer.getCapacity(), 6u) << capacity;
        EXPECT_EQ(usedBytes(buffer), stringBytes("{}")) << capacity;
    }
}

TEST(JsonEnvelopeTest, ABufferThatIsNotEmptyHasNoRoomAndIsLeftSized)
{
    // The capacity drops from 64 to 6 before the push is tried. The 4 bytes already present leave
    // room for 2, so the push fails, but the earlier word survives.
    tavol::Buffer buffer(64);
    buffer.push(7u);
    EXPECT_THROW(runtime::pushEnvelopeText(buffer, "{}"), tavol::BufferRemainSizeTooShortException);
    EXPECT_EQ(buffer.getCapacity(), 6u);
    EXPECT_EQ(usedBytes(buffer), word(7u));
}

TEST(ReceivedJsonEnvelopeTest, TakesTheNameAndTheArguments)
{
    tavol::Buffer buffer(0);
    loadText(buffer, "{\"procedure\":\"S_X\",\"args\":{\"a\":1},\"other\":2}");
    const auto envelope = runtime::ReceivedJsonEnvelope::pop(buffer);
    EXPECT_EQ(envelope.getProcedure(), "S_X");
    EXPECT_EQ(envelope.getArguments(), objectOf({{"a", JSON::Value(1)}}));
    EXPECT_EQ(buffer.getUsedSize(), 0u);
}

// A missing args member is not an error at this level; a reader that needs arguments finds null
// instead.
TEST(ReceivedJsonEnvelopeTest, MissingArgumentsReadAsNull)
{
    tavol::Buffer buffer(0);
    loadText(buffer, "{\"procedure\":\"S_X\"}");
    EXPECT_EQ(runtime::ReceivedJsonEnvelope::pop(buffer).getArguments().getType(), JSON::Value::NullType);
}

TEST(ReceivedJsonEnvelopeTest, OnlyTheFirstStringIsTaken)
{
    tavol::Buffer buffer(0);
    const Bytes second = stringBytes("{\"procedure\":\"S_B\"}");
    // Text after the closing brace but inside the same string is dropped with it. The second
    // string has its own length and stays for the next pop.
    load(buffer, concat({stringBytes("{\"procedure\":\"S_A\"} trailing text"), second}));
    EXPECT_EQ(runtime::ReceivedJsonEnvelope::pop(buffer).getProcedure(), "S_A");
    EXPECT_EQ(usedBytes(buffer), second);
}

TEST(ReceivedJsonEnvelopeTest, TheLastOfTwoEqualKeysCounts)
{
    tavol::Buffer buffer(0);
    loadText(buffer, "{\"procedure\":\"S_A\",\"procedure\":\"S_B\"}");
    EXPECT_EQ(runtime::ReceivedJsonEnvelope::pop(buffer).getProcedure(), "S_B");
}

TEST(ReceivedJsonEnvelopeTest, BadTextFailsAndIsConsumed)
{
    // Text that is not JSON gives a parse error, while valid JSON of the wrong shape gives a type
    // error. A missing procedure falls in the second group, like an explicit null.
    const struct {
        const char* text;
        const char* failure;
    } cases[] = {
        {"", "ParseErrorException"},
        {"{\"procedure\":", "ParseErrorException"},
        {"nonsense", "ParseErrorException"},
        {"[\"procedure\",\"S_A\"]", "JSONWrongTypeException"},
        {"\"S_A\"", "JSONWrongTypeException"},
        {"12", "JSONWrongTypeException"},
        {"{\"args\":{}}", "JSONWrongTypeException"},
        {"{\"procedure\":7,\"args\":{}}", "JSONWrongTypeException"},
        {"{\"procedure\":null}", "JSONWrongTypeException"},
    };
    for (const auto& c : cases) {
        tavol::Buffer buffer(0);
        loadText(buffer, c.text);
        try {
            runtime::ReceivedJsonEnvelope::pop(buffer);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const tavol::Exception& failure) {
            EXPECT_STREQ(failure.getMessage(), c.failure) << c.text;
        }
        // The string leaves the buffer before it is parsed, so bad text cannot block whatever
        // comes after it.
        EXPECT_EQ(buffer.getUsedSize(), 0u) << c.text;
    }
}

TEST(ReceivedJsonEnvelopeTest, ABufferWithoutAWholeStringFails)
{
    // Three ways to be short: no bytes at all, a length prefix cut to 3 bytes, and a prefix
    // promising 5 bytes with 2 present.
    for (const Bytes& bytes : {Bytes{}, Bytes{1, 0, 0}, concat({word(5), Bytes{'{', '}'}})}) {
        tavol::Buffer buffer(0);
        load(buffer, bytes);
        EXPECT_THROW(runtime::ReceivedJsonEnvelope::pop(buffer), tavol::BufferUsedSizeTooShortException);
    }
}

} // namespace
} // namespace GmClProto::testing
