// The battle singleton: bout slots and the switch between them, the milestone arithmetic, the
// result display, the counters, and what its end leaves behind.
#include "BattleFixture.h"

#include "base/object/CCMakeShared.h"
#include "battle/BattleProtocolProcessor.h"
#include "battle/BattleResultInfo.h"
#include "battle/BoutField.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSystem.h"
#include "battle/port/BattleScreensPort.h"
#include "field/weather/Weather.h"
#include "field/weather/WeatherDecorator.h"
#include "gui/Window.h"
#include "hud/LayoutLayerContinousMilestone.h"
#include "hud/port/BattleWidgetsPort.h"
#include "protocol/battle_quest.h"

#include "engine/base/RefPtr.h"
#include "engine/input/TouchListener.h"
#include "engine/loop/Director.h"
#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using jqv::BattleSystem;
using jqv::BoutSystem;

constexpr std::uint64_t kBattle = 0x700000001ull;

// The HUD's battle widgets: records the milestones asked for.
class RecordingWidgets : public jqv::BattleWidgetsPort {
public:
    // One entry is added for each milestone made, so the vector shows both how many were asked for
    // and with which count.
    jqv::gui::Component* createContinousMilestone(int count) override
    {
        milestoneCounts.push_back(count);
        return jqv::gui::Component::create();
    }

    std::vector<int> milestoneCounts;
};

// The flow screens: a milestone whose readiness the test sets, and what was asked of it.
class RecordingScreens : public jqv::BattleScreensPort {
public:
    bool isMilestoneReady(jqv::gui::Component&) const override { return ready; }
    // The answer comes from the recorded flags, so clearing them in a test also makes the
    // milestone look empty to the code that asks.
    int getMilestoneFlagCount(jqv::gui::Component&) const override { return static_cast<int>(flags.size()); }
    void addMilestoneFlag(jqv::gui::Component&, const GmClProto::t_CharShape&, bool, int index,
                          int remaining) override
    {
        flags.emplace_back(index, remaining);
    }
    void triggerMilestoneFadeToNewBout(jqv::gui::Component&) override { ++fades; }
    void congratMilestoneResult(jqv::gui::Component&) override { ++congratulations; }
    // The reference held here keeps the window alive even when the caller attaches it to nothing,
    // which lets a test check that it has no parent. A later call replaces it.
    jqv::gui::Component* createDeathLimitResultWindow() override
    {
        window = jqv::gui::Component::create();
        return window.get();
    }

    // Ready by default, so a milestone holds back the bout switch only in the test that asks for
    // it.
    bool ready = true;
    std::vector<std::pair<int, int>> flags;
    int fades = 0;
    int congratulations = 0;
    engine::RefPtr<jqv::gui::Component> window;
};

class BattleSystemTest : public battletest::BattleFixture {
protected:
    // The milestone layer is one shared instance that outlives the test, so it is emptied here.
    // The body runs before the members are destroyed, while the recording ports are still
    // installed.
    ~BattleSystemTest() override
    {
        milestones().deleteMilestone();
        milestones().render(nullptr);
    }

    static jqv::LayoutLayerContinousMilestone& milestones()
    {
        return jqv::LayoutLayerContinousMilestone::getInstance();
    }

    // Tests that expect a milestone call this first, before the rush information arrives.
    void showMilestoneLayer() { milestones().render(jqv::cc_make_shared(jqv::gui::Window::create())); }

    static void initializeBout(std::uint64_t bout, int deadCount = 0, int limit = 0)
    {
        BattleSystem::receiveBattleBoutInitialize(kBattle, bout, 1, 2, 3, 4, deadCount, limit);
    }

