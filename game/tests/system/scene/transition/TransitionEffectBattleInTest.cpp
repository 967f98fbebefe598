/*
 * Checks the battle wipe's geometry and timing by running real frames against a package built in
 * memory for each test. A test first calls startResources(), which fills the package and starts
 * the ResourceManager, and then either loads the shared session texture or lets the effect fetch
 * its own. The effect is placed on the running scene, started, and stepped frame by frame until it
 * should have ended. The shared texture and the managers are static, so the fixture's destructor
 * ends them to keep one test from leaking into the next.
 */
#include "../../FrameServicesFixture.h"

#include "base/schedule/Synchronizer.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"
#include "system/scene/transition/TransitionEffectBattleIn.h"

#include "engine/loop/Director.h"
#include "engine/pictures/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/PictureFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::TransitionEffectBattleIn;

constexpr int kTextureWidth = 40;
constexpr int kTextureHeight = 320;
// Durations in frames of 1/60 s: 0.3 s * 60 = 18 for the way out and 3.35 s * 60 = 201 for the way
// in.
constexpr int kWayOutFrames = 18;
constexpr int kWayInFrames = 201;

class TransitionEffectBattleInTest : public ::testing::Test {
protected:
    TransitionEffectBattleInTest()
    {
        // The visible area begins at x = 10 and not at 0, so a wipe that ignored the left offset
        // would miss the expected positions. Its right edge is 10 + 700 = 710.
        engine::Director::getInstance().getView().setVisibleRect(engine::Rect(10, 0, 700, 1280));
        jqv::schedule::Synchronizer::initialize();
    }

    // Ends things in the reverse order of their start. A test may already have ended the texture
    // or the ResourceManager itself, so both calls must bear being made twice.
    ~TransitionEffectBattleInTest() override
    {
        TransitionEffectBattleIn::terminateTransitionResource();
        jqv::ResourceManager::terminate();
        jqv::schedule::Synchronizer::terminate();
    }

    // The package holds the wipe's texture (or the given bytes in its place, or nothing).
    void startResources(const std::string& textureBytes)
    {
        // The list names binfilelist.txt with size 0, which matches the empty file added below.
        // With empty textureBytes the texture gets neither a file nor a list line, which makes it
        // missing; other bytes are listed with their true size, so a bad picture fails at decoding
        // and not for its length.
        std::string fileList = listLine("binfilelist.txt", 0);
        if (!textureBytes.empty()) {
            m_frames.harness().addPackageFile(TransitionEffectBattleIn::kTexturePath, textureBytes);
            fileList += listLine(TransitionEffectBattleIn::kTexturePath, textureBytes.size());
        }
        m_frames.harness().addPackageFile("filelist.txt", fileList);
        m_frames.harness().addPackageFile("binfilelist.txt", "");
        jqv::ResourceManager::initialize();
    }

    static std::string listLine(const std::string& path, std::size_t size)
    {
        return "0123abcd " + std::to_string(size) + " ./" + path + " 1400000000\n";
    }

    static std::string png()
    {
        // Four bytes a pixel, 40 * 320 * 4 = 51200 in all, each at full value.
        const std::vector<std::uint8_t> pixels(kTextureWidth * kTextureHeight * 4, 0xff);
        const std::vector<std::uint8_t> bytes =
            engine::testing::encodePng(kTextureWidth, kTextureHeight, pixels);
        return std::string(bytes.begin(), bytes.end());
    }

    bool loadSessionTexture()
    {
        // The load takes frames to finish, so the texture is polled for. The result is false if it
        // does not arrive in time, which is why callers assert on it.
        TransitionEffectBattleIn::initializeTransitionResource();
        return m_frames.harness().runUntil(
            [] { return TransitionEffectBattleIn::getTransitionTexture() != nullptr; });
    }

    TransitionEffectBattleIn* place(TransitionEffectBattleIn* effect)
    {
        m_frames.harness().scene().addChild(effect);
        return effect;
    }

    // Frames of 1/60 s, with a frame of slack either way for when the movement begins.
    void expectEndsAfter(TransitionEffectBattleIn& effect, int frames)
    {
        // For 18 frames this checks that the effect is still running after 16 and has ended by 19.
        m_frames.harness().step(frames - 2);
        EXPECT_FALSE(effect.didEnded());
        m_frames.harness().step(3);
        EXPECT_TRUE(effect.didEnded());
    }

    FrameServicesFixture m_frames;
};

// An effect created after the load must share the session texture and not load a second one, so
// the checks compare pointers and not just sizes.
TEST_F(TransitionEffectBattleInTest, TheSessionTextureIsLoadedOnceAndForgottenAtTheEnd)
{
    startResources(png());
    EXPECT_EQ(TransitionEffectBattleIn::getTransitionTexture(), nullptr);
    ASSERT_TRUE(loadSessionTexture());

    TransitionEffectBattleIn* effect = TransitionEffectBattleIn::create();
    const auto* edge = dynamic_cast<jqv::Sprite*>(effect->getChildByTag(TransitionEffectBattleIn::kEdgeTag));
    ASSERT_NE(edge, nullptr);
    ASSERT_NE(edge->getTextureResource(), nullptr);
    EXPECT_EQ(edge->getTextureResource()->getTexture(), TransitionEffectBattleIn::getTransitionTexture());
    EXPECT_EQ(edge->getTexture(), TransitionEffectBattleIn::getTransitionTexture());
    EXPECT_EQ(edge->getTexture()->getPixelsWide(), kTextureWidth);

    TransitionEffectBattleIn::terminateTransitionResource();
    EXPECT_EQ(TransitionEffectBattleIn::getTransitionTexture(), nullptr);
}

