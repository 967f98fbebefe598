/*
 * Checks how a weather's effect animation and sky tint are put on screen by the decorator. An
 * effect is requested by ID, loaded from the fixture's storage over some frames, and then placed
 * on the effect layer under tag 99, while the player it replaces loses the tag and is faded out or
 * dropped. The tests therefore run frames between a request and its checks. They also cover
 * missing files, a decorator destroyed during a load, camera zoom and leaving the scene.
 */
#include "../../resource/ResourceManagerFixture.h"

#include "base/utility/ReleaseObjectPool.h"
#include "field/weather/SkyColorBlender.h"
#include "field/weather/WeatherDecorator.h"
#include "field/weather/WeatherInfoOne.h"
#include "field/weather/WeatherLayer.h"
#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashPlayer.h"
#include "flash/renderer/FlashRenderer.h"
#include "game/testing/flash/FlashDocumentFixtures.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"

#include "protocol/login_social_field/weather_t.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::WeatherDecorator;
using jqv::WeatherLayer;

// Builds a minimal animation document in memory, 720 wide and as high as asked, so that the scale
// expected from the height can be worked out by hand.
std::string effectFile(int height)
{
    const std::vector<unsigned char> bytes = testkit::serialize(testkit::flashDocument(720, height, 30));
    return std::string(bytes.begin(), bytes.end());
}

jqv::WeatherInfoOne weatherWithEffect(std::uint32_t effect)
{
    // The effect ID goes into the field effect slot, and the battle effect after it stays 0.
    return jqv::WeatherInfoOne(GmClProto::weather_t(1, "Rain", "", static_cast<int>(effect), 0));
}

// The harness's window is 720 x 1280: the rain effect is 640 high (scale 2), the snow 1280 (scale 1).
class WeatherDecoratorTest : public resourcetest::ResourceManagerFixture {
protected:
    WeatherDecoratorTest()
    {
        jqv::flash::Engine::initialize();
        startWith(resourcetest::StorageContents()
                      .file(path(kRain), effectFile(640))
                      .file(path(kSnow), effectFile(1280))
                      .file(path(kFlat), effectFile(0)));
        // The node has to be in the running scene, or the fades that the tests wait for would not
        // advance with the frames.
        m_harness.scene().addChild(m_pDecorator->getWeatherNode());
    }