    // Frames until the upcoming bout has loaded and the per-frame check applied it.
    void loadAndApply()
    {
        // The condition does the work as well: each round runs the check that applies a loaded
        // bout, then looks whether the upcoming slot is empty. With no upcoming bout it holds at
        // the first look. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(m_harness.runUntil(
            [] {
                BattleSystem::checkUpcomingBoutReady();
                return BattleSystem::getUpcomingBout() == nullptr;
            },
            100));
    }

    // The entries are left at their defaults, since the tests use only how many there are.
    static std::vector<GmClProto::t_BoutGroupSymbolInfo> groups(int count)
    {
        return std::vector<GmClProto::t_BoutGroupSymbolInfo>(static_cast<std::size_t>(count));
    }

    // Each port is declared before the reference into it, because members are initialised in
    // declaration order.
    testkit::ScopedPort<jqv::BattleWidgetsPort> m_widgetsPort{std::make_unique<RecordingWidgets>()};
    RecordingWidgets& widgets = static_cast<RecordingWidgets&>(*m_widgetsPort);
    testkit::ScopedPort<jqv::BattleScreensPort> m_screensPort{std::make_unique<RecordingScreens>()};
    RecordingScreens& screens = static_cast<RecordingScreens&>(*m_screensPort);
};

// The call also carries a dead count of 1 with a limit of 3, so the counter part of the
// initialisation is exercised as well and not just the making of the bout.
TEST_F(BattleSystemTest, BoutInitialisationWithoutABattleMakesNoBout)
{
    // Without a front HUD the death-limit counter has nowhere to go either.
    initializeBout(5, 1, 3);
    EXPECT_TRUE(m_log.contains("Assert failed: Uninitialized BattleSystem !!"));
    EXPECT_FALSE(BattleSystem::isInitialized());
    EXPECT_EQ(BattleSystem::getActiveBout(), nullptr);
}

TEST_F(BattleSystemTest, TheUpcomingBoutIsAppliedOnceLoaded)
{
    BattleSystem::initialize(kBattle);
    initializeBout(10);
    // While nothing is current, the active bout is the upcoming one.
    EXPECT_EQ(BattleSystem::getActiveBout()->getUID(), 10u);
    BattleSystem::checkUpcomingBoutReady();
    EXPECT_EQ(BattleSystem::getCurrentBout(), nullptr) << "not loaded yet";
    loadAndApply();
    ASSERT_NE(BattleSystem::getCurrentBout(), nullptr);
    EXPECT_EQ(BattleSystem::getCurrentBout()->getUID(), 10u);
    EXPECT_EQ(BattleSystem::getBattleUID(), kBattle);
}

// Bout 10 loses its place as the upcoming bout but stays registered, so the processor counts 2 and
// still finds 10 after 20 has become current.
TEST_F(BattleSystemTest, ASecondInitialisationReplacesTheUpcomingBoutOnly)
{
    BattleSystem::initialize(kBattle);
    initializeBout(10);
    initializeBout(20);
    EXPECT_EQ(BattleSystem::getUpcomingBout()->getUID(), 20u);
    EXPECT_EQ(BattleSystem::getProtocolProcessor()->getBoutCount(), 2u);
    loadAndApply();
    EXPECT_EQ(BattleSystem::getCurrentBout()->getUID(), 20u);
    EXPECT_NE(BattleSystem::getProtocolProcessor()->getBoutSystemByUID(10), nullptr);
}

TEST_F(BattleSystemTest, AMilestoneNotReadyHoldsTheSwitchBack)
{
    showMilestoneLayer();
    BattleSystem::initialize(kBattle);
    // The rush information makes the milestone. Without one there would be nothing whose readiness
    // could delay the switch.
    BattleSystem::receiveBattleRushInfo(kBattle, 1, 1, groups(3));
    initializeBout(10);
    // Set before any time runs, so the bout cannot be applied while it loads.
    screens.ready = false;
    m_harness.runFor(1.0);
    BattleSystem::checkUpcomingBoutReady();
    // Proves that loading is finished, which leaves the milestone as the only thing still holding
    // the bout back.
    ASSERT_TRUE(BattleSystem::getUpcomingBout()->isInitialized());
    EXPECT_EQ(BattleSystem::getCurrentBout(), nullptr);
    screens.ready = true;
    BattleSystem::checkUpcomingBoutReady();
    EXPECT_EQ(BattleSystem::getCurrentBout()->getUID(), 10u);
    EXPECT_EQ(screens.fades, 1);
}

