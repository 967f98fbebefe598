/*
 * Checks how the separate tracks of a tweened frame become one list of keyframes, each with a
 * duration and a value for all eight channels. Tests write tracks as maps from channel to tick and
 * value; frameOf puts them through the protobuf frame into a resource frame, and keyframesOf runs
 * the builder on it. playedAt evaluates the merged list and trackAt the original track, so the two
 * can be compared at any time. The remaining tests cover units, order, duplicates, early ticks and
 * the cases that give no list.
 */
#include "flash/action/FlashActionBuilder.h"
#include "flash/resource/FlashResourceFrame.h"
#include "flash/resource/FlashResourceProperty.h"
#include "flash/resource/qxan.data.pb.h"
#include "game/testing/flash/FlashDocumentFixtures.h"

#include "engine/platform/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

using jqv::FlashKeyframe;
using jqv::FlashResource;

// Float epsilon, 2^-23. The builder gives it to a keyframe that takes no time, so a duration is
// never zero.
constexpr float kEpsilon = 1.1920929e-7f;
// The channel order is shared by trackOf, channelsOf, the factors in trackAt and
// Keyframe::defaultValues; a change in one has to be made in the others.
constexpr int kChannels = 8;

using Channels = std::array<float, kChannels>;
using Track = std::vector<std::pair<int, float>>;

// The file's track of a value type: position x and y, rotation, scale x and y, skew x and y, alpha.
qxan::data::Property* trackOf(qxan::data::Frame& frame, int type)
{
    // The mutable getters create the track when it is absent, so asking for one already marks it
    // as present in the frame.
    switch (type) {
    case 0:
        return frame.mutable_motionx();
    case 1:
        return frame.mutable_motiony();
    case 2:
        return frame.mutable_rotationz();
    case 3:
        return frame.mutable_scalex();
    case 4:
        return frame.mutable_scaley();
    case 5:
        return frame.mutable_skewx();
    case 6:
        return frame.mutable_skewy();
    default:
        // The format is a required field of the colours, so it is set along with the alpha track.
        frame.mutable_colors()->set_format(qxan::data::COLOR_TYPE_0);
        return frame.mutable_colors()->mutable_alphaamount();
    }
}

FlashResource::Frame frameOf(const std::map<int, Track>& tracks, int timeScale,
                             qxan::data::FrameType type = qxan::data::FRAME_TYPE_TWEEN)
{
    qxan::data::Layer layer;
    qxan::data::Frame& file = testkit::addFrame(layer, type, 0, 60, timeScale);
    for (const auto& [channel, keyframes] : tracks) {
        qxan::data::Property* pTrack = trackOf(file, channel);
        // Keyframes are written in the order given and not sorted, which the tests on file order
        // and on duplicate ticks rely on.
        for (const auto& [time, value] : keyframes) {
            testkit::addKeyframe(pTrack, time, value);
        }
    }
    FlashResource::Frame frame;
    frame.read(file);
    return frame;
}

// Null when the builder makes no list; callers assert that before looking inside.
std::shared_ptr<std::vector<FlashKeyframe>> keyframesOf(const std::map<int, Track>& tracks,
                                                        int timeScale = 30)
{
    const FlashResource::Frame frame = frameOf(tracks, timeScale);
    return jqv::FlashActionBuilder().createKeyframes(&frame);
}

Channels channelsOf(const FlashKeyframe& keyframe)
{
    return {keyframe.position.x(), keyframe.position.y(), keyframe.rotation, keyframe.scale.x(),
            keyframe.scale.y(),    keyframe.skew.x(),     keyframe.skew.y(), keyframe.opacity};
}

// What a player shows at t seconds into the frame: each keyframe is reached at the end of its
// duration, linearly from the one before; after the last, its values hold.
Channels playedAt(const std::vector<FlashKeyframe>& keyframes, float t)
{
    // The list must not be empty. The first keyframe supplies the starting values.
    Channels before = channelsOf(keyframes.front());
    float end = keyframes.front().duration;
    for (std::size_t i = 1; i < keyframes.size(); ++i) {
        const Channels target = channelsOf(keyframes[i]);
        const float start = end;
        end += keyframes[i].duration;
        // With durations of epsilon, 0.5 and 0.5 and x at 0, 45 and 90, t = 0.25 falls into the
        // second keyframe: p is about 0.5 and x about 22.5.
        if (t < end) {
            // The first keyframe ends at epsilon and not at 0, so t = 0 would give a slightly
            // negative p; the clamp holds the starting values there.
            const float p = std::max(0.0f, (t - start) / keyframes[i].duration);
            Channels now{};
            for (int c = 0; c < kChannels; ++c) {
                now[c] = before[c] + (target[c] - before[c]) * p;
            }
            return now;
        }
        before = target;
    }
    return before;
}

