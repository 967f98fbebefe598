/*
 * Runs the battle wipe in both directions and checks its place and its end frame by frame. Most
 * tests first make a TextureLoaderDouble, which replaces the wipe's static loader and holds the
 * callbacks until answer() hands them the texture or null. The wipe is then created, placed in the
 * harness scene and started. Loader and session texture are static, so the double and the fixture
 * clear them in their destructors.
 */
#include "../system/FrameServicesFixture.h"

#include "system/scene/transition/TransitionEffectBattleIn.h"

#include "engine/loop/Director.h"
#include "engine/pictures/Sprite.h"
#include "engine/pictures/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::TransitionEffectBattleIn;

// At the edge's X scale of 2 these 40 pixels make an edge 80 wide.
constexpr int kTextureWidth = 40;
// The visible height of 1280 over 320 gives the wipe a Y scale of 4.
constexpr int kTextureHeight = 320;

// Serves the wipe's texture when the test says so, as the resource loader answers a later frame.
class TextureLoaderDouble {
public:
    TextureLoaderDouble()
    {
        // Four bytes a pixel, 40 * 320 * 4 = 51200 bytes, each 0xff: opaque white.
        const std::vector<unsigned char> pixels(kTextureWidth * kTextureHeight * 4, 0xff);
        m_texture = engine::Texture::createWithData(pixels.data(), pixels.size(), engine::PixelFormat::RGBA8888,
            kTextureWidth, kTextureHeight, engine::Size(kTextureWidth, kTextureHeight));
        TransitionEffectBattleIn::setTextureLoader([this](const std::string& path, auto callback) {
            m_paths.push_back(path);
            m_pending.push_back(std::move(callback));
            return true;
        });
    }

    // The loader's lambda holds this object's address, so it is taken out before the members go.
    ~TextureLoaderDouble() { TransitionEffectBattleIn::setTextureLoader(nullptr); }

    // Answers every pending request with the texture, or with nothing when it cannot be loaded.
    void answer(bool loaded)
    {
        std::vector<TransitionEffectBattleIn::TextureCallback> pending;
        // The requests are moved out first: a callback that asks again adds to the emptied member,
        // not to the vector being walked, and waits for the next answer().
        pending.swap(m_pending);
        for (auto& callback : pending) {
            callback(loaded ? m_texture.get() : nullptr);
        }
    }

    const std::vector<std::string>& paths() const { return m_paths; }

private:
    engine::RefPtr<engine::Texture> m_texture;
    std::vector<std::string> m_paths;
    std::vector<TransitionEffectBattleIn::TextureCallback> m_pending;
};

class TransitionEffectBattleInTest : public ::testing::Test {
protected:
    TransitionEffectBattleInTest()
    {
        // The left side at 10 instead of 0 makes a wipe that ignores the origin show: the right
        // side is at 10 + 700 = 710.
        engine::Director::getInstance().getView().setVisibleRect(engine::Rect(10, 0, 700, 1280));
    }

    ~TransitionEffectBattleInTest() override { TransitionEffectBattleIn::terminateTransitionResource(); }

    // Puts the effect under the scene whose frames drive it and hands it back, so that making and
    // placing fit one line.
    TransitionEffectBattleIn* place(TransitionEffectBattleIn* effect)
    {
        m_frames.harness().scene().addChild(effect);
        return effect;
    }

    // Steps until just before and just after `seconds` of 1/60 s frames, with one frame of slack.
    void expectEndsAfter(TransitionEffectBattleIn& effect, int frames)
    {
        // For 18 frames the wipe must still run after 17 and be over after 19.
        m_frames.harness().step(frames - 1);
        EXPECT_FALSE(effect.didEnded());
        m_frames.harness().step(2);
        EXPECT_TRUE(effect.didEnded());
    }

    FrameServicesFixture m_frames;
};

TEST_F(TransitionEffectBattleInTest, TheSessionTextureIsLoadedOnceAndForgottenAtTheEnd)
{
    // Made before the session load, so that the request reaches the double.
    TextureLoaderDouble loader;
    TransitionEffectBattleIn::initializeTransitionResource();
    EXPECT_EQ(TransitionEffectBattleIn::getTransitionTexture(), nullptr);

    loader.answer(true);
    ASSERT_NE(TransitionEffectBattleIn::getTransitionTexture(), nullptr);
    EXPECT_EQ(loader.paths(), std::vector<std::string>{"effect/transiton/encount_00.png"});

    TransitionEffectBattleIn* effect = TransitionEffectBattleIn::create();
    EXPECT_EQ(effect->getEdge()->getTexture(), TransitionEffectBattleIn::getTransitionTexture());
    // The effect took the texture from the session's slot: the loader still has only the first
    // request.
    EXPECT_EQ(loader.paths().size(), 1u);

    TransitionEffectBattleIn::terminateTransitionResource();
    EXPECT_EQ(TransitionEffectBattleIn::getTransitionTexture(), nullptr);
}