// Battles left are groups - bout + 1, so bout 3 of 7 leaves 5. The flags start at index bout - 1
// and count down the battles remaining: (2, 5) to (6, 1). With 8 left the flags stop after the
// fifth, at (4, 4). Bout 9 of 3 would give -5 and is held at 0.
TEST_F(BattleSystemTest, RushInfoCountsTheBattlesLeftAndAddsAtMostFiveFlags)
{
    struct Case {
        std::uint32_t boutCount;
        int groupCount;
        int battlesLeft;
        std::vector<std::pair<int, int>> flags;
    };
    const std::vector<Case> cases = {
        {3, 7, 5, {{2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}}},
        {1, 8, 8, {{0, 8}, {1, 7}, {2, 6}, {3, 5}, {4, 4}}},
        // A bout past the last group leaves no battles rather than a wrapped count.
        {9, 3, 0, {}},
    };
    showMilestoneLayer();
    BattleSystem::initialize(kBattle);
    for (const Case& c : cases) {
        // Each case starts without a milestone and without flags, as both would otherwise carry
        // over from the case before.
        milestones().deleteMilestone();
        widgets.milestoneCounts.clear();
        screens.flags.clear();
        BattleSystem::receiveBattleRushInfo(kBattle, 1, c.boutCount, groups(c.groupCount));
        // Comparing with a one-element vector also checks that exactly one milestone was made. The
        // case with no battles left still asks for one, with a count of 0.
        EXPECT_EQ(widgets.milestoneCounts, std::vector<int>{c.battlesLeft}) << c.boutCount;
        EXPECT_EQ(screens.flags, c.flags) << c.boutCount;
        EXPECT_EQ(BattleSystem::s_totalBattleCount, c.groupCount);
        EXPECT_EQ(BattleSystem::s_currentBattleCount, static_cast<int>(c.boutCount));
    }
    milestones().deleteMilestone();
    widgets.milestoneCounts.clear();
    BattleSystem::receiveBattleRushInfo(kBattle + 1, 1, 1, groups(3));
    EXPECT_TRUE(widgets.milestoneCounts.empty()) << "another battle's information is ignored";
}

// Effect 2 makes the result window and effect 1 congratulates on the milestone. The window is made
// even without a bout, but it needs the active bout's low UI window to be attached to.
TEST_F(BattleSystemTest, ResultDisplayByEffect)
{
    showMilestoneLayer();
    BattleSystem::initialize(kBattle);
    BattleSystem::displayResult(kBattle, {}, 2);
    EXPECT_NE(screens.window, nullptr);
    EXPECT_EQ(screens.window->getParentComponent(), nullptr) << "no bout: made but not shown";

    initializeBout(10);
    // This makes a new window, so the checks below look at that one and not at the unattached
    // window from before.
    BattleSystem::displayResult(kBattle, {}, 2);
    EXPECT_EQ(screens.window->getParentComponent(), BattleSystem::getActiveBout()->getLowUIWindow());
    EXPECT_EQ(screens.window->getLocalZOrder(), 23);
    EXPECT_FLOAT_EQ(screens.window->getPosition().x, 480.0f);
    EXPECT_FLOAT_EQ(screens.window->getPosition().y, 320.0f);

    // Supplies the milestone that effect 1 acts on. Of the three results that follow, the second
    // belongs to another battle and the third has a different effect, so the count stops at 1.
    BattleSystem::receiveBattleRushInfo(kBattle, 1, 1, groups(2));
    BattleSystem::displayResult(kBattle, {}, 1);
    BattleSystem::displayResult(kBattle + 1, {}, 1);
    BattleSystem::displayResult(kBattle, {}, 3);
    EXPECT_EQ(screens.congratulations, 1);
}

// Making the bout must leave the weather alone, and only applying it may change the scene mode.
TEST_F(BattleSystemTest, TheAppliedBoutTurnsTheWeatherToBattleOnce)
{
    jqv::Weather::initialize();
    jqv::WeatherDecorator& decorator = *jqv::Weather::getInstance()->getDecorator();
    decorator.setSceneMode(jqv::WeatherDecorator::kSceneMode_Field);
    BattleSystem::initialize(kBattle);
    initializeBout(10);
    EXPECT_EQ(decorator.getSceneMode(), jqv::WeatherDecorator::kSceneMode_Field) << "not before the apply";
    loadAndApply();
    EXPECT_EQ(decorator.getSceneMode(), jqv::WeatherDecorator::kSceneMode_Battle);

    // The mode is put back by hand so that a second run of the callback would show. No bout is
    // upcoming at this point, so the apply has nothing to do.
    decorator.setSceneMode(jqv::WeatherDecorator::kSceneMode_Field);
    BattleSystem::applyUpcomingBout();
    EXPECT_EQ(decorator.getSceneMode(), jqv::WeatherDecorator::kSceneMode_Field) << "the callback ran once";
    jqv::Weather::terminate();
}

