// Which bout a procedure reaches: by bout uid, by the sequence a bout has open, or none.
#include "BattleFixture.h"

#include "base/time/SteadyTime.h"
#include "battle/BattleProtocolProcessor.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSystem.h"
#include "protocol/battle_quest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::BattleSystem;

constexpr std::uint64_t kBoutA = 10;
constexpr std::uint64_t kBoutB = 20;

// The uid goes into the low half and the high half stays 0, so only values that fit an int come
// through: 10 becomes {0, 10}.
GmClProto::t_BoutSystemUID bout(std::uint64_t uid)
{
    return {0, static_cast<int>(uid)};
}

GmClProto::t_BoutEventSequenceUID sequence(int uid)
{
    return {0, uid};
}

// The last pair is the event's time, high half first: {1, 2} means (1 << 32) + 2, which the
// closed-sequence test reads back as 0x100000002.
GmClProto::t_BoutEventHeader header(int sequenceUid, int eventUid)
{
    return {sequence(sequenceUid), {0, eventUid}, {0, 0}, {1, 2}};
}

class BattleProtocolProcessorTest : public battletest::BattleFixture {
protected:
    // A is registered before B, and the tests rely on that order: B ends up as the upcoming and
    // the last bout, while A wins when both have the same sequence open.
    BattleProtocolProcessorTest()
    {
        BattleSystem::initialize(1);
        BattleSystem::receiveBattleBoutInitialize(1, kBoutA, 0, 0, 0, 0, 0, 0);
        BattleSystem::receiveBattleBoutInitialize(1, kBoutB, 0, 0, 0, 0, 0, 0);
    }

    jqv::BattleProtocolProcessor& processor() { return *BattleSystem::getProtocolProcessor(); }

    // A bout has no sequencer until this procedure arrives, and without one it can't open a
    // sequence, so tests call this before they begin one.
    void startSequencer(std::uint64_t boutUid)
    {
        processor().S_GMCL_BATTLE_SEQUENCER_INITIALIZE(bout(boutUid), {0, 0}, {0, 0}, 0,
                                                       jqv::steadyMilliseconds(), 1);
    }

    // "A" or "B" for the bout whose open sequence holds the event, "none" when none does.
    std::string holderOf(int sequenceUid, int eventUid)
    {
        // Both bouts must still be registered, since the lookup result is used unchecked. A bout
        // without a sequencer, or with too few events in the sequence, is passed over and the next
        // one is asked.
        for (const auto& [name, uid] : {std::pair<const char*, std::uint64_t>{"A", kBoutA}, {"B", kBoutB}}) {
            const jqv::BoutSequencer* pSequencer = processor().getBoutSystemByUID(uid)->getBoutSequencer();
            const jqv::BoutEventCluster* pCluster =
                pSequencer ? pSequencer->getUnfinishedEvent(static_cast<std::uint64_t>(sequenceUid))
                           : nullptr;
            // The event number is compared with the cluster's size, so it works as a position
            // counted from 0 and not as the uid in the header: 0 asks whether at least one event
            // has arrived.
            if (pCluster && pCluster->size() > static_cast<std::size_t>(eventUid)) {
                return name;
            }
        }
        return "none";
    }
};

// The second initialisation takes over the upcoming slot, yet the processor goes on finding A by
// its uid. Nothing is current because neither bout has been applied.
TEST_F(BattleProtocolProcessorTest, BothBoutsStayRegisteredWhileTheSecondIsUpcoming)
{
    EXPECT_EQ(processor().getBoutCount(), 2u);
    EXPECT_EQ(BattleSystem::getUpcomingBout()->getUID(), kBoutB);
    EXPECT_EQ(BattleSystem::getCurrentBout(), nullptr);
    EXPECT_EQ(processor().getLastBoutSystem()->getUID(), kBoutB);
    EXPECT_EQ(processor().getBoutSystemByUID(kBoutA)->getUID(), kBoutA);
    EXPECT_EQ(processor().getBoutSystemByUID(99), nullptr);
}