    ~WeatherDecoratorTest() override
    {
        // The node leaves the scene first, as the scene holds a reference to it that would outlive
        // the decorator. Pooled objects are released after that, while the flash engine is still
        // up, and the engine and the renderer are ended last.
        m_harness.scene().removeAllChildren();
        m_pDecorator.reset();
        jqv::utility::ReleaseObjectPool::clear();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    static std::string path(std::uint32_t effect)
    {
        return std::string("weather/effect/") + jqv::MultiID(effect).toString() + ".qxan";
    }

    WeatherLayer& layer() { return *m_pDecorator->getWeatherLayer(); }

    // Gives null both when no child carries the tag and when the child is not a player, so callers
    // can compare the result without a further check.
    jqv::FlashPlayer* current() { return dynamic_cast<jqv::FlashPlayer*>(layer().getChildByTag(99)); }

    // Shows the effect and runs frames until it is on the layer.
    jqv::FlashPlayer* show(std::uint32_t effect, bool fade)
    {
        const jqv::WeatherInfoOne info = weatherWithEffect(effect);
        // Remembered because the old player keeps the tag until the new one has loaded. Without
        // the comparison the wait would end at once on the old effect.
        jqv::FlashPlayer* pBefore = current();
        m_pDecorator->decorateWeatherLayer(&info, fade, 1.5f);
        EXPECT_TRUE(m_harness.runUntil([&] { return current() != nullptr && current() != pBefore; }, 600));
        return current();
    }

    static constexpr std::uint32_t kRain = 0x01020003;
    static constexpr std::uint32_t kSnow = 0x01020004;
    static constexpr std::uint32_t kFlat = 0x01020005;
    engine::RefPtr<WeatherDecorator> m_pDecorator = WeatherDecorator::create();
};

TEST_F(WeatherDecoratorTest, TheWeatherNodeHoldsTheSkyTintBelowTheEffectLayer)
{
    ASSERT_TRUE(m_pDecorator);
    EXPECT_EQ(m_pDecorator->getSceneMode(), WeatherDecorator::kSceneMode_None);
    engine::Node* pNode = m_pDecorator->getWeatherNode();
    ASSERT_EQ(pNode->getChildrenCount(), 2u);
    engine::Node* pSky = pNode->getChildren().front();
    // The sky node at 5 lies under the effect layer at 10, so the tint colours the field but not
    // the effect.
    EXPECT_EQ(pSky->getLocalZOrder(), 5);
    EXPECT_EQ(pSky, m_pDecorator->getSkyColorBlender()->getNode());
    EXPECT_NE(pSky->getChildByTag(10), nullptr);
    EXPECT_NE(pSky->getChildByTag(20), nullptr);
    EXPECT_EQ(layer().getTag(), 99);
    EXPECT_EQ(layer().getLocalZOrder(), 10);

    m_pDecorator->decorateSkyColorLayer({300, 128, 0});
    // Red 300 splits into 255 on the multiplying layer and 45 on the adding one, which also shows
    // that tag 10 is the dark layer and tag 20 the bright one.
    EXPECT_EQ(pSky->getChildByTag(10)->getColor(), engine::Color3B(255, 128, 0));
    EXPECT_EQ(pSky->getChildByTag(20)->getColor(), engine::Color3B(45, 0, 0));
}

TEST_F(WeatherDecoratorTest, AnEffectFillsTheWindowHeightAndFadesInOverOneSecond)
{
    jqv::FlashPlayer* pRain = show(kRain, true);
    ASSERT_NE(pRain, nullptr);
    // The window's 1280 divided by the effect's 640 gives 2. The decorator keeps the same figure
    // as the base scale for later zoom changes.
    EXPECT_FLOAT_EQ(pRain->getScale(), 2.0f);
    EXPECT_FLOAT_EQ(m_pDecorator->getEffectBaseScale(), 2.0f);
    EXPECT_EQ(pRain->getLocalZOrder(), 0);
    // The middle of the 720 x 1280 window.
    EXPECT_EQ(layer().getPosition(), engine::Vec2(360.0f, 640.0f));
    // The wait ends as soon as the player appears, so the fade has barely begun and the opacity
    // must be under a quarter of 255.
    EXPECT_LT(pRain->getOpacity(), 64);
    m_harness.runFor(1.0);
    EXPECT_EQ(pRain->getOpacity(), 255);
}

TEST_F(WeatherDecoratorTest, ANewEffectFadesTheOldOneOutAndThenDropsIt)
{
    // The reference keeps the rain alive after the layer lets go of it, so its parent can still be
    // read at the end.
    engine::RefPtr<jqv::FlashPlayer> pRain(show(kRain, false));
    ASSERT_TRUE(pRain);
    EXPECT_EQ(pRain->getOpacity(), 255);
    jqv::FlashPlayer* pSnow = show(kSnow, true);
    ASSERT_NE(pSnow, nullptr);
    EXPECT_FLOAT_EQ(pSnow->getScale(), 1.0f);
    // The old player gives up tag 99 as soon as it is replaced, so a lookup finds the new one
    // while both are still children of the layer.
    EXPECT_EQ(pRain->getTag(), 0);
    EXPECT_EQ(pRain->getParent(), &layer());
    // Slightly longer than the one-second fade, so that its last step and the removal have run.
    m_harness.runFor(1.1);
    EXPECT_EQ(pRain->getParent(), nullptr);
    EXPECT_EQ(layer().getChildrenCount(), 1u);
    EXPECT_EQ(current(), pSnow);
}

TEST_F(WeatherDecoratorTest, AnUnknownWeatherWipesTheEffectWithAFade)
{
    engine::RefPtr<jqv::FlashPlayer> pRain(show(kRain, false));
    ASSERT_TRUE(pRain);
    // The cast picks the overload taking a weather rather than the one taking an effect's ID as
    // text.
    m_pDecorator->decorateWeatherLayer(static_cast<const jqv::WeatherInfoOne*>(nullptr), true, 1.0f);
    // The tag is cleared at once, so there is no current effect although the rain stays on the
    // layer until its fade ends.
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(pRain->getParent(), &layer());
    // Halfway through the fade the opacity is near 127. The wide bounds allow for frame steps, and
    // the 0.6 seconds after them carry the fade past its end.
    m_harness.runFor(0.5);
    EXPECT_GT(pRain->getOpacity(), 64);
    EXPECT_LT(pRain->getOpacity(), 192);
    m_harness.runFor(0.6);
    EXPECT_EQ(pRain->getParent(), nullptr);
}

TEST_F(WeatherDecoratorTest, AMissingEffectFileWipesTheCurrentOne)
{
    engine::RefPtr<jqv::FlashPlayer> pRain(show(kRain, false));
    // The storage holds no file for this ID, so the wipe is set off by the failed load. With the
    // fade off, the rain is removed without a fading phase.
    m_pDecorator->decorateWeatherLayer("009_009_00009", false, 1.0f);
    m_harness.step(30);
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(pRain->getParent(), nullptr);
}

TEST_F(WeatherDecoratorTest, AnEffectWithoutAHeightKeepsItsOwnSize)
{
    jqv::FlashPlayer* pFlat = show(kFlat, false);
    ASSERT_NE(pFlat, nullptr);
    // A height of 0 cannot be divided into the window's 1280, so the scale stays at 1.
    EXPECT_FLOAT_EQ(pFlat->getScale(), 1.0f);
}

TEST_F(WeatherDecoratorTest, AnEffectArrivingAfterTheDecoratorIsGoneIsDropped)
{
    const jqv::WeatherInfoOne info = weatherWithEffect(kRain);
    m_pDecorator->decorateWeatherLayer(&info, true, 1.0f);
    // Both owners have to go, the scene's reference to the node and the decorator itself, while
    // the load is still under way. The 60 frames let the load finish with nobody left to take the
    // effect, and the test passes by getting through them.
    m_harness.scene().removeAllChildren();
    m_pDecorator.reset();
    m_harness.step(60);
    SUCCEED();
}

TEST_F(WeatherDecoratorTest, TheNodeFollowsTheCameraAndTheLayerGrowsWithTheZoom)
{
    struct Case {
        float zoom;
        float node;
        float layer;
    };
    // Base scale 1 before any effect, 2 with the rain.
    for (const Case& c : {Case{1.0f, 1.0f, 1.2f}, Case{2.0f, 0.5f, 1.6f}}) {
        // The node's scale is 1 / zoom, which cancels the camera's zoom. The layer's scale is the
        // base scale plus a share that grows with the zoom, 0.2 at zoom 1 and 0.6 at zoom 2. The
        // share is added and not multiplied: base 2 gives 2.2 and 2.6, not 2.4 and 3.2.
        m_pDecorator->setWeatherNodeTransform(engine::Vec2(-30.0f, 40.0f), c.zoom);
        EXPECT_EQ(m_pDecorator->getWeatherNode()->getPosition(), engine::Vec2(-30.0f, 40.0f));
        EXPECT_FLOAT_EQ(m_pDecorator->getWeatherNode()->getScale(), c.node);
        EXPECT_FLOAT_EQ(layer().getScale(), c.layer);
    }
    show(kRain, false);
    for (const Case& c : {Case{1.0f, 1.0f, 2.2f}, Case{2.0f, 0.5f, 2.6f}}) {
        m_pDecorator->setWeatherNodeTransform(engine::Vec2(0.0f, 0.0f), c.zoom);
        EXPECT_FLOAT_EQ(m_pDecorator->getWeatherNode()->getScale(), c.node);
        EXPECT_FLOAT_EQ(layer().getScale(), c.layer);
    }
}

TEST_F(WeatherDecoratorTest, LeavingTheSceneDropsFadingEffectsAndKeepsTheCurrentOne)
{
    engine::RefPtr<jqv::FlashPlayer> pRain(show(kRain, false));
    // The fade is on, so the rain is still on the layer when the snow arrives, which gives the two
    // children checked next.
    jqv::FlashPlayer* pSnow = show(kSnow, true);
    ASSERT_EQ(layer().getChildrenCount(), 2u);
    engine::RefPtr<engine::Node> pNode(m_pDecorator->getWeatherNode());
    // No frame is run after this: the fading rain must be gone as soon as the node leaves, since
    // its fade would not go on outside the scene.
    pNode->removeFromParent(false);
    EXPECT_EQ(pRain->getParent(), nullptr);
    ASSERT_EQ(layer().getChildrenCount(), 1u);
    EXPECT_EQ(current(), pSnow);
}

} // namespace
