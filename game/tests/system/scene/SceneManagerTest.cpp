#include "SceneRecorder.h"

#include "../FrameServicesFixture.h"

#include "base/indicator/Indicator.h"
#include "base/indicator/IndicatorLayer.h"
#include "base/object/CCMakeShared.h"
#include "system/layer/DeactivateInputLayer.h"
#include "system/layer/LoadingLayer.h"
#include "system/scene/SceneManager.h"
#include "system/scene/SceneManagerImpl.h"

#include "engine/loop/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::SceneManager;
using jqv::SceneManagerHooks;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest()
    {
        jqv::KeypadEventDispatcher::initialize();
        hookEverything();
    }

    ~SceneManagerTest() override
    {
        SceneManager::terminate();
        jqv::loading::LoadingLayer::terminate();
        jqv::DeactivateInputLayer::terminate();
        SceneManager::hooks() = SceneManagerHooks();
        jqv::Scene::setStageHooks(nullptr, nullptr);
        jqv::KeypadEventDispatcher::terminate();
    }

    void initialize()
    {
        SceneManager::initialize(&m_frames.harness().scene());
        m_calls.take();
    }

    // Each hook writes its name, and the z of the layer it is given, to the call log.
    void hookEverything()
    {
        SceneManagerHooks& hooks = SceneManager::hooks();
        hooks.linkHudRoot = layerRecorder("hudRoot");
        hooks.addHudWindow = [this](SceneManagerHooks::HudWindowUser user, int layerType) {
            m_calls.add("hudWindow(" + std::to_string(static_cast<int>(user)) + "," +
                        std::to_string(layerType) + ")");
        };
        hooks.linkNotifyWindow = [this](int layerType, engine::Layer* layer) {
            m_calls.add("notify(" + std::to_string(layerType) + ",z" +
                        std::to_string(layer->getLocalZOrder()) + ")");
        };
        hooks.closeAllWindows = [this] { m_calls.add("closeAllWindows"); };
        hooks.hideHud = [this] { m_calls.add("hideHud"); };
        hooks.terminateNotify = [this] { m_calls.add("terminateNotify"); };
    }

    SceneManagerHooks::LayerLink layerRecorder(const std::string& name)
    {
        return [this, name](engine::Layer* layer) {
            m_calls.add(name + "(z" + std::to_string(layer->getLocalZOrder()) + ")");
        };
    }

    RecordingScene* scene(const std::string& name, bool activeAtSwitch = true)
    {
        return RecordingScene::create(name, m_calls, activeAtSwitch);
    }

    // Runs one frame and hands back what it did.
    std::vector<std::string> frame()
    {
        m_frames.harness().step();
        return m_calls.take();
    }

    // Makes `name` current without a transition effect.
    void changeTo(const std::string& name)
    {
        SceneManager::changeScene(scene(name), nullptr);
        m_frames.harness().step(3);
        m_calls.take();
    }

    // A key handler registered before the scene manager's, which takes every key it is given.
    void addOlderKeyHandler(jqv::KeypadEventDispatcher& dispatcher)
    {
        dispatcher.add(jqv::cc_make_shared<engine::Ref>(engine::Node::create()),
                       [this](jqv::KeypadEventDispatcher::EventInfo*) {
                           m_calls.add("olderHandler");
                           return true;
                       });
    }

    std::string currentName() const
    {
        const auto* current = dynamic_cast<const RecordingScene*>(SceneManager::getCurrentScene().get());
        return current ? current->name() : "none";
    }

    FrameServicesFixture m_frames;
    CallLog m_calls;
};

TEST_F(SceneManagerTest, BuildsItsLayersAndHandsThemOverInOrder)
{
    SceneManager::initialize(&m_frames.harness().scene());

    EXPECT_THAT(m_calls.take(),
                ElementsAre("hudRoot(z2)", "hudWindow(0,7)", "hudWindow(1,9)", "hudWindow(2,4)",
                            "hudWindow(3,11)", "hudWindow(4,10)", "hudWindow(5,5)", "hudWindow(6,6)",
                            "hudWindow(7,8)", "hudWindow(8,12)", "hudWindow(9,13)", "hudWindow(10,14)",
                            "hudWindow(11,3)", "notify(15,z7)"));

    const auto& rootChildren = m_frames.harness().scene().getChildren();
    ASSERT_EQ(rootChildren.size(), 1u);
    std::vector<int> zOrders;
    for (const engine::Node* child : rootChildren.front()->getChildren()) {
        zOrders.push_back(child->getLocalZOrder());
    }
    EXPECT_THAT(zOrders, ElementsAre(1, 4, 2, 7, 5, 8, 6));
}

