// The battle's flow screens behind the battle singleton and the bouts: a continuous battle of three bouts
// with its interludes, and the death limit's result window on the bout field.
#include "../../../battle/BattleFixture.h"

#include "base/object/CCMakeShared.h"
#include "battle/BattleResultInfo.h"
#include "battle/BattleSystem.h"
#include "battle/BoutEventResult.h"
#include "battle/BoutSystem.h"
#include "battle/ui/BoutResultWindowDeathLimit.h"
#include "battle/ui/continuous/ContinuousBattleCounter.h"
#include "battle/ui/continuous/ContinuousBattleFlag.h"
#include "battle/ui/continuous/ContinuousBattleMilestone.h"
#include "battle/ui/continuous/ContinuousBattleResult.h"
#include "gui/Window.h"
#include "hud/LayoutLayerContinousMilestone.h"
#include "protocol/battle_quest.h"
#include "startup/adapters/battle/BattleScreens.h"
#include "startup/adapters/hud/HudBattleWidgets.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"
#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::BattleSystem;
using jqv::BoutSystem;
using jqv::ContinuousBattleMilestone;

// Every call about the battle passes this same id. It does not fit in 32 bits: cut down to them,
// it would become 2.
constexpr std::uint64_t kBattle = 0x700000002ull;
// Ten seconds at 60 frames a second; the waits below are counted in frames.
constexpr int kFrames10s = 600;

// Puts the continuous battle's milestone layer into a window of the harness's scene and starts the
// battle system on it. The helpers play the server's messages, and the frame counters step the
// harness while they wait, so a test reads as a sequence of messages and measured waits.
class BattleScreensTest : public battletest::BattleFixture {
protected:
    BattleScreensTest()
    {
        m_pLayerWindow = jqv::cc_make_shared(jqv::gui::Window::create());
        m_harness.scene().addChild(m_pLayerWindow.get());
        // The layer gets its window before the battle starts, so that a milestone made later has
        // somewhere to be shown.
        milestones().render(m_pLayerWindow);
        BattleSystem::initialize(kBattle);
    }

    ~BattleScreensTest() override
    {
        // The layer is a shared instance that outlives the test, so its milestone is removed and
        // its window taken back before m_pLayerWindow is released.
        milestones().deleteMilestone();
        milestones().render(nullptr);
    }

    static jqv::LayoutLayerContinousMilestone& milestones()
    {
        return jqv::LayoutLayerContinousMilestone::getInstance();
    }

    static ContinuousBattleMilestone* milestone()
    {
        // Null when there is no milestone or it is of another type, so a test checks the result
        // before using it.
        return dynamic_cast<ContinuousBattleMilestone*>(BattleSystem::getMilestone());
    }

    static void rushInfo(std::uint32_t boutCount)
    {
        // The bout count fills both number arguments, while the plan always holds three group
        // entries; that is where the three flags come from.
        BattleSystem::receiveBattleRushInfo(kBattle, boutCount, boutCount,
                                            std::vector<GmClProto::t_BoutGroupSymbolInfo>(3));
    }

    static void initializeBout(std::uint64_t bout)
    {
        BattleSystem::receiveBattleBoutInitialize(kBattle, bout, 1, 2, 3, 4, 0, 0);
    }

    // Frames until the per-frame check applied the upcoming bout.
    int framesUntilApplied()
    {
        // The check comes before the step, so the result is the number of frames stepped: 0 means
        // the bout was applied at the first check. After 1200 frames, 20 s, the wait gives up with
        // -1.
        for (int frame = 0; frame < 1200; ++frame) {
            BattleSystem::checkUpcomingBoutReady();
            if (!BattleSystem::getUpcomingBout()) {
                return frame;
            }
            m_harness.step();
        }
        return -1;
    }

    // Runs the result event directly instead of fighting the bout to its end. The RefPtr holds the
    // event while it executes.
    static void win(BoutSystem& bout)
    {
        jqv::BattleResultInfo result;
        result.result = jqv::BattleResultInfo::kWin;
        const engine::RefPtr<jqv::BoutEventResult> pResult(new jqv::BoutEventResult(bout, 1, 0, 0, result));
        EXPECT_TRUE(pResult->execute(0, 1.0f));
    }

    // Counts stepped frames from the moment of the call, so frames run earlier are not included.
    // The limit is twice the expected 10 s, and -1 means the bout never reached its exit state.
    int framesUntilExit(BoutSystem& bout)
    {
        for (int frame = 0; frame < 2 * kFrames10s; ++frame) {
            if (bout.isStateOf(&BoutSystem::stateExit)) {
                return frame;
            }
            m_harness.step();
        }
        return -1;
    }

    static int counterOf(const BoutSystem& bout)
    {
        // A missing counter, or one of another type, gives -1, which cannot be mistaken for a
        // number of remaining battles.
        const auto* pCounter =
            dynamic_cast<const jqv::ContinuousBattleCounter*>(bout.getContinuousBattleCounter());
        return pCounter ? pCounter->getBattleRemain() : -1;
    }

    std::shared_ptr<jqv::gui::Window> m_pLayerWindow;
    testkit::ScopedPort<jqv::BattleWidgetsPort> m_widgets{std::make_unique<jqv::HudBattleWidgets>()};
    testkit::ScopedPort<jqv::BattleScreensPort> m_screens{std::make_unique<jqv::BattleScreens>()};
};

