// A skill's execution as the server streams it: the charge it ends, its production, the hit with
// its statuses and pop-ups, and the events that hang on that hit.
#include "EventFixture.h"

#include "battle/BattleProductionPlayer.h"
#include "battle/BoutEnchantQueue.h"
#include "battle/BoutEventChargeSkill.h"
#include "battle/BoutEventEffectGenerated.h"
#include "battle/BoutEventExecuteSkill.h"
#include "battle/BoutEventStatusChanged.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSkillName.h"
#include "battle/DamageEffectBase.h"
#include "battle/DamageEffectDamage.h"
#include "battle/DamageEffectFactory.h"
#include "battle/ui/CharacterInfoView.h"
#include "battle/ui/ItemSelectorIcon.h"
#include "battle/ui/ItemSelectorView.h"
#include "character/OwnManager.h"
#include "gui/LabelEdge.h"
#include "quest/tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Effect = std::pair<int, int>;
using jqv::BoutSkillEffectInfo;

// The execution tests run on this timeline: the production fires "hitFrame" at frame 12 and ends
// at frame 60. What hangs on the hit must show up near frame 12, while the execution event stays
// queued until the production is over. The spark production is short and has no trigger added, so
// it serves as the effect that generated events play.
constexpr unsigned kSkillProduction = 200;
constexpr unsigned kSparkProduction = 210;
constexpr int kHitFrame = 12;
constexpr int kFinishFrame = 60;

// The fixture receives a pointer to this root, so it has to outlive each test. A function-local
// static is built once, on first use, and lasts until the program ends.
const battleProduction::data::Root& skillProductions()
{
    static const battleProduction::data::Root s_root = [] {
        battleProduction::data::Root root = testkit::productionRoot(100, 60);
        testkit::addProductionTrigger(testkit::addProduction(root, kSkillProduction, kFinishFrame),
                                      "hitFrame", kHitFrame);
        testkit::addProduction(root, kSparkProduction, 20);
        return root;
    }();
    return s_root;
}

// The helpers build the server records and hand them to the processor, and the tests call them
// inside sequence() so that related events arrive together. Events are tied by uid: an execution
// names the charge it ends, and a status change or generated effect names the execution whose hit
// it waits for. Results are read back from the field's layers, the info views and the queue.
class BoutEventExecuteSkillTest : public battletest::EventFixture {
protected:
    BoutEventExecuteSkillTest() : EventFixture(&skillProductions()) {}

    // Makes the record of one target: its hit points after the skill, out of a fixed maximum of
    // 1000, and its effects as (type, value) pairs. The order of the pairs is kept, and the pop-up
    // delays depend on it.
    static GmClProto::t_BattleSkillTargetEffectInfo target(std::uint64_t who, int hp,
                                                           const std::vector<Effect>& effects)
    {
        GmClProto::t_BattleSkillTargetEffectInfo info;
        info.tTargetCUID = character(who);
        info.tBoutCharStatus.iNowHitPoint = hp;
        info.tBoutCharStatus.iMaxHitPoint = 1000;
        for (const Effect& one : effects) {
            GmClProto::t_BattleSkillEffectInfo effect;
            effect.effectType.value = one.first;
            effect.effectValue = one.second;
            info.tBattleSkillEffectInfo.get().push_back(effect);
        }
        return info;
    }

    // Sends an execution by the hero. The charge's uid goes out twice, as the header's parent and
    // as the charge to end; 0 means that no charge came before. Slot type 2 selects skill 12,
    // other slot types skill 11, and the uses left are fixed at 2 of 3.
    void executeSkill(std::uint64_t eventUid, std::uint64_t chargeUid, unsigned production, unsigned level,
                      const std::vector<GmClProto::t_BattleSkillTargetEffectInfo>& targets, int slotType = 1)
    {
        GmClProto::t_BattleSkillExecuteInfo skill;
        skill.strSkillName = "Slash";
        skill.tSkillUID = skillUid(slotType == 2 ? 12 : 11);
        skill.uSkillLevel = level;
        skill.iSkillSlotType = slotType;
        skill.tUsableCountInfo.iRemaining = 2;
        skill.tUsableCountInfo.iMax = 3;
        GmClProto::t_BoutCharStatus status;
        status.iNowHitPoint = 90;
        status.iMaxHitPoint = 100;
        GmClProto::t_arrBattleSkillTargetEffectInfo list;
        for (const GmClProto::t_BattleSkillTargetEffectInfo& one : targets) {
            list.get().push_back(one);
        }
        processor().S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_SKILL(header(eventUid, chargeUid),
                                                           uid<GmClProto::t_BoutEventUID>(chargeUid),
                                                           production, skill, character(kHero), status, list);
    }

