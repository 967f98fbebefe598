/*
 * Checks the keyframe as an editable set of eight channels and its conversion into the
 * FlashKeyframe that playback uses. setValue stores a number and may mark its channel as set,
 * exist reports those marks for one channel or for the whole keyframe, and transformAction packs
 * the values together with a duration worked out from the two constructor times. A channel that
 * was never set still yields its default value.
 */
#include "../../system/LogCapture.h"

#include "flash/action/Keyframe.h"

#include <gtest/gtest.h>

namespace {

using jqv::Keyframe;

TEST(Keyframe, StartsWithTheDefaultsAndNoChannelSet)
{
    const Keyframe keyframe(0.0f, 0.5f);
    // Indexed by ValueType: position x and y, rotation, scale x and y, skew x and y, opacity. The
    // scales rest at 1 and opacity at 255, so an untouched keyframe leaves a picture unscaled and
    // opaque.
    const float defaults[] = {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 255.0f};
    for (int type = 0; type < Keyframe::kValueTypeCount; ++type) {
        EXPECT_EQ(keyframe.getValue(static_cast<Keyframe::ValueType>(type)), defaults[type]) << type;
        EXPECT_EQ(Keyframe::defaultValues[type], defaults[type]) << type;
    }
    EXPECT_FALSE(keyframe.exist());
}

TEST(Keyframe, AnUnforcedStoreSetsTheChannelOnlyWhenTheValueChanges)
{
    Keyframe keyframe(0.0f, 1.0f);
    // 1 is already the default scale, so without force the channel stays unmarked; the forced
    // store of the same 1 below marks it.
    keyframe.setValue(Keyframe::kScaleX, 1.0f, false);
    EXPECT_FALSE(keyframe.exist(Keyframe::kScaleX));
    keyframe.setValue(Keyframe::kScaleX, 1.0f, true);
    EXPECT_TRUE(keyframe.exist(Keyframe::kScaleX));
    // 30 differs from the default rotation of 0, so no force is needed.
    keyframe.setValue(Keyframe::kRotation, 30.0f, false);
    EXPECT_TRUE(keyframe.exist(Keyframe::kRotation));
    EXPECT_EQ(keyframe.getValue(Keyframe::kRotation), 30.0f);
    EXPECT_FALSE(keyframe.exist(Keyframe::kOpacity));
    EXPECT_TRUE(keyframe.exist());
}

TEST(Keyframe, TheInvalidTypeIsAFailedCheckAndChangesNothing)
{
    // Opened before the failing call, so the message is logged while the capture is alive.
    LogCapture log;
    Keyframe keyframe(0.0f, 1.0f);
    keyframe.setValue(Keyframe::kInvalid, 3.0f, true);
    EXPECT_EQ(keyframe.getValue(Keyframe::kInvalid), 0.0f);
    EXPECT_FALSE(keyframe.exist(Keyframe::kInvalid));
    EXPECT_FALSE(keyframe.exist());
    EXPECT_TRUE(log.contains("[System][Critical] Assert failed: Invalid valueType"));
}

TEST(Keyframe, ItsFlashKeyframeHoldsEveryChannelAndTheTimeSinceTheOneBefore)
{
    Keyframe keyframe(0.25f, 1.0f);
    // A different number for each channel makes a swapped pair show up in the result.
    const float values[] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f};
    for (int type = 0; type < Keyframe::kValueTypeCount; ++type) {
        keyframe.setValue(static_cast<Keyframe::ValueType>(type), values[type], true);
    }
    const jqv::FlashKeyframe result = keyframe.transformAction();
    EXPECT_EQ(result.position, Eigen::Vector2f(1.0f, 2.0f));
    EXPECT_EQ(result.rotation, 3.0f);
    EXPECT_EQ(result.scale, Eigen::Vector2f(4.0f, 5.0f));
    EXPECT_EQ(result.skew, Eigen::Vector2f(6.0f, 7.0f));
    EXPECT_EQ(result.opacity, 8.0f);
    // The end time less the start time: 1.0 - 0.25 = 0.75.
    EXPECT_EQ(result.duration, 0.75f);
}

TEST(Keyframe, ADurationOfNothingBecomesTheSmallestStep)
{
    // The differences are 0 and -0.5; both are raised to the same tiny positive step, so a
    // duration is never zero or negative.
    EXPECT_EQ(Keyframe(0.5f, 0.5f).transformAction().duration, 1.1920929e-7f);
    EXPECT_EQ(Keyframe(0.0f, -0.5f).transformAction().duration, 1.1920929e-7f);
}

} // namespace
