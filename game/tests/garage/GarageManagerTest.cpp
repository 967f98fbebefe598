/*
 * Tests the client's copy of the server's garage by playing the server's side of the exchange. A
 * sync asks for a snapshot, fetches its blocks one by one, deletes it and then reports ready; the
 * tests deliver each answer by hand and compare the bytes sent, the state, the counts, the log and
 * the recorded events. State 1 is a copy out of step, from which a sync may start, and state 2 a
 * sync under way. Later tests cover notices from the server, time-outs, lost connections, event
 * handlers and the ports through which other code reaches the garage.
 */
#include "GarageFixture.h"

#include "garage/GarageEventHandlerImpl.h"
#include "garage/GarageItemID.h"
#include "garage/GaragePortAdapter.h"
#include "item/port/ItemListGaragePort.h"
#include "network/port/FeaturePorts.h"
#include "network/port/GaragePort.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace garagetest {
namespace {

using jqv::garage::GarageItemID;
using jqv::garage::GarageManager;
using testing::ElementsAre;
using testing::IsEmpty;

// Events and log lines print an id as its top byte, its second byte and its low 16 bits in
// decimal, so 0x01020003 reads 001_002_00003.
constexpr unsigned kSwordId = 0x01020003;
constexpr unsigned kShieldId = 0x01020004;

// The helpers are public because lambdas inside a test call them through a GarageManagerTest
// reference, and a derived test class may not reach protected members that way.
class GarageManagerTest : public GarageFixture {
public:
    // The default request id 0 is the one the sync requests carry; any other makes the answer a
    // refused one.
    void answerCreate(unsigned sessionId, unsigned blocks, unsigned requestId = 0, int result = kOk)
    {
        deliver(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT_Response, requestId,
                GmClProto::item_result(result), sessionId, blocks);
    }
    void answerFetch(const std::vector<GmClProto::imaginary_item_with_result>& entries,
                     unsigned requestId = 0, int result = kOk)
    {
        deliver(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT_Response, requestId,
                GmClProto::item_result(result), block(entries));
    }
    void answerDelete(unsigned requestId = 0, int result = kOk)
    {
        deliver(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT_Response, requestId,
                GmClProto::item_result(result));
    }
    void notifyCount(unsigned itemId, unsigned step, unsigned count)
    {
        deliver(Ids::FUNCTION_ID_S_GMCL_NOTIFY_GARAGE_MODIFIED, itemId, step, count);
    }
    // Gives 0 for a kind that is not held, so a test that must prove absence should also check
    // containsItem or the number of kinds.
    unsigned countOf(unsigned itemId, unsigned step = 0) const
    {
        const auto* pKind = garage().getItemByID(GarageItemID(jqv::MultiID(itemId), step));
        return pKind == nullptr ? 0 : pKind->count;
    }
};

TEST(GarageItemIDTest, HashesTheIdThenTheStepInWrapping32BitArithmetic)
{
    // The expected values fit in 32 bits although size_t may be wider, so a hash computed in 64
    // bits without wrapping would not match. Steps 0 and 1 of the same item differ here only in
    // the last digit.
    const struct {
        unsigned itemId;
        unsigned step;
        std::size_t hash;
    } cases[] = {{0x01020003, 0, 0x0B5D3E94}, {0x01020003, 1, 0x0B5D3E95}, {0, 0, 0xCD94BFDE}};
    for (const auto& one : cases) {
        EXPECT_EQ(GarageItemID::Hash()(GarageItemID(jqv::MultiID(one.itemId), one.step)), one.hash);
    }
    EXPECT_NE(GarageItemID(jqv::MultiID(kSwordId), 0), GarageItemID(jqv::MultiID(kSwordId), 1));
}

// Walks a whole sync of two blocks and checks that nothing is announced until the delete answer
// has come.
TEST_F(GarageManagerTest, SyncsTwoBlocksByteForByteAndReplaysAQueuedNoticeBeforeReady)
{
    login();
    garage().syncItemListWithServer();
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT, 1));
    EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT), ElementsAre("8e716efb 00000000"));
    EXPECT_EQ(garage().getState(), 2u);

    // This notice comes before the create answer and the one with 5 after it. At the end the count
    // is 5 with a single modified event, so the early 9 leaves no trace.
    notifyCount(kSwordId, 0, 9);
    answerCreate(7, 2);
    EXPECT_TRUE(m_log.contains("[ garage ] construct sync session. session_id:7 block_cnt:2"));
    notifyCount(kSwordId, 0, 5);
    EXPECT_TRUE(m_log.contains("[ garage ] receive modified during sync item."));
    // The first entry of a repeated kind wins, so the sword stays at 3 and not 8. The shield at
    // step 0 carries kNotFound and is left out, which is why two kinds remain at the end: the
    // sword and the shield at step 2.
    answerFetch({withResult(imaginaryItem(kSwordId, 0, 3)),
                 withResult(imaginaryItem(kShieldId, 0, 1), kNotFound),
                 withResult(imaginaryItem(kSwordId, 0, 8))});
    answerFetch({withResult(imaginaryItem(kShieldId, 2, 4))});
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT, 1));
    // Numbers are sent with the lowest byte first: after the leading word come request id 0,
    // session 7 and the block index, 0 and then 1.
    EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT),
                ElementsAre("ebbcbf09 00000000 07000000 00000000", "ebbcbf09 00000000 07000000 01000000"));
    EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT),
                ElementsAre("afd983e7 00000000 07000000"));
    // The blocks are already stored here, but the queued 5 is not yet applied and no event has
    // been raised.
    EXPECT_EQ(countOf(kSwordId), 3u);
    EXPECT_THAT(m_events.events, IsEmpty());

    answerDelete();
    EXPECT_TRUE(garage().isReady());
    EXPECT_EQ(garage().getUniqueItemCount(), 2u);
    EXPECT_EQ(countOf(kSwordId), 5u);
    EXPECT_EQ(countOf(kShieldId, 2), 4u);
    // The queued notice is replayed before ready, so a listener that reads the garage on ready
    // sees 5. The kinds from the snapshot raise no events of their own.
    EXPECT_THAT(m_events.events, ElementsAre("modified 001_002_00003", "ready"));
}

