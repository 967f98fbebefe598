/*
 * Exercises a player from binding to drawing: its placement, looping, speed, callbacks, mask,
 * batches, tweens, marker rectangle and image preloading. Most tests build a document, get a
 * player from the fixture, start it, and move time either directly with update and seek or through
 * the engine's steps. Drawing is checked on a recording device, whose list holds the draws of the
 * latest frame. The preload tests use a different fixture, with files placed in storage.
 */
#include "../../resource/ResourceManagerFixture.h"
#include "../FlashPlayerFixture.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "flash/linkage/LinkageTbl.h"
#include "flash/node/FlashFrame.h"
#include "flash/node/FlashLayer.h"
#include "flash/node/FlashMovieClip.h"

#include "engine/gfx/RecordingDevice.h"
#include "engine/loop/Director.h"

#include <memory>

namespace {

using jqv::FlashPlayer;
using jqv::FlashResource;
using qxan::data::FRAME_TYPE_STATIC;
using qxan::data::FRAME_TYPE_TWEEN;
using qxan::data::INSTANCE_TYPE_IMAGE;
using qxan::data::INSTANCE_TYPE_SYMBOL;

using flashtest::imageDocument;
using flashtest::kTimeScale;

class FlashPlayerTest : public flashtest::PlayerFixture {
protected:
    // The layer index counts in the clip's order, which is the reverse of the file's. An index out
    // of range throws instead of reading past the end.
    const jqv::FlashFrame& frameOf(FlashPlayer& p, std::size_t layer, std::size_t frame)
    {
        return *p.getRootClip()->getLayers().at(layer)->getFrames().at(frame);
    }
};

TEST_F(FlashPlayerTest, BindingPlacesTheDocumentTopLeftAtTheNodeTopLeft)
{
    FlashPlayer& p = player(imageDocument(60));
    EXPECT_EQ(p.getContentSize().width, 200.0f);
    EXPECT_EQ(p.getContentSize().height, 100.0f);
    EXPECT_EQ(p.getAnchorPoint().x, 0.5f);
    // Node y grows upwards and document y downwards, so the root clip sits at the document's
    // height, 100, to bring both top-left corners together.
    EXPECT_EQ(p.getRootClip()->getPosition(), Eigen::Vector2f(0.0f, 100.0f));
    EXPECT_EQ(p.getImageDirectory(), "anim/png/");
    EXPECT_EQ(p.getDuration(), 60);
    EXPECT_EQ(p.getState(), FlashPlayer::kStateStopped);
}

TEST_F(FlashPlayerTest, PassingTheEndLoopsWithTheOvershootOrToTheLoopFrame)
{
    FlashPlayer& plain = player(imageDocument(60));
    plain.play(1.9f);
    // 1.9 + 0.25 = 2.15 s, which is 0.15 s past the end of a 2 s clip; without a loop frame that
    // overshoot is kept.
    plain.update(0.25f);
    EXPECT_EQ(plain.getRepeatCount(), 1u);
    EXPECT_NEAR(plain.getSeekTime(), 0.15f, 1e-5f);

    qxan::data::Document looped = imageDocument(60);
    qxan::data::Layer& layer = *looped.mutable_movieclip()->mutable_layers(0);
    // The label makes the frame at index 30, which is 1.0 s, the place to loop to.
    testkit::addFrame(layer, FRAME_TYPE_STATIC, 30, 30, kTimeScale).set_label("[loopFrame]");
    FlashPlayer& loop = player(looped);
    loop.play(1.9f);
    EXPECT_FLOAT_EQ(loop.getLoopTime(), 1.0f);
    loop.update(0.25f);
    // With a loop frame the overshoot of 0.15 s is dropped, and the time is the loop time itself
    // rather than 1.15.
    EXPECT_FLOAT_EQ(loop.getSeekTime(), 1.0f);
}

// Stops the player from within its own repeat callback and counts the calls, so a test can tell
// what the player does with the time after the callback returns.
class StopOnRepeat : public engine::Ref {
public:
    void onRepeat(engine::Ref* pPlayer)
    {
        ++calls;
        // The player arrives as a plain Ref; the downcast holds because this target is registered
        // on a FlashPlayer.
        static_cast<FlashPlayer*>(pPlayer)->stop();
    }
    int calls = 0;
};

TEST_F(FlashPlayerTest, ACallbackThatStopsKeepsTheTimeAtTheEnd)
{
    FlashPlayer& p = player(imageDocument(60));
    StopOnRepeat target;
    // The cast turns a member function of StopOnRepeat into the general callback type, so the
    // target passed with it must really be a StopOnRepeat.
    p.setRepeatCallback(&target, static_cast<FlashPlayer::RepeatFunction>(&StopOnRepeat::onRepeat));
    p.play(1.9f);
    p.update(0.25f);
    EXPECT_EQ(target.calls, 1);
    EXPECT_EQ(p.getState(), FlashPlayer::kStateStopped);
    // The time rests at the end, 2.0, and is not wrapped to 0.15 as it would be for a player still
    // playing.
    EXPECT_FLOAT_EQ(p.getSeekTime(), 2.0f);
}

TEST_F(FlashPlayerTest, SpeedAndSeeksPastTheEnd)
{
    FlashPlayer& fast = player(imageDocument(30));
    fast.setPlayMotionSpeed(2.0f);
    fast.play();
    // At double speed 0.25 s moves the time by 0.5 s, half of this 1 s clip.
    fast.update(0.25f);
    EXPECT_EQ(fast.getRepeatCount(), 0u);
    // The time now comes to exactly 1.0 s, and reaching the end counts as a repeat without passing
    // it.
    fast.update(0.25f);
    EXPECT_EQ(fast.getRepeatCount(), 1u);

    FlashPlayer& far = player(imageDocument(30));
    far.play();
    // Five lengths past the start, yet neither the seek nor the update after it counts as a
    // repeat; repeats come from playing through the end.
    far.seek(5.0f);
    far.update(0.1f);
    EXPECT_EQ(far.getRepeatCount(), 0u);
}

TEST_F(FlashPlayerTest, TheEngineClockPlaysAtSixtyFramesASecond)
{
    FlashPlayer& p = player(imageDocument(60));
    p.play();
    // Sixty steps make one second. The tolerance allows for rounding in the sum of many small
    // steps.
    m_harness.step(60);
    EXPECT_NEAR(p.getSeekTime(), 1.0f, 1e-3f);
    p.pauseAnimation();
    m_harness.step(30);
    EXPECT_NEAR(p.getSeekTime(), 1.0f, 1e-3f);
    p.resumeAnimation();
    // 150 steps add 2.5 s to the 1.0 s kept over the pause: 3.5 s on a 2 s clip is one repeat and
    // 1.5 s left.
    m_harness.step(150);
    EXPECT_EQ(p.getRepeatCount(), 1u);
    EXPECT_NEAR(p.getSeekTime(), 1.5f, 1e-3f);
}

TEST_F(FlashPlayerTest, TheEngineDropsAPlayerNoOneElseHolds)
{
    // The returned player is dropped at once, yet it is still counted, so the engine itself keeps
    // it until a later step.
    FlashPlayer::create(load(imageDocument(60)));
    EXPECT_EQ(jqv::flash::Engine::getPlayerCount(), 1u);
    player(imageDocument(60));
    EXPECT_EQ(jqv::flash::Engine::getPlayerCount(), 2u);
    m_harness.step(2);
    // The player made by the fixture is the one that remains, since the fixture still holds it.
    EXPECT_EQ(jqv::flash::Engine::getPlayerCount(), 1u);
}

TEST_F(FlashPlayerTest, AFrameShowsOnlyWithinItsSpan)
{
    qxan::data::Document document = imageDocument(60);
    qxan::data::Layer& layer = *document.mutable_movieclip()->add_layers();
    layer.set_name("b");
    layer.set_duration(15);
    // Frames 10 to 15 are 0.333 s to 0.5 s, so 0.34 falls just inside and 0.5, the exclusive end,
    // just outside.
    qxan::data::Frame& frame = testkit::addFrame(layer, FRAME_TYPE_STATIC, 10, 5, kTimeScale);
    testkit::addInstance(frame, INSTANCE_TYPE_IMAGE, "img");
    FlashPlayer& p = player(document);
    p.play();
    // Layers are held in reverse file order: the added layer comes first.
    p.seek(0.34f);
    EXPECT_TRUE(frameOf(p, 0, 0).isVisible());
    p.seek(0.5f);
    EXPECT_FALSE(frameOf(p, 0, 0).isVisible());
    // The added layer is 15 frames long, but the time wraps by the clip's 2 s, so the frame comes
    // round again at 2.34 s and not earlier.
    p.seek(2.0f + 0.34f);
    EXPECT_TRUE(frameOf(p, 0, 0).isVisible());
}

TEST_F(FlashPlayerTest, AFrameOfNoLengthIsNeverShown)
{
    qxan::data::Document document = imageDocument(60);
    document.mutable_movieclip()->mutable_layers(0)->mutable_frames(0)->set_duration(0);
    FlashPlayer& p = player(document);
    // Time 0 equals the frame's start, the one moment at which an inclusive comparison could have
    // shown it.
    p.play(0.0f);
    EXPECT_FALSE(frameOf(p, 0, 0).isVisible());
}

TEST_F(FlashPlayerTest, FlipAndScale)
{
    FlashPlayer& p = player(imageDocument(60));
    p.setFlipX(true);
    p.setScaleX(2.0f);
    // The flip is kept as a negative scale on the base node, while the player's own getter reports
    // the scale as it was set.
    EXPECT_EQ(p.engine::Node::getScaleX(), -2.0f);
    EXPECT_EQ(p.getScaleX(), 2.0f);
    p.setOpacity(std::uint8_t{128});
    EXPECT_EQ(p.getOpacity(), 128);
}

TEST_F(FlashPlayerTest, TheMaskSetsTheScissorAndRestoresTheOneBefore)
{
    FlashPlayer& p = player(imageDocument(60));
    // The four numbers act as margins on the 200 by 100 node: the width is 200 - 10 - 30 = 160 and
    // the height 100 - 20 - 40 = 40.
    p.setMask(engine::Rect(10.0f, 20.0f, 30.0f, 40.0f));
    p.setPosition(engine::Vec2(100.0f, 50.0f));
    const engine::Rect rect = p.calcScreenViewRect();
    EXPECT_EQ(rect.origin.x, 10.0f);
    EXPECT_EQ(rect.origin.y, 20.0f);
    EXPECT_EQ(rect.size.width, 160.0f);
    EXPECT_EQ(rect.size.height, 40.0f);

    engine::gfx::RecordingDevice device;
    const engine::Rect outer(0.0f, 0.0f, 50.0f, 50.0f);
    device.setScissor(true, outer);
    // The mask is cut down to the scissor already set: x 10 to 170 within 0 to 50 leaves 40, and y
    // 20 to 60 within 0 to 50 leaves 30.
    p.onBeforeDraw(device);
    EXPECT_EQ(device.getScissorBox().size.width, 40.0f);
    EXPECT_EQ(device.getScissorBox().size.height, 30.0f);
    p.onAfterDraw(device);
    EXPECT_TRUE(device.isScissorEnabled());
    EXPECT_EQ(device.getScissorBox().size.width, 50.0f);

    // With no scissor set before, the mask must switch it on for the draw and off again
    // afterwards.
    device.setScissor(false, engine::Rect());
    p.onBeforeDraw(device);
    EXPECT_TRUE(device.isScissorEnabled());
    p.onAfterDraw(device);
    EXPECT_FALSE(device.isScissorEnabled());
}

TEST_F(FlashPlayerTest, APlayingPlayerDrawsItsSpritesInOneBatch)
{
    FlashPlayer& p = player(imageDocument(60));
    // Margins of zero still count as a mask, so the draw below is expected to be scissored.
    p.setMask(engine::Rect(0.0f, 0.0f, 0.0f, 0.0f));
    p.setPosition(engine::Vec2(100.0f, 50.0f));
    m_harness.scene().addChild(&p);
    p.play();
    m_harness.step();
    const auto& draws = m_harness.device().draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_TRUE(draws[0].state.scissorEnabled);
    EXPECT_FALSE(m_harness.device().isScissorEnabled());
    EXPECT_EQ(draws[0].getDrawnVertexCount(), 6u);
    // The image's matrix puts its top-left 10 right of and 20 below the document's top-left.
    const auto& v = draws[0].vertices;
    // Vertex 1 is the bottom-left corner and vertex 2 the top-right. The image is 8 by 4, so its
    // top is at 100 - 20 = 80, its bottom at 76 and its right edge at 10 + 8 = 18.
    EXPECT_FLOAT_EQ(v[1].x, 10.0f);
    EXPECT_FLOAT_EQ(v[1].y, 76.0f);
    EXPECT_FLOAT_EQ(v[2].x, 18.0f);
    EXPECT_FLOAT_EQ(v[2].y, 80.0f);
}

TEST_F(FlashPlayerTest, APlayerDrawsTheSameAfterALostContextAsBefore)
{
    FlashPlayer& p = player(imageDocument(60));
    p.setPosition(engine::Vec2(100.0f, 50.0f));
    m_harness.scene().addChild(&p);
    p.play();
    m_harness.step();
    ASSERT_EQ(m_harness.device().draws().size(), 1u);
    // Copied rather than referenced, because the device's list is replaced when the next frame is
    // drawn.
    const engine::gfx::RecordedDraw before = m_harness.device().draws()[0];

    m_harness.director().simulateContextLoss();
    m_harness.step();
    const auto& draws = m_harness.device().draws();
    ASSERT_EQ(draws.size(), 1u);
    ASSERT_EQ(draws[0].getDrawnVertexCount(), 6u);
    // Must hold before the loop, which indexes both lists by the length of the first.
    ASSERT_EQ(draws[0].vertices.size(), before.vertices.size());
    for (std::size_t i = 0; i < before.vertices.size(); ++i) {
        EXPECT_FLOAT_EQ(draws[0].vertices[i].x, before.vertices[i].x) << i;
        EXPECT_FLOAT_EQ(draws[0].vertices[i].y, before.vertices[i].y) << i;
    }
}

TEST_F(FlashPlayerTest, ATweenedLayerFollowsItsKeyframes)
{
    FlashPlayer& p = player(testkit::tweenedDocument(1, 1));
    p.play(0.0f);
    const jqv::FlashLayer& layer = *p.getRootClip()->getLayers().at(0);
    const Eigen::Vector2f start = layer.getPosition();
    p.seek(0.5f);
    EXPECT_NE(layer.getPosition(), start);
    p.seek(0.0f);
    // Compared exactly: the position comes from the time alone, so going there and back leaves no
    // drift.
    EXPECT_EQ(layer.getPosition(), start);
}

TEST_F(FlashPlayerTest, TheEncounterRectIsTheFirstMarkerSymbolsUnitSquareInThePlayersSpace)
{
    // Set up before the document is loaded, since the marker is recognised by its linkage name;
    // term() at the end undoes it for later tests.
    jqv::LinkageTbl::init();
    qxan::data::Document document = imageDocument(60);
    testkit::addSymbol(document, "upper", "hum.Upper_0");
    testkit::addSymbol(document, "encounter", "hum.Encount_s_0");
    qxan::data::Frame& frame = *document.mutable_movieclip()->mutable_layers(0)->mutable_frames(0);
    // Comes first in the frame with a size of its own, to show that a symbol which is not the
    // marker is passed over.
    testkit::setMatrix(testkit::addInstance(frame, INSTANCE_TYPE_SYMBOL, "upper"), 4.0f, 0.0f, 0.0f, 4.0f,
                       0.0f, 0.0f);
    testkit::setMatrix(testkit::addInstance(frame, INSTANCE_TYPE_SYMBOL, "encounter"), 20.0f, 0.0f, 0.0f,
                       10.0f, 50.0f, 30.0f);
    FlashPlayer& p = player(document);
    p.prepare();
    const engine::Rect rect = p.getFlashSymbolEncounterRect();
    // 50 right of and 30 below the document's top-left, which the root clip puts at y 100.
    EXPECT_FLOAT_EQ(rect.origin.x, 40.0f);
    // The unit square is centred on the symbol's origin, (50, 100 - 30 = 70). Scaled to 20 by 10
    // it starts at 50 - 10 = 40 and 70 - 5 = 65.
    EXPECT_FLOAT_EQ(rect.origin.y, 65.0f);
    EXPECT_FLOAT_EQ(rect.size.width, 20.0f);
    EXPECT_FLOAT_EQ(rect.size.height, 10.0f);

    FlashPlayer& plain = player(imageDocument(60));
    plain.prepare();
    // Without a marker symbol the rectangle has no width, which is how a caller can tell that
    // there is none.
    EXPECT_EQ(plain.getFlashSymbolEncounterRect().size.width, 0.0f);
    jqv::LinkageTbl::term();
}

// Puts one animation and the image it refers to into storage before each test. The image is stored
// as .dds, while the tests ask the cache for it under its .png name.
class FlashPlayerPreloadTest : public resourcetest::ResourceManagerFixture {
protected:
    FlashPlayerPreloadTest()
    {
        qxan::data::Document document = imageDocument(60);
        std::vector<unsigned char> bytes = testkit::serialize(document);
        DdsFileWriter image = DdsFileWriter::rgba8(8, 4);
        // Four bytes for each of the 8 by 4 pixels.
        image.pixels = countingBytes(8 * 4 * 4);
        const std::vector<std::uint8_t> pixels = image.bytes();
        startWith(resourcetest::StorageContents()
                      .file("anim/test.qxan", std::string(bytes.begin(), bytes.end()))
                      .file("anim/img/body.dds", std::string(pixels.begin(), pixels.end())));
    }
};

TEST_F(FlashPlayerPreloadTest, PreloadingAnAnimationAsksForEachOfItsImagesOnceItHasArrived)
{
    EXPECT_TRUE(FlashPlayer::preloadResource("anim/test.qxan"));
    // The image can be asked for only after the document has arrived and named it, so it is not
    // cached right after the call.
    EXPECT_FALSE(jqv::ResourceManager::isCached("anim/img/body.png"));
    ASSERT_TRUE(m_harness.runUntil([] { return jqv::ResourceManager::isCached("anim/img/body.png"); }, 500));
    EXPECT_TRUE(jqv::ResourceManager::isCached("anim/test.qxan"));

    // A path that storage does not hold is reported at once by the return value.
    EXPECT_FALSE(FlashPlayer::preloadResource("anim/missing.qxan"));
}

} // namespace
