/*
 * Checks the times, the seal and the target kind that a skill keeps, without any bout behind it.
 * The table cases apply setters to a fresh skill and compare its castable and cast start times,
 * and the remaining tests put explicit clock values to the progress and seal queries. The castable
 * time ends the gauge and the cast start begins it, so the setters tested first decide what the
 * progress reads. Target kinds are checked together with the log, where an unknown one leaves a
 * message.
 */
#include "../system/LogCapture.h"

#include "battle/BoutSkillOne.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

using jqv::BoutSkillOne;

// Fixes every argument but the target type. Each call gives a new skill, so no times carry over
// between cases.
BoutSkillOne skill(int targetType = 0)
{
    return BoutSkillOne(7, GmClProto::t_SkillUID(1, 2, 3, 4), 100, "Slash", 2, 3000, 0, 5, 1, targetType);
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores. The expected times are signed, as a gauge may start below zero.
struct TimeCase {
    const char* name;
    std::function<void(BoutSkillOne&)> steps;
    std::int64_t castable;
    std::int64_t castStart;
};

class BoutSkillOneTimeTest : public testing::TestWithParam<TimeCase> {};

TEST_P(BoutSkillOneTimeTest, KeepsTheCastableAndCastStartTimes)
{
    BoutSkillOne one = skill();
    GetParam().steps(one);
    EXPECT_EQ(one.getCastableTime(), GetParam().castable);
    EXPECT_EQ(one.getCastStartTime(), GetParam().castStart);
}

INSTANTIATE_TEST_SUITE_P(
    Times, BoutSkillOneTimeTest,
    testing::Values(TimeCase{"CastableFromZero", [](BoutSkillOne& one) { one.setCastableTime(100, 50); }, 100,
                             100},
                    TimeCase{"CastableNeverMovesEarlier",
                             [](BoutSkillOne& one) {
                                 // The second call asks for 50, but the castable time stays at the
                                 // later 200. The cast start does follow it, to 100.
                                 one.setCastableTime(0, 200);
                                 one.setCastableTime(100, 50);
                             },
                             200, 100},
                    TimeCase{"WaitFromNowWhenLater",
                             [](BoutSkillOne& one) {
                                 // The wait of 3000 counts from the later of now and the castable
                                 // time: 5000 is past 4000, so the result is 8000. The cast start
                                 // is left at 0.
                                 one.setCastableTime(0, 4000);
                                 one.setWaitTime(3000, 5000);
                             },
                             8000, 0},
                    TimeCase{"WaitFromTheCastableTimeWhenLater",
                             [](BoutSkillOne& one) {
                                 // Here the castable time of 6000 is later than now, 5000, so the
                                 // wait ends at 6000 + 3000 = 9000.
                                 one.setCastableTime(0, 6000);
                                 one.setWaitTime(3000, 5000);
                             },
                             9000, 0},
                    TimeCase{"LaterReleaseRestartsTheGauge",
                             [](BoutSkillOne& one) {
                                 // The release at 4000 lies beyond the castable time of 1000, so
                                 // it takes over as the end and the gauge starts again at 500.
                                 one.setCastableTime(0, 1000);
                                 one.setSkillReleaseTime(500, 4000);
                             },
                             4000, 500},
                    TimeCase{"EarlierReleaseChangesOnlyTheRelease",
                             [](BoutSkillOne& one) {
                                 // The second release is earlier than the first. The reported time
                                 // drops from 4000 to 2000, but the start stays at 500 and does
                                 // not move to 900.
                                 one.setSkillReleaseTime(500, 4000);
                                 one.setSkillReleaseTime(900, 2000);
                             },
                             2000, 500},
                    // Signed times: a gauge that starts before the bout's clock does.
                    TimeCase{"NegativeStartStaysSigned",
                             [](BoutSkillOne& one) { one.setCastableTime(-3000, 1000); }, 1000, -3000}),
    [](const testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

TEST(BoutSkillOneTest, CastProgressRunsFromTheCastStartToTheCastableTime)
{
    BoutSkillOne one = skill();
    // The gauge spans 2000 ms, so at 2000 it reads (2000 - 1000) / 2000 = 0.5. Clocks outside the
    // span are held at 0 and 1.
    one.setCastableTime(1000, 3000);
    EXPECT_FLOAT_EQ(one.calcCastProgress(500), 0.0f);
    EXPECT_FLOAT_EQ(one.calcCastProgress(1000), 0.0f);
    EXPECT_FLOAT_EQ(one.calcCastProgress(2000), 0.5f);
    EXPECT_FLOAT_EQ(one.calcCastProgress(9000), 1.0f);
    // A recast longer than the clock so far still starts the gauge empty.
    BoutSkillOne early = skill();
    // At clock 0 this gauge has run 2000 of its 3000 ms, about 0.67, so it must not read as full.
    early.setCastableTime(-2000, 1000);
    EXPECT_LT(early.calcCastProgress(0), 1.0f);
    // A skill whose times were not set has nothing to wait for and reads as full.
    BoutSkillOne ready = skill();
    EXPECT_FLOAT_EQ(ready.calcCastProgress(0), 1.0f);
}

TEST(BoutSkillOneTest, SealHoldsUntilItsRelease)
{
    BoutSkillOne one = skill();
    // The release time itself is outside the seal: 3999 is still sealed and 4000 is free.
    one.setSkillReleaseTime(0, 4000);
    EXPECT_TRUE(one.isSkillSealed(3999));
    EXPECT_FALSE(one.isSkillSealed(4000));
    // Without a bout the clock stands at 0.
    EXPECT_TRUE(one.isSkillSealed());
}

TEST(BoutSkillOneTest, TargetKindsOutsideTheTypesBecomeTheUnknownKind)
{
    // Capturing starts before the first skill is built, so a message logged during construction is
    // caught too.
    LogCapture log;
    // Type 9 is accepted as it stands and logs nothing, while 12 and -1 fall outside the known
    // types on either side and become the unknown kind.
    EXPECT_EQ(skill(9).getTargetKind(), 9);
    EXPECT_FALSE(log.contains("Unknown target type"));
    EXPECT_EQ(skill(12).getTargetKind(), BoutSkillOne::kUnknownTargetKind);
    EXPECT_TRUE(log.contains("Unknown target type ! : 12"));
    EXPECT_EQ(skill(-1).getTargetKind(), BoutSkillOne::kUnknownTargetKind);
}

} // namespace
