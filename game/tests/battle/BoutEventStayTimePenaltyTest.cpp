// The server's stay-time penalty moving the end of the stay.
#include "EventFixture.h"

#include "battle/BoutSequencer.h"
#include "hud/VoyageMgr.h"

#include <gtest/gtest.h>

namespace {

class BoutEventStayTimePenaltyTest : public battletest::EventFixture {
protected:
    // The stay is static state that outlives the fixture, so it is cleared for the tests that
    // follow.
    ~BoutEventStayTimePenaltyTest() override { jqv::VoyageMgr::clear(); }
};

TEST_F(BoutEventStayTimePenaltyTest, MovesTheStaysEndToTheServersWordsAndLeavesTheQueue)
{
    // Clears what an earlier test may have left, so the stay checked below comes from this event.
    jqv::VoyageMgr::clear();
    sequence([this] {
        // The end time needs more than 32 bits: cut to 32, 0x100000002 would become 2 and the
        // check below would fail.
        processor().S_GMCL_BATTLE_BOUT_EVENT_STAY_TIME_PENALTY(header(1), character(kHero),
                                                               uid<GmClProto::t_SequenceTime>(0x100000002ULL),
                                                               uid<GmClProto::t_SequenceTime>(30000));
    });
    m_harness.step();
    EXPECT_TRUE(jqv::VoyageMgr::isDuringTheStay());
    EXPECT_EQ(jqv::VoyageMgr::getEndTime(), 0x100000002LL);
    EXPECT_EQ(queued(), 0u);
}

} // namespace
