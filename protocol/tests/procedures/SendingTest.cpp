#include "ProcedureTestSupport.h"

#include "protocol/battle_quest/t_AreaUID.h"
#include "protocol/battle_quest/t_BattleRequestHeader.h"
#include "protocol/battle_quest/t_BattleSkillInfo.h"
#include "protocol/battle_quest/t_BoutCharUID.h"
#include "protocol/battle_quest/t_MapPos.h"
#include "protocol/battle_quest/t_arrBoutCharUID.h"
#include "protocol/common/e_VarnisaClientType.h"
#include "protocol/common/t_CUID.h"
#include "protocol/common/t_ItemUID.h"
#include "protocol/item_fusion_garage/sixth_sense_bank.h"
#include "protocol/item_fusion_garage/t_arrItemTrushParam.h"
#include "protocol/login_social_field/t_arrGridCoord.h"
#include "protocol/runtime/ContractId.h"
#include "protocol/runtime/ProtocolExceptions.h"

#include <gtest/gtest.h>

namespace {

using namespace proceduretest;
using GmClProto::testing::concat;
using GmClProto::testing::word;

constexpr const char* kSendFailure = "[ERROR] [PROTOCOL SEND] catch the exception ";

GmClProto::t_arrItemTrushParam trashEntries(unsigned int count)
{
    GmClProto::t_arrItemTrushParam entries;
    for (unsigned int index = 0; index < count; ++index) {
        entries.get().push_back(
            GmClProto::t_ItemTrushParam(GmClProto::t_ItemUID(1, static_cast<int>(index)), 2));
    }
    return entries;
}

GmClProto::t_arrBoutCharUID targets(unsigned int count)
{
    GmClProto::t_arrBoutCharUID list;
    for (unsigned int index = 0; index < count; ++index) {
        list.get().push_back(GmClProto::t_BoutCharUID(0, static_cast<int>(index)));
    }
    return list;
}

void useSkill(Contract& contract, unsigned int targetCount)
{
    contract.C_GMCL_BATTLE_USE_SKILL_REQ(GmClProto::t_BattleRequestHeader(), GmClProto::t_BoutCharUID(1, 2),
                                         GmClProto::t_ItemUID(3, 4), GmClProto::t_BattleSkillInfo(),
                                         targets(targetCount), 9);
}

TEST(ContractTest, IsTheGameProtocolsContract)
{
    LogCapture log;
    ConnectedContract bound;
    EXPECT_EQ(0x31318435u, bound.contract().getContractId());
    EXPECT_EQ(&bound.contract(), bound.connection().getContract(GmClProto::GMCLPROTO_CONTRACT_NAME));
    EXPECT_EQ(&bound.connection(), bound.contract().getConnection());
}

TEST(ContractTest, SendsToItsOwnConnectionUnderTheContractIdWithoutEncryption)
{
    LogCapture log;
    ConnectedContract bound;
    bound.contract().C_GMCL_GACHA_LIST_REQ();
    ASSERT_EQ(1u, bound.sent().size());
    const tavol::TransactionData& unit = bound.sent()[0];
    EXPECT_EQ((Bytes{0x46, 0x28, 0x24, 0xe0}), payloadOf(unit));
    EXPECT_EQ(0x31318435u, unit.getHeader().getValue<unsigned int>(tavol::TransactionData::contractIdKey()));
    EXPECT_FALSE(unit.getHeader().getValue<bool>(tavol::TransactionData::encryptionKey()));
    EXPECT_EQ((tavol::set<unsigned int>{ConnectedContract::kConnectionId}), unit.getDestinations());
    EXPECT_EQ(0, log.count(kSendFailure));
}

struct WithoutArguments {
    const char* name;
    void (Contract::*send)();
    unsigned int procedureId;
};

class WithoutArgumentsTest : public ::testing::TestWithParam<WithoutArguments> {};

TEST_P(WithoutArgumentsTest, IsItsIdAlone)
{
    LogCapture log;
    ConnectedContract bound;
    (bound.contract().*GetParam().send)();
    ASSERT_EQ(1u, bound.sent().size());
    EXPECT_EQ(word(GetParam().procedureId), payloadOf(bound.sent()[0]));
}

#define WITHOUT_ARGUMENTS(NAME)                                                                              \
    WithoutArguments                                                                                         \
    {                                                                                                        \
#NAME, &Contract::NAME, Generator::FUNCTION_ID_##NAME                                                \
    }

INSTANTIATE_TEST_SUITE_P(
    Procedures, WithoutArgumentsTest,
    ::testing::Values(
        WITHOUT_ARGUMENTS(C_GMCL_CHAR_LOGOUT_REQ), WITHOUT_ARGUMENTS(C_GMCL_WORLD_MAP_REQ),
        WITHOUT_ARGUMENTS(C_GMCL_RELOAD_FIELD_REQ), WITHOUT_ARGUMENTS(C_GMCL_WARP_TIPS_MESSAGE_REQ),
        WITHOUT_ARGUMENTS(C_GMCL_VARDEL_GAUGE_REQ), WITHOUT_ARGUMENTS(C_GMCL_EXPAND_BANK_PLAN_REQ),
        WITHOUT_ARGUMENTS(C_GMCL_PAYMENT_POINT_UPDATE), WITHOUT_ARGUMENTS(C_GMCL_PAYMENT_AUTOHEAL_PLAN_REQ),
        WITHOUT_ARGUMENTS(C_GMCL_PAYMENT_EXP_PLAN_REQ),
        WITHOUT_ARGUMENTS(C_GMCL_PAYMENT_HEAL_ENERGY_POINT_INFO_REQ),
        WITHOUT_ARGUMENTS(C_GMCL_PAYMENT_EXPAND_INVENTORY_INFO_REQ), WITHOUT_ARGUMENTS(C_GMCL_GACHA_LIST_REQ),
        WITHOUT_ARGUMENTS(C_GMCL_TICKET_LIST_REQ),
        WITHOUT_ARGUMENTS(C_GMCL_AVATAR_COLLECTION_INITIALIZE_REQ)),
    [](const ::testing::TestParamInfo<WithoutArguments>& info) { return std::string(info.param.name); });

TEST(SendingTest, QuotedEncodings)
{
    LogCapture log;
    ConnectedContract bound;
    Contract& contract = bound.contract();
    contract.C_GMCL_EMOTION_REQUEST(5);
    contract.C_GMCL_QUEST_START_VOYAGE(7);
    contract.C_GMCL_CHANGE_OBJECT_STATE_REQ(GmClProto::t_CUID(0x01020304, -1), 0x0a0b0c0d, true);
    contract.C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES(6, false, 0x11, GmClProto::sixth_sense_bank::PVP);
    contract.C_GMCL_TW_GACHA_BUY_REQ(3, 10, "", GmClProto::e_VarnisaClientType::QLD_CT_ANDROID, "");
    contract.S_COMMUNICATION_PING_REQ_Response(7, 8, 1, 2);
    ASSERT_EQ(6u, bound.sent().size());
    EXPECT_EQ((Bytes{0x80, 0xcd, 0xe3, 0x47, 0x05, 0x00, 0x00, 0x00}), payloadOf(bound.sent()[0]));
    EXPECT_EQ((Bytes{0x5c, 0xac, 0x44, 0xc4, 0x07, 0x00, 0x00, 0x00}), payloadOf(bound.sent()[1]));
    EXPECT_EQ(concat({word(0x1ec76ca1), word(0x01020304), word(0xffffffff), word(0x0a0b0c0d), {0x01}}),
              payloadOf(bound.sent()[2]));
    EXPECT_EQ(concat({word(0x637f3b0a), word(6), {0x00}, word(0x11), word(1)}), payloadOf(bound.sent()[3]));
    EXPECT_EQ(concat({word(0x2fba2225), word(3), word(10), word(0), word(2), word(0)}),
              payloadOf(bound.sent()[4]));
    EXPECT_EQ(concat({word(0x0e837802), word(7), word(8), word(1), word(2)}), payloadOf(bound.sent()[5]));
    EXPECT_EQ(17u, payloadOf(bound.sent()[2]).size());
    EXPECT_EQ(17u, payloadOf(bound.sent()[3]).size());
    EXPECT_EQ(24u, payloadOf(bound.sent()[4]).size());
}

TEST(SendingTest, AMovePathAddsOneGridCoordinatePerStep)
{
    LogCapture log;
    ConnectedContract bound;
    GmClProto::t_arrGridCoord path;
    const auto move = [&] {
        bound.contract().C_GMCL_CHAR_MOVE_REQ(1.5f, GmClProto::t_AreaUID(1, 2), GmClProto::t_MapPos(0, 0),
                                              GmClProto::t_MapPos(3, 4), path);
    };
    move();
    path.add(GmClProto::t_GridCoord(5, 6));
    move();
    ASSERT_EQ(2u, bound.sent().size());
    const Bytes empty = payloadOf(bound.sent()[0]);
    ASSERT_EQ(36u, empty.size());
    EXPECT_EQ(word(0), Bytes(empty.end() - 4, empty.end()));
    EXPECT_EQ(concat({Bytes(empty.begin(), empty.end() - 4), word(1), word(5), word(6)}),
              payloadOf(bound.sent()[1]));
}

TEST(SendingTest, EachProcedureStartsAtTheFrontOfTheWorkBuffer)
{
    LogCapture log;
    ConnectedContract bound;
    bound.contract().C_GMCL_TW_GACHA_BUY_REQ(3, 10, "open", GmClProto::e_VarnisaClientType::QLD_CT_ANDROID,
                                             "token");
    bound.contract().C_GMCL_EMOTION_REQUEST(5);
    ASSERT_EQ(2u, bound.sent().size());
    EXPECT_EQ(33u, payloadOf(bound.sent()[0]).size());
    EXPECT_EQ((Bytes{0x80, 0xcd, 0xe3, 0x47, 0x05, 0x00, 0x00, 0x00}), payloadOf(bound.sent()[1]));
    EXPECT_EQ(8u, bound.connection().getSendWorkBuffer().getUsedSize());
}

struct ListBound {
    const char* name;
    void (*send)(Contract& contract, unsigned int count);
    const char* logged;
    unsigned int maximum;
    unsigned int fixedSize;
    unsigned int elementSize;
};

class ListBoundTest : public ::testing::TestWithParam<ListBound> {};

TEST_P(ListBoundTest, TheMaximumIsSentAndOneMoreIsLoggedAndDropped)
{
    const ListBound& bound = GetParam();
    LogCapture log;
    ConnectedContract connected;
    bound.send(connected.contract(), 0);
    bound.send(connected.contract(), bound.maximum);
    bound.send(connected.contract(), bound.maximum + 1);
    ASSERT_EQ(2u, connected.sent().size());
    EXPECT_EQ(bound.fixedSize, payloadOf(connected.sent()[0]).size());
    EXPECT_EQ(bound.fixedSize + bound.maximum * bound.elementSize, payloadOf(connected.sent()[1]).size());
    EXPECT_EQ(1, log.count(kSendFailure));
    EXPECT_EQ(1, log.count(std::string(kSendFailure) + "ValidationErrorException in " + bound.logged + "."));
}

INSTANTIATE_TEST_SUITE_P(
    Procedures, ListBoundTest,
    ::testing::Values(ListBound{"ItemTrash",
                                [](Contract& contract, unsigned int count) {
                                    contract.C_GMCL_ITEM_TRUSH_REQ(1, trashEntries(count));
                                },
                                "C_GMCL_ITEM_TRUSH_REQ", 64, 12, 12},
                      ListBound{"SkillTargets", useSkill, "C_GMCL_BATTLE_USE_SKILL_REQ", 32, 68, 8}),
    [](const ::testing::TestParamInfo<ListBound>& info) { return std::string(info.param.name); });

TEST(SendingTest, FailuresNameTheProcedureAndAnswersTheProcedureTheyAnswer)
{
    LogCapture log;
    Contract detached;
    detached.S_GMCL_WARP_FINISH_Response(0);
    detached.S_COMMUNICATION_PING_REQ_Response(1, 2, 3, 4);
    detached.C_GMCL_GACHA_LIST_REQ();
    EXPECT_EQ(1, log.count(std::string(kSendFailure) + "NullPointerException in S_GMCL_WARP_FINISH."));
    EXPECT_EQ(1, log.count(std::string(kSendFailure) + "NullPointerException in S_COMMUNICATION_PING_REQ."));
    EXPECT_EQ(1, log.count(std::string(kSendFailure) + "NullPointerException in C_GMCL_GACHA_LIST_REQ."));
}

TEST(SendingTest, TheContractStaysUsableAfterAFailure)
{
    LogCapture log;
    ConnectedContract bound;
    bound.contract().C_GMCL_ITEM_TRUSH_REQ(1, trashEntries(65));
    bound.contract().C_GMCL_EMOTION_REQUEST(5);
    ASSERT_EQ(1u, bound.sent().size());
    EXPECT_EQ(8u, payloadOf(bound.sent()[0]).size());
}

TEST(GeneratorTest, GrowsTheBufferOnceWhenTheProcedureDoesNotFit)
{
    tavol::Buffer buffer(0);
    buffer.getStorage().shrink_to_fit();
    ::testing::internal::CaptureStdout();
    Generator::generate_C_GMCL_ITEM_TRUSH_REQ(buffer, 1, trashEntries(2));
    buffer.setUsedSize(0);
    Generator::generate_C_GMCL_EMOTION_REQUEST(buffer, 5);
    EXPECT_EQ("___ realloc send work buffer now capacity:0 need:36 bytes.\n",
              ::testing::internal::GetCapturedStdout());
    EXPECT_EQ(8u, buffer.getUsedSize());
    EXPECT_EQ(8u, buffer.getCapacity());
    EXPECT_GE(buffer.getStorage().capacity(), 36u);
}

TEST(GeneratorTest, AnInvalidEnumArgumentWritesNothing)
{
    tavol::Buffer buffer(0);
    GmClProto::sixth_sense_bank unnamed;
    unnamed.value = 2;
    EXPECT_THROW(Generator::generate_C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES(buffer, 1, true, 2, unnamed),
                 tavol::ValidationErrorException);
    EXPECT_EQ(0u, buffer.getUsedSize());
}

TEST(GeneratorTest, IdsOfTheWholeCatalogue)
{
    EXPECT_EQ(0u, Generator::INVALID_FUNCTION_ID);
    EXPECT_EQ(0xe0242846u, Generator::FUNCTION_ID_C_GMCL_GACHA_LIST_REQ);
    EXPECT_EQ(0xf678a34au, Generator::FUNCTION_ID_C_GMCL_VARDEL_GAUGE_REQ);
    EXPECT_EQ(0x01888052u, Generator::FUNCTION_ID_C_GMCL_ACCOUNT_LOGIN_REQ_Response);
    EXPECT_EQ(0xffc45d50u, Generator::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_END_CONTINUE);
    EXPECT_EQ(0xa8faccf5u, Generator::FUNCTION_ID_C_GMCL_WEATHER_DETAIL_Response);
}

} // namespace