TEST_F(TransitionEffectBattleInTest, TheWayOutSweepsInFromTheRightInThreeTenths)
{
    startResources(png());
    ASSERT_TRUE(loadSessionTexture());
    TransitionEffectBattleIn* effect = place(TransitionEffectBattleIn::create());
    effect->startOut(nullptr);

    // The wipe starts just outside the right edge, at 10 + 700 = 710. Its edge picture leads, 40 *
    // 2 = 80 wide, and the cover follows directly behind it at x = 80.
    EXPECT_EQ(effect->getPosition(), engine::Vec2(710, 0));
    EXPECT_EQ(effect->getWipeType(), TransitionEffectBattleIn::kWipeOut);
    const float edgeWidth = kTextureWidth * 2.0f;
    EXPECT_EQ(effect->getEdge()->getScaleX(), 2.0f);
    EXPECT_FALSE(effect->getEdge()->isFlippedX());
    EXPECT_EQ(effect->getCover()->getPositionX(), edgeWidth);
    EXPECT_FLOAT_EQ(effect->getScaleY(), 1280.0f / kTextureHeight);

    expectEndsAfter(*effect, kWayOutFrames);
    // The end is 10 - 80 = -70, which puts the cover's left side, 80 further right, exactly on the
    // visible area's left edge at 10.
    EXPECT_EQ(effect->getPosition(), engine::Vec2(10 - edgeWidth, 0));
}

TEST_F(TransitionEffectBattleInTest, TheWayInUncoversAndEndsThreePointThirtyFiveSecondsAfterItsStart)
{
    startResources(png());
    ASSERT_TRUE(loadSessionTexture());
    TransitionEffectBattleIn* effect = place(TransitionEffectBattleIn::create());
    effect->startIn(nullptr);

    // The way in begins with the cover already over the visible area, since the effect stands at
    // 10 and the cover at 0 within it. The edge picture is flipped and now trails the cover.
    EXPECT_EQ(effect->getPosition(), engine::Vec2(10, 0));
    EXPECT_TRUE(effect->getEdge()->isFlippedX());
    EXPECT_EQ(effect->getEdge()->getPositionX(), 710.0f);
    EXPECT_EQ(effect->getCover()->getPositionX(), 0.0f);

    expectEndsAfter(*effect, kWayInFrames);
    // The whole wipe has moved left by the visible width and the edge's width: 10 - 700 - 80 =
    // -770.
    EXPECT_EQ(effect->getPosition(), engine::Vec2(10 - 700 - kTextureWidth * 2.0f, 0));
}

// The session texture is not loaded here, so the effect has to fetch the picture by its path. The
// movement must wait for it: the full 18 frames are counted from the texture's arrival, not from
// startOut().
TEST_F(TransitionEffectBattleInTest, AWipeStartedBeforeItsTextureMovesWhenItArrives)
{
    startResources(png());
    TransitionEffectBattleIn* effect = place(TransitionEffectBattleIn::create());
    effect->startOut(nullptr);
    const auto* edge = dynamic_cast<jqv::Sprite*>(effect->getChildByTag(TransitionEffectBattleIn::kEdgeTag));
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->getPath(), TransitionEffectBattleIn::kTexturePath);
    EXPECT_EQ(edge->getTexture(), nullptr);

    ASSERT_TRUE(m_frames.harness().runUntil([edge] { return edge->getTexture() != nullptr; }));
    ASSERT_NE(edge->getTextureResource(), nullptr);
    EXPECT_EQ(edge->getTextureResource()->getName(), TransitionEffectBattleIn::kTexturePath);
    EXPECT_FALSE(effect->didEnded());
    expectEndsAfter(*effect, kWayOutFrames);
    EXPECT_EQ(effect->getPosition(), engine::Vec2(10 - kTextureWidth * 2.0f, 0));
}

// A missing or undecodable texture must not hold the scene change for ever.
TEST_F(TransitionEffectBattleInTest, AWipeWhoseTextureCannotLoadStillEnds)
{
    // The empty string makes the texture missing from the package; the other is listed and
    // readable but cannot be decoded.
    for (const std::string& bytes : {std::string(), std::string("not a picture")}) {
        SCOPED_TRACE(bytes.empty() ? "missing" : "undecodable");
        startResources(bytes);
        TransitionEffectBattleIn::initializeTransitionResource();
        TransitionEffectBattleIn* effect = place(TransitionEffectBattleIn::create());
        effect->startIn(nullptr);

        // The limit is 201 + 60 = 261 frames, which leaves a second for the failed load on top of
        // the wipe itself.
        ASSERT_TRUE(m_frames.harness().runUntil([effect] { return effect->didEnded(); }, kWayInFrames + 60));
        // An undecodable file still yields a texture object and only a missing one yields null, so
        // a null check alone does not tell whether the picture loaded.
        EXPECT_EQ(TransitionEffectBattleIn::getTransitionTexture() != nullptr, !bytes.empty());
        // The next pass calls startResources() again, so the effect, the ResourceManager and the
        // session texture of this pass are cleared away first.
        effect->removeFromParent();
        jqv::ResourceManager::terminate();
        TransitionEffectBattleIn::terminateTransitionResource();
    }
}

} // namespace
