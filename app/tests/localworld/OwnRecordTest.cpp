#include "localworld/OwnRecord.h"

#include "LocalWorldSetup.h"
#include "WorldItemsFixture.h"

#include "character/ObjectParam.h"
#include "game/testing/battle/OneBattleMessages.h"
#include "game/testing/battle/QuestBattleAnswers.h"
#include "game/testing/quest/QuestBoardAnswers.h"
#include "item/job/JobInfo.h"
#include "item/job/JobInfoDictionary.h"
#include "network/port/BattlePort.h"
#include "network/port/BattleProtocolPort.h"
#include "network/port/HudPort.h"
#include "startup/adapters/network/NetworkJobTables.h"
#include "testing/login/LocalLoginWorld.h"

#include "protocol/battle_quest.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/login_social_field.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using vardel::localworld::OwnRecord;

// The level changes the session hands to the HUD, as levels before and after.
class LevelChanges : public jqv::HudPort {
public:
    explicit LevelChanges(std::vector<std::pair<int, int>>& changes) : m_changes(changes) {}
    void addCharacterModifyEffectTask(const GmClProto::ObjectUID& /*ouid*/, const std::string& /*name*/,
                                      int before, int after,
                                      const GmClProto::t_arrLevelModifyExtendEffectID& /*effects*/,
                                      int /*priority*/) override
    {
        m_changes.emplace_back(before, after);
    }

private:
    std::vector<std::pair<int, int>>& m_changes;
};

// The session's battle receivers find a battle running, and the bouts' results that reach its
// processor are counted.
class RunningBattle : public jqv::BattlePort {
public:
    bool hasProtocolProcessor() const override { return true; }
};

class BoutResults : public jqv::BattleProtocolPort {
public:
    explicit BoutResults(int& results) : m_results(results) {}
    void S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT(const GmClProto::t_BoutEventHeader& /*header*/,
                                              const GmClProto::t_BattleResultInfo& /*result*/) override
    {
        ++m_results;
    }

private:
    int& m_results;
};

// The world's quest battle beside its items, paying into the own record as the world wires it; the
// client accepts the quest and fights as the battle scene would ask.
class LocalWorldOwnRecordTest : public localworldtest::WorldItemsFixture {
protected:
    LocalWorldOwnRecordTest() { jqv::JobInfoDictionary::initialize(); }
    ~LocalWorldOwnRecordTest() override { jqv::JobInfoDictionary::terminate(); }

    // The job table's level of the hunter, which the information bar shows.
    static int huntersJobLevel()
    {
        const jqv::JobInfo* pHunter = jqv::JobInfoDictionary::find(OwnRecord::kHunterJob);
        return pHunter ? pHunter->getLevel() : 0;
    }

    void answer(testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) override
    {
        WorldItemsFixture::answer(peer, unit);
        m_battle.answer(peer, unit);
    }

    void startBattle()
    {
        jqv::NetworkManager::getGmCl()->C_GMCL_TW_QUEST_ACCEPT_REQ(
            GmClProto::t_QuestAcceptRequestParam(), "open-id",
            GmClProto::e_VarnisaClientType(GmClProto::e_VarnisaClientType::QLD_CT_ANDROID), "token");
        jqv::NetworkManager::getGmCl()->C_GMCL_QUEST_READY(
            GmClProto::t_QuestUID(0, testkit::QuestBoardAnswers::kQuestUidLow));
    }

    // The sword's skill, which fells the bout's foe.
    static void strike()
    {
        jqv::NetworkManager::getGmCl()->C_GMCL_BATTLE_USE_SKILL_REQ(
            GmClProto::t_BattleRequestHeader(), GmClProto::t_BoutCharUID(),
            onebattle::uid<GmClProto::t_ItemUID>(onebattle::kSword), GmClProto::t_BattleSkillInfo(),
            GmClProto::t_arrBoutCharUID(), 0);
    }

    // The won bout played out: the next bout, or the battle's end after the second.
    static void playOut()
    {
        jqv::NetworkManager::getGmCl()->C_GMCL_BATTLE_PLAY_EVENT_END(GmClProto::t_BattleSystemUID(),
                                                                     GmClProto::t_BoutSystemUID());
    }

    static std::size_t growStones()
    {
        std::size_t count = 0;
        for (const auto& pItem : jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY)->enumItems()) {
            count += pItem->src && pItem->src->name == "Grow Stone" ? 1 : 0;
        }
        return count;
    }

    // The bouts' results the client has received.
    int m_boutResults = 0;
    std::vector<std::pair<int, int>> m_levelChanges;
    testkit::ScopedPort<jqv::BattlePort> m_runningBattle{std::make_unique<RunningBattle>()};
    testkit::ScopedPort<jqv::BattleProtocolPort> m_results{std::make_unique<BoutResults>(m_boutResults)};
    testkit::ScopedPort<jqv::HudPort> m_hud{std::make_unique<LevelChanges>(m_levelChanges)};
    testkit::ScopedPort<jqv::JobPort> m_jobs{std::make_unique<jqv::NetworkJobTables>()};
    testkit::LocalLoginWorld m_world;
    testkit::QuestBattleAnswers m_battle{m_world,
                                         static_cast<std::uint64_t>(kCharacter),
                                         testkit::QuestBoardAnswers::kQuestUidLow,
                                         {},
                                         {},
                                         vardel::localworld::questBattlePayments(m_pRecord, m_pItems)};
};