TEST_F(SceneManagerTest, TheOverlaysGetTheirOwnLayers)
{
    initialize();

    EXPECT_EQ(jqv::loading::LoadingLayer::getInstance()->getRootComponent()->getParent()->getLocalZOrder(),
              5);
    EXPECT_EQ(jqv::DeactivateInputLayer::getInstance()->getRootComponent()->getParent()->getLocalZOrder(), 8);
    ASSERT_NE(jqv::indicator::IndicatorLayer::getIndicator(), nullptr);
    EXPECT_EQ(
        jqv::indicator::IndicatorLayer::getIndicator()->getRootComponent()->getParent()->getLocalZOrder(), 6);

    SceneManager::terminate();
    EXPECT_EQ(jqv::indicator::IndicatorLayer::getIndicator(), nullptr);
}

TEST_F(SceneManagerTest, TheSwitchForcesTheLoadingOverlayAway)
{
    initialize();
    jqv::loading::LoadingLayer::getInstance()->show();
    jqv::loading::LoadingLayer::getInstance()->show();
    changeTo("A");

    EXPECT_FALSE(jqv::loading::LoadingLayer::getInstance()->isShowing());
}

TEST_F(SceneManagerTest, RunsItsUpdateTwoAboveTheLowestPriority)
{
    EXPECT_EQ(SceneManager::kUpdatePriority, -2147483646);
}

TEST_F(SceneManagerTest, AChangeWithoutEffectTakesThreeFrames)
{
    initialize();
    changeTo("A");
    SceneManager::changeScene(scene("B"), nullptr);

    EXPECT_THAT(frame(), ElementsAre("B.onInitializeStart(A)", "A.onFinalizeStart"));
    EXPECT_EQ(currentName(), "A");
    EXPECT_THAT(frame(),
                ElementsAre("closeAllWindows", "hideHud", "B.onInitializeEnd(A)", "A.onFinalizeEnd"));
    EXPECT_EQ(currentName(), "B");
    EXPECT_THAT(frame(), ElementsAre("B.onFadeInStart", "B.onFadeInEnd"));
    EXPECT_THAT(frame(), IsEmpty());
}

TEST_F(SceneManagerTest, TheSwitchLogsTheScenesClassNamesAndNoneForTheFirstChange)
{
    initialize();
    RecordingScene* first = scene("A");
    const std::string firstClass = first->getClassName();
    SceneManager::changeScene(first, nullptr);
    m_frames.harness().step(2);

    EXPECT_TRUE(m_frames.log().contains(
        "[Scene][Information] ---------- CHANGE SCENE From:none -> To:" + firstClass + " ----------"));
    const engine::Node* sceneLayer = SceneManager::getCurrentScene()->getParent();
    ASSERT_NE(sceneLayer, nullptr);
    EXPECT_EQ(sceneLayer->getLocalZOrder(), 1);
    EXPECT_EQ(sceneLayer->getParent(), m_frames.harness().scene().getChildren().front());
}

TEST_F(SceneManagerTest, TheLastChangeAskedBeforeTheSwitchWins)
{
    initialize();
    changeTo("A");
    SceneManager::changeScene(scene("B"), nullptr);
    SceneManager::changeScene(scene("C"), nullptr);

    EXPECT_THAT(frame(), ElementsAre("B.onInitializeStart(A)", "A.onFinalizeStart"));
    EXPECT_THAT(frame(), ElementsAre("C.onInitializeStart(A)", "closeAllWindows", "hideHud",
                                     "C.onInitializeEnd(A)", "A.onFinalizeEnd"));
    EXPECT_THAT(frame(), ElementsAre("C.onFadeInStart", "C.onFadeInEnd"));
    EXPECT_EQ(currentName(), "C");
    EXPECT_THAT(frame(), IsEmpty());
}