// With no blocks there is nothing to fetch, but the session exists on the server and must still be
// deleted before the copy counts as ready.
TEST_F(GarageManagerTest, ABlockCountOfZeroDeletesAtOnceWithoutAFetch)
{
    login();
    garage().syncItemListWithServer();
    answerCreate(4, 0);
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT, 1));
    EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT), IsEmpty());
    answerDelete();
    EXPECT_THAT(m_events.events, ElementsAre("ready"));
}

// Runs each bad answer against a newly started sync and expects the same outcome: one error event,
// an empty copy and state 1, from which a new sync can start.
TEST_F(GarageManagerTest, ARefusedAnswerFailsTheSyncAndEmptiesTheCopy)
{
    const struct {
        const char* what;
        std::function<void(GarageManagerTest&)> answer;
        const char* errorLine;
    } cases[] = {
        {"create with request id 1", [](GarageManagerTest& t) { t.answerCreate(7, 2, 1); },
         "[ garage ][ error ] receive create snapshot."},
        {"create NOT_READY", [](GarageManagerTest& t) { t.answerCreate(7, 2, 0, kNotReady); },
         "[ garage ][ error ] receive create snapshot."},
        {"create of 1025 blocks", [](GarageManagerTest& t) { t.answerCreate(7, 1025); },
         "[ garage ][ error ] receive create snapshot."},
        {"fetch with request id 1",
         [](GarageManagerTest& t) {
             // The session has to exist first, so that the wrong request id is what fails the
             // fetch answer.
             t.answerCreate(7, 2);
             t.answerFetch({}, 1);
         },
         "[ garage ][ error ] receive fetch snapshot."},
        {"fetch over its maximum",
         [](GarageManagerTest& t) {
             // The list of 21 entries is refused for its length, with a log line of its own
             // instead of the usual fetch error.
             t.answerCreate(7, 2);
             t.answerFetch(
                 std::vector<GmClProto::imaginary_item_with_result>(21, withResult(imaginaryItem(1, 0))));
         },
         "[ garage ][ error ] list over its maximum. imaginary_items_with_result"},
        {"fetch without a session", [](GarageManagerTest& t) { t.answerFetch({}); },
         "[ garage ][ error ] receive fetch snapshot."},
        {"delete NOT_READY",
         [](GarageManagerTest& t) {
             // Zero blocks lead straight to the delete step, so the next answer expected is the
             // delete answer under test.
             t.answerCreate(7, 0);
             t.answerDelete(0, kNotReady);
         },
         "[ garage ][ error ] receive delete snapshot."},
    };
    login();
    fillGarage({withResult(imaginaryItem(kSwordId, 0, 2))});
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        // A size notice brings the copy back to state 1, where a sync may start.
        deliver(Ids::FUNCTION_ID_S_GMCL_NOTIFY_MAX_GARAGE_SIZE, 50u, 5u, 60u, 6u);
        fillGarage({withResult(imaginaryItem(kSwordId, 0, 2))});
        // The refill left the copy ready, and a ready copy does not start a sync, so it has to be
        // put out of step once more.
        deliver(Ids::FUNCTION_ID_S_GMCL_NOTIFY_MAX_GARAGE_SIZE, 50u, 5u, 60u, 6u);
        garage().syncItemListWithServer();
        // The size notices and the refill raise events too, and an earlier case may have logged
        // the same error line; both records are emptied so that the checks see this answer alone.
        m_events.events.clear();
        m_log.clear();
        one.answer(*this);
        EXPECT_TRUE(m_log.contains(one.errorLine));
        EXPECT_EQ(garage().getState(), 1u);
        EXPECT_EQ(garage().getUniqueItemCount(), 0u);
        EXPECT_THAT(m_events.events, ElementsAre("error"));
    }
}