TEST_F(BattleProtocolProcessorTest, EventsReachTheBoutThatOpenedTheirSequence)
{
    startSequencer(kBoutA);
    startSequencer(kBoutB);
    processor().S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(sequence(1), bout(kBoutA));
    processor().S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(sequence(2), bout(kBoutB));
    processor().S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(sequence(3), bout(kBoutB));
    // Sequence 3 is opened in B first and in A second, the reverse of their registration, so the
    // expected "A" shows that registration order decides and not opening order.
    processor().S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(sequence(3), bout(kBoutA));
    processor().S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(sequence(4), bout(99));

    struct Case {
        int sequence;
        const char* holder;
    };
    // Sequence 3 is open in both: the earlier registered bout takes it. 4 named no known bout, 5
    // was never opened.
    for (const Case& c : {Case{1, "A"}, Case{2, "B"}, Case{3, "A"}, Case{4, "none"}, Case{5, "none"}}) {
        processor().S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT(header(c.sequence, 1), {});
        EXPECT_EQ(holderOf(c.sequence, 0), c.holder) << c.sequence;
    }
}

// Only B gets a sequencer. The begin for A therefore leaves sequence 1 unopened, and the event
// that follows must not stray into B either.
TEST_F(BattleProtocolProcessorTest, ABoutWithoutSequencerOpensNothing)
{
    startSequencer(kBoutB);
    processor().S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(sequence(1), bout(kBoutA));
    processor().S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT(header(1, 1), {});
    EXPECT_EQ(processor().getBoutSystemBySequence(1), nullptr);
    EXPECT_EQ(holderOf(1, 0), "none");
}

TEST_F(BattleProtocolProcessorTest, AClosedSequenceTakesNoMoreEvents)
{
    startSequencer(kBoutA);
    processor().S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN(sequence(1), bout(kBoutA));
    processor().S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT(header(1, 1), {});
    // The first end moves the sequence into the queue. The event and the second end after it find
    // nothing open, so the queue count stays at 1.
    processor().S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END(sequence(1));
    processor().S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT(header(1, 2), {});
    processor().S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END(sequence(1));
    const jqv::BoutSequencer* pSequencer = processor().getBoutSystemByUID(kBoutA)->getBoutSequencer();
    EXPECT_EQ(pSequencer->getQueuedEventCount(), 1u);
    ASSERT_NE(pSequencer->getEvent(1), nullptr);
    EXPECT_EQ(pSequencer->getEvent(1)->getTime(), 0x100000002ull);
    EXPECT_EQ(pSequencer->getEvent(2), nullptr);
}

TEST_F(BattleProtocolProcessorTest, SequencerStartReachesOnlyItsBout)
{
    // The expected clock is the sum of the low time half and the offset, 700 + 50 = 750, and the
    // last argument becomes the time scale.
    processor().S_GMCL_BATTLE_SEQUENCER_INITIALIZE(bout(kBoutB), {0, 0}, {0, 700}, 50,
                                                   jqv::steadyMilliseconds(), 2);
    processor().S_GMCL_BATTLE_SEQUENCER_INITIALIZE(bout(99), {0, 0}, {0, 0}, 0, 0, 1);
    EXPECT_EQ(processor().getBoutSystemByUID(kBoutA)->getBoutSequencer(), nullptr);
    const jqv::BoutSequencer* pSequencer = processor().getBoutSystemByUID(kBoutB)->getBoutSequencer();
    ASSERT_NE(pSequencer, nullptr);
    EXPECT_EQ(pSequencer->getClock(), 750u);
    EXPECT_FLOAT_EQ(pSequencer->getTimeScale(), 2.0f);
}

TEST_F(BattleProtocolProcessorTest, DeletingABoutKeepsTheOrderOfTheRest)
{
    // The test holds its own reference, because the bout is passed to the processor once more
    // after the processor has let go of it.
    const engine::RefPtr<jqv::BoutSystem> pBoutA(processor().getBoutSystemByUID(kBoutA));
    pBoutA->terminate();
    processor().deleteBoutSystem(*pBoutA);
    // A bout no longer held is nothing to drop.
    processor().deleteBoutSystem(*pBoutA);
    // The repeated delete must not take B in A's place, which would leave a count of 0.
    EXPECT_EQ(processor().getBoutCount(), 1u);
    EXPECT_EQ(processor().getLastBoutSystem()->getUID(), kBoutB);
}

} // namespace
