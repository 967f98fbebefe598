/*
 * Renders the HUD's layout layers into windows of their own and checks how they add, refuse and
 * release content. A layer is a shared instance that takes children only after render() has given
 * it a target; rendering elsewhere or clearing empties the old target. Layers that need widgets or
 * effects from other features ask a port, and small counting classes stand in for those ports. The
 * base fixture starts and ends the layers around each test.
 */
#include "HudFixture.h"

#include "game/testing/port/ScopedPort.h"
#include "gui/Window.h"
#include "hud/LayoutLayerBG.h"
#include "hud/LayoutLayerBackEffect.h"
#include "hud/LayoutLayerContinousMilestone.h"
#include "hud/LayoutLayerDisplayEffect.h"
#include "hud/LayoutLayerFrontEffect.h"
#include "hud/LayoutLayerSkitEvent.h"
#include "hud/port/BattleWidgetsPort.h"
#include "hud/port/QuestWindowsPort.h"
#include "hud/port/StoryPort.h"

#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace {

using jqv::gui::Component;

// Counts the requests and keeps the last number, so a test can tell a refusal made before the port
// was asked from one made after.
class MilestoneMaker : public jqv::BattleWidgetsPort {
public:
    Component* createContinousMilestone(int count) override
    {
        ++made;
        lastCount = count;
        return Component::create();
    }
    int made = 0;
    int lastCount = 0;
};

// Each request gives a new component, so a second HUD would show both as a different pointer and
// in the count.
class IntermissionMaker : public jqv::QuestWindowsPort {
public:
    Component* createQuestIntermissionHUD() override
    {
        ++made;
        return Component::create();
    }
    int made = 0;
};

class EndWipe : public jqv::StoryPort {
public:
    void terminateQuestEndWipeEffect() override { ++terminated; }
    int terminated = 0;
};

class LayoutLayerTest : public HudFixture {};

TEST_F(LayoutLayerTest, RenderingIntoASecondTargetClearsTheFirst)
{
    jqv::LayoutLayer& layer = jqv::LayoutLayerBG::getInstance();
    const auto pFirst = addLayerWindow(jqv::HUDLayoutManager::kLayerType_BG);
    layer.render(pFirst);
    layer.addChildComponent(Component::create());
    // One toolkit component and one plain engine node are added, because both kinds have to leave
    // the first target.
    layer.addChild(engine::Node::create());
    ASSERT_EQ(pFirst->getChildrenCount(), 2u);

    const auto pSecond = addLayerWindow(jqv::HUDLayoutManager::kLayerType_BG);
    layer.render(pSecond);

    EXPECT_EQ(pFirst->getChildrenCount(), 0u);
    EXPECT_EQ(layer.getTarget(), pSecond.get());
}

TEST_F(LayoutLayerTest, EveryOperationWithoutATargetIsRefused)
{
    jqv::LayoutLayer& layer = jqv::LayoutLayerBG::getInstance();
    // Held by the test, so the component outlives the refused calls and can be used again once
    // there is a target.
    auto pComponent = jqv::cc_make_shared<Component>(Component::create());

    EXPECT_FALSE(layer.addChildComponent(pComponent.get()));
    EXPECT_FALSE(layer.addChild(pComponent.get()));
    EXPECT_FALSE(layer.removeChildComponent(pComponent.get()));
    EXPECT_FALSE(layer.removeChild(pComponent.get()));
    layer.render(addLayerWindow(jqv::HUDLayoutManager::kLayerType_BG));
    // A null component is refused even with a target, so the refusals above and this one have
    // different causes.
    EXPECT_FALSE(layer.addChildComponent(nullptr));
    EXPECT_TRUE(layer.addChildComponent(pComponent.get()));
    EXPECT_TRUE(layer.removeChildComponent(pComponent.get()));
}

TEST_F(LayoutLayerTest, ASecondMilestoneIsRefusedAndTheFirstStays)
{
    testkit::ScopedPort<jqv::BattleWidgetsPort> port(std::make_unique<MilestoneMaker>());
    // The port owns the maker; this reference is valid only as long as the port is in scope.
    auto& maker = static_cast<MilestoneMaker&>(*port);
    jqv::LayoutLayerContinousMilestone& layer = jqv::LayoutLayerContinousMilestone::getInstance();
    layer.render(addLayerWindow(jqv::HUDLayoutManager::kLayerType_ContinousMilestone));

    ASSERT_TRUE(layer.createMilestone(3));
    Component* pFirst = layer.getMilestone();

    // Refused before a widget is made: the maker still counts 1 and its last number is 3, not 4.
    EXPECT_FALSE(layer.createMilestone(4));
    EXPECT_EQ(layer.getMilestone(), pFirst);
    EXPECT_EQ(pFirst->getTag(), 99);
    EXPECT_EQ(maker.made, 1);
    EXPECT_EQ(maker.lastCount, 3);

    layer.deleteMilestone();
    EXPECT_EQ(layer.getMilestone(), nullptr);
    // Deleting again with no milestone present is accepted and changes nothing.
    layer.deleteMilestone();
}