    // Sends new hit points and value changes for one character. With the uid of a running
    // execution as parent they wait for its hit; with a parent that is not in the queue they apply
    // at once.
    void statusChanged(std::uint64_t eventUid, std::uint64_t parent, std::uint64_t who, int hp,
                       const std::vector<Effect>& changes)
    {
        GmClProto::t_BoutCharStatus status;
        status.iNowHitPoint = hp;
        status.iMaxHitPoint = 1000;
        GmClProto::t_arrBoutStatusValueChangedInfo list;
        for (const Effect& one : changes) {
            GmClProto::t_BoutStatusValueChangedInfo change;
            change.effectType.value = one.first;
            change.iValue = one.second;
            list.get().push_back(change);
        }
        processor().S_GMCL_BATTLE_BOUT_EVENT_STATUS_CHANGED(header(eventUid, parent), character(who), status,
                                                            list);
    }

    // Sends one generated effect event with an entry for each trigger name. The entries share the
    // spark production, so they differ only in the moment they start. A repeated name makes a
    // second entry rather than merging with the first.
    void generate(std::uint64_t eventUid, std::uint64_t parent, const std::vector<std::string>& triggers)
    {
        GmClProto::t_arrBoutCharUID targets;
        targets.get().push_back(character(kFront));
        GmClProto::t_arrBoutEffectGenInfo list;
        for (const std::string& trigger : triggers) {
            GmClProto::t_BoutEffectGenInfo info;
            info.strEffectTrigger = trigger.c_str();
            info.uBattleProductionID = kSparkProduction;
            list.get().push_back(info);
        }
        processor().S_GMCL_BATTLE_BOUT_EVENT_EFFECT_GENERATED(header(eventUid, parent), character(kHero),
                                                              character(kHero), targets, list);
    }

    // (target, type, delay) of each pop-up on the field, in the order they were added.
    struct PopUp {
        std::uint64_t target;
        int type;
        float delay;
    };
    // Reads the layer the pop-ups are drawn on. Nodes of another type are passed over, so the
    // result holds only damage effects, and an empty result means that no hit has shown yet.
    std::vector<PopUp> popUps() const
    {
        std::vector<PopUp> result;
        for (const engine::Node* pNode :
             m_pBout->getField()->getLayer(jqv::DamageEffectBase::kDisplayPriority)->getChildren()) {
            if (const auto* pEffect = dynamic_cast<const jqv::DamageEffectBase*>(pNode)) {
                result.push_back({pEffect->getTarget(), pEffect->getEffectType(), pEffect->getDelay()});
            }
        }
        return result;
    }

    // Reads the gauge on screen rather than the character's data, so a change counts only once the
    // player could see it.
    int shownHp(std::uint64_t who)
    {
        return characters().getCharacterByCUID(who)->getCharacterInfoView()->getHpGauge()->getCurrent();
    }

    // Counts the production players hanging directly on the character, without its main one. The
    // skill's own production would otherwise be counted together with the generated ones.
    std::size_t generatedPlayers(std::uint64_t who)
    {
        std::size_t count = 0;
        for (const engine::Node* pNode : characters().getCharacterByCUID(who)->getChildren()) {
            const auto* pPlayer = dynamic_cast<const jqv::BattleProductionPlayer*>(pNode);
            count += pPlayer && !pPlayer->isMain() ? 1 : 0;
        }
        return count;
    }
};

