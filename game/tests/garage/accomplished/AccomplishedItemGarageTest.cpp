/*
 * Checks the accomplished item garage from its messages to its listeners: the snapshot sync, the
 * uid notices that grow and shrink a kind, the requests that take uids out, and the port the
 * network reaches it through. Server answers and notices go in through deliverAccomplished, and
 * the results are read from the stored kinds, the recorded events, the log and the bytes sent.
 * Tests that need stored kinds log in first and then call fill, which leaves a ready garage and an
 * empty event record. Small tests of the id order and of uid selection need no fixture.
 */
#include "../GarageFixture.h"

#include "garage/accomplished/AccomplishedItemGaragePortAdapter.h"
#include "garage/accomplished/ItemList.h"
#include "network/port/AccomplishedItemGaragePort.h"
#include "network/port/FeaturePorts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace garagetest {
namespace {

using jqv::accomplished_item_garage::AccomplishedItemID;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr unsigned kRingId = 0x01020003;
constexpr unsigned kCrownId = 0x01020004;
constexpr int kInserted = 0;
constexpr int kRemoved = 1;

// Pairs a kind with its uids, given as high and low halves, in the order they are to arrive.
GmClProto::imaginary_item_with_uids withUids(const GmClProto::imaginary_item_t& item,
                                             const std::vector<std::pair<int, int>>& uids)
{
    GmClProto::imaginary_item_with_uids entry;
    entry.item = item;
    entry.uids = uidList(uids);
    return entry;
}

class AccomplishedItemGarageTest : public GarageFixture {
protected:
    // Plays a whole sync: the request, then the create, fetch and delete answers in that order.
    // The create answer announces session 3 with one block, so a single fetch answer carries all
    // the kinds. ASSERT_TRUE returns from the enclosing function, which is why this helper has to
    // be void.
    void fill(const std::vector<GmClProto::imaginary_item_with_uids>& kinds)
    {
        GmClProto::imaginary_items_with_uids items;
        for (const auto& kind : kinds) {
            items.add(kind);
        }
        accomplished().syncItemListWithServer();
        deliverAccomplished(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT_Response,
                            0u, GmClProto::item_result(kOk), 3u, 1u);
        deliverAccomplished(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_FETCH_SNAPSHOT_Response, 0u,
                            GmClProto::item_result(kOk), items);
        deliverAccomplished(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_DELETE_SNAPSHOT_Response,
                            0u, GmClProto::item_result(kOk));
        ASSERT_TRUE(accomplished().isReady());
        // Drops the events raised by the sync itself, so a test sees just those of its own
        // notices.
        m_accomplishedEvents.events.clear();
    }
    void notify(unsigned itemId, int high, int low, int operation)
    {
        deliverAccomplished(Ids::FUNCTION_ID_S_GMCL_NOTIFY_ACCOMPLISHED_ITEM_GARAGE_MODIFIED, itemId, 0u,
                            GmClProto::t_ItemUID(high, low),
                            GmClProto::accomplished_item_garage_operation_t(operation));
    }
    // Sends the item data along with the uid. That lets an insert create a kind the garage does
    // not hold yet, which the plain notice above cannot do.
    void notifyWithDetail(unsigned itemId, int high, int low, int operation)
    {
        deliverAccomplished(Ids::FUNCTION_ID_S_GMCL_NOTIFY_ACCOMPLISHED_ITEM_GARAGE_MODIFIED_WITH_DETAIL,
                            itemId, 0u, GmClProto::t_ItemUID(high, low),
                            GmClProto::accomplished_item_garage_operation_t(operation),
                            withResult(imaginaryItem(itemId, 0)));
    }
    // Returns a copy of the stored uids. An unknown kind gives an empty list, just as a kind
    // without uids would.
    std::vector<jqv::uidItemUID> uidsOf(unsigned itemId) const
    {
        const auto pKind = accomplished().getItemByID(AccomplishedItemID(jqv::MultiID(itemId), 0));
        return pKind ? pKind->uids : std::vector<jqv::uidItemUID>();
    }
    static jqv::uidItemUID uid(int high, int low) { return jqv::toItemUID(GmClProto::t_ItemUID(high, low)); }
};

// The id value is compared first and the step breaks ties: high with step 0 still ranks above
// stepped with step 6, because its id is larger. The fixed hash number makes a change in the
// hashing visible.
TEST(AccomplishedItemIDTest, OrdersByTheIdValueThenTheStepAndHashesAsTheGarage)
{
    const AccomplishedItemID low(jqv::MultiID(0x01020003), 5);
    const AccomplishedItemID high(jqv::MultiID(0x01020004), 0);
    const AccomplishedItemID stepped(jqv::MultiID(0x01020003), 6);
    EXPECT_TRUE(low < high);
    EXPECT_TRUE(low < stepped);
    EXPECT_TRUE(high > stepped);
    EXPECT_FALSE(low < low);
    EXPECT_EQ(AccomplishedItemID::Hash()(AccomplishedItemID(jqv::MultiID(0x01020003), 1)), 0x0B5D3E95u);
}

// The requested count is an upper limit. Asking for 5 of 3 uids gives all 3, asking for 2 gives
// the first two, and 0 gives none.
TEST(AccomplishedItemTest, SelectsAtMostTheStoredUids)
{
    const jqv::accomplished_item_garage::AccomplishedItem kind(AccomplishedItemID(), nullptr, {1, 2, 3});
    EXPECT_THAT(kind.selectUIDs(5), ElementsAre(1u, 2u, 3u));
    EXPECT_THAT(kind.selectUIDs(2), ElementsAre(1u, 2u));
    EXPECT_THAT(kind.selectUIDs(0), IsEmpty());
}

TEST_F(AccomplishedItemGarageTest, SyncsItsBlockByteForByteKeepingEachKindsUidsInOrder)
{
    login();
    // The ring comes twice in the block. The first entry wins: its uids stay in arrival order, 1:2
    // before 1:1, and 9:9 from the second entry is not merged in. With the crown that makes two
    // unique kinds.
    fill({withUids(imaginaryItem(kRingId, 0), {{1, 2}, {1, 1}}),
          withUids(imaginaryItem(kRingId, 0), {{9, 9}}), withUids(imaginaryItem(kCrownId, 0), {{0, 7}})});
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_DELETE_SNAPSHOT, 1));
    // After its leading word each message carries request id 0. The fetch and the delete then name
    // the session as 03000000, which is 3 with the low byte first.
    EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_CREATE_SNAPSHOT),
                ElementsAre("9d443bdf 00000000"));
    EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_FETCH_SNAPSHOT),
                ElementsAre("180929e8 00000000 03000000 00000000"));
    EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_ACCOMPLISHED_ITEM_GARAGE_DELETE_SNAPSHOT),
                ElementsAre("bcecd6c3 00000000 03000000"));
    EXPECT_TRUE(m_log.contains("[ accomplished_item ] construct sync session. session_id:3 block_cnt:1"));
    EXPECT_THAT(uidsOf(kRingId), ElementsAre(uid(1, 2), uid(1, 1)));
    EXPECT_EQ(accomplished().getUniqueItemCount(), 2u);
}

