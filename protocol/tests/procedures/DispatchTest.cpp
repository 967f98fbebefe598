#include "ProcedureTestSupport.h"

#include "protocol/common/element_type.h"
#include "protocol/common/t_ItemUID.h"
#include "protocol/item_fusion_garage/weapon_order.h"

#include "corelib/message/Message.h"
#include "corelib/net/NetworkDataMessage.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using namespace proceduretest;
using GmClProto::testing::concat;
using GmClProto::testing::load;
using GmClProto::testing::RecordingReceiver;
using GmClProto::testing::word;
using Parser = GmClProto::ClientGmClProtoProcedureBinaryParser;

template <class... Arguments>
const std::tuple<Arguments...>& argumentsOf(const GmClProto::testing::RecordedCall& call)
{
    return std::any_cast<const std::tuple<Arguments...>&>(call.arguments);
}

// The exception's class name, or "none" when the message was dispatched.
std::string dispatch(RecordingReceiver& receiver, const Bytes& message)
{
    tavol::Buffer buffer(0);
    load(buffer, message);
    try {
        Parser::callbackProcedures(&receiver, buffer);
    } catch (const tavol::Exception& exception) {
        return exception.getMessage();
    }
    return "none";
}

struct Refused {
    const char* name;
    Bytes message;
    const char* exception;
};

class RefusedMessageTest : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedMessageTest, RaisesItsExceptionAndCallsNothing)
{
    RecordingReceiver receiver;
    EXPECT_EQ(GetParam().exception, dispatch(receiver, GetParam().message));
    EXPECT_TRUE(receiver.calls.empty());
}

const Bytes kSyncTimerId = word(Generator::FUNCTION_ID_S_GMCL_SYNC_TIMER);