TEST(PopUpDelayTest, GrowsByAShrinkingStep)
{
    // The first step is 0.1 and the later ones are 0.05: index 0 gives 0.2, index 1 gives 0.3,
    // index 2 gives 0.35, and index 5 reaches 0.5.
    const float expected[] = {0.2f, 0.3f, 0.35f, 0.4f, 0.45f, 0.5f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(jqv::DamageEffectFactory::getPopUpDelay(i), expected[i], 1e-5f) << i;
    }
}

TEST_F(BoutEventExecuteSkillTest, TheHitFrameAppliesTheStatusesAndPopUpsFrameByFrame)
{
    // The three events form a chain: execution 11 names charge 10, and status change 12 names
    // execution 11. The status change is for the back character, which is not a target of the
    // skill, so its new hit points can only come from event 12.
    sequence([this] {
        charge(10, kHero);
        executeSkill(
            11, 10, kSkillProduction, 3,
            {target(kFront, 880, {{BoutSkillEffectInfo::DAMAGE, 70}, {BoutSkillEffectInfo::CRITICAL, 50}})});
        statusChanged(12, 11, kBack, 700,
                      {{BoutSkillEffectInfo::RECOVERY, 5}, {BoutSkillEffectInfo::DAMAGE, 6}});
    });
    // Taken before the first step, as the value the gauge must keep until the hit.
    const int frontHp = shownHp(kFront);
    m_harness.step();
    EXPECT_TRUE(hero().isExecuteSkillState());
    const auto& names = m_pBout->getField()->getLayer(jqv::BoutSkillName::kDisplayPriority)->getChildren();
    ASSERT_EQ(names.size(), 1u);
    const auto* pName = dynamic_cast<const jqv::BoutSkillName*>(names.front());
    ASSERT_TRUE(pName && pName->getLabel());
    // The label joins name and level with two spaces.
    EXPECT_EQ(pName->getLabel()->getText(), "Slash  Lv.3");
    m_harness.step();
    EXPECT_EQ(m_pBout->getBoutSequencer()->getEvent(10), nullptr) << "the execution ended the charge";
    // Two steps have already run, so the count starts at 2. The loop gives up at frame 17, so a
    // hit that never comes fails the test instead of hanging it.
    int frames = 2;
    while (popUps().empty() && frames < kHitFrame + 5) {
        EXPECT_EQ(shownHp(kFront), frontHp) << "frame " << frames;
        m_harness.step();
        ++frames;
    }
    // One frame of tolerance: 11, 12 and 13 are accepted.
    EXPECT_NEAR(frames, kHitFrame, 1);
    EXPECT_EQ(shownHp(kFront), 880);
    EXPECT_EQ(shownHp(kBack), 700) << "the status change waited for the same hit";
    const std::vector<PopUp> shown = popUps();
    ASSERT_EQ(shown.size(), 4u);
    // The delays start over for each target. Front gets 0.2 and 0.3 for its two effects, and back
    // begins at 0.2 again although its pop-ups are added later in the same frame.
    const PopUp expected[] = {{kFront, BoutSkillEffectInfo::DAMAGE, 0.2f},
                              {kFront, BoutSkillEffectInfo::CRITICAL, 0.3f},
                              {kBack, BoutSkillEffectInfo::RECOVERY, 0.2f},
                              {kBack, BoutSkillEffectInfo::DAMAGE, 0.3f}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(shown[i].target, expected[i].target) << i;
        EXPECT_EQ(shown[i].type, expected[i].type) << i;
        EXPECT_NEAR(shown[i].delay, expected[i].delay, 1e-5f) << i;
    }
    const auto& shownNodes =
        m_pBout->getField()->getLayer(jqv::DamageEffectBase::kDisplayPriority)->getChildren();
    // Index 1 is the critical pop-up, the second in the order just checked. It must be a damage
    // effect with its own number colour.
    const auto* pCritical = dynamic_cast<const jqv::DamageEffectDamage*>(shownNodes[1]);
    ASSERT_NE(pCritical, nullptr);
    const engine::Color3B critical = pCritical->calculateDamageNumericColor();
    EXPECT_EQ(std::vector<int>({critical.r, critical.g, critical.b}), std::vector<int>({255, 220, 118}));
    // The status change is done soon after the hit, but the execution has to stay: its production
    // still runs to frame 60 and holds the hero in the execute state.
    m_harness.step(2);
    EXPECT_EQ(m_pBout->getBoutSequencer()->getEvent(12), nullptr) << "one frame after it applied";
    ASSERT_NE(m_pBout->getBoutSequencer()->getEvent(11), nullptr);
    // Twice the production's length is a generous limit. Once the queue is empty the hero must be
    // back in standby.
    ASSERT_TRUE(m_harness.runUntil([this] { return queued() == 0; }, kFinishFrame * 2));
    EXPECT_TRUE(hero().isStandbyState());
}

