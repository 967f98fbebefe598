// One whole battle against the scripted game server on 127.0.0.1, through the real receivers, the
// battle's port adapters and the battle scene: the server sets the battle up, the characters enter,
// a tap picks the enemy, the exclusive skill goes out and comes back as a charge, an execution with
// its hit and a recast, the enemy dies with the player's drop and the bout's result ends the events;
// the battle's result and the scene's end leave nothing behind. Every request is read back byte by byte.
#include "OneBattleFixture.h"

#include "battle/BoutBG.h"
#include "battle/BoutEventDead.h"
#include "battle/BoutEventExecuteSkill.h"
#include "battle/BoutSkillName.h"
#include "battle/DamageEffectBase.h"
#include "battle/DropEffect.h"
#include "battle/GainEffect.h"
#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/CommandSkillSelectorView.h"
#include "battle/ui/ItemSelectorIcon.h"
#include "battle/ui/ItemSelectorView.h"
#include "gui/Button.h"
#include "gui/LabelEdge.h"
#include "gui/LabelTTF.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/loop/Director.h"
#include "engine/testing/GoldenImage.h"
#include "engine/text/TextLabel.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace onebattle;

TEST_F(OneBattleEndToEndTest, FromTheSetUpThroughOneSkillAndTheDeathToTheResult)
{
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    jqv::BattleRandom::seed(1);
    // Set-up, before the warp into the battle: the scene entered then takes the battle's layers over,
    // and the bout loads once, with its background and both characters.
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    EXPECT_TRUE(BattleSystem::isSceneHubStitched());
    const engine::RefPtr<BoutSystem> pBout(&bout());
    EXPECT_EQ(pBout->getUID(), kBout);
    EXPECT_EQ(pBout->getCharacterManager()->getCharacterCount(), 2u);
    ASSERT_TRUE(pBout->getBoutSequencer()->isRunning());

    // Entry: both characters play their entry and arrive when it finishes; the bout opens to commands.
    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    EXPECT_TRUE(pBout->isOperative());

    // Target and the first request: sent once the clock passes the castable time, and only once.
    ASSERT_TRUE(runUntilClock(1000));
    character(kEnemy).onSelectCharacter(nullptr, nullptr);
    EXPECT_EQ(pBout->getSkillSelectorManager()->getCurrentTargetCUID(), kEnemy);
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ, 1));
    EXPECT_GE(clock(), 2000u - 1000u) << "its cast starts a recast before the castable time";
    m_harness.step(30);
    auto skillRequests = m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ);
    ASSERT_EQ(skillRequests.size(), 1u) << "nothing more before the answer";
    expectSkillRequest(skillRequests.front(), kExclusive, 1);

    // The skill: the charge at once, answered once it stands (an exclusive skill goes out again whenever
    // it is castable and its character free), its execution half a second later whose hit lands 12
    // frames after it, the enemy's status at the same hit, and the recast.
    constexpr std::uint64_t start = 2500;
    constexpr std::uint64_t execute = 3000;
    beginSequence(2);
    GmClProto::t_arrBoutCharUID targets;
    targets.get().push_back(uid<GmClProto::t_BoutCharUID>(kEnemy));
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_CHARGE_SKILL, header(10, start), 0u,
                   uid<GmClProto::t_BoutCharUID>(kPlayer), status(100, 100), GmClProto::arrCharShape(), 7u,
                   static_cast<unsigned>(avatartest::kHuman), targets, uid<GmClProto::t_SequenceTime>(start),
                   uid<GmClProto::t_SequenceTime>(execute)));
    GmClProto::t_BattleSkillExecuteInfo executed;
    executed.strSkillName = "Slash";
    executed.tSkillUID = GmClProto::t_SkillUID(0, 0, 0, kExclusive);
    executed.uSkillLevel = 3;
    executed.iSkillSlotType = 1;
    GmClProto::t_BattleSkillTargetEffectInfo hit;
    hit.tTargetCUID = uid<GmClProto::t_BoutCharUID>(kEnemy);
    hit.tBoutCharStatus = status(880, 1000);
    for (const auto& [type, value] :
         {std::pair{BoutSkillEffectInfo::DAMAGE, 70}, {BoutSkillEffectInfo::CRITICAL, 50}}) {
        GmClProto::t_BattleSkillEffectInfo effect;
        effect.effectType.value = type;
        effect.effectValue = value;
        hit.tBattleSkillEffectInfo.get().push_back(effect);
    }
    GmClProto::t_arrBattleSkillTargetEffectInfo hits;
    hits.get().push_back(hit);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_SKILL, header(11, execute, 10),
                   uid<GmClProto::t_BoutEventUID>(10), kSkillProduction, executed,
                   uid<GmClProto::t_BoutCharUID>(kPlayer), status(100, 100), hits));
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_STATUS_CHANGED, header(12, execute, 11),
                   uid<GmClProto::t_BoutCharUID>(kEnemy), status(880, 1000),
                   GmClProto::t_arrBoutStatusValueChangedInfo()));
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_RECAST_SKILL, header(13, execute),
                   uid<GmClProto::t_BoutCharUID>(kPlayer), GmClProto::t_SkillUID(0, 0, 0, kExclusive),
                   uid<GmClProto::t_SequenceTime>(execute + 3000)));
    endSequence();

    // No frame bound: the wait covers the sequence's delivery and sees the charge in its first frame.
    ASSERT_TRUE(m_harness.runUntil([this] { return character(kPlayer).isChargeState(); }));
    send(procedure(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ_Response, 1, 0));
    ASSERT_TRUE(runUntilClock(execute));
    m_harness.step();
    const auto names = onField<jqv::BoutSkillName>(jqv::BoutSkillName::kDisplayPriority);
    ASSERT_EQ(names.size(), 1u);
    ASSERT_NE(names.front()->getLabel(), nullptr);
    EXPECT_EQ(names.front()->getLabel()->getText(), "Slash  Lv.3");
    EXPECT_EQ(shownHp(kEnemy), 1000);
    ASSERT_TRUE(m_harness.runUntil(
        [this] { return !onField<jqv::DamageEffectBase>(jqv::DamageEffectBase::kDisplayPriority).empty(); },
        kHitFrame + 5));
    EXPECT_EQ(shownHp(kEnemy), 880);
    const auto popUps = onField<jqv::DamageEffectBase>(jqv::DamageEffectBase::kDisplayPriority);
    ASSERT_EQ(popUps.size(), 2u);
    EXPECT_EQ(popUps[0]->getEffectType(), BoutSkillEffectInfo::DAMAGE);
    EXPECT_NEAR(popUps[0]->getDelay(), 0.2f, 1e-5f);
    EXPECT_EQ(popUps[1]->getEffectType(), BoutSkillEffectInfo::CRITICAL);
    EXPECT_NEAR(popUps[1]->getDelay(), 0.3f, 1e-5f);
    ASSERT_TRUE(m_harness.runUntil([this] { return character(kPlayer).isStandbyState(); }, 120));
    ASSERT_TRUE(runUntilClock(4000));
    EXPECT_EQ(requests(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ), 1u) << "recasting until its end";

    // The command skill: a tap on the sword shows its confirm plate; the skill goes out once castable.
    jqv::CommandSkillSelector& selector = *pBout->getSkillSelectorManager()->getCommandSkillSelector();
    selector.displayConfirmUI(kSword);
    EXPECT_TRUE(selector.isConfirmShown());
    ASSERT_TRUE(runUntilClock(4500));
    EXPECT_EQ(requests(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ), 1u) << "not before its castable time";
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ, 2));
    EXPECT_GE(clock(), 5000u);
    EXPECT_FALSE(selector.isConfirmShown()) << "using the skill closes the plate";
    expectSkillRequest(m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ)[1], kCommand, 2);
    send(procedure(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ_Response, 2, 0));

    // Its execution darkens the background for a moment and counts one use off the sword's icon.
    constexpr std::uint64_t commandStart = 5200;
    constexpr std::uint64_t commandExecute = 5400;
    beginSequence(3);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_CHARGE_SKILL, header(30, commandStart), 0u,
                   uid<GmClProto::t_BoutCharUID>(kPlayer), status(100, 100, 3), GmClProto::arrCharShape(), 7u,
                   static_cast<unsigned>(avatartest::kHuman), targets,
                   uid<GmClProto::t_SequenceTime>(commandStart),
                   uid<GmClProto::t_SequenceTime>(commandExecute)));
    executed.tSkillUID = GmClProto::t_SkillUID(0, 0, 0, kCommand);
    executed.iSkillSlotType = 2;
    executed.tUsableCountInfo.iRemaining = 2;
    executed.tUsableCountInfo.iMax = 3;
    hits.get().front().tBoutCharStatus = status(760, 1000);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_EXECUTE_SKILL, header(31, commandExecute, 30),
                   uid<GmClProto::t_BoutEventUID>(30), kSkillProduction, executed,
                   uid<GmClProto::t_BoutCharUID>(kPlayer), status(100, 100, 3), hits));
    endSequence();
    ASSERT_NE(pBout->getBackground(), nullptr);
    const engine::Node* pBackground = pBout->getBackground()->getChildByTag(jqv::BoutBG::s_tagBoutBG);
    ASSERT_NE(pBackground, nullptr);
    ASSERT_TRUE(runUntilClock(commandExecute));
    m_harness.step(2);
    EXPECT_NEAR(pBackground->getColor().r, jqv::BoutEventExecuteSkill::kTintLevel, 5)
        << "darkened at once, lightening over a second";
    EXPECT_EQ(selector.getItemSelectorView()->getIconByItemUID(kSword)->getSurplus(), 2);
    m_harness.runFor(1.1);
    EXPECT_EQ(pBackground->getColor().r, 255) << "back after a second";
    EXPECT_EQ(shownHp(kEnemy), 760);

    // Once the execution ends the exclusive skill, castable again, goes out by itself; the enemy dies
    // before the server answers it.
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ, 3));
    EXPECT_GE(clock(), execute + 3000);
    expectSkillRequest(m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ)[2], kExclusive, 3);

    // The death with the player's drop, then the bout's result.
    constexpr std::uint64_t death = 7000;
    constexpr std::uint64_t result = 9000;
    sendDeathAndResult(death, result);

    ASSERT_TRUE(m_harness.runUntil([&] { return pBout->getBoutSequencer()->getEvent(20) != nullptr; }));
    const engine::RefPtr<jqv::BoutEventDead> pDead(
        dynamic_cast<jqv::BoutEventDead*>(pBout->getBoutSequencer()->getEvent(20)));
    ASSERT_NE(pDead, nullptr);
    ASSERT_TRUE(runUntilClock(death));
    m_harness.step();
    EXPECT_TRUE(character(kEnemy).isDead());
    std::vector<jqv::GainEffect::Type> gains;
    for (const jqv::GainEffect::Info& gain : pDead->getGainEffects()) {
        gains.push_back(gain.type);
    }
    EXPECT_EQ(gains, (std::vector<jqv::GainEffect::Type>{jqv::GainEffect::Exp, jqv::GainEffect::Poro}));
    EXPECT_EQ(pDead->getDropEffects().size(), 2u) << "one drop a unit";

    // The result: 90 frames later the client tells the server its events were played, once.
    ASSERT_TRUE(runUntilClock(result));
    ASSERT_TRUE(m_harness.runUntil([&] { return pBout->isFinished(); }, 3));
    int frames = 0;
    while (!pBout->isStateOf(&BoutSystem::stateExit) && frames <= battletest::kResultWaitFrames) {
        EXPECT_TRUE(requests(Ids::FUNCTION_ID_C_GMCL_BATTLE_PLAY_EVENT_END) == 0) << "frame " << frames;
        m_harness.step();
        ++frames;
    }
    EXPECT_NEAR(frames, battletest::kResultWaitFrames - 1, 1) << "1.5 s after the result";
    for (std::uint64_t who : {kPlayer, kEnemy}) {
        EXPECT_EQ(character(who).getCharacterInfoView()->getHpGauge()->getGaugeSprite()->getOpacity(), 0)
            << "the plates faded with the result";
    }
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_PLAY_EVENT_END, 1));
    m_harness.step(30);
    for (std::uint32_t id : {Ids::FUNCTION_ID_C_GMCL_BATTLE_BOUT_INITIALIZE_COMPLETE,
                             Ids::FUNCTION_ID_C_GMCL_BATTLE_PLAY_EVENT_END}) {
        auto sent = m_server.sent(id);
        ASSERT_EQ(sent.size(), 1u) << id;
        expectBoutHeader(sent.front());
        EXPECT_TRUE(sent.front().atEnd()) << id;
    }

    // The battle's result and the scene's end leave no battle, bout or callback behind.
    GmClProto::t_BattleResultInfo won;
    won.eBattleResultType = GmClProto::e_BattleResultType(0);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_RESULT, uid<GmClProto::t_BattleSystemUID>(kBattle), won,
                   0u));
    m_harness.step(5);
    m_pScene->onFinalizeEnd();
    EXPECT_FALSE(BattleSystem::isInitialized());
    EXPECT_FALSE(scheduler.isUpdateScheduled(pBout.get()));
    EXPECT_EQ(pBout->getTouchListener(), nullptr);
    EXPECT_EQ(requests(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ), 3u);
}

