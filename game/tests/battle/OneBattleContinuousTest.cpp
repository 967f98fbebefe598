// The one-battle run as the first bout of a continuous battle of three: the server's plan puts the
// milestone up with a flag for each bout and the bout's counter at three battles left, the won bout
// waits its 10 s before it tells the server, the milestone's interlude is over by then, and the second
// bout the server announces next takes over once loaded, with its counter at two battles left.
#include "OneBattleFixture.h"

#include "battle/ui/continuous/ContinuousBattleCounter.h"
#include "battle/ui/continuous/ContinuousBattleMilestone.h"
#include "hud/LayoutLayerContinousMilestone.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace onebattle;
using jqv::ContinuousBattleMilestone;

constexpr std::uint64_t kSecondBout = 43;

class OneBattleContinuousTest : public OneBattleEndToEndTest {
protected:
    ~OneBattleContinuousTest() override
    {
        jqv::LayoutLayerContinousMilestone::getInstance().deleteMilestone();
        jqv::LayoutLayerContinousMilestone::getInstance().render(nullptr);
        if (m_pMilestoneWindow) {
            m_pMilestoneWindow->removeFromParent();
        }
    }

    // The milestone layer in a window of its own, as the scene manager gives it one once the battle
    // scene runs.
    void showMilestoneLayer()
    {
        m_pMilestoneWindow = jqv::cc_make_shared(jqv::gui::Window::create());
        m_harness.scene().addChild(m_pMilestoneWindow.get(), 3);
        jqv::LayoutLayerContinousMilestone::getInstance().render(m_pMilestoneWindow);
    }

    void sendPlan(std::uint64_t bout, unsigned boutCount)
    {
        GmClProto::t_BattleMilestoneInfo plan;
        plan.arrBoutGroupSymbolInfo.get().resize(3);
        send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_SEQUENTIAL_BOUT_INFO,
                       uid<GmClProto::t_BattleSystemUID>(kBattle), uid<GmClProto::t_BoutSystemUID>(bout),
                       boutCount, plan));
    }

    // The second bout with both fighters and its clock, as the server announces it.
    void sendSecondBout()
    {
        send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_INITIALIZE,
                       uid<GmClProto::t_BattleSystemUID>(kBattle),
                       uid<GmClProto::t_BoutSystemUID>(kSecondBout), 0u, 0u, 0u, 0u, 0, 0));
        for (const bool enemy : {false, true}) {
            GmClProto::t_CharShape shape;
            shape.fScale = 1.0f;
            GmClProto::t_BattleAppearStatus appearStatus;
            appearStatus.eBattleAppearKind.value =
                GmClProto::e_BattleAppearKind::E_BATTLE_APPEAR_KIND_ALREADY;
            send(procedure(
                Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUTCHAR_APPEAR, uid<GmClProto::t_BoutSystemUID>(kSecondBout),
                uid<GmClProto::t_BoutCharUID>(enemy ? kEnemy + 1 : kPlayer), shape,
                static_cast<unsigned>(enemy ? avatartest::kEnemy : avatartest::kHuman),
                tavol::string(enemy ? "foe" : "hero"), GmClProto::name_prefix_t(),
                GmClProto::e_BattleCharElemental(0), status(100, 100), GmClProto::t_BoutCharAdditionalInfo(),
                GmClProto::t_BattlePosition(enemy ? 700 : 250, 250),
                GmClProto::e_BattleDirection(enemy ? 2 : 1),
                uid<GmClProto::t_BattleGroupUID>(enemy ? kEnemyGroup : kPlayerGroup),
                GmClProto::t_BoutCharSkillParameter(), appearStatus));
        }
        send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_SEQUENCER_INITIALIZE,
                       uid<GmClProto::t_BoutSystemUID>(kSecondBout),
                       uid<GmClProto::t_SequenceTime>(jqv::GameTimer::getImmediateTime()),
                       uid<GmClProto::t_SequenceTime>(0), 1));
    }

    static ContinuousBattleMilestone* milestone()
    {
        return dynamic_cast<ContinuousBattleMilestone*>(BattleSystem::getMilestone());
    }

    static int counterOf(const BoutSystem& bout)
    {
        const auto* pCounter =
            dynamic_cast<const jqv::ContinuousBattleCounter*>(bout.getContinuousBattleCounter());
        return pCounter ? pCounter->getBattleRemain() : -1;
    }

    std::shared_ptr<jqv::gui::Window> m_pMilestoneWindow;
};

TEST_F(OneBattleContinuousTest, TheWonBoutWaitsItsTenSecondsAndTheNextBoutTakesOverWithItsCounter)
{
    // The plan comes with the battle, before its first bout.
    showMilestoneLayer();
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_INITIALIZE, uid<GmClProto::t_BattleSystemUID>(kBattle)));
    sendPlan(kBout, 1);
    ASSERT_TRUE(m_harness.runUntil([] { return milestone() != nullptr; }));
    EXPECT_EQ(milestone()->getFlags().size(), 3u) << "a flag for each bout of the plan";
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    ASSERT_NE(milestone(), nullptr);
    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    const engine::RefPtr<BoutSystem> pFirst(&bout());
    EXPECT_EQ(counterOf(*pFirst), 3);

    const std::uint64_t death = clock() + 500;
    sendDeathAndResult(death, death + 1000);
    ASSERT_TRUE(m_server.awaitDispatch());
    ASSERT_TRUE(runUntilClock(death + 1000));
    ASSERT_TRUE(m_harness.runUntil([&pFirst] { return pFirst->isContinuousBattleFinish(); }, 10));
    int frames = 0;
    while (requests(Ids::FUNCTION_ID_C_GMCL_BATTLE_PLAY_EVENT_END) == 0 && frames < 900) {
        m_harness.step();
        ++frames;
    }
    EXPECT_GE(frames, 600) << "a continuous battle's bout waits 10 s";
    EXPECT_LE(frames, 620);
    EXPECT_TRUE(milestone()->isScrollInComplete()) << "the interlude is long over";

    // The server's next bout, loaded while the first is still shown, takes over with its counter.
    sendPlan(kSecondBout, 2);
    sendSecondBout();
    ASSERT_TRUE(m_harness.runUntil(
        [] {
            return BattleSystem::getCurrentBout() && BattleSystem::getCurrentBout()->getUID() == kSecondBout;
        },
        600));
    EXPECT_EQ(milestone()->getFlags().size(), 2u) << "the beaten group's flag fell and is gone; no new one";
    EXPECT_EQ(counterOf(bout()), 2);
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_BOUT_INITIALIZE_COMPLETE, 2));
    auto complete = m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_BOUT_INITIALIZE_COMPLETE);
    ASSERT_EQ(complete.size(), 2u);
    EXPECT_EQ(pairOf(complete[1]), kBattle);
    EXPECT_EQ(pairOf(complete[1]), kSecondBout);
    EXPECT_TRUE(complete[1].atEnd());
}

} // namespace