TEST_F(BoutEventExecuteSkillTest, MissesShowOnceAndOnlyOtherEffectsCountTheDelays)
{
    struct Case {
        std::vector<Effect> effects;
        std::vector<std::pair<int, float>> popUps;
    };
    // Two misses alone give one miss at 0.2. A miss beside damage is not shown and uses up no
    // delay, so the damage still starts at 0.2 and the critical follows at 0.3. In the last case
    // type 9 comes out as a damage pop-up and takes the third delay, 0.35, which moves the
    // recovery to 0.4.
    const Case cases[] = {
        {{{BoutSkillEffectInfo::MISS, 0}, {BoutSkillEffectInfo::MISS, 0}},
         {{BoutSkillEffectInfo::MISS, 0.2f}}},
        {{{BoutSkillEffectInfo::MISS, 0},
          {BoutSkillEffectInfo::DAMAGE, 3},
          {BoutSkillEffectInfo::CRITICAL, 4}},
         {{BoutSkillEffectInfo::DAMAGE, 0.2f}, {BoutSkillEffectInfo::CRITICAL, 0.3f}}},
        {{{BoutSkillEffectInfo::BLOCK, 1},
          {BoutSkillEffectInfo::DAMAGE, 2},
          {9, 3},
          {BoutSkillEffectInfo::RECOVERY, 4}},
         {{BoutSkillEffectInfo::BLOCK, 0.2f},
          {BoutSkillEffectInfo::DAMAGE, 0.3f},
          {BoutSkillEffectInfo::DAMAGE, 0.35f},
          {BoutSkillEffectInfo::RECOVERY, 0.4f}}},
    };
    std::uint64_t eventUid = 100;
    for (const Case& one : cases) {
        SCOPED_TRACE(eventUid);
        // The pop-ups of the previous case may still be on the layer and would be counted with the
        // new ones.
        m_pBout->getField()->getLayer(jqv::DamageEffectBase::kDisplayPriority)->removeAllChildren();
        // An unknown production applies everything at once.
        sequence([&] { executeSkill(eventUid++, 0, 999, 0, {target(kFront, 500, one.effects)}); });
        m_harness.step();
        const std::vector<PopUp> shown = popUps();
        ASSERT_EQ(shown.size(), one.popUps.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].type, one.popUps[i].first) << i;
            EXPECT_NEAR(shown[i].delay, one.popUps[i].second, 1e-5f) << i;
        }
        // The next case must start with an empty queue, or its event could wait behind this one.
        ASSERT_TRUE(m_harness.runUntil([this] { return queued() == 0; }, 5));
    }
}

TEST_F(BoutEventExecuteSkillTest, AStatusChangeWithoutARunningParentAppliesAtOnce)
{
    // The bout's first event carries serial 0, which no status can follow: the entry comes first.
    sequence([this] {
        // Cancels a charge that does not exist. It has no effect of its own here and only takes
        // the first serial.
        processor().S_GMCL_BATTLE_BOUT_EVENT_CANCEL_CHARGE(header(19), uid<GmClProto::t_BoutEventUID>(999));
        statusChanged(20, 0, kBack, 400, {{BoutSkillEffectInfo::DAMAGE, 600}});
    });
    m_harness.step();
    // The values apply on the first step, but the event stays queued for one more frame. That is
    // why one event is counted here and none after the next step.
    EXPECT_EQ(shownHp(kBack), 400);
    EXPECT_EQ(popUps().size(), 1u);
    EXPECT_EQ(queued(), 1u);
    m_harness.step();
    EXPECT_EQ(queued(), 0u);
}