// The server's give-up offer in a running bout: the window shows the time left in minutes, its button
// sends the give-up request once and greys, and the offer's end closes the window.
TEST_F(OneBattleEndToEndTest, TheGiveUpOfferSendsItsRequestOnceAndEndsWithTheServersEvent)
{
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    beginSequence(5);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_START_GIVE_UP, header(40, clock()),
                   uid<GmClProto::t_BoutCharUID>(kPlayer), uid<GmClProto::t_SequenceTime>(180000)));
    endSequence();
    std::shared_ptr<jqv::GiveUpWindow> pWindow;
    ASSERT_TRUE(m_harness.runUntil([&pWindow] {
        pWindow = jqv::gui::WindowManager::searchWindow<jqv::GiveUpWindow>();
        return pWindow != nullptr;
    }));
    EXPECT_EQ(pWindow->getText()->getTextLabel()->getString(), "Give up? 3 min");

    jqv::gui::Button& button = *pWindow->getButton();
    m_harness.runFor(0.5);
    const engine::Size size = button.getContentSize();
    const engine::Vec2 centre =
        button.convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    m_harness.tap(centre);
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_GIVE_UP_REQ, 1));
    EXPECT_EQ(button.getNormalComponent()->getColor(), engine::Color3B(175, 175, 175));
    m_harness.tap(centre);
    m_harness.runFor(0.5);
    auto sent = m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_GIVE_UP_REQ);
    ASSERT_EQ(sent.size(), 1u);
    expectBoutHeader(sent.front());
    EXPECT_EQ(pairOf(sent.front()), kPlayer);
    EXPECT_EQ(sent.front().i32(), 0);
    EXPECT_TRUE(sent.front().atEnd());

    beginSequence(6);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_END_GIVE_UP, header(41, clock()),
                   uid<GmClProto::t_BoutCharUID>(kPlayer)));
    endSequence();
    ASSERT_TRUE(m_server.awaitDispatch());
    EXPECT_TRUE(m_harness.runUntil(
        [] { return jqv::gui::WindowManager::searchWindow<jqv::GiveUpWindow>() == nullptr; }, 60));
}