// A scene that waits for what never comes does not hold back the changes asked after it: it is left
// without its way in, as any scene is left.
TEST_F(SceneManagerTest, AChangeAskedWhileTheNewSceneIsNotActiveLeavesItWithoutItsWayIn)
{
    initialize();
    RecordingScene* slow = scene("A", false);
    SceneManager::changeScene(slow, nullptr);
    m_frames.harness().step(5);
    m_calls.take();
    EXPECT_EQ(currentName(), "A");

    SceneManager::changeScene(scene("B"), nullptr);
    EXPECT_THAT(frame(), ElementsAre("B.onInitializeStart(A)", "A.onFinalizeStart"));
    EXPECT_THAT(frame(),
                ElementsAre("closeAllWindows", "hideHud", "B.onInitializeEnd(A)", "A.onFinalizeEnd"));
    EXPECT_EQ(currentName(), "B");
    EXPECT_THAT(frame(), ElementsAre("B.onFadeInStart", "B.onFadeInEnd"));
}

// The way out that led to the scene still covers the screen: the next change begins its way in
// covered, with no way out of its own, and switches in the same frame.
TEST_F(SceneManagerTest, AChangeAwayFromANotActiveSceneTakesTheCoveredScreenOver)
{
    initialize();
    changeTo("A");
    RecordingEffect* cover = RecordingEffect::create("cover", m_calls);
    cover->retain();
    SceneManager::changeScene(scene("B", false), cover);
    frame();
    cover->end();
    m_frames.harness().step(5);
    m_calls.take();
    EXPECT_EQ(currentName(), "B");

    RecordingEffect* next = RecordingEffect::create("next", m_calls);
    SceneManager::changeScene(scene("C"), next);
    EXPECT_THAT(frame(),
                ElementsAre("C.onInitializeStart(B)", "B.onFinalizeStart", "next.initializeIn(C)",
                            "closeAllWindows", "hideHud", "C.onInitializeEnd(B)", "B.onFinalizeEnd"));
    EXPECT_EQ(currentName(), "C");
    EXPECT_EQ(cover->getParent(), nullptr);
    EXPECT_NE(next->getParent(), nullptr);
    EXPECT_THAT(frame(), ElementsAre("C.onFadeInStart", "next.startIn(C)"));
    cover->release();
}

// Once the new scene is active its way in runs whole, and a change asked meanwhile starts after it.
TEST_F(SceneManagerTest, AChangeAskedDuringTheWayInWaitsForItsEnd)
{
    initialize();
    changeTo("A");
    RecordingEffect* effect = RecordingEffect::create("fade", m_calls);
    effect->retain();
    SceneManager::changeScene(scene("B"), effect);
    frame();
    effect->end();
    m_frames.harness().step(3);
    m_calls.take();

    SceneManager::changeScene(scene("C"), nullptr);
    EXPECT_THAT(frame(), IsEmpty());
    effect->end();
    EXPECT_THAT(frame(), ElementsAre("B.onFadeInEnd"));
    EXPECT_THAT(frame(), ElementsAre("C.onInitializeStart(B)", "B.onFinalizeStart"));
    effect->release();
}

TEST_F(SceneManagerTest, TheEffectCoversTheWayOutAndTheWayIn)
{
    initialize();
    changeTo("A");
    RecordingEffect* effect = RecordingEffect::create("fade", m_calls);
    SceneManager::changeScene(scene("B"), effect);

    EXPECT_THAT(frame(), ElementsAre("B.onInitializeStart(A)", "A.onFinalizeStart", "fade.initializeOut(A)",
                                     "fade.startOut(A)"));
    EXPECT_NE(effect->getParent(), nullptr);
    EXPECT_THAT(frame(), IsEmpty());

    effect->end();
    EXPECT_THAT(frame(), IsEmpty());
    EXPECT_EQ(currentName(), "A");
    EXPECT_THAT(frame(),
                ElementsAre("closeAllWindows", "hideHud", "B.onInitializeEnd(A)", "A.onFinalizeEnd"));
    EXPECT_THAT(frame(), ElementsAre("B.onFadeInStart", "fade.startIn(B)"));
    EXPECT_THAT(frame(), IsEmpty());

    effect->retain();
    effect->end();
    EXPECT_THAT(frame(), ElementsAre("B.onFadeInEnd"));
    EXPECT_EQ(effect->getParent(), nullptr);
    effect->release();
}