TEST_F(BoutEventExecuteSkillTest, GeneratedProductionsWaitForTheirTriggerOrPlayAtOnce)
{
    sequence([this] {
        // The execution and the event that hangs on it go out in one sequence, so the parent is
        // already running when the generated entries look for it.
        executeSkill(30, 0, kSkillProduction, 0, {target(kFront, 900, {{BoutSkillEffectInfo::DAMAGE, 1}})});
        generate(31, 30, {"hitFrame", "hitFrame", "never"});
    });
    m_harness.step();
    auto* pGenerated =
        dynamic_cast<jqv::BoutEventEffectGenerated*>(m_pBout->getBoutSequencer()->getEvent(31));
    ASSERT_NE(pGenerated, nullptr);
    EXPECT_EQ(pGenerated->getEntryCount(), 3u);
    EXPECT_EQ(generatedPlayers(kHero), 3u) << "made at once, played at their trigger";
    // The hit at frame 12 releases both "hitFrame" entries, taking the count from 3 to 1. The
    // "never" entry keeps the event queued, so pGenerated is still valid when it is read here, and
    // the queue holds the execution and this event.
    ASSERT_TRUE(m_harness.runUntil([&] { return pGenerated->getEntryCount() == 1; }, kHitFrame + 2));
    EXPECT_EQ(queued(), 2u);
    // The parent's production delivers its unheard triggers when it leaves.
    ASSERT_TRUE(m_harness.runUntil([this] { return queued() == 0; }, kFinishFrame * 2));

    // No event has uid 555, so there is no trigger to wait for: the entry plays and the event is
    // gone after one step. Its player stays on the hero until the spark production has run its 20
    // frames, hence the limit of 40.
    sequence([this] { generate(32, 555, {"hitFrame"}); });
    m_harness.step();
    EXPECT_EQ(m_pBout->getBoutSequencer()->getEvent(32), nullptr) << "no parent: played at once";
    ASSERT_TRUE(m_harness.runUntil([this] { return generatedPlayers(kHero) == 0; }, 40));
}

TEST_F(BoutEventExecuteSkillTest, AnEnchantOnATargetStartsAtTheHitAndOnTheExecutorAtOnce)
{
    // Both enchants name execution 40 as parent, so only the character they are placed on decides
    // whether they wait.
    const auto addEnchant = [this](std::uint64_t eventUid, std::uint64_t who, std::uint64_t enchant) {
        GmClProto::t_BattleEnchantInfo info;
        info.tEnchantUID = uid<GmClProto::t_EnchantUID>(enchant);
        info.strEnchantName = "Poison";
        processor().S_GMCL_BATTLE_BOUT_EVENT_ADD_ENCHANT(header(eventUid, 40), character(who), {}, info);
    };
    sequence([&] {
        executeSkill(40, 0, kSkillProduction, 0, {target(kFront, 900, {{BoutSkillEffectInfo::DAMAGE, 1}})});
        addEnchant(41, kFront, 7);
        addEnchant(42, kHero, 8);
    });
    m_harness.step();
    jqv::BoutCharacter* pFront = characters().getCharacterByCUID(kFront);
    // Enchant 7 sits on the skill's target and waits for the hit. Enchant 8 is on the executor,
    // whom the hit does not concern, so it is not held back.
    EXPECT_TRUE(pFront->hasPendingEnchant(7));
    EXPECT_FALSE(hero().hasPendingEnchant(8));
    ASSERT_TRUE(m_harness.runUntil([&] { return !pFront->hasPendingEnchant(7); }, kHitFrame + 2));
    // The pop-ups exist as soon as the enchant stops waiting, which ties its start to the hit and
    // not to a timeout.
    EXPECT_FALSE(popUps().empty()) << "started by the hit";
}