// Each track on its own: linear between its keyframes, from the default at 0 when it starts later,
// holding after its last keyframe.
float trackAt(const Track& track, int channel, int timeScale, float t)
{
    // File units to player units, by channel: y changes its sign, scales are percentages (150
    // becomes 1.5), and alpha runs from 0 to 100 in the file but to 255 in the player.
    const float factors[] = {1.0f, -1.0f, 1.0f, 0.01f, 0.01f, 1.0f, 1.0f, 2.55f};
    std::vector<std::pair<float, float>> points;
    for (const auto& [time, value] : track) {
        points.emplace_back(static_cast<float>(time) / static_cast<float>(timeScale),
                            factors[channel] * value);
    }
    // A track that starts late gets its default at time 0, and an empty one consists of that
    // default alone, so points is never empty below.
    if (points.empty() || points.front().first > 0.0f) {
        points.insert(points.begin(), {0.0f, jqv::Keyframe::defaultValues[channel]});
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Expects the track in time order. For rotation 45 at tick 15 and -45 at tick 45, t = 1 s
        // lies half way between 0.5 s and 1.5 s and gives 45 - 90 * 0.5 = 0.
        if (t < points[i].first) {
            const auto& [t0, v0] = points[i - 1];
            const auto& [t1, v1] = points[i];
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0);
        }
    }
    return points.back().second;
}

TEST(FlashActionBuilder, MergesTracksIntoOneKeyframePerTimeWithMissingChannelsInterpolated)
{
    // The ticks 0, 15 and 30 give three keyframes. Position has none at 15, so 45 is interpolated
    // there; scale has just the one at 15, so it takes its default at 0 and holds its last value
    // at 30.
    const auto pKeyframes = keyframesOf({{0, {{0, 0.0f}, {30, 90.0f}}}, {3, {{15, 100.0f}}}});
    ASSERT_NE(pKeyframes, nullptr);
    ASSERT_EQ(pKeyframes->size(), 3u);
    const std::vector<FlashKeyframe>& list = *pKeyframes;
    EXPECT_EQ(list[0].duration, kEpsilon);
    EXPECT_FLOAT_EQ(list[1].duration, 0.5f);
    EXPECT_FLOAT_EQ(list[2].duration, 0.5f);
    EXPECT_FLOAT_EQ(list[0].position.x(), 0.0f);
    EXPECT_FLOAT_EQ(list[1].position.x(), 45.0f);
    EXPECT_FLOAT_EQ(list[1].scale.x(), 1.0f);
    EXPECT_FLOAT_EQ(list[2].position.x(), 90.0f);
    EXPECT_FLOAT_EQ(list[2].scale.x(), 1.0f);
    // Channels without a track must keep their defaults in each keyframe, not zeros: scale 1 and
    // opacity 255.
    for (const FlashKeyframe& keyframe : list) {
        EXPECT_EQ(keyframe.scale.y(), 1.0f);
        EXPECT_EQ(keyframe.rotation, 0.0f);
        EXPECT_EQ(keyframe.opacity, 255.0f);
    }
}

TEST(FlashActionBuilder, ConvertsEachTrackToItsUnit)
{
    struct Case {
        int channel;
        float fileValue;
        float value;
    };
    // Each case sets one channel at tick 0, which yields a single keyframe. Alpha 50, for example,
    // becomes 50 * 2.55 = 127.5.
    const Case cases[] = {
        {0, 12.0f, 12.0f}, {1, 20.0f, -20.0f}, {2, 30.0f, 30.0f}, {3, 150.0f, 1.5f},
        {4, 50.0f, 0.5f},  {5, -8.0f, -8.0f},  {6, 9.0f, 9.0f},   {7, 50.0f, 127.5f},
    };
    for (const Case& entry : cases) {
        const auto pKeyframes = keyframesOf({{entry.channel, {{0, entry.fileValue}}}});
        ASSERT_NE(pKeyframes, nullptr);
        ASSERT_EQ(pKeyframes->size(), 1u);
        EXPECT_FLOAT_EQ(channelsOf(pKeyframes->front())[entry.channel], entry.value) << entry.channel;
        EXPECT_EQ(pKeyframes->front().duration, kEpsilon);
    }
}