TEST_F(BattleScreensTest, AContinuousBattleOfThreeBoutsWaitsForEachInterlude)
{
    rushInfo(1);
    ASSERT_NE(milestone(), nullptr);
    ContinuousBattleMilestone& m = *milestone();
    EXPECT_EQ(m.getFlags().size(), 3u);
    initializeBout(10);
    // A timeout gives -1 and stops the test here, before the current bout is dereferenced.
    ASSERT_GE(framesUntilApplied(), 0);
    BoutSystem& first = *BattleSystem::getCurrentBout();
    EXPECT_FALSE(m.isScrollInComplete()) << "the milestone fades away to show the first bout";
    EXPECT_EQ(counterOf(first), 3);

    // The first win: the interlude runs, and the next bout waits for it even when it loads at once.
    win(first);
    EXPECT_TRUE(first.isContinuousBattleFinish());
    EXPECT_FALSE(m.isScrollInComplete());
    rushInfo(2);
    EXPECT_EQ(m.getFlags().size(), 3u) << "a replayed plan adds no flag";
    initializeBout(11);
    // Counting starts right after the win, with bout 11 already announced, so the result measures
    // how long the interlude holds it back: 210 to 220 frames are 3.5 to about 3.7 s.
    const int frames = framesUntilApplied();
    EXPECT_GE(frames, 210) << "about 3.6 s of interlude";
    EXPECT_LE(frames, 220);
    BoutSystem& second = *BattleSystem::getCurrentBout();
    EXPECT_EQ(second.getUID(), 11u);
    EXPECT_EQ(counterOf(second), 2);
    EXPECT_EQ(m.getDeathCount(), 1u) << "the beaten group's flag (its motion never came, so it stays)";

    // The second win: the bout tells the server after its 10 s, the interlude long done.
    win(second);
    // The interlude and the wait both start at the win, so the exit is due at 600 frames, give or
    // take two, and not at 600 plus the interlude.
    const int wait = framesUntilExit(second);
    EXPECT_GE(wait, kFrames10s - 2);
    EXPECT_LE(wait, kFrames10s + 2);
    rushInfo(3);
    initializeBout(12);
    // About 600 frames have passed since the second win, far more than the interlude takes, so
    // only the loading of the bout is left to wait for.
    EXPECT_LE(framesUntilApplied(), 10) << "the milestone is ready: the bout switches once loaded";
    BoutSystem& third = *BattleSystem::getCurrentBout();
    EXPECT_EQ(counterOf(third), 1);
    EXPECT_EQ(m.getDeathCount(), 2u);

    // The last win triggers no interlude; the bout still ends after its 10 s, and the battle's
    // result congratulates.
    win(third);
    m_harness.runFor(1.0);
    EXPECT_EQ(m.getDeathCount(), 2u) << "no flag dies after the last bout";
    // The second run just above already used 60 of the 600 frames, so about 540 remain; the bounds
    // allow 538 to 542.
    const int last = framesUntilExit(third);
    EXPECT_GE(last, kFrames10s - 62);
    EXPECT_LE(last, kFrames10s - 58);
    BattleSystem::displayResult(kBattle, jqv::BattleResultInfo(), BattleSystem::kResultEffectCongratulation);
    EXPECT_TRUE(m.getResult()->isVisible());
}

TEST_F(BattleScreensTest, TheDeathLimitsResultWindowLiesOnTheBoutField)
{
    // No rush information is sent first, so this is a bout outside a continuous battle.
    initializeBout(20);
    BattleSystem::displayResult(kBattle, jqv::BattleResultInfo(), BattleSystem::kResultEffectDeathLimit);
    const jqv::gui::Window* pLow = BattleSystem::getActiveBout()->getLowUIWindow();
    ASSERT_NE(pLow, nullptr);
    const jqv::gui::Component* pWindow = nullptr;
    // The window is found by its type among the direct children of the bout's low UI window; if it
    // were attached elsewhere, pWindow would stay null and the assertion below would fail.
    for (const auto& pChild : *pLow->getChildComponents()) {
        if (dynamic_cast<const jqv::BoutResultWindowDeathLimit*>(pChild.get())) {
            pWindow = pChild.get();
        }
    }
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getLocalZOrder(), 23);
    EXPECT_FLOAT_EQ(pWindow->getPositionX(), 480.0f);
    EXPECT_FLOAT_EQ(pWindow->getPositionY(), 320.0f);
}

// A lost bout inside a continuous battle ends after its 10 s: the milestone faded to it long before.
TEST_F(BattleScreensTest, ALostBoutOfAContinuousBattleEndsAfterItsWait)
{
    // Only the first of the three bouts is announced and no other follows, so nothing but the
    // bout's own wait can lead it to its exit.
    rushInfo(1);
    initializeBout(10);
    ASSERT_GE(framesUntilApplied(), 0);
    BoutSystem& first = *BattleSystem::getCurrentBout();
    jqv::BattleResultInfo result;
    result.result = jqv::BattleResultInfo::kLose;
    // Built by hand because win() always reports a victory.
    const engine::RefPtr<jqv::BoutEventResult> pResult(new jqv::BoutEventResult(first, 1, 0, 0, result));
    EXPECT_TRUE(pResult->execute(0, 1.0f));
    // A loss sets the same finish mark as a win, although no further bout is to come.
    EXPECT_TRUE(first.isContinuousBattleFinish());
    const int wait = framesUntilExit(first);
    EXPECT_GE(wait, kFrames10s - 2);
    EXPECT_LE(wait, kFrames10s + 2);
}

} // namespace