TEST_F(SceneManagerTest, TheLastRequestsEffectTakesOverTheWayIn)
{
    initialize();
    changeTo("A");
    RecordingEffect* first = RecordingEffect::create("first", m_calls);
    RecordingEffect* second = RecordingEffect::create("second", m_calls);
    SceneManager::changeScene(scene("B"), first);
    SceneManager::changeScene(scene("C"), second);
    first->retain();
    frame();

    first->end();
    EXPECT_THAT(frame(), IsEmpty());
    EXPECT_THAT(frame(), ElementsAre("C.onInitializeStart(A)", "second.initializeIn(C)", "closeAllWindows",
                                     "hideHud", "C.onInitializeEnd(A)", "A.onFinalizeEnd"));
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_NE(second->getParent(), nullptr);
    EXPECT_THAT(frame(), ElementsAre("C.onFadeInStart", "second.startIn(C)"));
    first->release();
}

TEST_F(SceneManagerTest, WithoutAnEffectOnTheWayOutTheLastRequestsEffectIsNotUsed)
{
    initialize();
    changeTo("A");
    SceneManager::changeScene(scene("B"), nullptr);
    SceneManager::changeScene(scene("C"), RecordingEffect::create("late", m_calls));
    frame();

    EXPECT_THAT(frame(), ElementsAre("C.onInitializeStart(A)", "closeAllWindows", "hideHud",
                                     "C.onInitializeEnd(A)", "A.onFinalizeEnd"));
    EXPECT_THAT(frame(), ElementsAre("C.onFadeInStart", "C.onFadeInEnd"));
}

TEST_F(SceneManagerTest, RefusesANullSceneAndASecondInitialize)
{
    initialize();
    SceneManager::changeScene(nullptr, nullptr);
    SceneManager::initialize(&m_frames.harness().scene());
    m_frames.harness().step(3);

    EXPECT_TRUE(m_frames.log().contains("[System][Critical] Assert failed: pNextScene is NULL !"));
    EXPECT_TRUE(
        m_frames.log().contains("[System][Critical] Assert failed: SceneManager is already initialized."));
    EXPECT_THAT(m_calls.take(), IsEmpty());
    EXPECT_EQ(SceneManager::getCurrentScene(), nullptr);
}

TEST_F(SceneManagerTest, DoesNothingBeforeInitialize)
{
    SceneManager::changeScene(scene("A"), nullptr);
    SceneManager::registerKeypadEventListener();
    m_frames.harness().step(3);

    EXPECT_THAT(m_calls.take(), IsEmpty());
    EXPECT_EQ(SceneManager::createBattleSceneHub(), nullptr);
    EXPECT_FALSE(m_frames.log().contains("Assert failed"));
}

TEST_F(SceneManagerTest, WithoutARootScenesStillChange)
{
    SceneManager::initialize(nullptr);
    SceneManager::changeScene(scene("A"), nullptr);
    m_frames.harness().step(3);

    EXPECT_THAT(m_calls.take(), ElementsAre("A.onInitializeStart(none)", "closeAllWindows", "hideHud",
                                            "A.onInitializeEnd(none)", "A.onFadeInStart", "A.onFadeInEnd"));
}