// A won bout pays its drop into the record only once the client reports the bout played out, its
// result shown: the result comes with the strike, the record stays as it was until then. The second
// bout's experience reaches the 100 that the first job level asks, so the hunter is at level 2 with
// nothing carried over and the 200 that level asks ahead, in the record and in the job table, and the
// level's change is announced.
TEST_F(LocalWorldOwnRecordTest, EachWonBoutPaysItsDropOncePlayedOutAndTheSecondReachesTheNextLevel)
{
    startBattle();
    strike();
    ASSERT_TRUE(m_harness.runUntil([this] { return m_boutResults == 1; }));
    m_harness.step(10);
    EXPECT_EQ(own().getExp(), 0U);
    EXPECT_EQ(own().getMoney(), OwnRecord::kStartingPoro) << "nothing paid before the result has shown";

    playOut();
    ASSERT_TRUE(m_harness.runUntil([] { return own().getExp() != 0; }));
    EXPECT_EQ(own().getExp(), onebattle::kDropExp);
    EXPECT_EQ(own().getMoney(), OwnRecord::kStartingPoro + onebattle::kDropPoro);
    EXPECT_EQ(own().getLevel(), OwnRecord::kFirstLevel);
    EXPECT_EQ(huntersJobLevel(), 1);
    EXPECT_TRUE(m_levelChanges.empty());

    strike();
    ASSERT_TRUE(m_harness.runUntil([this] { return m_boutResults == 2; }));
    m_harness.step(10);
    EXPECT_EQ(own().getLevel(), OwnRecord::kFirstLevel);
    EXPECT_EQ(own().getMoney(), OwnRecord::kStartingPoro + onebattle::kDropPoro);
    EXPECT_TRUE(m_levelChanges.empty());

    playOut();
    ASSERT_TRUE(m_harness.runUntil([] { return own().getLevel() != OwnRecord::kFirstLevel; }));
    EXPECT_EQ(own().getLevel(), 2U);
    EXPECT_EQ(own().getExp(), 0U);
    EXPECT_EQ(own().getNextExp(), 200U);
    // The second bout's end is the battle's and the quest's, whose reward comes after it.
    const std::uint32_t paid = OwnRecord::kStartingPoro + 2 * onebattle::kDropPoro +
                               static_cast<std::uint32_t>(vardel::localworld::questReward().poro);
    EXPECT_TRUE(m_harness.runUntil([paid] { return own().getMoney() == paid; }));
    EXPECT_EQ(huntersJobLevel(), 2) << "the job table comes before the record";
    ASSERT_TRUE(m_harness.runUntil([this] { return !m_levelChanges.empty(); }));
    EXPECT_EQ(m_levelChanges, (std::vector<std::pair<int, int>>{{1, 2}}));
}

// The battle's end pays the quest's reward, its grow stone and its poro, and the next login gives the
// record as the battle and the quest left it.
TEST_F(LocalWorldOwnRecordTest, TheQuestsEndPaysItsRewardAndTheRecordOutlastsARelogin)
{
    const testkit::QuestBoardAnswers::Reward reward = vardel::localworld::questReward();
    const std::uint32_t paid =
        OwnRecord::kStartingPoro + 2 * onebattle::kDropPoro + static_cast<std::uint32_t>(reward.poro);
    startBattle();
    strike();
    playOut();
    strike();
    playOut();
    ASSERT_TRUE(m_harness.runUntil([paid] { return own().getMoney() == paid; }));
    EXPECT_EQ(growStones(), 2U);

    // The client forgets what it was told; the login tells it again.
    jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY)->clearItems();
    GmClProto::t_ObjectParamOne forgotten;
    forgotten.ulMask = jqv::ObjectParam::kMask_Level | jqv::ObjectParam::kMask_Exp |
                       jqv::ObjectParam::kMask_NextExp | jqv::ObjectParam::kMask_Money;
    jqv::OwnManager::getInstance()->setPlayerParam(forgotten);
    logInCharacter();
    EXPECT_EQ(own().getMoney(), paid);
    EXPECT_EQ(own().getLevel(), 2U);
    EXPECT_EQ(own().getExp(), 0U);
    EXPECT_EQ(own().getNextExp(), 200U);
    EXPECT_EQ(huntersJobLevel(), 2);
    ASSERT_TRUE(m_harness.runUntil([] { return growStones() == 2; }));
}

} // namespace