TEST_F(BoutEventExecuteSkillTest, ACommandSkillOfThePlayerShowsItsRemainingUses)
{
    sequence([this] {
        executeSkill(50, 0, kSkillProduction, 0, {target(kFront, 900, {{BoutSkillEffectInfo::DAMAGE, 1}})},
                     2);
    });
    m_harness.step();
    jqv::CommandSkillSelector* pSelector = m_pBout->getSkillSelectorManager()->getCommandSkillSelector();
    ASSERT_NE(pSelector->getItemSelectorView(), nullptr);
    const jqv::ItemSelectorIcon* pIcon = pSelector->getItemSelectorView()->getIconByItemUID(kSword);
    ASSERT_NE(pIcon, nullptr);
    // The 2 is the remaining count that executeSkill() sends, not the maximum of 3.
    EXPECT_EQ(pIcon->getSurplus(), 2);
    // Set by hand, so that the end of the execution has a charging state to clear.
    pSelector->setCharging(true);
    ASSERT_TRUE(m_harness.runUntil([this] { return queued() == 0; }, kFinishFrame * 2));
    EXPECT_FALSE(pSelector->isCharging()) << "the player's commands are free again";
}

// The battle tutorial's player, counting the use-EP hints it is asked to show.
class HintCounter : public jqv::TutorialPlayer {
public:
    // Keeps a reference to the test's counter, which must outlive this player.
    explicit HintCounter(int& hints) : m_hints(hints) {}
    void startUseEPToBattleHintWindow() override { ++m_hints; }

private:
    int& m_hints;
};

// The tutorial with that player and the own character's flags, for one test.
struct HintTutorial {
    // The factory is set before initialize() so that the manager takes its battle player from
    // here. The lambda holds a reference to the caller's counter, which therefore has to live as
    // long as this object.
    explicit HintTutorial(int& hints)
    {
        jqv::TutorialManager::setPartsFactory([&hints] {
            jqv::TutorialManager::Parts parts;
            parts.players[jqv::TutorialManager::kBattle] = std::make_unique<HintCounter>(hints);
            return parts;
        });
        // The result is kept for the test to check, because a fatal gtest assertion cannot be used
        // in a constructor.
        initialized = jqv::TutorialManager::initialize();
        jqv::OwnManager::initialize();
    }
    // Takes things down in the reverse order. The factory is cleared last because it refers to a
    // counter that is local to the test and would dangle afterwards.
    ~HintTutorial()
    {
        jqv::OwnManager::terminate();
        jqv::TutorialManager::terminate();
        jqv::TutorialManager::setPartsFactory(nullptr);
    }
    // A copy would terminate the managers a second time when it is destroyed.
    HintTutorial(const HintTutorial&) = delete;
    HintTutorial& operator=(const HintTutorial&) = delete;

    bool initialized = false;
};

TEST_F(BoutEventExecuteSkillTest, ThePlayersCommandSkillStartsTheUseEPHintUntilItsFlagIsSet)
{
    int hints = 0;
    const HintTutorial tutorial(hints);
    ASSERT_TRUE(tutorial.initialized);
    struct Case {
        const char* what;
        int slotType;
        bool hintShown;
        int hints;
    };
    std::uint64_t eventUid = 60;
    // The case with the flag comes last on purpose: the flag is set on the shared OwnManager and
    // nothing in the loop clears it, so it would also silence a command skill that came after it.
    for (const Case& c : {Case{"a command skill", 2, false, 1}, Case{"an ordinary skill", 1, false, 0},
                          Case{"the hint already shown", 2, true, 0}}) {
        // The counter is shared by the passes, so each one starts it from zero.
        hints = 0;
        if (c.hintShown) {
            jqv::OwnManager::getInstance()->locallyOnFlag(
                static_cast<jqv::e_EventFlagsType>(jqv::BoutEventExecuteSkill::kFlagUseEPHint));
        }
        sequence([&] {
            executeSkill(eventUid++, 0, kSkillProduction, 0,
                         {target(kFront, 900, {{BoutSkillEffectInfo::DAMAGE, 1}})}, c.slotType);
        });
        // The hint is counted only after the queue has emptied, so one that starts late in the
        // execution is not missed.
        ASSERT_TRUE(m_harness.runUntil([this] { return queued() == 0; }, kFinishFrame * 2)) << c.what;
        EXPECT_EQ(hints, c.hints) << c.what;
    }
}

} // namespace