TEST_F(SceneManagerTest, HardwareKeysGoToTheCurrentScene)
{
    initialize();
    auto dispatcher = jqv::KeypadEventDispatcher::getInstance();
    addOlderKeyHandler(*dispatcher);
    SceneManager::registerKeypadEventListener();

    dispatcher->dispatchEvent(jqv::KeypadEventDispatcher::kKeyBack);
    EXPECT_THAT(m_calls.take(), ElementsAre("olderHandler"));

    changeTo("A");
    dispatcher->dispatchEvent(jqv::KeypadEventDispatcher::kKeyMenu);
    EXPECT_THAT(m_calls.take(), ElementsAre("A.onKeypadClicked(1)", "olderHandler"));

    static_cast<RecordingScene*>(SceneManager::getCurrentScene().get())->setTakesKeys(true);
    dispatcher->dispatchEvent(jqv::KeypadEventDispatcher::kKeyBack);
    EXPECT_THAT(m_calls.take(), ElementsAre("A.onKeypadClicked(0)"));

    SceneManager::unregisterKeypadEventListener();
    dispatcher->dispatchEvent(jqv::KeypadEventDispatcher::kKeyBack);
    EXPECT_THAT(m_calls.take(), ElementsAre("olderHandler"));
}

TEST_F(SceneManagerTest, TheKeyHandlerIsRegisteredOnceAndCanBeUnregisteredAfterTheManagerIsGone)
{
    initialize();
    auto dispatcher = jqv::KeypadEventDispatcher::getInstance();
    addOlderKeyHandler(*dispatcher);
    SceneManager::registerKeypadEventListener();
    SceneManager::registerKeypadEventListener();
    changeTo("A");

    dispatcher->dispatchEvent(jqv::KeypadEventDispatcher::kKeyBack);
    EXPECT_THAT(m_calls.take(), ElementsAre("A.onKeypadClicked(0)", "olderHandler"));
    SceneManager::terminate();
    SceneManager::unregisterKeypadEventListener();
    m_calls.take();
    dispatcher->dispatchEvent(jqv::KeypadEventDispatcher::kKeyBack);
    EXPECT_THAT(m_calls.take(), ElementsAre("olderHandler"));
}

TEST_F(SceneManagerTest, MakesOneBattleSceneHubUnderTheRootComponent)
{
    int made = 0;
    SceneManager::hooks().createBattleSceneHub = [&made] {
        ++made;
        return engine::Node::create();
    };
    initialize();

    engine::Node* hub = SceneManager::createBattleSceneHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(SceneManager::createBattleSceneHub(), hub);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(hub->getParent(), m_frames.harness().scene().getChildren().front());

    SceneManager::closeBattleSceneHub();
    EXPECT_TRUE(m_frames.harness().scene().getChildren().front()->getChildrenCount() == 7u);
    SceneManager::closeBattleSceneHub();
}

TEST_F(SceneManagerTest, ScenesTellTheStageHooksWhenTheyEnterAndLeave)
{
    jqv::Scene::setStageHooks(
        [this](jqv::Scene* entered) {
            m_calls.add("entered:" + static_cast<RecordingScene*>(entered)->name());
        },
        [this](jqv::Scene* exited) {
            m_calls.add("exited:" + static_cast<RecordingScene*>(exited)->name());
        });
    initialize();
    changeTo("A");
    SceneManager::changeScene(scene("B"), nullptr);
    frame();

    EXPECT_THAT(frame(), ElementsAre("closeAllWindows", "hideHud", "B.onInitializeEnd(A)", "A.onFinalizeEnd",
                                     "exited:A", "entered:B"));
}

TEST_F(SceneManagerTest, TerminateFinalizesTheCurrentSceneAndStopsChanging)
{
    initialize();
    changeTo("A");
    SceneManager::changeScene(scene("B"), nullptr);
    SceneManager::terminate();
    m_frames.harness().step(3);

    EXPECT_THAT(m_calls.take(), ElementsAre("A.onFinalizeEnd", "terminateNotify"));
    EXPECT_FALSE(SceneManager::isInitialized());
    EXPECT_EQ(m_frames.harness().scene().getChildren().front()->getChildrenCount(), 5u);
}

TEST(SceneClassName, NamesTheRuntimeClassAndNullForNoScene)
{
    EXPECT_EQ(jqv::Scene::getClassName(nullptr), "null");
    FrameServicesFixture frames;
    CallLog calls;
    RecordingScene* scene = RecordingScene::create("A", calls);
    EXPECT_EQ(scene->getClassName(), typeid(RecordingScene).name());
}

} // namespace