// Starting from uid 1, the insert of 2 gives the first modified event and the removal of the
// unheld 9 still gives the second. Removing 1 gives the third, and removing 2 empties the kind,
// which raises removed instead. The crown was never stored, so its plain insert raises no event
// and is logged as an error.
TEST_F(AccomplishedItemGarageTest, UidNoticesInsertAndRemoveAndTheLastRemovalErasesTheKind)
{
    login();
    fill({withUids(imaginaryItem(kRingId, 0), {{0, 1}})});
    notify(kRingId, 0, 2, kInserted);
    notify(kRingId, 0, 9, kRemoved);
    notify(kRingId, 0, 1, kRemoved);
    notify(kRingId, 0, 2, kRemoved);
    notify(kCrownId, 0, 2, kInserted);
    EXPECT_THAT(m_accomplishedEvents.events, ElementsAre("modified 001_002_00003", "modified 001_002_00003",
                                                         "modified 001_002_00003", "removed 001_002_00003"));
    EXPECT_EQ(accomplished().getUniqueItemCount(), 0u);
    EXPECT_TRUE(
        m_log.contains("[ accomplished_item ][ error ] garage modified, not exist item. id:001_002_00004"));
}

TEST_F(AccomplishedItemGarageTest, AnInsertedDetailNoticeRaisesAddedAndTheItemListShowsTheKindOnce)
{
    login();
    fill({withUids(imaginaryItem(kRingId, 0), {{0, 1}})});
    // The list is made before the notices, so the crown it shows below arrived during its
    // lifetime.
    jqv::accomplished_item_garage::ItemList list;
    notifyWithDetail(kRingId, 0, 2, kInserted);
    notifyWithDetail(kCrownId, 0, 3, kInserted);
    // The ring was already stored, yet a detail insert reports added for it as well, not modified.
    // Its new uid goes behind the old one.
    EXPECT_THAT(m_accomplishedEvents.events, ElementsAre("added 001_002_00003", "added 001_002_00004"));
    EXPECT_THAT(uidsOf(kRingId), ElementsAre(uid(0, 1), uid(0, 2)));
    ASSERT_EQ(list.selectItems().size(), 2u);
    EXPECT_EQ(list.selectItems(nullptr)[0]->id, AccomplishedItemID(jqv::MultiID(kRingId), 0));

    // Uid 0:3 is the crown's only one, so removing it erases the kind and the list is back to the
    // ring alone.
    notifyWithDetail(kCrownId, 0, 3, kRemoved);
    EXPECT_EQ(list.selectItems().size(), 1u);
}

