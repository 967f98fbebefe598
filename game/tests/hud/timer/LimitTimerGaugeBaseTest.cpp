/*
 * Checks how LimitTimerGaugeBase::angleOf turns a remaining and a total time into whole degrees,
 * case by case.
 */
#include "hud/timer/LimitTimerGaugeBase.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct AngleCase {
    std::int64_t rest;
    std::int64_t playTime;
    int angle;
};

TEST(LimitTimerGaugeBaseTest, TheAngleIsTheShareOfTimeLeftRoundedUpWithinTheCircle)
{
    // 599 of 1200 is 179.7 degrees and 1 of 1200 is 0.3; rounding to nearest would turn the second
    // into 0.
    const AngleCase cases[] = {
        {300, 1200, 90},
        {1200, 1200, 360},
        {1, 1200, 1},
        {0, 1200, 0},
        {599, 1200, 180},
        // No play time, or a time left beyond it, never leaves the circle.
        {0, 0, 360},
        {30, 0, 360},
        {30, -5, 360},
        {5000, 1200, 360},
    };
    for (const AngleCase& c : cases) {
        EXPECT_EQ(c.angle, jqv::LimitTimerGaugeBase::angleOf(c.rest, c.playTime))
            << c.rest << " / " << c.playTime;
    }
}

} // namespace