// The bout's very first event carries the enemy's status: it shows at once, though its serial is the
// first one of the bout.
TEST_F(OneBattleEndToEndTest, AFirstEventCarryingAStatusShowsIt)
{
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    ASSERT_EQ(shownHp(kEnemy), 1000);
    beginSequence(1);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_STATUS_CHANGED, header(1, 0),
                   uid<GmClProto::t_BoutCharUID>(kEnemy), status(640, 1000),
                   GmClProto::t_arrBoutStatusValueChangedInfo()));
    endSequence();
    ASSERT_TRUE(m_server.awaitDispatch());
    EXPECT_TRUE(m_harness.runUntil([this] { return shownHp(kEnemy) == 640; }, 30));
}

// A skill's charge and execution as the local world sends them, one target each.
struct WorldSkillUse {
    const char* name;
    std::uint64_t target;
    int effectType;
    int value;
    int hpBefore;
    int hpAfter;
    int maxHp;
};

class OneBattleWorldSkillUseTest : public OneBattleEndToEndTest,
                                   public ::testing::WithParamInterface<WorldSkillUse> {};

// The target's hit points set first; the user plays the skill, its figure pops up over its target once
// the hit lands, and the target's plate shows what it ends with, a user healing itself included.
TEST_P(OneBattleWorldSkillUseTest, ShowsItsFigureOverItsTarget)
{
    constexpr std::uint64_t kStart = 2000;
    const WorldSkillUse& use = GetParam();
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    const SkillHit hit{use.target, use.effectType, use.value, use.hpAfter, use.maxHp, 0, 0};
    const int userHp = use.target == kPlayer ? use.hpBefore : 100;
    beginSequence(2);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_STATUS_CHANGED, header(9, 0),
                   uid<GmClProto::t_BoutCharUID>(use.target), status(use.hpBefore, use.maxHp),
                   GmClProto::t_arrBoutStatusValueChangedInfo()));
    for (const std::string& event :
         skillUse(2, 10, kStart, kPlayer, status(userHp, 100), skill(kExclusive, 1, 0), hit)) {
        send(event);
    }
    endSequence();
    ASSERT_TRUE(m_harness.runUntil([this] { return character(kPlayer).isChargeState(); }, 600));
    ASSERT_TRUE(runUntilClock(kStart + kSkillChargeTime));
    EXPECT_EQ(shownHp(use.target), use.hpBefore) << "before the hit";
    ASSERT_TRUE(m_harness.runUntil(
        [this] { return !onField<jqv::DamageEffectBase>(jqv::DamageEffectBase::kDisplayPriority).empty(); },
        kHitFrame + 5));
    const auto popUps = onField<jqv::DamageEffectBase>(jqv::DamageEffectBase::kDisplayPriority);
    ASSERT_EQ(popUps.size(), 1u);
    EXPECT_EQ(popUps.front()->getTarget(), use.target);
    EXPECT_EQ(popUps.front()->getEffectType(), use.effectType);
    EXPECT_EQ(popUps.front()->getValue(), use.value);
    EXPECT_EQ(shownHp(use.target), use.hpAfter);
    EXPECT_TRUE(m_harness.runUntil([this] { return character(kPlayer).isStandbyState(); }, 120));
}

