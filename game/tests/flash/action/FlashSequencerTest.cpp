/*
 * Drives a FlashSequencer by hand over three keyframes and reads the outcome from a small stub
 * actor, so no player or clock is involved. A test gives setup the keyframes and a frame length,
 * hands the actor to start, and then seeks to absolute times. A seek writes the interpolated
 * position and opacity to the actor, while the sequencer keeps its own local time within the
 * frame. The calls come in that order, and stop ends the tie to the actor.
 */
#include "flash/action/FlashSequencer.h"

#include "flash/node/FlashActor.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using jqv::FlashKeyframe;
using jqv::FlashSequencer;

// Holds opacity as a byte, so a test sees just what is left of the keyframe's float after
// conversion.
class Target final : public jqv::FlashActor {
public:
    void play() override {}
    void stop() override {}
    std::uint8_t getOpacity() const override { return m_opacity; }
    void setOpacity(std::uint8_t opacity) override { m_opacity = opacity; }

private:
    std::uint8_t m_opacity = 255;
};

FlashKeyframe keyframe(float x, float duration, float opacity = 255.0f)
{
    FlashKeyframe k;
    k.position = Eigen::Vector2f(x, 0.0f);
    k.duration = duration;
    k.opacity = opacity;
    return k;
}

// x 0 at once, to 100 over 1 s, to 0 over the next 1 s; the frame lasts 2 s.
std::shared_ptr<FlashSequencer::Keyframes> there()
{
    // The middle opacity of 127.5 lies between two byte values, which lets a test tell truncation
    // from rounding.
    return std::make_shared<FlashSequencer::Keyframes>(
        FlashSequencer::Keyframes{keyframe(0.0f, FlashKeyframe::kMinimumDuration),
                                  keyframe(100.0f, 1.0f, 127.5f), keyframe(0.0f, 1.0f)});
}

TEST(FlashSequencerTest, InterpolatesWithinTheKeyframes)
{
    Target target;
    FlashSequencer sequencer;
    sequencer.setup(nullptr, there(), 2.0f);
    sequencer.start(&target);
    sequencer.seek(0.0f);
    EXPECT_FLOAT_EQ(target.getPosition().x(), 0.0f);
    // Halfway through the second keyframe: 0 + (100 - 0) * 0.5 = 50. At 1.5 s the third is half
    // done: 100 + (0 - 100) * 0.5 = 50.
    sequencer.seek(0.5f);
    EXPECT_NEAR(target.getPosition().x(), 50.0f, 1e-3f);
    sequencer.seek(1.5f);
    EXPECT_NEAR(target.getPosition().x(), 50.0f, 1e-3f);
    EXPECT_EQ(sequencer.getLastLocalTime(), 1.5f);
}

TEST(FlashSequencerTest, ABackwardSeekPlaysToTheEndAndStartsOver)
{
    Target target;
    FlashSequencer sequencer;
    sequencer.setup(nullptr, there(), 2.0f);
    sequencer.start(&target);
    sequencer.seek(1.5f);
    // 0.25 is less than the 1.5 already reached, so the frame runs out to 2 s and begins again; a
    // quarter of the way to 100 is 25.
    sequencer.seek(0.25f);
    EXPECT_NEAR(target.getPosition().x(), 25.0f, 1e-3f);
    EXPECT_NEAR(sequencer.getLastLocalTime(), 0.25f, 1e-5f);
}

TEST(FlashSequencerTest, OpacityIsTruncatedToAByte)
{
    Target target;
    FlashSequencer sequencer;
    sequencer.setup(nullptr, there(), 2.0f);
    sequencer.start(&target);
    sequencer.seek(1.0f - 1e-4f);
    // The opacity comes to 127.5 here; rounding to nearest would give 128, truncation gives 127.
    sequencer.seek(1.0f);
    EXPECT_EQ(target.getOpacity(), 127);
}

TEST(FlashSequencerTest, AFarTimeOrNoLengthEndsTheSeek)
{
    Target target;
    FlashSequencer sequencer;
    sequencer.setup(nullptr, there(), 2.0f);
    sequencer.start(&target);
    // Floats of this size lie far more than 2 s apart, so taking off one frame length at a time
    // would never bring the value down. The seek must still return, with a local time inside the
    // frame.
    sequencer.seek(1.0e30f);
    EXPECT_LT(sequencer.getLastLocalTime(), 2.0f);
    FlashSequencer empty;
    // With a length of 0 there is no time to move through, so local time stays at 0 whatever is
    // asked for.
    empty.setup(nullptr, there(), 0.0f);
    empty.start(&target);
    empty.seek(5.0f);
    EXPECT_EQ(empty.getLastLocalTime(), 0.0f);
}

TEST(FlashSequencerTest, StopForgetsTheTarget)
{
    Target target;
    FlashSequencer sequencer;
    sequencer.setup(nullptr, there(), 2.0f);
    sequencer.start(&target);
    sequencer.seek(0.5f);
    sequencer.stop();
    EXPECT_EQ(sequencer.getTarget(), nullptr);
    EXPECT_EQ(sequencer.getLastLocalTime(), 0.0f);
}

} // namespace
