// One bout on its own: its layout on the device, its loading and result states, its touch
// listener, and what its end leaves behind.
#include "BattleFixture.h"

#include "base/time/SteadyTime.h"
#include "battle/BoutField.h"
#include "battle/BoutObject.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSystem.h"
#include "battle/BoutWeatherLayer.h"
#include "battle/port/BattleScreensPort.h"
#include "gui/Window.h"

#include "engine/base/RefPtr.h"
#include "engine/input/TouchListener.h"
#include "engine/loop/Director.h"
#include "engine/scene/Layer.h"
#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

namespace {

using jqv::BoutSystem;

// A field object whose readiness the test switches by hand, to hold the bout in its loading state
// for as long as needed.
class Loading : public jqv::BoutObject<Loading> {
public:
    static Loading* create() { return engine::finishCreate(new Loading(), true); }
    bool isActive() const override { return ready; }
    bool ready = false;
};

// A counter component the flow screens would make, so its placement shows.
class CounterScreens : public jqv::BattleScreensPort {
public:
    jqv::gui::Component* createContinuousBattleCounter(int) override { return jqv::gui::Component::create(); }
};

// The visible area is the device seen in the bout layer's own coordinates: its origin is the
// negated position divided by the scale, its size the frame divided by the scale. For 1280 by 640
// at 1.5 that is 80 / 1.5 = 53.333 and 1280 / 1.5 = 853.333.
struct LayoutCase {
    engine::Size frame;
    float scale;
    engine::Vec2 position;
    engine::Rect visible;
};

class BoutLayoutTest : public battletest::BattleFixture, public ::testing::WithParamInterface<LayoutCase> {
protected:
    // The device size has to be known when the base starts. GetParam is static, so it may be
    // called before the WithParamInterface base is built.
    BoutLayoutTest() : BattleFixture(GetParam().frame) {}
};

TEST_P(BoutLayoutTest, BaseLayerAndWindowsFillTheVisibleArea)
{
    const LayoutCase& c = GetParam();
    engine::RefPtr<BoutSystem> pBout = BoutSystem::create(1, 0, 0, 0);
    pBout->activate();
    engine::RefPtr<engine::Layer> pParent = engine::Layer::create();
    engine::RefPtr<jqv::gui::Window> pWindow = jqv::gui::Window::create();
    pBout->setBaseLayer(*pParent);
    pBout->setHighUILayer(*pWindow);

    // The base layer and the high UI window get the same scale and position, so a point in one
    // lies over the same point in the other.
    for (const engine::Node* pPlaced : {static_cast<engine::Node*>(pBout->getBaseLayer()),
                                        static_cast<engine::Node*>(pBout->getHighUIWindow())}) {
        EXPECT_FLOAT_EQ(pPlaced->getScale(), c.scale);
        EXPECT_FLOAT_EQ(pPlaced->getPosition().x, c.position.x);
        EXPECT_FLOAT_EQ(pPlaced->getPosition().y, c.position.y);
    }
    // The layer hangs in the plain node tree, while the window is a GUI component and is asked for
    // its parent component.
    EXPECT_EQ(pBout->getBaseLayer()->getParent(), pParent.get());
    EXPECT_EQ(pBout->getHighUIWindow()->getParentComponent(), pWindow.get());
    const engine::Rect visible = pBout->getVisibleRect();
    EXPECT_NEAR(visible.origin.x, c.visible.origin.x, 0.01f);
    EXPECT_NEAR(visible.origin.y, c.visible.origin.y, 0.01f);
    EXPECT_NEAR(visible.size.width, c.visible.size.width, 0.01f);
    EXPECT_NEAR(visible.size.height, c.visible.size.height, 0.01f);

    // The bout wraps the given node in a BoutWeatherLayer of its own and puts that into field
    // layer 7, so the node's parent is the wrapper and its grandparent the field layer.
    engine::RefPtr<engine::Node> pWeather = engine::Node::create();
    pBout->setWeatherLayer(*pWeather);
    ASSERT_NE(pWeather->getParent(), nullptr);
    EXPECT_NE(dynamic_cast<jqv::BoutWeatherLayer*>(pWeather->getParent()), nullptr);
    EXPECT_EQ(pWeather->getParent()->getParent(), pBout->getField()->getLayer(7));
    // The node starts at the corner of the visible area with the inverse scale, so the bout's
    // scale cancels out: 1.5 times 1 / 1.5 is 1. Weather can then be laid out in device units from
    // the screen's corner.
    EXPECT_NEAR(pWeather->getPosition().x, c.visible.origin.x, 0.01f);
    EXPECT_NEAR(pWeather->getPosition().y, c.visible.origin.y, 0.01f);
    EXPECT_FLOAT_EQ(pWeather->getScale(), 1.0f / c.scale);

    // Has to be in place before the counter is set, because the bout asks this port to make the
    // component.
    testkit::ScopedPort<jqv::BattleScreensPort> screens{std::make_unique<CounterScreens>()};
    pBout->setContinuousBattleCounter(3);
    jqv::gui::Component* pCounter = pBout->getContinuousBattleCounter();
    ASSERT_NE(pCounter, nullptr);
    EXPECT_EQ(pCounter->getParentComponent(), pBout->getHighUIWindow());
    EXPECT_EQ(pCounter->getLocalZOrder(), 24);
    EXPECT_FLOAT_EQ(pCounter->getScale(), 0.5f);
    // The counter sits 10 right of the left edge and 135 below the top of the visible area. On the
    // 1280 by 640 device that is x = 53.333 + 10 = 63.333 and y = 533.333 - 135 = 398.333.
    EXPECT_NEAR(pCounter->getPosition().x, visible.getMinX() + 10.0f, 0.01f);
    EXPECT_NEAR(pCounter->getPosition().y, visible.getMaxY() - 135.0f, 0.01f);
    // This fixture does not own the bout, so the test ends it itself.
    pBout->terminate();
}

// The position centres a scaled 960 by 640 area on the device: 1280 / 2 - 960 * 1.5 / 2 = -80 and
// 640 / 2 - 640 * 1.5 / 2 = -160. On the tall device y is 1280 / 2 - 640 * 1.125 / 2 = 280, so the
// visible area begins below the field's zero line, at -280 / 1.125 = -248.889.
INSTANTIATE_TEST_SUITE_P(
    Devices, BoutLayoutTest,
    ::testing::Values(LayoutCase{engine::Size(1280, 640), 1.5f, engine::Vec2(-80.0f, -160.0f),
                                 engine::Rect(53.333f, 106.667f, 853.333f, 426.667f)},
                      LayoutCase{engine::Size(720, 1280), 1.125f, engine::Vec2(-180.0f, 280.0f),
                                 engine::Rect(160.0f, -248.889f, 640.0f, 1137.778f)}));

class BoutSystemTest : public battletest::BattleFixture {
protected:
    BoutSystemTest() { m_pBout->activate(); }
    // The test that ends the bout itself comes here too, so terminate is called a second time on
    // that bout.
    ~BoutSystemTest() override { m_pBout->terminate(); }