// Stops one frame short of the limit and then takes one more, which pins the time-out to the exact
// frame.
TEST_F(GarageManagerTest, AnExchangeUnansweredFor900FramesFailsAndALateAnswerChangesNothing)
{
    login();
    garage().syncItemListWithServer();
    answerCreate(7, 2);
    m_events.events.clear();
    m_harness.step(kTimeoutFrames - 1);
    EXPECT_THAT(m_events.events, IsEmpty());
    m_harness.step(1);
    EXPECT_THAT(m_events.events, ElementsAre("error"));
    EXPECT_TRUE(m_log.contains("[ garage ][ error ] sync timed out."));
    EXPECT_EQ(garage().getState(), 1u);

    // The session had two blocks, so an answer still taken as valid would store the sword and ask
    // for the second block. The count of 0 and the single fetch show that neither happens.
    answerFetch({withResult(imaginaryItem(kSwordId, 0, 3))});
    EXPECT_TRUE(m_log.contains("[ garage ] ignore snapshot answer after time-out."));
    EXPECT_EQ(garage().getUniqueItemCount(), 0u);
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT, 1));
    EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_FETCH_SNAPSHOT), testing::SizeIs(1));

    // A time-out does not block later syncs: a full exchange afterwards fills the copy as usual.
    fillGarage({withResult(imaginaryItem(kSwordId, 0, 3))});
    EXPECT_EQ(countOf(kSwordId), 3u);
}

TEST_F(GarageManagerTest, ADisconnectionFailsARunningExchangeAndTakesAReadyCopyOutOfStep)
{
    login();
    garage().syncItemListWithServer();
    // Waits until the request has reached the peer, so the connection is closed while an exchange
    // is really running.
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT, 1));
    m_peer.closeClient();
    // The client notices the closed connection some frames later, so the test steps until the
    // event shows up, with a bound on the wait.
    ASSERT_TRUE(m_harness.runUntil([&] { return !m_events.events.empty(); }, 2000));
    EXPECT_THAT(m_events.events, ElementsAre("error"));
    EXPECT_EQ(garage().getState(), 1u);
}

// Unlike a failed sync, losing the connection with a ready copy raises no error and keeps the
// counts readable; only the state falls back to 1, so a new sync is allowed.
TEST_F(GarageManagerTest, ADisconnectionKeepsTheKindsOfAReadyCopy)
{
    login();
    fillGarage({withResult(imaginaryItem(kSwordId, 0, 3))});
    m_events.events.clear();
    m_peer.closeClient();
    ASSERT_TRUE(m_harness.runUntil([&] { return !garage().isReady(); }, 2000));
    EXPECT_EQ(garage().getState(), 1u);
    EXPECT_EQ(countOf(kSwordId), 3u);
    EXPECT_THAT(m_events.events, IsEmpty());
}

// No login takes place, so the call finds no connection and raises the error before it returns,
// without a frame being stepped.
TEST_F(GarageManagerTest, WithoutAConnectionASyncFailsAtOnce)
{
    garage().syncItemListWithServer();
    EXPECT_TRUE(m_log.contains("[ garage ][ error ] no connection to sync."));
    EXPECT_EQ(garage().getState(), 1u);
    EXPECT_THAT(m_events.events, ElementsAre("error"));
}

