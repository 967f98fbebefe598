/*
 * Checks that the JSON parser turns one length-prefixed text into one call on the receiver, or
 * into an exception and no call. The fixture loads a text, dispatches it, and reports either the
 * failure name or the recorded call with its arguments. The tests then cover the envelope, name
 * lookup, number conversion, reading by key and list bounds. An exception raised by the receiver
 * itself comes out of the parser unchanged.
 */
#include "protocol/json/ClientGmClProtoProcedureJSONParser.h"
#include "protocol/testing/RecordingReceiver.h"
#include "protocol/tests/support/Bytes.h"

#include "corelib/exception/Exceptions.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <tuple>

namespace GmClProto::testing {
namespace {

using Parser = ClientGmClProtoProcedureJSONParser;

// Writes the length prefix by hand, so that the parser's input does not depend on the code that
// writes strings.
Bytes parserBytes(const tavol::string& text)
{
    return concat({word(static_cast<unsigned int>(text.size())), Bytes(text.begin(), text.end())});
}

// Shares one recording receiver among the helpers of a test. The calls pile up in it, so the
// helpers that check a single dispatch clear the list first.
class JsonParserTest : public ::testing::Test {
protected:
    // Dispatches the text and returns the name of what failed, or "" when a
    // call was made. The text is always consumed.
    std::string failureOf(const tavol::string& text)
    {
        // Expects the receiver to hold no calls on entry, because the count checked below must be
        // exactly 1 after success and 0 after failure. Exceptions outside the tavol::Exception
        // family are not caught here and reach the test.
        tavol::Buffer buffer(0);
        load(buffer, parserBytes(text));
        std::string failure;
        try {
            Parser::callbackProcedures(&m_receiver, buffer);
        } catch (const tavol::Exception& exception) {
            failure = exception.getMessage();
        }
        EXPECT_EQ(buffer.getUsedSize(), 0u) << text;
        EXPECT_EQ(m_receiver.calls.size(), failure.empty() ? 1u : 0u) << text;
        return failure;
    }

    // The procedure that the text reached.
    std::string calledBy(const tavol::string& text)
    {
        m_receiver.calls.clear();
        const std::string failure = failureOf(text);
        EXPECT_EQ(failure, "") << text;
        return m_receiver.calls.empty() ? "" : m_receiver.calls.back().name;
    }

    // The template arguments must match the recorded tuple exactly, signedness included: any_cast
    // does not convert, so asking for int where unsigned int was stored raises bad_any_cast.
    template <class... Arguments> std::tuple<Arguments...> argumentsOf(const tavol::string& text)
    {
        m_receiver.calls.clear();
        EXPECT_EQ(failureOf(text), "") << text;
        // After a failed dispatch a tuple of default values is returned, so the test goes on and
        // reports its own mismatch too.
        if (m_receiver.calls.empty()) {
            return {};
        }
        return std::any_cast<std::tuple<Arguments...>>(m_receiver.calls.back().arguments);
    }

    void expectFailure(const tavol::string& text, const std::string& failure)
    {
        m_receiver.calls.clear();
        EXPECT_EQ(failureOf(text), failure) << text;
    }