TEST_F(AccomplishedItemGarageTest, AnUnknownOperationIsAFailedCheckThatChangesNothing)
{
    login();
    fill({withUids(imaginaryItem(kRingId, 0), {{0, 1}})});
    // The decoder refuses any other value, so only a direct call reaches the check.
    GmClProto::accomplished_item_garage_operation_t unknown;
    unknown.value = 2;
    accomplished().receiveNotifyModified(kRingId, 0, GmClProto::t_ItemUID(0, 5), unknown);
    EXPECT_TRUE(m_log.contains("Assert failed: [accomplished_item_garage] unknown operation."));
    EXPECT_THAT(uidsOf(kRingId), ElementsAre(uid(0, 1)));
}

TEST_F(AccomplishedItemGarageTest, TakesOutAHundredUidsAndRefusesMoreOnTheNextFrame)
{
    login();
    auto& operation = accomplished().getRpcOperation();
    std::vector<std::shared_ptr<jqv::accomplished_item_garage::RpcOperation::Result>> answers;
    const auto record = [&](std::shared_ptr<jqv::accomplished_item_garage::RpcOperation::Result> pResult) {
        answers.push_back(std::move(pResult));
    };
    // One uid above the limit of 100. The refusal is not handed to the callback inside this call
    // but on a later frame, so answers is still empty right after it.
    operation.requestMoveFromGarage(std::vector<jqv::uidItemUID>(101, 1), record);
    EXPECT_THAT(answers, IsEmpty());
    // A refused request uses up no request id, so the valid one below still goes out as 0 and the
    // answer with id 0 matches it.
    EXPECT_EQ(operation.getNextRequestId(), 0u);
    m_harness.step(2);
    ASSERT_EQ(answers.size(), 1u);
    // The callback receives the base result type, so the cast is needed to reach the result code
    // and the uids. A null here would mean another kind of result was delivered.
    const auto* pFailed =
        dynamic_cast<jqv::accomplished_item_garage::RpcOperation::MoveResult*>(answers[0].get());
    ASSERT_NE(pFailed, nullptr);
    EXPECT_EQ(pFailed->result.value, kServiceUnavailable);

    operation.requestMoveFromGarage(std::vector<jqv::uidItemUID>(100, uid(0, 4)), record);
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_ACCOMPLISHED_ITEM_GARAGE, 1));
    // Four words of eight digits and three spaces make 35 characters. They cover the request id,
    // the count 64000000, which is 100 with the low byte first, and the high half of the first
    // uid.
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_ACCOMPLISHED_ITEM_GARAGE)[0].substr(0, 35),
              "2453f149 00000000 64000000 00000000");
    // The answer names a single uid although 100 were requested. The result must report that one,
    // which shows its uids come from the server's answer and not from the request.
    deliverAccomplished(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_ACCOMPLISHED_ITEM_GARAGE_Response, 0u,
                        GmClProto::item_result(kOk), uidList({{0, 4}}));
    ASSERT_EQ(answers.size(), 2u);
    const auto* pDone =
        dynamic_cast<jqv::accomplished_item_garage::RpcOperation::MoveResult*>(answers[1].get());
    ASSERT_NE(pDone, nullptr);
    EXPECT_EQ(pDone->result.value, kOk);
    EXPECT_THAT(pDone->uids, ElementsAre(uid(0, 4)));
}

TEST_F(AccomplishedItemGarageTest, StandsBehindTheNetworksPortWithoutANotWiredLine)
{
    // The port is fetched as its interface, and the cast gives null if anything other than this
    // adapter is registered for it.
    EXPECT_NE(dynamic_cast<jqv::accomplished_item_garage::AccomplishedItemGaragePortAdapter*>(
                  &jqv::FeaturePorts::get<jqv::AccomplishedItemGaragePort>()),
              nullptr);
    login();
    // An empty garage is enough here: the notice concerns an unknown kind and the move answer
    // belongs to no request. What counts is that both messages reach the garage instead of an
    // unconnected port.
    fill({});
    notify(kRingId, 0, 1, kInserted);
    deliverAccomplished(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_ACCOMPLISHED_ITEM_GARAGE_Response, 0u,
                        GmClProto::item_result(kOk), GmClProto::item_uids());
    EXPECT_FALSE(m_log.contains("not wired"));
}

} // namespace
} // namespace garagetest