// The second call comes during the exchange and the third when the copy is ready; both are ignored
// without an error event.
TEST_F(GarageManagerTest, ASyncStartsOnlyWhenTheCopyIsOutOfStep)
{
    login();
    garage().syncItemListWithServer();
    garage().syncItemListWithServer();
    answerCreate(7, 0);
    answerDelete();
    garage().syncItemListWithServer();
    ASSERT_TRUE(waitSent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_DELETE_SNAPSHOT, 1));
    // Gives a wrongly sent second create request time to reach the peer before the requests are
    // counted.
    m_harness.step(2);
    EXPECT_THAT(sent(Ids::FUNCTION_ID_C_GMCL_SYNC_GARAGE_CREATE_SNAPSHOT), testing::SizeIs(1));
    EXPECT_THAT(m_events.events, ElementsAre("ready"));
}

// The kinds are reported as removed before the new capacities are announced. The first two
// numbers, 50 and 5, become the capacities; 60 and 6 appear in the log line.
TEST_F(GarageManagerTest, ASizeNoticeEmptiesTheCopyAndKeepsTheCapacities)
{
    login();
    fillGarage({withResult(imaginaryItem(kSwordId, 0, 3))});
    m_events.events.clear();
    deliver(Ids::FUNCTION_ID_S_GMCL_NOTIFY_MAX_GARAGE_SIZE, 50u, 5u, 60u, 6u);
    EXPECT_TRUE(
        m_log.contains("[ garage ] receive max garage size. cap_uniq:50 cap_same:5 in_uniq:60 in_same:6"));
    EXPECT_EQ(garage().getState(), 1u);
    EXPECT_EQ(garage().getUniqueItemCapacity(), 50u);
    EXPECT_EQ(garage().getSameItemCapacity(), 5u);
    EXPECT_THAT(m_events.events, ElementsAre("removed 001_002_00003", "initialized 50 5"));
}

// The notice resets the copy without an error event of its own. The fetch answer then belongs to
// no running session, and that is what raises the error. The copy was empty, so no removed event
// comes first.
TEST_F(GarageManagerTest, ASizeNoticeAfterTheCreateAnswerFailsTheNextFetchAnswer)
{
    login();
    garage().syncItemListWithServer();
    answerCreate(7, 2);
    deliver(Ids::FUNCTION_ID_S_GMCL_NOTIFY_MAX_GARAGE_SIZE, 50u, 5u, 60u, 6u);
    answerFetch({});
    EXPECT_THAT(m_events.events, ElementsAre("initialized 50 5", "error"));
}

// A count of 7 changes the sword and a count of 0 removes the shield. The sword at step 1 is
// another kind that is not held, so it is logged and not added; the logged id does not show the
// step.
TEST_F(GarageManagerTest, CountNoticesChangeRemoveOrOnlyLogTheirKind)
{
    login();
    fillGarage({withResult(imaginaryItem(kSwordId, 0, 3)), withResult(imaginaryItem(kShieldId, 0, 1))});
    m_events.events.clear();
    notifyCount(kSwordId, 0, 7);
    notifyCount(kShieldId, 0, 0);
    notifyCount(kSwordId, 1, 2);
    EXPECT_EQ(countOf(kSwordId), 7u);
    EXPECT_FALSE(garage().containsItem(GarageItemID(jqv::MultiID(kShieldId), 0)));
    EXPECT_THAT(m_events.events, ElementsAre("modified 001_002_00003", "removed 001_002_00004"));
    EXPECT_TRUE(m_log.contains("[ garage ][ error ] garage modified, not exist item. id:001_002_00003"));
}

TEST_F(GarageManagerTest, ADetailNoticeReplacesItsKindWithOnlyAnAddedEventAndRefusesAnotherKind)
{
    login();
    fillGarage({withResult(imaginaryItem(kSwordId, 0, 3))});
    m_events.events.clear();
    // The count of the notice, 6, wins over the 1 inside the item. Replacing the held kind raises
    // added alone, with no removed or modified event, so listeners must accept added for a kind
    // they already know.
    deliver(Ids::FUNCTION_ID_S_GMCL_NOTIFY_GARAGE_MODIFIED_WITH_DETAIL, kSwordId, 0u, 6u,
            withResult(imaginaryItem(kSwordId, 0, 1)));
    // The notice names the shield but brings a sword, so it is refused and the held sword keeps
    // its count.
    deliver(Ids::FUNCTION_ID_S_GMCL_NOTIFY_GARAGE_MODIFIED_WITH_DETAIL, kShieldId, 0u, 2u,
            withResult(imaginaryItem(kSwordId, 0, 1)));
    EXPECT_EQ(countOf(kSwordId), 6u);
    EXPECT_EQ(garage().getUniqueItemCount(), 1u);
    EXPECT_THAT(m_events.events, ElementsAre("added 001_002_00003"));
    EXPECT_TRUE(
        m_log.contains("[ garage ][ error ] modified with detail, item does not match. id:001_002_00004"));
}