TEST(FlashActionBuilder, PlaysEveryTrackAsItsOwnLinearPathAtSampledTimes)
{
    const int timeScale = 30;
    // The tracks differ on purpose: some start after 0, some end before 60, and their ticks
    // overlap only in part, so nearly every merged keyframe has to interpolate or hold some
    // channel.
    const std::map<int, Track> tracks{
        {0, {{0, 0.0f}, {30, 90.0f}, {50, 10.0f}}},
        {1, {{60, 20.0f}}},
        {2, {{15, 45.0f}, {45, -45.0f}}},
        {3, {{15, 100.0f}}},
        {4, {{0, 50.0f}, {60, 200.0f}}},
        {5, {{20, 10.0f}}},
        {6, {{40, -10.0f}, {50, 0.0f}}},
        {7, {{30, 50.0f}}},
    };
    const auto pKeyframes = keyframesOf(tracks, timeScale);
    ASSERT_NE(pKeyframes, nullptr);
    // One keyframe per distinct tick: 0, 15, 20, 30, 40, 45, 50, 60.
    EXPECT_EQ(pKeyframes->size(), 8u);
    // Samples run in steps of 0.05 s up to 2.5 s. The last keyframe is at 60 / 30 = 2 s, so the
    // final half second tests that the values hold.
    for (int step = 0; step <= 50; ++step) {
        const float t = 0.05f * static_cast<float>(step);
        const Channels played = playedAt(*pKeyframes, t);
        for (const auto& [channel, track] : tracks) {
            // The tolerance absorbs float rounding and the epsilon by which the merged list starts
            // late.
            EXPECT_NEAR(played[channel], trackAt(track, channel, timeScale, t), 1e-3f)
                << "channel " << channel << " at " << t << " s";
        }
    }
}

TEST(FlashActionBuilder, KeyframesComeInTimeOrderWhateverTheFileOrder)
{
    const auto pKeyframes = keyframesOf({{0, {{30, 3.0f}, {10, 1.0f}, {20, 2.0f}}}});
    ASSERT_NE(pKeyframes, nullptr);
    // Three keyframes come from the file and one is added at tick 0, where position x has its
    // default 0.
    ASSERT_EQ(pKeyframes->size(), 4u);
    const float xs[] = {0.0f, 1.0f, 2.0f, 3.0f};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ((*pKeyframes)[i].position.x(), xs[i]);
    }
    // From tick 0 to tick 10 at 30 ticks per second.
    EXPECT_FLOAT_EQ((*pKeyframes)[1].duration, 1.0f / 3.0f);
}

TEST(FlashActionBuilder, ALaterKeyframeOfTheSameTickWins)
{
    const auto pKeyframes = keyframesOf({{2, {{15, 10.0f}, {15, 20.0f}}}});
    ASSERT_NE(pKeyframes, nullptr);
    // The two entries at tick 15 share one keyframe; the other is the added start.
    ASSERT_EQ(pKeyframes->size(), 2u);
    EXPECT_FLOAT_EQ((*pKeyframes)[1].rotation, 20.0f);
}

TEST(FlashActionBuilder, AKeyframeBeforeTheFrameStartKeepsTheSmallestDuration)
{
    // Tick -15 would give a negative duration, which is replaced by the smallest one. The start at
    // tick 0 is still added between the two, and it takes the default 0, not the 15 that lies half
    // way from 10 to 20.
    const auto pKeyframes = keyframesOf({{0, {{-15, 10.0f}, {15, 20.0f}}}});
    ASSERT_NE(pKeyframes, nullptr);
    ASSERT_EQ(pKeyframes->size(), 3u);
    EXPECT_EQ((*pKeyframes)[0].duration, kEpsilon);
    EXPECT_FLOAT_EQ((*pKeyframes)[0].position.x(), 10.0f);
    // The start takes the defaults of every channel that no track sets at 0.
    EXPECT_FLOAT_EQ((*pKeyframes)[1].position.x(), 0.0f);
    EXPECT_FLOAT_EQ((*pKeyframes)[1].duration, 0.5f);
    EXPECT_FLOAT_EQ((*pKeyframes)[2].position.x(), 20.0f);
}

