/*
 * Sends item, fusion and garage procedures through the receivers and checks which of three ways
 * each takes: to a feature port, out as a dispatched message, or into the list of messages the
 * NetworkManager keeps. ReceiverTestSession supplies the session, the log and the record of
 * dispatched messages, and installMock returns a reference on which expectations are set before
 * the procedure is received. Several tests send a failing result or empty data on purpose, to show
 * that the receiver hands it on instead of dropping it.
 */
#include "ReceiverTestSession.h"

#include "network/fusion/Fusion_Response.h"
#include "network/item/AuxiliaryEffectRatio_Response.h"
#include "network/item/EquipSetInFavorites_Response.h"
#include "network/item/GetItems_Response.h"
#include "network/port/AccomplishedItemGaragePort.h"
#include "network/port/FavoritePort.h"
#include "network/port/FusionPort.h"
#include "network/port/ItemPort.h"
#include "network/port/JobPort.h"
#include "network/port/SixthSensePort.h"

#include <cstdint>
#include <string>

namespace {

using G = ClientGmClProtoProcedureBinaryGenerator;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::InSequence;
using ::testing::IsEmpty;
using ::testing::Property;

// recv and receiveItem take the same message type, so the order in which they are called can be
// checked on one answer.
class MockItemPort : public jqv::ItemPort {
public:
    MOCK_METHOD(void, receiveItemInfo, (const GmClProto::t_CUID&, int, const GmClProto::t_arrItemInfoOne&),
                (override));
    MOCK_METHOD(void, recv, (jqv::GetItems_Response*), (override));
    MOCK_METHOD(void, receiveItem, (jqv::GetItems_Response*), (override));
};

class MockFavoritePort : public jqv::FavoritePort {
public:
    MOCK_METHOD(void, receiveGmClEquipSetInFavorites, (jqv::EquipSetInFavorites_Response*), (override));
};

class MockJobPort : public jqv::JobPort {
public:
    MOCK_METHOD(void, receiveTable, (const GmClProto::t_arrJobChangeInfo&), (override));
};

class MockSixthSensePort : public jqv::SixthSensePort {
public:
    MOCK_METHOD(void, S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE, (unsigned, const GmClProto::sixth_sense_bank&),
                (override));
};

class MockFusionPort : public jqv::FusionPort {
public:
    MOCK_METHOD(void, receiveFusionCampaignBonus,
                (const GmClProto::grow_coef&, const GmClProto::extend_coef&, const GmClProto::evolve_coef&,
                 const GmClProto::derive_coef&, unsigned),
                (override));
};

// Adds nothing to its base and only gives the tests below a suite name of their own.
class ItemFusionGarageReceiversTest : public ReceiverTestSession {};

TEST_F(ItemFusionGarageReceiversTest, EmptyItemListIsLoggedAndStillReachesTheItemModel)
{
    auto& item = installMock<jqv::ItemPort, MockItemPort>();
    // Matches box type 2 and an empty list, so the call has to be made even when there is nothing
    // in it.
    EXPECT_CALL(item, receiveItemInfo(_, 2, Property(&GmClProto::t_arrItemInfoOne::get, IsEmpty())));
    receive(G::FUNCTION_ID_S_GMCL_ITEM_INFO, GmClProto::t_CUID(0, 1), 2, GmClProto::t_arrItemInfoOne());
    EXPECT_TRUE(log.contains("S_GMCL_ITEM_INFO, boxType:2, size:0"));
}

TEST_F(ItemFusionGarageReceiversTest, DivisionMarkerIsLoggedByName)
{
    receive(G::FUNCTION_ID_S_GMCL_ITEM_INFO_DEVIDE_SEND_PARAM, GmClProto::t_CUID(0, 1), 3,
            GmClProto::e_ItemInfoDevideSendParam(1));
    // The marker is sent as the number 1 and has to appear in the log under its enum name.
    EXPECT_TRUE(
        log.contains("S_GMCL_ITEM_INFO_DEVIDE_SEND_PARAM. BoxType:3, param:E_ITEM_INFO_DEVIDE_SEND_END"));
}

TEST_F(ItemFusionGarageReceiversTest, FailedFavouriteItemsKeepTheirOrder)
{
    auto& favorites = installMock<jqv::FavoritePort, MockFavoritePort>();
    struct Case {
        std::vector<GmClProto::t_ItemUID> received;
        std::vector<std::uint64_t> expected;
    };
    // Runs once with no failed items and once with two. An item id becomes one 64-bit number with
    // the first half on top: (1, 2) gives 0x100000002 and (0, 9) gives 9. The smaller number comes
    // last, so sorting would be noticed.
    for (const Case& c : {Case{{}, {}}, Case{{GmClProto::t_ItemUID(1, 2), GmClProto::t_ItemUID(0, 9)},
                                             {0x100000002ull, 9ull}}}) {
        GmClProto::fav_items failed;
        failed.get().assign(c.received.begin(), c.received.end());
        // Set anew in each round. GoogleMock tries the newest expectation first, so the second
        // answer meets this one and not the used-up one from the first round.
        EXPECT_CALL(favorites, receiveGmClEquipSetInFavorites(_))
            .WillOnce([&](jqv::EquipSetInFavorites_Response* answer) {
                EXPECT_EQ(answer->requestId, 5u);
                EXPECT_EQ(answer->status.value, 0);
                EXPECT_EQ(answer->failedItems, c.expected);
            });
        receive(G::FUNCTION_ID_C_GMCL_EQUIP_SET_IN_FAVORITES_Response, 5u, GmClProto::fav_result(0), failed);
    }
    // The answer belongs to the favourites port alone and must not be dispatched as well.
    EXPECT_TRUE(dispatched.empty());
}

TEST_F(ItemFusionGarageReceiversTest, RatioIsDispatchedWhateverTheResult)
{
    GmClProto::t_GmBasicStatusRatio ratio;
    // 1.25 is exact in binary, so the check below can compare floats for equality.
    ratio.darkResistance = 1.25f;
    // The result is 4, not the 0 used for success elsewhere in these tests, and the ratio is still
    // expected to arrive.
    receive(G::FUNCTION_ID_C_GMCL_AUX_EQUIPMENT_EFFECT_RATIO_Response, 8u, GmClProto::item_result(4), ratio);
    auto* answer =
        onlyDispatched<jqv::AuxiliaryEffectRatio_Response>(jqv::C_GMCL_AUX_EQUIPMENT_EFFECT_RATIO_Response);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->requestId, 8u);
    EXPECT_EQ(answer->ratio.darkResistance, 1.25f);
}