TEST_F(GarageManagerTest, AHandlerRemovedDuringAnEventIsNotCalledAgain)
{
    jqv::garage::GarageEventHandlerImpl late;
    int lateCalls = 0;
    late.onSyncError = [&] { ++lateCalls; };
    jqv::garage::GarageEventHandlerImpl first;
    jqv::garage::GarageEventHandlerImpl second;
    int secondCalls = 0;
    // Changes the list of handlers while it is being walked: the removed second handler must not
    // be called any more, and the added one has to wait for the next event.
    first.onSyncError = [&] {
        garage().removeEventHandler(&first);
        garage().removeEventHandler(&second);
        garage().addEventHandler(&late);
    };
    second.onSyncError = [&] { ++secondCalls; };
    garage().addEventHandler(&first);
    garage().addEventHandler(&second);
    // Without a connection each sync raises exactly one error event, which makes it a simple
    // trigger here.
    garage().syncItemListWithServer();
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(lateCalls, 0);
    garage().syncItemListWithServer();
    EXPECT_EQ(lateCalls, 1);
    // The garage is given a plain pointer to a local object, so the handler must be removed before
    // it goes out of scope.
    garage().removeEventHandler(&late);
}

TEST_F(GarageManagerTest, AHandlersFunctionMayClearItselfWhileTheGarageCallsIt)
{
    jqv::garage::GarageEventHandlerImpl handler;
    int calls = 0;
    const std::string kept = "a capture that must outlive the clear";
    // Clearing the function from inside destroys its captures unless the caller runs a copy. The
    // string is read after the clear, so it must still be alive then. The second sync finds an
    // empty function and must skip it, which leaves calls at 1.
    handler.onSyncError = [&handler, &calls, kept] {
        handler.onSyncError = nullptr;
        calls += kept.empty() ? 0 : 1;
    };
    garage().addEventHandler(&handler);
    garage().syncItemListWithServer();
    garage().syncItemListWithServer();
    garage().removeEventHandler(&handler);
    EXPECT_EQ(calls, 1);
}

// The port is available before login but becomes ready only with the copy. Stock is looked up by
// id and step together, so step 0 gives 0 although six are held at step 2.
TEST_F(GarageManagerTest, TheItemListsReadTheStockOfAReadyCopy)
{
    const jqv::ItemListGaragePort& lists = jqv::FeaturePorts::get<jqv::ItemListGaragePort>();
    EXPECT_TRUE(lists.isAvailable());
    EXPECT_FALSE(lists.isReady());
    login();
    fillGarage({withResult(imaginaryItem(kSwordId, 2, 6))});
    EXPECT_TRUE(lists.isReady());
    EXPECT_EQ(lists.getStockCount(jqv::MultiID(kSwordId), 2), 6u);
    EXPECT_EQ(lists.getStockCount(jqv::MultiID(kSwordId), 0), 0u);
}

TEST_F(GarageManagerTest, StandsBehindTheNetworksGaragePortWithoutANotWiredLine)
{
    // The cast works on a pointer, so a port of another type gives null and a failed check instead
    // of an exception.
    EXPECT_NE(dynamic_cast<jqv::garage::GaragePortAdapter*>(&jqv::FeaturePorts::get<jqv::GaragePort>()),
              nullptr);
    login();
    fillGarage({});
    deliver(Ids::FUNCTION_ID_S_GMCL_NOTIFY_GARAGE_MODIFIED, kSwordId, 0u, 1u);
    // No move was requested, so these answers match no pending request; they are delivered to see
    // that they reach the garage's adapter.
    deliver(Ids::FUNCTION_ID_C_GMCL_MOVE_TO_GARAGE_Response, 0u, GmClProto::item_results(),
            GmClProto::item_uids());
    deliver(Ids::FUNCTION_ID_C_GMCL_MOVE_FROM_GARAGE_Response, 0u, GmClProto::item_results(),
            GmClProto::item_uids());
    EXPECT_FALSE(m_log.contains("not wired"));
}

} // namespace
} // namespace garagetest