    RecordingReceiver m_receiver;
};

// Pastes the arguments in as raw JSON without escaping, which lets tests supply duplicate keys or
// values of the wrong kind.
tavol::string envelope(const char* procedure, const tavol::string& arguments)
{
    return tavol::string("{\"procedure\":\"") + procedure + "\",\"args\":" + arguments + "}";
}

TEST_F(JsonParserTest, AProcedureWithoutArgumentsNeedsNoArguments)
{
    // The arguments of such a procedure are not looked at, so a missing member, a number and an
    // array are all accepted, and the order of the two members does not matter.
    for (const char* text :
         {"{\"procedure\":\"S_GMCL_WARP_FINISH\"}", "{\"procedure\":\"S_GMCL_WARP_FINISH\",\"args\":5}",
          "{\"args\":[],\"procedure\":\"S_GMCL_WARP_FINISH\"}"}) {
        EXPECT_EQ(calledBy(text), "S_GMCL_WARP_FINISH");
    }
}

TEST_F(JsonParserTest, BadEnvelopesFailWithoutACall)
{
    const struct {
        const char* text;
        const char* failure;
    } cases[] = {
        {"", "ParseErrorException"},
        {"{\"procedure\":\"S_GMCL_WARP_FINISH\"", "ParseErrorException"},
        {"[{\"procedure\":\"S_GMCL_WARP_FINISH\"}]", "JSONWrongTypeException"},
        {"\"S_GMCL_WARP_FINISH\"", "JSONWrongTypeException"},
        {"42", "JSONWrongTypeException"},
        {"{\"procedure\":42,\"args\":{}}", "JSONWrongTypeException"},
        {"{\"args\":{}}", "JSONWrongTypeException"},
        {"{\"procedure\":\"s_gmcl_warp_finish\"}", "UnknownProcedureCallException"},
        {"{\"procedure\":\"\"}", "UnknownProcedureCallException"},
        {"{\"procedure\":\"C_GMCL_CHAR_LOGOUT_REQ\"}", "UnknownProcedureCallException"},
        {"{\"procedure\":\"S_GMCL_WARP_FINISH\\u0000\"}", "UnknownProcedureCallException"},
        {"{\"procedure\":\"S_GMCL_WEATHER_COUNT\"}", "JSONWrongTypeException"},
        {"{\"procedure\":\"S_GMCL_WEATHER_COUNT\",\"args\":[1]}", "JSONWrongTypeException"},
    };
    for (const auto& c : cases) {
        expectFailure(c.text, c.failure);
    }
}

TEST_F(JsonParserTest, ABufferWithoutAWholeStringFails)
{
    // No bytes, a length prefix cut to 3 bytes, and a prefix of 100 followed by 2 bytes. All are
    // reported as a short buffer before parsing starts.
    for (const Bytes& bytes : {Bytes{}, Bytes{0, 0, 0}, concat({word(100), Bytes{'{', '}'}})}) {
        tavol::Buffer buffer(0);
        load(buffer, bytes);
        EXPECT_THROW(Parser::callbackProcedures(&m_receiver, buffer), tavol::BufferUsedSizeTooShortException);
    }
    EXPECT_TRUE(m_receiver.calls.empty());
}

TEST_F(JsonParserTest, OneStringIsTakenAndWhatFollowsItStays)
{
    const Bytes second =
        parserBytes("{\"procedure\":\"S_GMCL_WEATHER\",\"args\":{\"area_id\":1,\"weather_id\":2}}");
    tavol::Buffer buffer(0);
    // The tail {not json lies inside the first string and goes away with it. One dispatch handles
    // one string, so a second is needed to reach S_GMCL_WEATHER.
    load(buffer, concat({parserBytes("{\"procedure\":\"S_GMCL_WARP_FINISH\"}{not json"), second}));
    Parser::callbackProcedures(&m_receiver, buffer);
    ASSERT_EQ(m_receiver.calls.size(), 1u);
    EXPECT_STREQ(m_receiver.calls[0].name, "S_GMCL_WARP_FINISH");
    EXPECT_EQ(usedBytes(buffer), second);
    Parser::callbackProcedures(&m_receiver, buffer);
    ASSERT_EQ(m_receiver.calls.size(), 2u);
    EXPECT_STREQ(m_receiver.calls[1].name, "S_GMCL_WEATHER");
}

// Conversion drops the fraction towards zero, so 1.9 gives 1, -1.9 gives -1 and -0.5 gives 0.
// Values outside the target range stop at its ends: 3e9 becomes INT_MAX, and for unsigned -5
// becomes 0 and 5e9 becomes 4294967295. The largest unsigned value itself arrives exactly.
TEST_F(JsonParserTest, NumbersAreTruncatedAndSaturated)
{
    using Timer = std::tuple<int, int, int, int, int>;
    EXPECT_EQ((argumentsOf<int, int, int, int, int>(
                  envelope("S_GMCL_SYNC_TIMER", "{\"unixtime\":1.9,\"ms\":-1.9,\"iRcVersion\":3e9,"
                                                "\"iProtoVersion\":-3e9,\"tiRcUpdateTime\":-0.5}"))),
              Timer(1, -1, INT_MAX, INT_MIN, 0));
    EXPECT_EQ(std::get<0>(argumentsOf<unsigned int>(envelope("S_GMCL_WEATHER_COUNT", "{\"count\":-5}"))), 0u);
    EXPECT_EQ(std::get<0>(argumentsOf<unsigned int>(envelope("S_GMCL_WEATHER_COUNT", "{\"count\":5e9}"))),
              4294967295u);
    EXPECT_EQ(
        std::get<0>(argumentsOf<unsigned int>(envelope("S_GMCL_WEATHER_COUNT", "{\"count\":4294967295}"))),
        4294967295u);
}

TEST_F(JsonParserTest, ArgumentsAreReadByKeyInParameterOrder)
{
    using Weather = std::tuple<unsigned int, unsigned int>;
    EXPECT_EQ((argumentsOf<unsigned int, unsigned int>(
                  envelope("S_GMCL_WEATHER", "{\"weather_id\":2,\"extra\":\"x\",\"area_id\":1}"))),
              Weather(1, 2));
    EXPECT_EQ(
        (argumentsOf<unsigned int, unsigned int>("{\"procedure\":\"S_GMCL_WEATHER\",\"other\":[],\"args\":{"
                                                 "\"area_id\":1,\"weather_id\":2,\"area_id\":7}}")),
        Weather(7, 2));
    EXPECT_EQ(
        std::get<0>(argumentsOf<tavol::string>(envelope("S_GMCL_SEND_URL", "{\"url\":\"a\\/b\\u0041\"}"))),
        "a/bA");
    EXPECT_EQ((argumentsOf<tavol::string, bool>(envelope("C_GMCL_CHATFILTER_CHECK_REQ_Response",
                                                         "{\"bCheckResult\":true,\"message\":\"m\"}"))),
              (std::tuple<tavol::string, bool>("m", true)));
}

// The exception tells which level failed. A plain argument that is missing or of the wrong kind
// gives JSONWrongTypeException, while a record or enum that cannot be built gives
// CantCreateByObjectException. A missing cuid belongs to the second group because it is a record,
// and "success" fails because enum names are case sensitive.
TEST_F(JsonParserTest, PlainArgumentsOfTheWrongKindAndBadRecordsFail)
{
    const struct {
        const char* procedure;
        const char* arguments;
        const char* failure;
    } cases[] = {
        {"S_GMCL_WEATHER_COUNT", "{\"count\":\"12\"}", "JSONWrongTypeException"},
        {"S_GMCL_WEATHER_COUNT", "{\"count\":null}", "JSONWrongTypeException"},
        {"S_GMCL_SEND_URL", "{\"url\":1}", "JSONWrongTypeException"},
        {"S_GMCL_CHAR_SETUP_FINISH", "{\"cuid\":{\"high\":0,\"low\":1},\"bIsRecovery\":1}",
         "JSONWrongTypeException"},
        {"S_GMCL_CHAR_SETUP_FINISH", "{\"bIsRecovery\":true}", "CantCreateByObjectException"},
        // The record comes first, so its failure is the one reported.
        {"S_GMCL_CHAR_SETUP_FINISH", "{\"bIsRecovery\":1}", "CantCreateByObjectException"},
        {"S_GMCL_CHAR_SETUP_FINISH", "{\"cuid\":[0,1],\"bIsRecovery\":true}", "CantCreateByObjectException"},
        {"S_GMCL_PVP_BATTLE_ENTRY_CONFIRM_REQ",
         "{\"requesterUID\":{\"high\":0,\"low\":1},\"tEncountRequestTime\":{\"upper\":0,\"lower\":1}}",
         "CantCreateByObjectException"},
        {"C_GMCL_CONFIRM_WARNING_Response", "{\"request_id\":1,\"result\":{\"value\":\"SUCCESS\"}}",
         "JSONWrongTypeException"},
        {"C_GMCL_CONFIRM_WARNING_Response", "{\"requestId\":1,\"result\":{\"value\":\"success\"}}",
         "CantCreateByObjectException"},
        {"C_GMCL_GACHA_ITEM_LIST_REQ_Response",
         "{\"eGachaKind\":{\"value\":\"A\"},\"strGachaName\":\"\",\"arrGachaItemInfo\":[]}",
         "JSONWrongTypeException"},
    };
    for (const auto& c : cases) {
        expectFailure(envelope(c.procedure, c.arguments), c.failure);
    }
}

// 100 results pass and 101 fail. The failure is CantCreateByObjectException and no call is made,
// so the receiver does not see the oversized list. The accepted case has 100 results beside one
// uid, which shows that the parser does not require the two lists to match in length.
TEST_F(JsonParserTest, AListOverItsBoundIsRefusedWhileItIsRead)
{
    const auto garageAnswer = [](unsigned int results) {
        tavol::string list = "[";
        for (unsigned int index = 0; index < results; ++index) {
            // The comma goes in front of all entries but the first, since a comma after the last
            // one would not be valid JSON.
            list += index == 0 ? "{\"value\":\"OK\"}" : ",{\"value\":\"OK\"}";
        }
        return envelope("C_GMCL_MOVE_TO_GARAGE_Response",
                        "{\"request_id\":1,\"result\":" + list + "],\"uids\":[{\"high\":0,\"low\":1}]}");
    };
    expectFailure(garageAnswer(101), "CantCreateByObjectException");
    EXPECT_EQ(calledBy(garageAnswer(100)), "C_GMCL_MOVE_TO_GARAGE_Response");
}

// S_GMCL_WEATHER begins S_GMCL_WEATHER_COUNT, so a lookup by prefix would pick the wrong one. The
// two GIFT procedures take identical arguments, which leaves the name as the sole thing that tells
// them apart.
TEST_F(JsonParserTest, NamesMatchWholeEvenWhenOneBeginsOrEndsAnother)
{
    const struct {
        const char* procedure;
        const char* arguments;
    } cases[] = {
        {"S_GMCL_WEATHER", "{\"area_id\":1,\"weather_id\":2}"},
        {"S_GMCL_WEATHER_COUNT", "{\"count\":1}"},
        {"S_GMCL_QUEST_INFO_STATE_END", "{\"uid\":{\"high\":0,\"low\":1}}"},
        {"C_GMCL_ZONEIN_REQ_Response", "{\"wuid\":{\"high\":0,\"low\":1},\"iResult\":0}"},
        {"C_GMCL_ACCOUNT_ZONEIN_REQ_Response", "{\"result\":0}"},
        {"S_GMCL_GIFT_UPDATE", "{\"iGiftNum\":1,\"iCharacterGiftNum\":2}"},
        {"S_GMCL_GIFT_NUM", "{\"iGiftNum\":1,\"iCharacterGiftNum\":2}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calledBy(envelope(c.procedure, c.arguments)), c.procedure);
    }
}

// A receiver whose operation fails, to see its failure pass through.
class FailingReceiver : public RecordingReceiver {
public:
    void S_GMCL_WARP_FINISH() override { throw std::runtime_error("receiver failed"); }
};

// Stands outside the fixture because it needs a receiver that throws and an exception type that
// failureOf does not catch. The parser must not swallow it or turn it into one of its own
// failures.
TEST(JsonParserFailureTest, WhatTheReceiverRaisesPassesThrough)
{
    FailingReceiver receiver;
    tavol::Buffer buffer(0);
    load(buffer, parserBytes("{\"procedure\":\"S_GMCL_WARP_FINISH\"}"));
    EXPECT_THROW(Parser::callbackProcedures(&receiver, buffer), std::runtime_error);
}

} // namespace
} // namespace GmClProto::testing
