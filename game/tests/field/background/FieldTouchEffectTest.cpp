/*
 * Runs a FieldTouchEffect through its short flash in a running scene and reads scale, opacity and
 * visibility between frames. The fixture puts a generated picture into storage first, because
 * create() depends on it. effect() then adds a new effect to the scene, and tapAt() moves it and
 * starts the flash. Time passes through m_harness.step(), with 12 frames to the 0.2 s of a flash.
 */
#include "../../resource/ResourceManagerFixture.h"

#include "base/object/CCMakeShared.h"
#include "field/background/FieldTouchEffect.h"

#include "engine/scene/Scene.h"
#include "engine/testing/PictureFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::FieldTouchEffect;

std::string effectPng(int width, int height)
{
    // Four bytes per pixel, all 255, make an opaque white picture; 16 x 16 takes 1024 bytes.
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 255);
    const std::vector<std::uint8_t> bytes = engine::testing::encodePng(width, height, pixels);
    return std::string(bytes.begin(), bytes.end());
}

class FieldTouchEffectTest : public resourcetest::ResourceManagerFixture {
protected:
    FieldTouchEffectTest()
    {
        startWith(resourcetest::StorageContents().file(FieldTouchEffect::kPicturePath, effectPng(16, 16)));
    }

    // A touch effect in the scene, as the field's touch layer puts it on the first ended touch.
    FieldTouchEffect& effect()
    {
        m_pEffect = jqv::cc_make_shared(FieldTouchEffect::create());
        EXPECT_TRUE(m_pEffect);
        m_harness.scene().addChild(m_pEffect.get());
        return *m_pEffect;
    }

    void tapAt(FieldTouchEffect& touchEffect, const engine::Vec2& point)
    {
        touchEffect.setPosition(point);
        touchEffect.setupAction();
    }

    std::shared_ptr<FieldTouchEffect> m_pEffect;
};

TEST_F(FieldTouchEffectTest, EnteringCentresTheAnchorAndResetsTheBaseScale)
{
    FieldTouchEffect& touchEffect = effect();
    EXPECT_EQ(touchEffect.getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(touchEffect.getBaseScale(), 1.0f);
    EXPECT_EQ(touchEffect.getContentSize(), engine::Size(16, 16));
}

TEST_F(FieldTouchEffectTest, AFlashGrowsThreefoldWhileFadingThenHides)
{
    FieldTouchEffect& touchEffect = effect();
    // Starting at 0.5 instead of the default 1.0 shows that the flash grows from the node's own
    // scale.
    touchEffect.setScale(0.5f);
    tapAt(touchEffect, engine::Vec2(100.0f, 200.0f));
    EXPECT_TRUE(touchEffect.isVisible());
    EXPECT_EQ(touchEffect.getOpacity(), 255);
    m_harness.step(6);
    // Half-way through the 0.2 s: half-way from 0.5 to 1.5, half faded.
    EXPECT_NEAR(touchEffect.getScaleX(), 1.0f, 0.01f);
    EXPECT_NEAR(touchEffect.getOpacity(), 128, 2);
    // 6 + 7 = 13 frames, one past the 12 of the flash, so its end has run.
    m_harness.step(7);
    EXPECT_FALSE(touchEffect.isVisible());
    EXPECT_FLOAT_EQ(touchEffect.getScaleX(), 1.5f);
    EXPECT_EQ(touchEffect.getOpacity(), 0);
    EXPECT_FLOAT_EQ(touchEffect.getBaseScale(), 0.5f);
}

TEST_F(FieldTouchEffectTest, ASecondTapWithinTheFlashRestartsItAtTheNewPoint)
{
    FieldTouchEffect& touchEffect = effect();
    tapAt(touchEffect, engine::Vec2(100.0f, 200.0f));
    m_harness.step(9);
    tapAt(touchEffect, engine::Vec2(300.0f, 50.0f));
    EXPECT_EQ(touchEffect.getPosition(), engine::Vec2(300.0f, 50.0f));
    EXPECT_FLOAT_EQ(touchEffect.getScaleX(), 1.0f);
    EXPECT_EQ(touchEffect.getOpacity(), 255);
    // The second tap replaces the first action. If both ran, the first would end 3 frames from
    // here and hide the marker.
    EXPECT_EQ(touchEffect.getNumberOfRunningActions(), 1u);
    // The first flash would have hidden the marker by now; the second runs its full 0.2 s.
    m_harness.step(6);
    EXPECT_TRUE(touchEffect.isVisible());
    m_harness.step(7);
    EXPECT_FALSE(touchEffect.isVisible());
}

TEST_F(FieldTouchEffectTest, AMissingPictureGivesNoEffect)
{
    // The constructor has already started the manager with the picture in storage, so it is shut
    // down before a new start with empty storage.
    jqv::ResourceManager::terminate();
    startWith(resourcetest::StorageContents());
    EXPECT_EQ(FieldTouchEffect::create(), nullptr);
}

} // namespace
