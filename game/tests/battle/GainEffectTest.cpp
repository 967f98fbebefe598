/*
 * Checks the pop-ups that show what was gained in a battle: the picture and font chosen for each
 * type, their placement within the visible rectangle, and their rise and removal. The fixture
 * makes its own bout the battle's active one and gives it layers in the harness scene.
 * GainEffect::create receives neither bout nor parent, yet the effect lands on a layer of that
 * bout's field.
 */
#include "BattleFixture.h"

#include "battle/BattleSystem.h"
#include "battle/BoutField.h"
#include "battle/BoutSystem.h"
#include "battle/GainEffect.h"
#include "gui/Window.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::BoutSystem;
using jqv::GainEffect;

TEST(GainEffectPathTest, EachTypeHasItsPictureAndFont)
{
    EXPECT_EQ(GainEffect::getNamePath(GainEffect::Exp), "gui/Battle/bat_drop01_exp.dds");
    EXPECT_EQ(GainEffect::getNamePath(GainEffect::Poro), "gui/Battle/bat_drop02_poro.dds");
    EXPECT_EQ(GainEffect::getNamePath(GainEffect::Bp), "gui/Battle/bat_drop03_bp.dds");
    // The value is cast because no named type is used for it here; 5 gives the picture numbered
    // 06, just as the named types give 01 to 03.
    EXPECT_EQ(GainEffect::getNamePath(static_cast<GainEffect::Type>(5)), "gui/Battle/bat_drop06_exp.dds");
    EXPECT_EQ(GainEffect::getFontPath(GainEffect::Poro), "gui/Battle/bat_drop02/bat_drop02.bss");
}

// A bout on the stage of a 720 x 1280 device: its visible rectangle runs from x 160 to 800.
class GainEffectTest : public battletest::BattleFixture {
protected:
    // The bout must be initialized, active and supplied with layers before a test creates an
    // effect.
    GainEffectTest()
    {
        jqv::BattleSystem::initialize(*m_pBout);
        m_pBout->activate();
        m_harness.scene().addChild(m_pBase.get());
        m_harness.scene().addChild(m_pWindows.get());
        m_pBout->setBaseLayer(*m_pBase);
        m_pBout->setHighUILayer(*m_pWindows);
    }

    ~GainEffectTest() override { m_harness.scene().removeAllChildren(); }

    engine::RefPtr<BoutSystem> m_pBout = BoutSystem::create(0x100000002ull, 1, 2, 0);
    engine::RefPtr<engine::Layer> m_pBase = engine::Layer::create();
    engine::RefPtr<jqv::gui::Window> m_pWindows = jqv::gui::Window::create();
};

// The x an effect is created with, and the x it stands at after one frame.
struct EdgeCase {
    float x;
    float placed;
};

class GainEffectEdgeTest : public GainEffectTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(GainEffectEdgeTest, StaysInsideTheVisibleRectangle)
{
    engine::RefPtr<GainEffect> pEffect = GainEffect::create(GainEffect::Exp, 120, GetParam().x, 300.0f, 0.0f);
    ASSERT_EQ(pEffect->getParent(), m_pBout->getField()->getLayer(GainEffect::kDisplayPriority));
    m_harness.step();
    // Without its pictures the effect is 10 wide; its right end keeps 30 inside the right edge.
    EXPECT_FLOAT_EQ(pEffect->getPositionX(), GetParam().placed);
}

// The right limit is 800 - 30 - 10 = 760, so 900 and 780 are both pulled back to it. 400 lies
// within the limits and is kept, and 20 is pushed out to the left edge at 160.
INSTANTIATE_TEST_SUITE_P(Edges, GainEffectEdgeTest,
                         testing::Values(EdgeCase{900.0f, 760.0f}, EdgeCase{780.0f, 760.0f},
                                         EdgeCase{400.0f, 400.0f}, EdgeCase{20.0f, 160.0f}));

TEST_F(GainEffectTest, RisesAndRemovesItself)
{
    // The reference held here keeps the effect alive after it removes itself, so its parent can
    // still be read.
    engine::RefPtr<GainEffect> pEffect = GainEffect::create(GainEffect::Bp, 7, 400.0f, 300.0f, 0.2f);
    m_harness.step();
    m_harness.runFor(2.9);
    EXPECT_NE(pEffect->getParent(), nullptr);
    EXPECT_GT(pEffect->getPositionY(), 300.0f);
    // The effect is still on its layer after about 2.9 s and gone by about 3.8 s, so its removal
    // falls between the two checks.
    m_harness.runFor(0.9);
    EXPECT_EQ(pEffect->getParent(), nullptr);
}

} // namespace