TEST_F(ItemFusionGarageReceiversTest, ImaginaryItemsReachTheRequesterThenTheCache)
{
    auto& item = installMock<jqv::ItemPort, MockItemPort>();
    jqv::GetItems_Response* requested = nullptr;
    // Expectations created while this object lives must be met in the order they are written, here
    // recv before receiveItem.
    InSequence inOrder;
    EXPECT_CALL(item, recv(_)).WillOnce([&](jqv::GetItems_Response* answer) { requested = answer; });
    EXPECT_CALL(item, receiveItem(_)).WillOnce([&](jqv::GetItems_Response* answer) {
        // Both calls must get the very same object, so the first receiver may not be handed a copy
        // of its own.
        EXPECT_EQ(answer, requested);
        EXPECT_EQ(answer->requestId, 6u);
    });
    receive(G::FUNCTION_ID_C_GMCL_GET_IMAGINARY_ITEMS_Response, 6u, GmClProto::item_result(0),
            GmClProto::imaginary_items_with_result());
}

TEST_F(ItemFusionGarageReceiversTest, JobTableOfAnotherCharacterStillReplacesTheTable)
{
    auto& jobs = installMock<jqv::JobPort, MockJobPort>();
    // The port is given the table without the character id, so it cannot tell that the table came
    // for (7, 7).
    EXPECT_CALL(jobs, receiveTable(_));
    receive(G::FUNCTION_ID_S_GMCL_JOB_CHANGE_INFO, GmClProto::t_CUID(7, 7), GmClProto::t_arrJobChangeInfo());
}

