#include "OverlayTestSupport.h"

#include "corelib/exception/Exceptions.h"
#include "corelib/overlay/system/ClientOverlaySystemContract.h"
#include "corelib/overlay/system/ClientOverlaySystemProcedureBinaryGenerator.h"
#include "corelib/overlay/system/ClientOverlaySystemProcedureBinaryParser.h"
#include "corelib/overlay/system/ClientOverlaySystemProcedureJSONGenerator.h"
#include "corelib/overlay/system/ClientOverlaySystemProcedureJSONParser.h"
#include "corelib/overlay/system/ServerOverlaySystemContract.h"
#include "corelib/overlay/system/ServerOverlaySystemProcedureBinaryGenerator.h"
#include "corelib/overlay/system/ServerOverlaySystemProcedureBinaryParser.h"
#include "corelib/overlay/system/ServerOverlaySystemProcedureJSONGenerator.h"
#include "corelib/overlay/system/ServerOverlaySystemProcedureJSONParser.h"
#include "corelib/task/Scheduler.h"

#include <gtest/gtest.h>

namespace {

using nettest::bufferOf;
using nettest::lengthPrefixed;
using nettest::usedBytes;

class RecordingServerReceiver : public OverlaySystem::IServerOverlaySystemReceiver {
public:
    void joinNetwork(tavol::string name) override
    {
        calls.push_back("joinNetwork " + std::string(name.c_str()));
    }
    void changeState(int state) override { calls.push_back("changeState " + std::to_string(state)); }
    std::vector<std::string> calls;
};

class RecordingClientReceiver : public OverlaySystem::IClientOverlaySystemReceiver {
public:
    void changeState(int state) override { calls.push_back("changeState " + std::to_string(state)); }
    std::vector<std::string> calls;
};

TEST(OverlaySystemContractTest, JoinNetworkSendsItsNameUnderTheContractId)
{
    tavol::testing::EngineFixture engine;
    tavol::Scheduler scheduler(10);
    tavol::SmartPtr<overlaytest::RecordingConnection> connection =
        new overlaytest::RecordingConnection(nullptr);
    scheduler.add(101, tavol::SmartPtr<tavol::Task>(connection), 0);
    connection->addContract("OverlaySystem", std::make_unique<OverlaySystem::ClientOverlaySystemContract>());
    auto* contract =
        dynamic_cast<OverlaySystem::ClientOverlaySystemContract*>(connection->getContract("OverlaySystem"));
    ASSERT_NE(nullptr, contract);
    EXPECT_EQ(0x2D04BBA4u, contract->getContractId());
    contract->joinNetwork("alpha");
    ASSERT_EQ(1u, connection->sent.size());
    const std::string text = "{\"args\":{\"name\":\"alpha\"},\"procedure\":\"joinNetwork\"}";
    ASSERT_EQ(51u, text.size());
    EXPECT_EQ(lengthPrefixed(text), nettest::payloadOf(connection->sent[0]));
    EXPECT_EQ(0x2D04BBA4u, nettest::contractIdOf(connection->sent[0]));
    EXPECT_EQ(1u, connection->sent[0].getDestinations().count(101));
}

TEST(OverlaySystemContractTest, TheAcceptingSideSendsWhatItsJSONGeneratorWroteUnderTheContractId)
{
    tavol::testing::EngineFixture engine;
    tavol::Scheduler scheduler(10);
    tavol::SmartPtr<overlaytest::RecordingConnection> connection =
        new overlaytest::RecordingConnection(nullptr);
    scheduler.add(102, tavol::SmartPtr<tavol::Task>(connection), 0);
    connection->addContract("OverlaySystem", std::make_unique<OverlaySystem::ServerOverlaySystemContract>());
    auto* contract =
        dynamic_cast<OverlaySystem::ServerOverlaySystemContract*>(connection->getContract("OverlaySystem"));
    ASSERT_NE(nullptr, contract);

    tavol::Buffer buffer(0);
    OverlaySystem::ServerOverlaySystemProcedureJSONGenerator::generate_changeState(buffer, 2);
    contract->getSender().send(connection.get(), {102}, buffer, false);

    ASSERT_EQ(1u, connection->sent.size());
    EXPECT_EQ(lengthPrefixed("{\"args\":{\"state\":2.000000000000000},\"procedure\":\"changeState\"}"),
              nettest::payloadOf(connection->sent[0]));
    EXPECT_EQ(0x2D04BBA4u, nettest::contractIdOf(connection->sent[0]));
    EXPECT_EQ(1u, connection->sent[0].getDestinations().count(102));
}

TEST(OverlaySystemContractTest, JoinWithoutAConnectionIsLoggedAndDropped)
{
    tavol::testing::EngineFixture engine;
    OverlaySystem::ClientOverlaySystemContract detached;
    detached.joinNetwork("alpha");
    EXPECT_TRUE(engine.log().contains(
        "[ERROR] [PROTOCOL SEND] catch the exception NullPointerException in joinNetwork."));
}

TEST(OverlaySystemContractTest, ParsersCallTheirReceivers)
{
    RecordingServerReceiver server;
    tavol::Buffer join(0);
    OverlaySystem::ClientOverlaySystemProcedureJSONGenerator::generate_joinNetwork(join, "alpha");
    OverlaySystem::ServerOverlaySystemProcedureJSONParser::callbackProcedures(&server, join);
    tavol::Buffer fraction =
        bufferOf(lengthPrefixed("{\"args\":{\"state\":2.9},\"procedure\":\"changeState\"}"));
    OverlaySystem::ServerOverlaySystemProcedureJSONParser::callbackProcedures(&server, fraction);
    EXPECT_EQ((std::vector<std::string>{"joinNetwork alpha", "changeState 2"}), server.calls);

    RecordingClientReceiver client;
    tavol::Buffer change(0);
    OverlaySystem::ServerOverlaySystemProcedureJSONGenerator::generate_changeState(change, -7);
    OverlaySystem::ClientOverlaySystemProcedureJSONParser::callbackProcedures(&client, change);
    EXPECT_EQ(std::vector<std::string>{"changeState -7"}, client.calls);
}

struct MalformedCase {
    const char* name;
    std::string text;
    bool server;
    const char* exception;
};

class OverlaySystemMalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(OverlaySystemMalformedTest, RaisesItsException)
{
    tavol::Buffer buffer = bufferOf(lengthPrefixed(GetParam().text));
    RecordingServerReceiver server;
    RecordingClientReceiver client;
    try {
        if (GetParam().server) {
            OverlaySystem::ServerOverlaySystemProcedureJSONParser::callbackProcedures(&server, buffer);
        } else {
            OverlaySystem::ClientOverlaySystemProcedureJSONParser::callbackProcedures(&client, buffer);
        }
        ADD_FAILURE() << "no exception";
    } catch (const tavol::Exception& exception) {
        EXPECT_STREQ(GetParam().exception, exception.getMessage());
    }
    EXPECT_TRUE(server.calls.empty());
    EXPECT_TRUE(client.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Procedures, OverlaySystemMalformedTest,
    ::testing::Values(MalformedCase{"NumericName", "{\"args\":{\"name\":5},\"procedure\":\"joinNetwork\"}",
                                    true, "JSONWrongTypeException"},
                      MalformedCase{"JoinAtTheClient",
                                    "{\"args\":{\"name\":\"a\"},\"procedure\":\"joinNetwork\"}", false,
                                    "UnknownProcedureCallException"},
                      MalformedCase{"UnknownAtTheServer", "{\"args\":{},\"procedure\":\"ping\"}", true,
                                    "UnknownProcedureCallException"},
                      MalformedCase{"TextState", "{\"args\":{\"state\":\"2\"},\"procedure\":\"changeState\"}",
                                    false, "JSONWrongTypeException"},
                      MalformedCase{"InfiniteState",
                                    "{\"args\":{\"state\":1e999},\"procedure\":\"changeState\"}", true,
                                    "JSONWrongTypeException"},
                      MalformedCase{"NotJson", "{\"args\":", true, "ParseErrorException"}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

TEST(OverlaySystemBinaryFormTest, ProceduresAreTheirIdAndArgument)
{
    tavol::Buffer join(0);
    OverlaySystem::ClientOverlaySystemProcedureBinaryGenerator::generate_joinNetwork(join, "ab");
    EXPECT_EQ(std::string("\xdf\xfd\x3d\xfc\x02\x00\x00\x00"
                          "ab",
                          10),
              usedBytes(join));
    EXPECT_EQ(10u, join.getCapacity());
    tavol::Buffer change(0);
    OverlaySystem::ServerOverlaySystemProcedureBinaryGenerator::generate_changeState(change, -2);
    EXPECT_EQ(std::string("\x05\xfd\x79\x5e\xfe\xff\xff\xff", 8), usedBytes(change));

    RecordingServerReceiver server;
    OverlaySystem::ServerOverlaySystemProcedureBinaryParser::callbackProcedures(&server, join);
    RecordingClientReceiver client;
    OverlaySystem::ClientOverlaySystemProcedureBinaryParser::callbackProcedures(&client, change);
    EXPECT_EQ(std::vector<std::string>{"joinNetwork ab"}, server.calls);
    EXPECT_EQ(std::vector<std::string>{"changeState -2"}, client.calls);
}

TEST(OverlaySystemBinaryFormTest, MalformedProceduresRaiseTheirException)
{
    RecordingServerReceiver server;
    tavol::Buffer shortId = bufferOf(std::string("\xdf\xfd", 2));
    EXPECT_THROW(
        OverlaySystem::ServerOverlaySystemProcedureBinaryParser::callbackProcedures(&server, shortId),
        tavol::BufferUsedSizeTooShortException);
    tavol::Buffer longName = bufferOf(std::string("\xdf\xfd\x3d\xfc\x09\x00\x00\x00"
                                                  "ab",
                                                  10));
    EXPECT_THROW(
        OverlaySystem::ServerOverlaySystemProcedureBinaryParser::callbackProcedures(&server, longName),
        tavol::IProtocolParseFailedException);
    tavol::Buffer noState = bufferOf(std::string("\x05\xfd\x79\x5e\x01", 5));
    EXPECT_THROW(
        OverlaySystem::ServerOverlaySystemProcedureBinaryParser::callbackProcedures(&server, noState),
        tavol::IProtocolParseFailedException);
    RecordingClientReceiver client;
    tavol::Buffer join = bufferOf(std::string("\xdf\xfd\x3d\xfc\x00\x00\x00\x00", 8));
    EXPECT_THROW(OverlaySystem::ClientOverlaySystemProcedureBinaryParser::callbackProcedures(&client, join),
                 tavol::UnknownProcedureCallException);
    EXPECT_TRUE(server.calls.empty());
}

} // namespace