TEST_F(TransitionEffectBattleInTest, TheWayOutSweepsInFromTheRightInThreeTenths)
{
    TextureLoaderDouble loader;
    TransitionEffectBattleIn::initializeTransitionResource();
    loader.answer(true);
    TransitionEffectBattleIn* effect = place(TransitionEffectBattleIn::create());
    effect->startOut(nullptr);

    EXPECT_EQ(effect->getPosition(), engine::Vec2(710, 0));
    EXPECT_EQ(effect->getWipeType(), TransitionEffectBattleIn::kWipeOut);
    const float edgeWidth = kTextureWidth * 2.0f;
    EXPECT_EQ(effect->getEdge()->getScaleX(), 2.0f);
    EXPECT_FALSE(effect->getEdge()->isFlippedX());
    // The cover begins where the 80 wide edge stops, so the edge leads the way in from the right.
    EXPECT_EQ(effect->getCover()->getPositionX(), edgeWidth);
    EXPECT_FLOAT_EQ(effect->getScaleY(), 1280.0f / kTextureHeight);

    // 0.3 s of 60 frames a second are 18 frames.
    expectEndsAfter(*effect, 18);
    // 10 - 80 = -70: the edge has passed the left side and the cover behind it begins at 10.
    EXPECT_EQ(effect->getPosition(), engine::Vec2(10 - edgeWidth, 0));
}

TEST_F(TransitionEffectBattleInTest, TheWayInUncoversAndEndsThreePointThirtyFiveSecondsAfterItsStart)
{
    TextureLoaderDouble loader;
    TransitionEffectBattleIn::initializeTransitionResource();
    loader.answer(true);
    TransitionEffectBattleIn* effect = place(TransitionEffectBattleIn::create());
    effect->startIn(nullptr);

    EXPECT_EQ(effect->getPosition(), engine::Vec2(10, 0));
    EXPECT_TRUE(effect->getEdge()->isFlippedX());
    // Here the cover is in front at 0 and the flipped edge trails it at 710 as both move to the
    // left.
    EXPECT_EQ(effect->getEdge()->getPositionX(), 710.0f);
    EXPECT_EQ(effect->getCover()->getPositionX(), 0.0f);

    // 3.35 s * 60 = 201 frames.
    expectEndsAfter(*effect, 201);
    EXPECT_EQ(effect->getPosition(), engine::Vec2(10 - 700 - kTextureWidth * 2.0f, 0));
}

TEST_F(TransitionEffectBattleInTest, AWipeStartedBeforeItsTextureMovesWhenItArrives)
{
    TextureLoaderDouble loader;
    TransitionEffectBattleIn* effect = place(TransitionEffectBattleIn::create());
    effect->startOut(nullptr);
    // Longer than the 18 frames of a whole wipe, so one that counted its time without the texture
    // would be over by now.
    m_frames.harness().step(30);
    EXPECT_FALSE(effect->didEnded());
    EXPECT_EQ(effect->getPosition(), engine::Vec2(710, 0));

    loader.answer(true);
    EXPECT_NE(effect->getEdge()->getTexture(), nullptr);
    // The full 18 frames count from the arrival, not from startOut().
    expectEndsAfter(*effect, 18);
}

TEST_F(TransitionEffectBattleInTest, AWipeWhoseTextureCannotLoadStillEnds)
{
    TextureLoaderDouble loader;
    TransitionEffectBattleIn* effect = place(TransitionEffectBattleIn::create());
    effect->startOut(nullptr);
    m_frames.harness().step(5);

    loader.answer(false);
    expectEndsAfter(*effect, 18);
    // Without a texture there is no edge width to go past, so the wipe stops at 10 instead of -70.
    EXPECT_EQ(effect->getPosition(), engine::Vec2(10, 0));
}

TEST_F(TransitionEffectBattleInTest, WithoutAnyTextureLoaderTheWipeRunsWithoutItsEdge)
{
    // No double is made here, so the request finds no loader.
    TransitionEffectBattleIn::initializeTransitionResource();
    TransitionEffectBattleIn* effect = place(TransitionEffectBattleIn::create());
    effect->startIn(nullptr);

    EXPECT_EQ(effect->getEdge()->getTexture(), nullptr);
    expectEndsAfter(*effect, 201);
}

TEST_F(TransitionEffectBattleInTest, AFailedSessionLoadKeepsTheSlotEmpty)
{
    TextureLoaderDouble loader;
    TransitionEffectBattleIn::initializeTransitionResource();
    loader.answer(false);
    EXPECT_EQ(TransitionEffectBattleIn::getTransitionTexture(), nullptr);
}

} // namespace