TEST_F(ItemFusionGarageReceiversTest, FusionIsDispatchedAndDeriveIsKept)
{
    const auto& kept = jqv::NetworkManager::getInstance()->getKeptMessages();
    // The kept list belongs to the shared manager and may already hold messages, so the test
    // compares with this size instead of expecting one entry.
    const std::size_t before = kept.size();
    const GmClProto::fusion_result gone(4);
    receive(G::FUNCTION_ID_C_GMCL_FUSION_Response, 1u, gone, GmClProto::fusion_result_subject(),
            GmClProto::fusion_result_detail(), GmClProto::detailed_item_list());
    auto* fusion = onlyDispatched<jqv::Fusion_Response>(jqv::C_GMCL_FUSION_Response);
    ASSERT_NE(fusion, nullptr);
    EXPECT_EQ(fusion->getTypeCode(), 97);
    EXPECT_EQ(fusion->status.value, 4);

    // Clears the fusion answer, so that the empty check after the derive answer speaks of that
    // answer alone.
    forgetDispatched();
    receive(G::FUNCTION_ID_C_GMCL_DERIVE_Response, 2u, gone, GmClProto::fusion_result_subject(),
            GmClProto::fusion_result_detail(), GmClProto::detailed_item_list());
    EXPECT_TRUE(dispatched.empty());
    // Asserted first because back() on an empty list is undefined. The added message carries code
    // 100, while the fusion answer had 97.
    ASSERT_EQ(kept.size(), before + 1);
    EXPECT_EQ(kept.back()->getTypeCode(), 100);
}

TEST_F(ItemFusionGarageReceiversTest, CampaignBonusHandsOnEmptyTables)
{
    auto& fusion = installMock<jqv::FusionPort, MockFusionPort>();
    // Looks into the first table and at the closing number 30. The three other tables may hold
    // anything.
    EXPECT_CALL(fusion,
                receiveFusionCampaignBonus(Field(&GmClProto::grow_coef::rate_bonus,
                                                 Property(&GmClProto::campaign_bonus_table::get, IsEmpty())),
                                           _, _, _, 30u));
    receive(G::FUNCTION_ID_S_GMCL_NOTIFY_FUSION_CAMPAIGN_BONUS, GmClProto::grow_coef(),
            GmClProto::extend_coef(), GmClProto::evolve_coef(), GmClProto::derive_coef(), 30u);
}

TEST_F(ItemFusionGarageReceiversTest, EquippedSixthSenseIsSetWhateverTheResult)
{
    auto& sixthSense = installMock<jqv::SixthSensePort, MockSixthSensePort>();
    // Result 3 and the flag are not passed on. The port only gets the number 42 and the bank.
    EXPECT_CALL(sixthSense, S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE(42u, _));
    receive(G::FUNCTION_ID_S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE, GmClProto::item_result(3), false, 42u,
            GmClProto::sixth_sense_bank());
}

TEST_F(ItemFusionGarageReceiversTest, AccomplishedGarageAnswersLogTheirShortNames)
{
    const GmClProto::item_result ok(0);
    receive(G::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT_Response, 1u, ok, 2u, 3u);
    receive(G::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_DELETE_SNAPSHOT_Response, 1u, ok);
    receive(G::FUNCTION_ID_C_GMCL_MOVE_TO_ACCOMPLISHED_ITEM_GARAGE_Response, 1u, ok, GmClProto::item_uids());
    receive(G::FUNCTION_ID_C_GMCL_MOVE_FROM_ACCOMPLISHED_ITEM_GARAGE_Response, 1u, ok,
            GmClProto::item_uids());
    // Three of the four answers are logged without the _Response ending. The fourth keeps it and
    // is checked by itself after the loop.
    for (const char* name : {"C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT",
                             "C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_DELETE_SNAPSHOT",
                             "C_GMCL_MOVE_TO_ACCOMPLISHED_ITEM_GARAGE"}) {
        EXPECT_TRUE(log.contains(std::string("[Network][Debug] ") + name)) << name;
        // The short name is also the beginning of the long one, so the check above would pass for
        // either. This one rules out the long form.
        EXPECT_FALSE(log.contains(std::string(name) + "_Response")) << name;
    }
    EXPECT_TRUE(log.contains("C_GMCL_MOVE_FROM_ACCOMPLISHED_ITEM_GARAGE_Response"));
}

} // namespace