INSTANTIATE_TEST_SUITE_P(
    Messages, RefusedMessageTest,
    ::testing::Values(
        Refused{"Empty", {}, "BufferUsedSizeTooShortException"},
        Refused{"OneByte", {0x06}, "BufferUsedSizeTooShortException"},
        Refused{"ThreeBytes", {0x06, 0xd3, 0xa4}, "BufferUsedSizeTooShortException"},
        Refused{"InvalidId", word(Generator::INVALID_FUNCTION_ID), "UnknownProcedureCallException"},
        Refused{"SentOnlyId", concat({word(Generator::FUNCTION_ID_C_GMCL_CHAR_LOGIN_REQ), word(0), word(0)}),
                "UnknownProcedureCallException"},
        Refused{"OtherId", word(0xdeadbeef), "UnknownProcedureCallException"},
        Refused{"ArgumentsCutShort", concat({kSyncTimerId, word(1), word(2), word(3), word(4)}),
                "IProtocolParseFailedException"},
        Refused{"UnnamedEnumValue", concat({word(Generator::FUNCTION_ID_S_GMCL_NOTIFY_PVP_ELEMENT), word(8)}),
                "IProtocolParseFailedException"},
        Refused{"NegativeEnumValue",
                concat({word(Generator::FUNCTION_ID_S_GMCL_NOTIFY_PVP_ELEMENT), word(0xffffffff)}),
                "IProtocolParseFailedException"},
        Refused{"StringLongerThanTheBytes",
                concat({word(Generator::FUNCTION_ID_S_GMCL_SEND_URL), word(4), {'a', 'b'}}),
                "IProtocolParseFailedException"},
        Refused{"CountNoBytesCanHold",
                concat({word(Generator::FUNCTION_ID_S_GMCL_LOAD_WEAPON_ORDER), word(0xffffffff), word(1),
                        word(2)}),
                "IProtocolParseFailedException"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST(DispatchTest, TrailingBytesAreIgnored)
{
    RecordingReceiver receiver;
    EXPECT_EQ("none",
              dispatch(receiver, concat({word(Generator::FUNCTION_ID_S_GMCL_WARP_FINISH), {1, 2, 3}})));
    EXPECT_EQ(
        "none",
        dispatch(receiver, concat({kSyncTimerId, word(1), word(2), word(3), word(4), word(5), {9, 9, 9}})));
    ASSERT_EQ(2u, receiver.calls.size());
    EXPECT_STREQ("S_GMCL_WARP_FINISH", receiver.calls[0].name);
    EXPECT_STREQ("S_GMCL_SYNC_TIMER", receiver.calls[1].name);
    EXPECT_EQ(std::make_tuple(1, 2, 3, 4, 5), (argumentsOf<int, int, int, int, int>(receiver.calls[1])));
}

TEST(DispatchTest, TheBytesAfterTheArgumentsStayInTheBuffer)
{
    RecordingReceiver receiver;
    tavol::Buffer buffer(0);
    load(buffer, concat({word(Generator::FUNCTION_ID_S_GMCL_FIELD_OPEN_EFFECT_FLG), {1, 7, 8}}));
    Parser::callbackProcedures(&receiver, buffer);
    EXPECT_EQ((Bytes{7, 8}), GmClProto::testing::usedBytes(buffer));
}

TEST(DispatchTest, AnyNonZeroByteIsTrue)
{
    RecordingReceiver receiver;
    const Bytes id = word(Generator::FUNCTION_ID_S_GMCL_FIELD_OPEN_EFFECT_FLG);
    dispatch(receiver, concat({id, {2}}));
    dispatch(receiver, concat({id, {0}}));
    ASSERT_EQ(2u, receiver.calls.size());
    EXPECT_TRUE(std::get<0>(argumentsOf<bool>(receiver.calls[0])));
    EXPECT_FALSE(std::get<0>(argumentsOf<bool>(receiver.calls[1])));
}

TEST(DispatchTest, TheLastNamedEnumValueIsDelivered)
{
    RecordingReceiver receiver;
    EXPECT_EQ("none",
              dispatch(receiver, concat({word(Generator::FUNCTION_ID_S_GMCL_NOTIFY_PVP_ELEMENT), word(7)})));
    ASSERT_EQ(1u, receiver.calls.size());
    EXPECT_EQ(7, std::get<0>(argumentsOf<GmClProto::element_type>(receiver.calls[0])).value);
}

TEST(DispatchTest, AListOverItsMaximumIsDeliveredWhole)
{
    RecordingReceiver receiver;
    Bytes message = concat({word(Generator::FUNCTION_ID_S_GMCL_LOAD_WEAPON_ORDER), word(6)});
    for (unsigned int index = 0; index < 6; ++index) {
        message = concat({message, word(index), word(100 + index)});
    }
    EXPECT_EQ("none", dispatch(receiver, message));
    ASSERT_EQ(1u, receiver.calls.size());
    const auto& items = std::get<0>(argumentsOf<GmClProto::weapon_order>(receiver.calls[0])).get();
    ASSERT_EQ(6u, items.size());
    EXPECT_EQ(5, items[5].high);
    EXPECT_EQ(105, items[5].low);
}

class ThrowingReceiver : public RecordingReceiver {
public:
    void S_GMCL_WARP_FINISH() override { throw tavol::NullPointerException(); }
};

TEST(DispatchTest, WhatTheReceiverThrowsPassesOnUnchanged)
{
    ThrowingReceiver receiver;
    EXPECT_EQ("NullPointerException", dispatch(receiver, word(Generator::FUNCTION_ID_S_GMCL_WARP_FINISH)));
    EXPECT_EQ("none",
              dispatch(receiver, concat({kSyncTimerId, word(1), word(2), word(3), word(4), word(5)})));
    EXPECT_EQ(1u, receiver.calls.size());
}

TEST(DispatchTest, TheContractHandsItsTransactionsToItsReceiver)
{
    LogCapture log;
    Contract contract;
    tavol::Buffer payload(0);
    load(payload, concat({kSyncTimerId, word(1), word(2), word(3), word(4), word(5)}));
    tavol::TransactionData unit(payload);
    contract.receiveSendDataMessage(unit);
    ASSERT_EQ(1u, contract.getReceiver().calls.size());
    EXPECT_STREQ("S_GMCL_SYNC_TIMER", contract.getReceiver().calls[0].name);

    tavol::Buffer unknown(0);
    load(unknown, word(0));
    tavol::TransactionData refused(unknown);
    EXPECT_THROW(contract.receiveSendDataMessage(refused), tavol::UnknownProcedureCallException);
}

void receive(ConnectedContract& bound, const Bytes& message)
{
    tavol::Buffer payload(0);
    load(payload, message);
    tavol::TransactionData unit(payload);
    unit.getHeader().setValue<unsigned int>(tavol::TransactionData::contractIdKey(),
                                            GmClProto::GMCLPROTO_CONTRACT_ID);
    bound.connection().onHandleMessage(new tavol::NetworkDataMessage(
        0, ConnectedContract::kConnectionId, tavol::Message::TYPE_NETWORK_RECEIVED_DATA, unit));
}

TEST(DispatchTest, TheConnectionDropsARefusedMessageAndHandlesTheNextOne)
{
    LogCapture log;
    ConnectedContract bound;
    receive(bound, word(Generator::FUNCTION_ID_C_GMCL_CHAR_LOGIN_REQ));
    receive(bound, word(Generator::FUNCTION_ID_S_GMCL_WARP_FINISH));
    EXPECT_EQ(
        1,
        log.count("[CONNECTION RECEIVEDATA MESSAGE HANDLE] failed! [101] [UnknownProcedureCallException]"));
    ASSERT_EQ(1u, bound.contract().getReceiver().calls.size());
    EXPECT_STREQ("S_GMCL_WARP_FINISH", bound.contract().getReceiver().calls[0].name);
}

} // namespace