// The player's sword striking the enemy's every hit point away, and the herb flask healing the wounded
// player to full.
INSTANTIATE_TEST_SUITE_P(
    TheLocalWorldsSkills, OneBattleWorldSkillUseTest,
    ::testing::Values(WorldSkillUse{"Strike", kEnemy, BoutSkillEffectInfo::DAMAGE, 1000, 1000, 0, 1000},
                      WorldSkillUse{"Healing", kPlayer, BoutSkillEffectInfo::RECOVERY, 60, 40, 100, 100}),
    [](const ::testing::TestParamInfo<WorldSkillUse>& info) { return std::string(info.param.name); });

// The server announces the bout again, under the same uid, before the first announcement was shown:
// the battle's end still ends the replaced bout, whose updates and touch listener go with it.
TEST_F(OneBattleEndToEndTest, ABoutReplacedUnderItsOwnUidEndsWithTheBattle)
{
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    setUpBattle();
    ASSERT_TRUE(m_harness.runUntil([] { return BattleSystem::getActiveBout() != nullptr; }, 600));
    const engine::RefPtr<BoutSystem> pReplaced(BattleSystem::getActiveBout());
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_INITIALIZE, uid<GmClProto::t_BattleSystemUID>(kBattle),
                   uid<GmClProto::t_BoutSystemUID>(kBout), 0u, 0u, 0u, 0u, 0, 0));
    ASSERT_TRUE(
        m_harness.runUntil([&pReplaced] { return BattleSystem::getActiveBout() != pReplaced.get(); }, 600));
    m_pScene = jqv::ReleaseScene_Battle::create();
    m_harness.scene().addChild(m_pScene.get());
    m_pScene->onInitializeEnd(nullptr);
    ASSERT_TRUE(m_harness.runUntil([] { return BattleSystem::getCurrentBout() != nullptr; }, 600));
    m_pScene->onFinalizeEnd();
    ASSERT_FALSE(BattleSystem::isInitialized());
    EXPECT_FALSE(scheduler.isUpdateScheduled(pReplaced.get()));
    EXPECT_EQ(pReplaced->getTouchListener(), nullptr);
}

