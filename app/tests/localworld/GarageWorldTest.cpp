#include "localworld/GarageWorld.h"

#include "localworld/EquipmentWorld.h"

#include "game/tests/garage/gui/GarageScreensFixture.h"

#include "garage/GarageRpcOperation.h"
#include "garage/ItemIDAndCount.h"
#include "testing/peer/GameProcedureWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using garagetest::Ids;
using jqv::garage::GarageItemID;
using jqv::garage::GarageRpcOperation;
using jqv::garage::ItemIDAndCount;
using vardel::localworld::EquipmentWorld;
using Result = GmClProto::item_result;

constexpr jqv::uidItemUID kInTheBag = EquipmentWorld::kSpareSword;
constexpr jqv::uidItemUID kHeld = EquipmentWorld::kHeldSword;

GarageItemID kindOf(jqv::uidItemUID uid)
{
    // The world's swords are their own kinds.
    return GarageItemID(jqv::MultiID(static_cast<unsigned>(uid)), 0);
}

// The local world's garage answering the client's own garage copy and move requests.
class LocalWorldGarageTest : public garagetest::GarageScreensFixture {
protected:
    void SetUp() override
    {
        m_game.peer().setHandler(testkit::GameProcedureWriter::GMCL_CONTRACT_ID,
                                 [this](testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) {
                                     m_world.answer(peer, unit);
                                 });
        startScreens();
        login();
    }

    void sync()
    {
        garage().syncItemListWithServer();
        ASSERT_TRUE(harness().runUntil([] { return garage().isReady(); }, 600));
    }

    // The answer's results, one a uid or an entry.
    std::vector<int> deposit(const std::vector<jqv::uidItemUID>& uids)
    {
        std::optional<std::vector<int>> results;
        GarageRpcOperation::getInstance()->requestMoveToGarage(uids, answerInto(results));
        return awaited(results);
    }

    std::vector<int> takeOut(const std::vector<ItemIDAndCount>& entries)
    {
        std::optional<std::vector<int>> results;
        GarageRpcOperation::getInstance()->requestMoveFromGarage(entries, answerInto(results));
        return awaited(results);
    }

    // Whether the garage comes to store `count` of the uid's kind: the world tells a move's change in a
    // notice of its own after the move's answer.
    bool stores(jqv::uidItemUID uid, unsigned count)
    {
        return harness().runUntil([uid, count] { return storedCount(uid) == count; }, 600);
    }

    static unsigned storedCount(jqv::uidItemUID uid)
    {
        const auto* pStored = garage().getItemByID(kindOf(uid));
        return pStored ? pStored->count : 0;
    }

private:
    static GarageRpcOperation::Callback answerInto(std::optional<std::vector<int>>& results)
    {
        return [&results](engine::Ref* pAnswer) {
            results.emplace();
            if (auto* pMove = dynamic_cast<GarageRpcOperation::MoveResult*>(pAnswer)) {
                for (const Result& result : pMove->results.get()) {
                    results->push_back(result.value);
                }
            }
        };
    }

    std::vector<int> awaited(const std::optional<std::vector<int>>& results)
    {
        EXPECT_TRUE(harness().runUntil([&results] { return results.has_value(); }, 600));
        return results.value_or(std::vector<int>());
    }

    vardel::localworld::GarageWorld m_world{
        std::make_shared<EquipmentWorld>(std::make_shared<vardel::localworld::OwnRecord>())};
};

TEST_F(LocalWorldGarageTest, ADepositedSwordIsInTheNextSnapshotAndItsTakeOutEmptiesTheGarage)
{
    sync();
    EXPECT_EQ(garage().getUniqueItemCount(), 0U);
    EXPECT_TRUE(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT).empty());

    EXPECT_EQ(deposit({kInTheBag}), std::vector<int>{Result::OK});
    EXPECT_TRUE(stores(kInTheBag, 1U)) << storedCount(kInTheBag);

    // A size notice puts the copy out of step: the next sync reads the sword from the snapshot's block.
    m_game.peer().sendGameProcedure(
        itemtest::procedure(Ids::FUNCTION_ID_S_GMCL_NOTIFY_MAX_GARAGE_SIZE, 50u, 5u, 50u, 5u));
    ASSERT_TRUE(harness().runUntil([] { return !garage().isReady(); }, 600));
    sync();
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT).size(), 1U);
    EXPECT_TRUE(stores(kInTheBag, 1U)) << storedCount(kInTheBag);

    EXPECT_EQ(takeOut({ItemIDAndCount(kindOf(kInTheBag), 1)}), std::vector<int>{Result::OK});
    EXPECT_TRUE(stores(kInTheBag, 0U)) << storedCount(kInTheBag);
    EXPECT_EQ(garage().getUniqueItemCount(), 0U);
    // Back in the bag, the sword can be deposited again.
    EXPECT_EQ(deposit({kInTheBag}), std::vector<int>{Result::OK});
}

TEST_F(LocalWorldGarageTest, WhatTheBagOrTheGarageDoesNotHoldIsRefusedAndNothingMoves)
{
    sync();
    // An unknown item, the sword in the hand, and the bag's sword a second time in one request.
    EXPECT_EQ(deposit({4242, kHeld, kInTheBag, kInTheBag}),
              (std::vector<int>{Result::NOT_FOUND, Result::NOT_FOUND, Result::OK, Result::NOT_FOUND}));
    EXPECT_TRUE(stores(kInTheBag, 1U)) << storedCount(kInTheBag);
    const struct {
        const char* what;
        ItemIDAndCount entry;
    } kRefused[] = {{"a kind not stored", ItemIDAndCount(kindOf(kHeld), 1)},
                    {"more than stored", ItemIDAndCount(kindOf(kInTheBag), 2)},
                    {"none at all", ItemIDAndCount(kindOf(kInTheBag), 0)},
                    {"another level-cap step", ItemIDAndCount(GarageItemID(jqv::MultiID(kInTheBag), 1), 1)}};
    for (const auto& refused : kRefused) {
        EXPECT_EQ(takeOut({refused.entry}), std::vector<int>{Result::NOT_FOUND}) << refused.what;
        EXPECT_TRUE(stores(kInTheBag, 1U)) << refused.what << ": " << storedCount(kInTheBag);
    }
}

} // namespace