// A bout handed over directly skips the upcoming slot and the wait for loading, and the battle's
// uid stays 0. It is still registered with the processor, and deleting it takes it out there too.
TEST_F(BattleSystemTest, ABattleAroundAGivenBoutPlaysItAtOnce)
{
    engine::RefPtr<BoutSystem> pBout = BoutSystem::create(8, 0, 0, 0);
    BattleSystem::initialize(*pBout);
    EXPECT_EQ(BattleSystem::getBattleUID(), 0u);
    EXPECT_EQ(BattleSystem::getCurrentBout(), pBout.get());
    EXPECT_EQ(BattleSystem::getUpcomingBout(), nullptr);
    EXPECT_EQ(BattleSystem::getProtocolProcessor()->getBoutSystemByUID(8), pBout.get());
    EXPECT_EQ(BattleSystem::getCharacterCacher(), nullptr);
    BattleSystem::deleteBout();
    EXPECT_EQ(BattleSystem::getProtocolProcessor()->getBoutCount(), 0u);
}

// Character 4 is added twice and one reset must still remove it. The list exists only while a
// battle does, so the addition before the start is lost.
TEST_F(BattleSystemTest, DebutListKeepsEachCharacterOnce)
{
    BattleSystem::addDebutCharacter(4);
    EXPECT_FALSE(BattleSystem::isCharacterDebuted(4)) << "no battle, no list";
    BattleSystem::initialize(kBattle);
    BattleSystem::addDebutCharacter(4);
    BattleSystem::addDebutCharacter(4);
    EXPECT_TRUE(BattleSystem::isCharacterDebuted(4));
    BattleSystem::resetDebutCharacterList();
    EXPECT_FALSE(BattleSystem::isCharacterDebuted(4));
}

// The three bouts end in different states: 10 was applied, 20 was replaced while waiting, and 30
// is still upcoming. All of them have to lose their updates and touch listeners, not just the ones
// in a slot.
TEST_F(BattleSystemTest, TerminateStopsEveryBoutIncludingOneNeverApplied)
{
    engine::Director& director = engine::Director::getInstance();
    // Taken before the battle exists, so equality at the end means that every listener added since
    // has been removed.
    const std::size_t listenersBefore = director.getEventDispatcher().getListenerCount();
    BattleSystem::initialize(kBattle);
    initializeBout(10);
    loadAndApply();
    initializeBout(20);
    initializeBout(30);
    // These references keep the bouts alive past the end of the battle, so they can still be asked
    // about their state. The order of the uids matters: bouts[1] below is bout 20.
    std::vector<engine::RefPtr<BoutSystem>> bouts;
    for (std::uint64_t uid : {10u, 20u, 30u}) {
        bouts.emplace_back(BattleSystem::getProtocolProcessor()->getBoutSystemByUID(uid));
    }
    // Gives a sequencer to bout 20, the one no slot holds any more, to check that its scheduled
    // update is stopped as well.
    BattleSystem::getProtocolProcessor()->S_GMCL_BATTLE_SEQUENCER_INITIALIZE({0, 20}, {0, 0}, {0, 0}, 0, 0,
                                                                             1);
    engine::RefPtr<jqv::BoutSequencer> pSequencer = bouts[1]->getBoutSequencer();
    ASSERT_NE(pSequencer, nullptr);

    BattleSystem::deleteBout();
    BattleSystem::terminate();
    EXPECT_FALSE(BattleSystem::isInitialized());
    EXPECT_EQ(director.getEventDispatcher().getListenerCount(), listenersBefore);
    for (const engine::RefPtr<BoutSystem>& pBout : bouts) {
        EXPECT_FALSE(director.getScheduler().isUpdateScheduled(pBout.get())) << pBout->getUID();
        EXPECT_EQ(pBout->getTouchListener(), nullptr) << pBout->getUID();
    }
    EXPECT_FALSE(director.getScheduler().isUpdateScheduled(pSequencer.get()));
}

} // namespace