    using State = jqv::BoutState<BoutSystem>::State;

    // Frames until the state is reached; -1 when it is not within the limit.
    int framesUntil(State state, int limit = 2000)
    {
        // The state is tested before each step, so a state already reached gives 0 and the result
        // is the number of frames stepped.
        for (int frames = 0; frames <= limit; ++frames) {
            if (m_pBout->isStateOf(state)) {
                return frames;
            }
            m_harness.step();
        }
        return -1;
    }

    engine::RefPtr<BoutSystem> m_pBout = BoutSystem::create(0x100000002ull, 1, 2, 3);
};

TEST_F(BoutSystemTest, LoadsOnlyOnceEveryFieldObjectIsReady)
{
    engine::RefPtr<Loading> pLoading = Loading::create();
    // Added before the first frame, so the loading state finds it and waits for it.
    m_pBout->getField()->addObject(5, pLoading.get());
    // The sequencer may be set up while the bout still loads; it exists from then on but does not
    // run until the bout is initialised.
    m_pBout->setupBoutSequencer(0, 0, 0, jqv::steadyMilliseconds(), 1);
    m_harness.step(3);
    EXPECT_TRUE(m_pBout->isStateOf(&BoutSystem::stateBoutObjectLoadWait));
    EXPECT_FALSE(m_pBout->isInitialized());
    EXPECT_FALSE(m_pBout->getBoutSequencer()->isRunning());
    pLoading->ready = true;
    // A single frame takes the bout from the loading state through its initialisation to standby,
    // and starts the sequencer with it.
    m_harness.step();
    EXPECT_TRUE(m_pBout->isInitialized());
    EXPECT_TRUE(m_pBout->isStateOf(&BoutSystem::stateStandby));
    EXPECT_TRUE(m_pBout->getBoutSequencer()->isRunning());
    EXPECT_FALSE(m_pBout->isFinished());
}

TEST_F(BoutSystemTest, ResultEndsTheEventsAfterOneAndAHalfSeconds)
{
    ASSERT_GE(framesUntil(&BoutSystem::stateStandby), 0);
    m_pBout->goToFinishFlow(false);
    m_harness.step();
    EXPECT_TRUE(m_pBout->isFinished());
    // One frame of the wait has already gone by in the step above, hence the minus one.
    EXPECT_EQ(framesUntil(&BoutSystem::stateExit), battletest::kResultWaitFrames - 1);
}

// A death-limit battle waits as a continuous one does, but has no milestone to wait for after the 10 s.
TEST_F(BoutSystemTest, ContinuousBattleWithoutAMilestoneWaitsTenSeconds)
{
    ASSERT_GE(framesUntil(&BoutSystem::stateStandby), 0);
    m_pBout->goToFinishFlow(true);
    m_harness.step();
    EXPECT_TRUE(m_pBout->isFinished());
    // Ten seconds at 60 frames a second are 600 frames, one of them spent in the step above; the
    // bounds leave a frame either way. A timeout gives -1 and fails the lower bound.
    const int frames = framesUntil(&BoutSystem::stateExit, 700);
    EXPECT_GE(frames, 598);
    EXPECT_LE(frames, 600);
}

TEST_F(BoutSystemTest, ASecondSequencerStartStopsTheFirst)
{
    m_pBout->setupBoutSequencer(0, 0, 0, jqv::steadyMilliseconds(), 1);
    // Keeps the first sequencer alive after the bout replaces it, so that its state can still be
    // asked for.
    engine::RefPtr<jqv::BoutSequencer> pFirst = m_pBout->getBoutSequencer();
    pFirst->receiveBattleBoutEventSequenceBegin(4);
    m_pBout->setupBoutSequencer(100, 0, 0, jqv::steadyMilliseconds(), 1);
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    EXPECT_FALSE(scheduler.isUpdateScheduled(pFirst.get()));
    // Event 4 was begun and not ended, so this shows that replacing the sequencer also drops its
    // open events, and not only its scheduled update.
    EXPECT_FALSE(pFirst->isEventUnfinished(4));
    EXPECT_NE(m_pBout->getBoutSequencer(), pFirst.get());
}

TEST_F(BoutSystemTest, TouchListenerClaimsTouchesAtFixedPriorityTen)
{
    engine::TouchListener* pListener = m_pBout->getTouchListener();
    ASSERT_NE(pListener, nullptr);
    EXPECT_TRUE(pListener->isRegistered());
    EXPECT_EQ(pListener->getFixedPriority(), BoutSystem::kTouchPriority);
    m_harness.tap(engine::Vec2(120.0f, 340.0f));
    EXPECT_FLOAT_EQ(m_pBout->getLastTouchLocation().x, 120.0f);
    EXPECT_FLOAT_EQ(m_pBout->getLastTouchLocation().y, 340.0f);
}

TEST_F(BoutSystemTest, TerminateLeavesNoCallbackListenerOrLayer)
{
    engine::Director& director = engine::Director::getInstance();
    // Taken while the bout is active, so its touch listener is included and exactly one fewer is
    // expected afterwards.
    const std::size_t listenersBefore = director.getEventDispatcher().getListenerCount();
    engine::RefPtr<engine::Layer> pParent = engine::Layer::create();
    m_pBout->setBaseLayer(*pParent);
    m_pBout->setupBoutSequencer(0, 0, 0, jqv::steadyMilliseconds(), 1);
    // These references keep the sequencer and the listener alive past terminate, when the bout no
    // longer gives them out.
    engine::RefPtr<jqv::BoutSequencer> pSequencer = m_pBout->getBoutSequencer();
    engine::RefPtr<engine::TouchListener> pListener = m_pBout->getTouchListener();

    m_pBout->terminate();
    EXPECT_FALSE(director.getScheduler().isUpdateScheduled(m_pBout.get()));
    EXPECT_FALSE(director.getScheduler().isUpdateScheduled(pSequencer.get()));
    EXPECT_FALSE(pListener->isRegistered());
    EXPECT_EQ(director.getEventDispatcher().getListenerCount(), listenersBefore - 1);
    EXPECT_EQ(m_pBout->getTouchListener(), nullptr);
    EXPECT_EQ(pParent->getChildrenCount(), 0u);
}

} // namespace
