/*
 * Feeds voyage stay messages to the static VoyageMgr and checks the times it derives, against a
 * game clock synchronised to a fixed second. The manager keeps its state and its listeners between
 * tests, so the fixture clears both.
 */
#include "hud/VoyageMgr.h"

#include "base/time/GameTimer.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using jqv::VoyageMgr;

class VoyageMgrTest : public ::testing::Test {
protected:
    static constexpr int kNow = 1700000000;

    VoyageMgrTest()
    {
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(kNow, 0);
    }

    ~VoyageMgrTest() override
    {
        // The listener captures a local of its test by reference, so it must not stay in the
        // static dispatcher.
        VoyageMgr::getEventDispatcher()[VoyageMgr::kEvent_StayTimeReceived].removeEventListener(this);
        VoyageMgr::clear();
        jqv::GameTimer::terminate();
    }

    engine::testing::Harness m_harness;
};

TEST_F(VoyageMgrTest, ATimeIsItsHighHalfAndItsLowHalfTakenAsUnsigned)
{
    // The low half -1 counts as 0xFFFFFFFF, so the start is 0x100000000 + 0xFFFFFFFF =
    // 0x1FFFFFFFF. Sign extension would lose the high half.
    VoyageMgr::recvVoyageStayTime(1, -1, 2, static_cast<int>(0x80000000U), true);

    EXPECT_EQ(std::int64_t{0x1FFFFFFFF}, VoyageMgr::getStartTime());
    EXPECT_EQ(std::int64_t{0x280000000}, VoyageMgr::getEndTime());
    EXPECT_EQ(std::int64_t{0x80000001}, VoyageMgr::getPlayTime());
}

TEST_F(VoyageMgrTest, TheShortFormKeepsTheStartAndTellsTheListenersOnce)
{
    int heard = 0;
    VoyageMgr::getEventDispatcher()[VoyageMgr::kEvent_StayTimeReceived].addEventListener(
        this, [&heard](engine::Ref* pObject) {
            EXPECT_EQ(nullptr, pObject);
            ++heard;
        });
    VoyageMgr::recvVoyageStayTime(0, kNow - 100, 0, kNow + 200, true);
    // Carries only an end time and the flag.
    VoyageMgr::recvVoyageStayTime(0, kNow + 50, false);

    EXPECT_EQ(2, heard);
    EXPECT_FALSE(VoyageMgr::isDuringTheStay());
    EXPECT_EQ(kNow - 100, VoyageMgr::getStartTime());
    EXPECT_EQ(kNow + 50, VoyageMgr::getEndTime());
}

TEST_F(VoyageMgrTest, TheRestTimeIsTheServerSecondsLeftAndNeverNegative)
{
    VoyageMgr::recvVoyageStayTime(0, kNow, 0, kNow + 90, true);
    EXPECT_EQ(90, VoyageMgr::getRestTime());

    // The end is one second past, so the difference of -1 is raised to 0.
    VoyageMgr::recvVoyageStayTime(0, kNow - 1, true);
    EXPECT_EQ(0, VoyageMgr::getRestTime());
}

} // namespace
