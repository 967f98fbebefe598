/*
 * Wraps begin and end of a scissor clip around a recording device and reads the device's scissor
 * state in between. Each clip puts back what it found at begin, so nested clips must end in the
 * reverse order.
 */
#include "engine/render/ScissorClip.h"

#include "engine/gfx/RecordingDevice.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::ScissorClip;
using engine::gfx::RecordingDevice;

TEST(ScissorClipTest, WithoutAScissorTheClipSwitchesItOnAndOffAgain)
{
    RecordingDevice device;
    ScissorClip clip;
    clip.begin(device, Rect(1, 2, 3, 4));
    EXPECT_TRUE(device.isScissorEnabled());
    EXPECT_EQ(device.getScissorBox(), Rect(1, 2, 3, 4));
    clip.end(device);
    EXPECT_FALSE(device.isScissorEnabled());
}

TEST(ScissorClipTest, NestedClipsDrawInTheIntersectionAndBringBackTheBoxInForce)
{
    struct Case {
        Rect inner;
        Rect inForce;
    };
    const Rect outer(0, 0, 100, 50);
    // The first inner box reaches past the outer one and is cut to 100 - 50 = 50 wide and 50 - 10
    // = 40 high. The last two share no area with the outer box, one lying apart and one only
    // touching its right edge at x 100, and then the outer box stays in force.
    const Case cases[] = {
        {Rect(50, 10, 100, 100), Rect(50, 10, 50, 40)},
        {Rect(10, 10, 5, 5), Rect(10, 10, 5, 5)},
        {Rect(200, 0, 10, 10), outer},
        {Rect(100, 0, 10, 10), outer},
    };
    for (const Case& c : cases) {
        RecordingDevice device;
        ScissorClip outerClip, innerClip;
        outerClip.begin(device, outer);
        innerClip.begin(device, c.inner);
        EXPECT_EQ(device.getScissorBox(), c.inForce) << c.inner.origin.x;
        innerClip.end(device);
        EXPECT_TRUE(device.isScissorEnabled());
        EXPECT_EQ(device.getScissorBox(), outer);
        outerClip.end(device);
        EXPECT_FALSE(device.isScissorEnabled());
    }
}

TEST(ScissorClipTest, EndWithoutBeginLeavesTheScissorAlone)
{
    RecordingDevice device;
    device.setScissor(true, Rect(1, 1, 1, 1));
    ScissorClip clip;
    clip.end(device);
    EXPECT_TRUE(device.isScissorEnabled());
}

} // namespace