TEST_F(LayoutLayerTest, WithoutTheBattleWidgetsThereIsNoMilestone)
{
    jqv::LayoutLayerContinousMilestone& layer = jqv::LayoutLayerContinousMilestone::getInstance();
    layer.render(addLayerWindow(jqv::HUDLayoutManager::kLayerType_ContinousMilestone));

    // No port is set here, so creation reports failure and leaves a log line instead of adding an
    // empty milestone.
    EXPECT_FALSE(layer.createMilestone(3));
    EXPECT_TRUE(log().contains("BattleWidgetsPort::createContinousMilestone not wired"));
}

TEST_F(LayoutLayerTest, ADetachedIntermissionHudStaysHeldSoNoSecondOneIsMade)
{
    testkit::ScopedPort<jqv::QuestWindowsPort> port(std::make_unique<IntermissionMaker>());
    auto& maker = static_cast<IntermissionMaker&>(*port);
    jqv::LayoutLayerBackEffect& layer = jqv::LayoutLayerBackEffect::getInstance();
    layer.render(addLayerWindow(jqv::HUDLayoutManager::kLayerType_BackEffect));
    layer.addQuestIntermissionHUD();
    Component* pHud = layer.getQuestIntermissionHUD();
    ASSERT_NE(pHud, nullptr);
    EXPECT_EQ(pHud->getParent(), layer.getTarget());

    // Taken off its parent behind the layer's back. The delete that follows lets go only of a HUD
    // that is still attached, so the layer keeps holding this one and the next add makes no other.
    pHud->removeFromParent();
    layer.deleteQuestIntermissionHUD();
    layer.addQuestIntermissionHUD();

    EXPECT_EQ(layer.getQuestIntermissionHUD(), pHud);
    EXPECT_EQ(maker.made, 1);
}

TEST_F(LayoutLayerTest, AnAttachedIntermissionHudIsLetGo)
{
    testkit::ScopedPort<jqv::QuestWindowsPort> port(std::make_unique<IntermissionMaker>());
    jqv::LayoutLayerBackEffect& layer = jqv::LayoutLayerBackEffect::getInstance();
    layer.render(addLayerWindow(jqv::HUDLayoutManager::kLayerType_BackEffect));
    layer.addQuestIntermissionHUD();

    // The HUD still has its parent here, so both the layer's reference and the child in the target
    // go.
    layer.deleteQuestIntermissionHUD();

    EXPECT_EQ(layer.getQuestIntermissionHUD(), nullptr);
    EXPECT_EQ(layer.getTarget()->getChildrenCount(), 0u);
}

TEST_F(LayoutLayerTest, ClearingTheFrontEffectsEndsTheEndWipe)
{
    testkit::ScopedPort<jqv::StoryPort> port(std::make_unique<EndWipe>());
    jqv::LayoutLayerFrontEffect& layer = jqv::LayoutLayerFrontEffect::getInstance();
    layer.render(addLayerWindow(jqv::HUDLayoutManager::kLayerType_FrontEffect));

    layer.renderClear();

    // The wipe belongs to another feature, so clearing the layer has to end it through the port,
    // and exactly once.
    EXPECT_EQ(static_cast<EndWipe&>(*port).terminated, 1);
}

TEST_F(LayoutLayerTest, ClearingTheSkitLayerTakesTheEventSceneOut)
{
    jqv::LayoutLayerSkitEvent& layer = jqv::LayoutLayerSkitEvent::getInstance();
    layer.render(addLayerWindow(jqv::HUDLayoutManager::kLayerType_SkitEvent));
    ASSERT_TRUE(layer.addEventScene(Component::create()));
    // The layer holds one event scene at a time; the second is refused while the first is in
    // place.
    EXPECT_FALSE(layer.addEventScene(Component::create()));

    layer.renderClear();

    // Both the remembered scene and the child in the target must be gone, or a later scene would
    // be refused.
    EXPECT_EQ(layer.getEventScene(), nullptr);
    EXPECT_EQ(layer.getTarget()->getChildrenCount(), 0u);
}

TEST_F(LayoutLayerTest, ClearingTheDisplayEffectsTakesEveryEngineChildOut)
{
    jqv::LayoutLayerDisplayEffect& layer = jqv::LayoutLayerDisplayEffect::getInstance();
    layer.render(addLayerWindow(jqv::HUDLayoutManager::kLayerType_DisplayEffect));
    // A plain engine node, not a toolkit component, so clearing has to cover children added
    // through addChild() as well.
    layer.addChild(engine::Node::create());

    layer.renderClear();

    EXPECT_EQ(layer.getTarget()->getChildrenCount(), 0u);
}

} // namespace
