/*
 * Checks the system procedures in two encodings, JSON text behind a four-byte length and a compact
 * binary form, without a network. In the parsing tests a generator fills a buffer, or a test
 * writes the bytes by hand, and the opposite side's parser reads it and calls a receiver that
 * records the call as text. Malformed input must throw a specific exception and leave the receiver
 * uncalled. The last two tests go one layer further out: one pushes a ping through a transporter
 * and compares the framed bytes, the other sends through contract objects and looks at the queue
 * estimate and the log.
 */
#include "NetTestSupport.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/net/ChannelFactory.h"
#include "corelib/net/Client.h"
#include "corelib/net/Transporter.h"
#include "corelib/net/system/ClientSystemContract.h"
#include "corelib/net/system/ClientSystemProcedureBinaryGenerator.h"
#include "corelib/net/system/ClientSystemProcedureBinaryParser.h"
#include "corelib/net/system/ClientSystemProcedureJSONGenerator.h"
#include "corelib/net/system/ClientSystemProcedureJSONParser.h"
#include "corelib/net/system/ServerSystemProcedureBinaryGenerator.h"
#include "corelib/net/system/ServerSystemProcedureBinaryParser.h"
#include "corelib/net/system/ServerSystemProcedureJSONGenerator.h"
#include "corelib/net/system/ServerSystemProcedureJSONParser.h"

#include <gtest/gtest.h>