// The same battle drawn by the software device on a small screen: a bout in progress with both
// characters under their plates and the item bar, and the result with the enemy dead and its drops.
class OneBattlePictureTest : public OneBattleEndToEndTest {
protected:
    OneBattlePictureTest() : OneBattleEndToEndTest(engine::Size(360, 640)) {}
};

TEST_F(OneBattlePictureTest, ABoutInProgressAndItsResultOnTheSoftwareDevice)
{
    engine::gfx::SoftwareDevice& pixels = m_harness.usePixels();
    jqv::BattleRandom::seed(1);
    ASSERT_NO_FATAL_FAILURE(enterBattle());
    ASSERT_NO_FATAL_FAILURE(enterCharacters());
    // Counted from the arrival, which waits for the network, so that every animation is at the same step.
    m_harness.step(30);
    character(kEnemy).onSelectCharacter(nullptr, nullptr);
    m_harness.step(300);
    EXPECT_TRUE(engine::testing::matchesGolden(
        pixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/one_battle_in_progress.png")));
    // The item bar's first icon at the bottom, the background above it.
    EXPECT_GT(pixels.screenPixel(80, 30).r, 100);
    const engine::Color4B background = pixels.screenPixel(180, 320);
    EXPECT_EQ(std::vector<int>({background.r, background.g, background.b}), std::vector<int>({90, 110, 140}));

    const std::uint64_t death = clock() + 500;
    sendDeathAndResult(death, death + 1000);
    // Drawn frames are slow: the wait counts frames, with room in real time.
    ASSERT_TRUE(m_harness.runUntil([this] { return bout().isStateOf(&BoutSystem::stateExit); }, 600,
                                   std::chrono::seconds(120)))
        << "clock " << clock() << " death " << death << " queued "
        << bout().getBoutSequencer()->getQueuedEventCount() << " finished " << bout().isFinished() << " dead "
        << character(kEnemy).isDead();
    EXPECT_TRUE(character(kEnemy).isDead());
    EXPECT_TRUE(engine::testing::matchesGolden(
        pixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/one_battle_result.png")));
    EXPECT_EQ(pixels.screenPixel(80, 30).r, 0) << "the item bar scrolled out";
}

} // namespace