TEST(FlashActionBuilder, AColourEffectAloneGivesTheDefaultsAtTheStart)
{
    qxan::data::Layer layer;
    qxan::data::Frame& file = testkit::addFrame(layer, qxan::data::FRAME_TYPE_TWEEN, 0, 30, 30);
    file.mutable_colors()->set_format(qxan::data::COLOR_TYPE_2);
    // The tint is not among the eight channels, so its tick 10 adds no keyframe. The frame still
    // counts as having a track, and the result is a single start keyframe, not null.
    testkit::addKeyframe(file.mutable_colors()->mutable_tintamount(), 10, 50.0f);
    FlashResource::Frame frame;
    frame.read(file);
    const auto pKeyframes = jqv::FlashActionBuilder().createKeyframes(&frame);
    ASSERT_NE(pKeyframes, nullptr);
    ASSERT_EQ(pKeyframes->size(), 1u);
    const Channels expected{0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 255.0f};
    EXPECT_EQ(channelsOf(pKeyframes->front()), expected);
}

TEST(FlashActionBuilder, FramesThatAreNotTweenedOrHaveNoTrackOrTimeScaleGetNoList)
{
    jqv::FlashActionBuilder builder;
    const FlashResource::Frame still =
        frameOf({{0, {{0, 1.0f}, {30, 2.0f}}}}, 30, qxan::data::FRAME_TYPE_STATIC);
    // The track was read, so the null below comes from the frame's type and not from missing data.
    EXPECT_NE(still.getMotionX(), nullptr);
    EXPECT_EQ(builder.createKeyframes(&still), nullptr);
    const FlashResource::Frame bare = frameOf(std::map<int, Track>(), 30);
    EXPECT_EQ(builder.createKeyframes(&bare), nullptr);
    // Ticks are divided by the time scale to get seconds, so 0 cannot give any duration.
    const FlashResource::Frame timeless = frameOf({{0, {{0, 1.0f}}}}, 0);
    EXPECT_EQ(builder.createKeyframes(&timeless), nullptr);
    // The counterpart: the same track as the static frame, but tweened, does give a list.
    const FlashResource::Frame tweened = frameOf({{0, {{0, 1.0f}, {30, 2.0f}}}}, 30);
    EXPECT_NE(builder.createKeyframes(&tweened), nullptr);
}

// Guards against state kept between calls. The first frame leaves three keyframes and x values up
// to 3; the second has a rotation track alone and must give two keyframes with x back at 0.
TEST(FlashActionBuilder, OneBuilderServesFrameAfterFrame)
{
    jqv::FlashActionBuilder builder;
    const FlashResource::Frame first = frameOf({{0, {{0, 1.0f}, {30, 2.0f}, {60, 3.0f}}}}, 30);
    const FlashResource::Frame second = frameOf({{2, {{15, 90.0f}}}}, 30);
    ASSERT_EQ(builder.createKeyframes(&first)->size(), 3u);
    const auto pSecond = builder.createKeyframes(&second);
    ASSERT_EQ(pSecond->size(), 2u);
    EXPECT_FLOAT_EQ((*pSecond)[1].rotation, 90.0f);
    EXPECT_EQ((*pSecond)[1].position.x(), 0.0f);
}

} // namespace

namespace {

TEST(FlashActionBuilderValueTest, TryGetValueReadsTheKeyframeAtThatTickOrShowsTheMessageBox)
{
    qxan::data::Property track;
    testkit::addKeyframe(&track, 15, 42.0f);
    jqv::FlashResource::Property property;
    property.read(track);
    // The record of shown boxes is static, so it is emptied to leave out any from earlier tests.
    engine::platform::MessageBox::clear();
    float value = 0.0f;
    EXPECT_TRUE(jqv::FlashActionBuilder::tryGetValue(&property, 15.0f, value));
    EXPECT_EQ(value, 42.0f);
    // Tick 16 has no keyframe, and the lookup does not interpolate or take the nearest one.
    EXPECT_FALSE(jqv::FlashActionBuilder::tryGetValue(&property, 16.0f, value));
    const auto shown = engine::platform::MessageBox::shown();
    // One box for two lookups, so the successful one showed none.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "Keyframe");
    EXPECT_EQ(shown[0].title, "Invalid fla data");
}

} // namespace