namespace {

using nettest::bufferOf;
using nettest::lengthPrefixed;
using nettest::usedBytes;

// Writes the name and arguments of a call into one string, so a single vector comparison checks
// which calls came, with what values and in what order. An empty vector proves that a failed parse
// reached no callback.
class RecordingClientReceiver : public System::IClientSystemReceiver {
public:
    void completePreparation() override { calls.push_back("completePreparation"); }
    void terminate() override { calls.push_back("terminate"); }
    void ping_Response(unsigned int clientTime, unsigned int serverTime) override
    {
        calls.push_back("ping_Response " + std::to_string(clientTime) + " " + std::to_string(serverTime));
    }
    std::vector<std::string> calls;
};

class RecordingServerReceiver : public System::IServerSystemReceiver {
public:
    void ping(unsigned int time) override { calls.push_back("ping " + std::to_string(time)); }
    void terminate() override { calls.push_back("terminate"); }
    std::vector<std::string> calls;
};

TEST(SystemContractTest, PingIsALengthPrefixedJsonObject)
{
    tavol::Buffer buffer(0);
    System::ClientSystemProcedureJSONGenerator::generate_ping(buffer, 5000);
    // The number is written as a double with twelve decimals, so 5000 takes 17 characters and the
    // whole text 54. With the four-byte length in front that makes 58, which is also the capacity
    // expected below: a buffer that starts at 0 grows to exactly what is needed.
    const std::string text = "{\"args\":{\"time\":5000.000000000000},\"procedure\":\"ping\"}";
    ASSERT_EQ(54u, text.size());
    EXPECT_EQ(lengthPrefixed(text), usedBytes(buffer));
    EXPECT_EQ(58u, buffer.getCapacity());
}

TEST(SystemContractTest, ProceduresWithoutArgumentsCarryAnEmptyObject)
{
    tavol::Buffer buffer(0);
    System::ServerSystemProcedureJSONGenerator::generate_completePreparation(buffer);
    EXPECT_EQ(lengthPrefixed("{\"args\":{},\"procedure\":\"completePreparation\"}"), usedBytes(buffer));
    // The same buffer is reused without clearing it. The comparison covers all used bytes, so it
    // also shows that a generator replaces the earlier content and does not append to it.
    System::ClientSystemProcedureJSONGenerator::generate_terminate(buffer);
    EXPECT_EQ(lengthPrefixed("{\"args\":{},\"procedure\":\"terminate\"}"), usedBytes(buffer));
}

TEST(SystemContractTest, ClientParserCallsTheReceiver)
{
    RecordingClientReceiver receiver;
    tavol::Buffer answer(0);
    System::ServerSystemProcedureJSONGenerator::generate_ping_Response(answer, 5000, 77);
    System::ClientSystemProcedureJSONParser::callbackProcedures(&receiver, answer);
    tavol::Buffer preparation(0);
    System::ServerSystemProcedureJSONGenerator::generate_completePreparation(preparation);
    System::ClientSystemProcedureJSONParser::callbackProcedures(&receiver, preparation);
    // Written by hand, because here the terminate request comes from the server side, while the
    // JSON generator used for terminate in the test above is the client's.
    tavol::Buffer terminate = bufferOf(lengthPrefixed("{\"args\":{},\"procedure\":\"terminate\"}"));
    System::ClientSystemProcedureJSONParser::callbackProcedures(&receiver, terminate);
    EXPECT_EQ((std::vector<std::string>{"ping_Response 5000 77", "completePreparation", "terminate"}),
              receiver.calls);
}

TEST(SystemContractTest, ServerParserCallsTheReceiver)
{
    RecordingServerReceiver receiver;
    tavol::Buffer ping(0);
    // This is the largest 32-bit value. It passes through the JSON number format, and a double
    // holds it exactly, so no digit may change on the way.
    System::ClientSystemProcedureJSONGenerator::generate_ping(ping, 4294967295u);
    System::ServerSystemProcedureJSONParser::callbackProcedures(&receiver, ping);
    EXPECT_EQ(std::vector<std::string>{"ping 4294967295"}, receiver.calls);
}

TEST(SystemContractTest, MalformedProceduresRaiseTheirException)
{
    RecordingClientReceiver receiver;
    const auto parse = [&](const std::string& text) {
        tavol::Buffer buffer = bufferOf(lengthPrefixed(text));
        System::ClientSystemProcedureJSONParser::callbackProcedures(&receiver, buffer);
    };
    EXPECT_THROW(parse("{\"args\":{},\"procedure\":5}"), tavol::JSONWrongTypeException);
    // The JSON is well formed and the name is a string, so this gets past the type check of the
    // previous case and fails only at the lookup of the name.
    EXPECT_THROW(parse("{\"args\":{},\"procedure\":\"hello\"}"), tavol::UnknownProcedureCallException);
    EXPECT_THROW(parse("{\"args\":{\"clientTime\":\"1\",\"serverTime\":2},\"procedure\":\"ping_Response\"}"),
                 tavol::JSONWrongTypeException);
    // A missing argument is reported in the same way as one of the wrong type: clientTime is
    // absent here and was a string in the case before.
    EXPECT_THROW(parse("{\"args\":{\"serverTime\":2},\"procedure\":\"ping_Response\"}"),
                 tavol::JSONWrongTypeException);
    // The length prefix matches the text, so the length check passes and the JSON parser itself
    // must reject the unfinished object.
    EXPECT_THROW(parse("{\"args\":"), tavol::ParseErrorException);
    // The prefix announces 16 bytes (0x10, lowest byte first) but only the two bytes of "{}"
    // follow. The explicit size 6 is needed because the literal contains zero bytes.
    tavol::Buffer cut = bufferOf(std::string("\x10\x00\x00\x00{}", 6));
    EXPECT_THROW(System::ClientSystemProcedureJSONParser::callbackProcedures(&receiver, cut),
                 tavol::BufferUsedSizeTooShortException);
    EXPECT_TRUE(receiver.calls.empty());
}

TEST(SystemBinaryFormTest, ProceduresAreTheirIdAndThirtyTwoBitArguments)
{
    // Growing the buffer prints a line to standard output, so capturing has to start before the
    // first generate call. The capture ends when the text is fetched, and later growth is no
    // longer checked.
    testing::internal::CaptureStdout();
    tavol::Buffer buffer(0);
    System::ClientSystemProcedureBinaryGenerator::generate_ping(buffer, 5000);
    // Four bytes of procedure id are followed by the argument, lowest byte first: 0x1388 is 5000.
    // There is no length prefix in this form.
    EXPECT_EQ(std::string("\x06\x30\x38\x3a\x88\x13\x00\x00", 8), usedBytes(buffer));
    EXPECT_EQ("___ realloc send work buffer now capacity:0 need:8 bytes.\n",
              testing::internal::GetCapturedStdout());

    RecordingServerReceiver server;
    System::ServerSystemProcedureBinaryParser::callbackProcedures(&server, buffer);
    System::ClientSystemProcedureBinaryGenerator::generate_terminate(buffer);
    System::ServerSystemProcedureBinaryParser::callbackProcedures(&server, buffer);
    EXPECT_EQ((std::vector<std::string>{"ping 5000", "terminate"}), server.calls);

    RecordingClientReceiver client;
    System::ServerSystemProcedureBinaryGenerator::generate_ping_Response(buffer, 7, 9);
    // The id and two 32-bit arguments make 4 + 4 + 4 = 12 bytes, more than the 8 the buffer first
    // grew to, so it has to grow again.
    EXPECT_EQ(12u, buffer.getUsedSize());
    System::ClientSystemProcedureBinaryParser::callbackProcedures(&client, buffer);
    System::ServerSystemProcedureBinaryGenerator::generate_completePreparation(buffer);
    System::ClientSystemProcedureBinaryParser::callbackProcedures(&client, buffer);
    EXPECT_EQ((std::vector<std::string>{"ping_Response 7 9", "completePreparation"}), client.calls);
}

TEST(SystemBinaryFormTest, MalformedProceduresRaiseTheirException)
{
    RecordingClientReceiver receiver;
    // A known id is followed by a single 32-bit value. The id is recognised, so the failure is
    // about the arguments and not an unknown procedure.
    tavol::Buffer idOnly = bufferOf(std::string("\xc4\xc9\x77\x21\x01\x00\x00\x00", 8));
    EXPECT_THROW(System::ClientSystemProcedureBinaryParser::callbackProcedures(&receiver, idOnly),
                 tavol::IProtocolParseFailedException);
    // Two bytes cannot hold the four-byte id, so parsing stops before any lookup.
    tavol::Buffer tooShort = bufferOf(std::string("\x49\x7b", 2));
    EXPECT_THROW(System::ClientSystemProcedureBinaryParser::callbackProcedures(&receiver, tooShort),
                 tavol::BufferUsedSizeTooShortException);
    // These four bytes are the id of ping, as in the test above. Only the server side accepts
    // ping, so to the client parser the id is unknown.
    tavol::Buffer unknown = bufferOf(std::string("\x06\x30\x38\x3a", 4));
    EXPECT_THROW(System::ClientSystemProcedureBinaryParser::callbackProcedures(&receiver, unknown),
                 tavol::UnknownProcedureCallException);
    EXPECT_TRUE(receiver.calls.empty());
}

TEST(SystemContractTest, PingTravelsAsASeventyThreeByteFrame)
{
    tavol::testing::EngineFixture engine;
    nettest::RecordingChannelOwner owner;
    auto transporter = tavol::ChannelFactory().createTransporterCallback(nullptr);
    transporter->setOwner(&owner);
    transporter->resizeBuffers(1024, 1024);
    tavol::Buffer payload(0);
    System::ClientSystemProcedureJSONGenerator::generate_ping(payload, 5000);
    transporter->pushMessagePool(tavol::SmartPtr<tavol::Message>(
        new tavol::NetworkDataMessage(101, 101, tavol::Message::TYPE_NETWORK_SEND_DATA,
                                      nettest::makeUnit(0xcee114bd, usedBytes(payload)))));
    transporter->checkExecuteForward();
    const std::string frame = usedBytes(transporter->getSendBuffer());
    ASSERT_EQ(73u, frame.size());
    // Read in order: a leading 1, packet number 1 in four bytes, the length 0x43 = 67, a 0 for an
    // uncompressed batch, the contract id lowest byte first, and the payload size 0x3a = 58. The
    // length counts what follows it, 1 + 4 + 4 + 58 = 67, and the six bytes up to and including it
    // bring the frame to 73.
    EXPECT_EQ(std::string("\x01\x01\x00\x00\x00\x43\x00\xbd\x14\xe1\xce\x3a\x00\x00\x00", 15),
              frame.substr(0, 15));
    EXPECT_EQ(usedBytes(payload), frame.substr(15));
}

TEST(SystemContractTest, SendFailureIsLoggedAndDropped)
{
    tavol::testing::EngineFixture engine;
    tavol::SmartPtr<tavol::Client> client = new tavol::Client(nullptr);
    ASSERT_TRUE(client->addContract("System", std::make_unique<System::ClientSystemContract>()));
    auto* system = dynamic_cast<System::ClientSystemContract*>(client->getContract("System"));
    ASSERT_NE(nullptr, system);
    // Outside a scheduler the connection queues nothing; a contract without one logs the failure.
    system->ping(1);
    EXPECT_EQ(0u, client->getQueuedEstimate());
    // This contract was never added to a client. The exception is caught inside ping and turned
    // into a log entry, so the caller sees nothing thrown.
    System::ClientSystemContract detached;
    detached.ping(1);
    EXPECT_TRUE(
        engine.log().contains("[ERROR] [PROTOCOL SEND] catch the exception NullPointerException in ping."));
}

} // namespace
