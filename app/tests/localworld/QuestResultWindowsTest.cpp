#include "localworld/QuestResultWindows.h"

#include "LocalWorldSetup.h"
#include "localworld/EquipmentWorld.h"
#include "localworld/FieldHudWindows.h"
#include "localworld/FrontHudWindows.h"
#include "localworld/OwnRecord.h"
#include "localworld/Pictures.h"
#include "localworld/QuestBoardWindows.h"
#include "localworld/QuestRewardWindows.h"

#include "game/tests/quest/QuestEventRecording.h"
#include "game/tests/quest_gui/result/QuestResultFixture.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/GridView.h"
#include "gui/Window.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/LayoutLayerFrontEffect.h"
#include "hud/port/QuestTaskPort.h"
#include "hud/port/QuestWindowsPort.h"
#include "hud/port/StoryPort.h"
#include "hud/task/FieldEffectController.h"
#include "hud/task/QuestPresentationTasks.h"
#include "hud/task/QuestStatePresenter.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "quest/QuestManager.h"
#include "quest/port/QuestStatePresenterPort.h"
#include "quest_gui/icon/QuestRewardIcon.h"
#include "quest_gui/result/QuestEndScreens.h"
#include "quest_gui/result/QuestEndWipeEffect.h"
#include "quest_gui/result/QuestResultSuccess.h"

#include "game/testing/battle/OneBattleMessages.h"
#include "game/testing/battle/QuestBattleAnswers.h"
#include "game/testing/port/ScopedPort.h"
#include "game/testing/quest/QuestBoardAnswers.h"
#include "testing/login/LocalLoginWorld.h"
#include "testing/peer/GameProcedureWriter.h"

#include "protocol/battle_quest.h"
#include "protocol/runtime/PairValue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::FieldEffectController;
using jqv::QuestEndWipeEffect;
using jqv::gui::WindowManager;
using ::testing::ElementsAre;
using testkit::QuestBoardAnswers;

constexpr std::uint32_t kNextStateRequest = 0x111cd41c;
// The quest's result state, which the next-state request names.
constexpr int kResultState = 6;

// The story's part of the quest's end: the curtain of the front effect layer.
class CurtainStory : public jqv::StoryPort {
public:
    void terminateQuestEndWipeEffect() override { QuestEndWipeEffect::terminate(); }
    void addQuestEndWipeEffect() override { QuestEndWipeEffect::addToFrontEffectLayer(); }
};

// The world's quest from its accept to its end, against the world's quest board and battle on the
// scripted game server, over the world's windows and pictures: the session's receivers take the
// world's messages to the quest model, and the field's presentation queue runs the real tasks, which
// open the world's curtain and result window.
class LocalWorldQuestResultTest : public questgui::QuestResultFixture {
protected:
    void SetUp() override
    {
        for (const vardel::localworld::Files& files :
             {vardel::localworld::pictures(), vardel::localworld::fieldHudWindows(),
              vardel::localworld::frontHudWindows(), vardel::localworld::questBoardWindows(),
              vardel::localworld::questRewardWindows(), vardel::localworld::questResultWindows()}) {
            for (const auto& [path, bytes] : files) {
                m_replacedFiles[path] = bytes;
            }
        }
        QuestResultFixture::SetUp();
        FieldEffectController::initialize();
        FieldEffectController::setStateFlg(FieldEffectController::kState_Running);
        m_pFrontEffects = jqv::cc_make_shared<jqv::gui::Component>(jqv::gui::Window::create());
        m_pRoot->addChildComponent(m_pFrontEffects.get());
        jqv::LayoutLayerFrontEffect::getInstance().render(m_pFrontEffects);
        jqv::QuestManager::getInstance().initialize();
        addQuests({QuestBoardAnswers::scenarioQuest(vardel::localworld::questReward())});
        questtest::recordQuestEvents(this, m_events);
        // The client's clock is the fixture's; the world tells the result's end by it.
        m_world.setServerTime(static_cast<std::int64_t>(questgui::kNow) * 1000);
        m_game.peer().setHandler(testkit::GameProcedureWriter::GMCL_CONTRACT_ID,
                                 [this](testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) {
                                     m_board.answer(peer, unit);
                                     m_battle.answer(peer, unit);
                                 });
    }

    void TearDown() override
    {
        questtest::stopRecordingQuestEvents(this);
        FieldEffectController::clear();
        FieldEffectController::setStateFlg(FieldEffectController::kState_Stopped);
        jqv::LayoutLayerFrontEffect::getInstance().terminate();
        FieldEffectController::terminate();
        // The result's task asks for the front HUD's rectangle, which makes the HUD.
        jqv::DefaultFrontHUD::terminate();
        QuestResultFixture::TearDown();
    }

    // The quest accepted and started, and both bouts fought and played out as the battle scene asks.
    void clearTheQuest()
    {
        jqv::GmClContract& server = *jqv::NetworkManager::getGmCl();
        server.C_GMCL_TW_QUEST_ACCEPT_REQ(
            GmClProto::t_QuestAcceptRequestParam(), "open-id",
            GmClProto::e_VarnisaClientType(GmClProto::e_VarnisaClientType::QLD_CT_ANDROID), "token");
        ASSERT_TRUE(runUntil([] {
            const jqv::QuestOne* pQuest = jqv::QuestManager::getInstance().getActiveQuestOne();
            return pQuest && pQuest->isStateInit();
        }));
        server.C_GMCL_QUEST_READY(GmClProto::t_QuestUID(0, QuestBoardAnswers::kQuestUidLow));
        for (int bout = 0; bout < 2; ++bout) {
            server.C_GMCL_BATTLE_USE_SKILL_REQ(GmClProto::t_BattleRequestHeader(), GmClProto::t_BoutCharUID(),
                                               onebattle::uid<GmClProto::t_ItemUID>(onebattle::kSword),
                                               GmClProto::t_BattleSkillInfo(), GmClProto::t_arrBoutCharUID(),
                                               0);
            server.C_GMCL_BATTLE_PLAY_EVENT_END(GmClProto::t_BattleSystemUID(), GmClProto::t_BoutSystemUID());
        }
    }

    // The icons the result's grid shows, in their order.
    static std::vector<jqv::QuestRewardIcon*> rewardIcons(const jqv::QuestResultSuccess& window)
    {
        std::vector<jqv::QuestRewardIcon*> icons;
        const auto* pGrid = window.findChildComponentByName<jqv::gui::GridView>("gridViewRewardItem");
        for (const jqv::gui::Scroller::Row& row : pGrid->getRows()) {
            if (auto* pIcon = dynamic_cast<jqv::QuestRewardIcon*>(row.second.get())) {
                icons.push_back(pIcon);
            }
        }
        return icons;
    }

    std::vector<std::string> errors()
    {
        std::vector<std::string> found;
        for (const std::string& line : log().lines()) {
            if (line.find("][Error]") != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

    testkit::ScopedPort<jqv::QuestStatePresenterPort> m_presenter{
        std::make_unique<jqv::QuestStatePresenter>()};
    testkit::ScopedPort<jqv::QuestTaskPort> m_tasks{std::make_unique<jqv::QuestPresentationTasks>()};
    testkit::ScopedPort<jqv::QuestWindowsPort> m_screens{std::make_unique<jqv::QuestEndScreens>()};
    testkit::ScopedPort<jqv::StoryPort> m_story{std::make_unique<CurtainStory>()};
    std::shared_ptr<jqv::gui::Component> m_pFrontEffects;
    std::vector<int> m_events;
    testkit::LocalLoginWorld m_world;
    const std::shared_ptr<vardel::localworld::OwnRecord> m_pRecord =
        std::make_shared<vardel::localworld::OwnRecord>();
    const std::shared_ptr<vardel::localworld::EquipmentWorld> m_pItems =
        std::make_shared<vardel::localworld::EquipmentWorld>(m_pRecord);
    QuestBoardAnswers m_board{m_world, vardel::localworld::questReward()};
    testkit::QuestBattleAnswers m_battle{
        m_world,
        static_cast<std::uint64_t>(testkit::LocalLoginWorld::kFirstCharacter),
        QuestBoardAnswers::kQuestUidLow,
        {},
        {},
        vardel::localworld::questBattlePayments(m_pRecord, m_pItems)};
};

// The battle's end puts the quest in its result: the world's curtain opens on the world's result
// window, which names the poro and the grow stone that were paid, with the minute the result stays,
// and leads on once it has played: Next asks the world for the next state, and the world returns and
// ends the quest. Nothing the client reads on the way is missing from the world.
TEST_F(LocalWorldQuestResultTest, TheResultWindowShowsThePoroAndTheStonePaidAndNextEndsTheQuest)
{
    ASSERT_NO_FATAL_FAILURE(clearTheQuest());
    std::shared_ptr<jqv::QuestResultSuccess> pResult;
    ASSERT_TRUE(runUntil([&pResult] {
        pResult = WindowManager::searchWindow<jqv::QuestResultSuccess>();
        return pResult && pResult->getBtnNext()->isTouchEnabled();
    }));
    EXPECT_FALSE(QuestEndWipeEffect::getInstance()->isFailed()) << "the world's curtain plays";
    EXPECT_TRUE(pResult->isShown());

    const std::vector<jqv::QuestRewardIcon*> icons = rewardIcons(*pResult);
    ASSERT_EQ(icons.size(), 2U);
    const QuestBoardAnswers::Reward reward = vardel::localworld::questReward();
    EXPECT_EQ(icons[0]->getKind(), QuestBoardAnswers::kPoroReward);
    EXPECT_TRUE(icons[0]->getImageBG()->isVisible());
    EXPECT_EQ(icons[0]->getLabelNumber()->getNumber(), reward.poro);
    EXPECT_EQ(icons[1]->getKind(), QuestBoardAnswers::kItemReward);
    ASSERT_NE(icons[1]->getItemIcon(), nullptr);
    EXPECT_NE(icons[1]->getItemIcon()->getEquipmentIcon(), nullptr);
    const jqv::QuestRewardRecord& stone = *pResult->getRewardGrid().getData()->data.at(1);
    EXPECT_EQ(stone.item.itemID, reward.itemID);
    EXPECT_EQ(stone.item.iconID, reward.iconID);
    EXPECT_NE(stone.item.uidItemUID, 0U) << "the stone put into the bag";
    for (const jqv::QuestRewardIcon* pIcon : icons) {
        EXPECT_EQ(pIcon->getFrame()->getOpacity(), 255) << "popped in";
    }
    const auto* pTime = pResult->findChildComponentByName<jqv::gui::BMFontLabelNumber>("bmlabelTime");
    ASSERT_NE(pTime, nullptr);
    EXPECT_GT(pTime->getNumber(), 50);
    EXPECT_LE(pTime->getNumber(), 60);

    tap(*pResult, "btnNext");
    ASSERT_TRUE(runUntil([] { return !jqv::QuestManager::getInstance().isActiveQuest(); }));
    std::vector<testkit::GameProcedureReader> nexts = m_game.sent(kNextStateRequest);
    ASSERT_EQ(nexts.size(), 1U);
    EXPECT_EQ(nexts[0].i32(), 0);
    EXPECT_EQ(nexts[0].i32(), QuestBoardAnswers::kQuestUidLow);
    EXPECT_EQ(nexts[0].i32(), kResultState);
    const std::vector<int> resultOn(std::find(m_events.begin(), m_events.end(), jqv::kQuestEventResultStart),
                                    m_events.end());
    EXPECT_THAT(resultOn, ElementsAre(jqv::kQuestEventResultStart, jqv::kQuestEventEndWipePlay,
                                      jqv::kQuestEventEndWipeLoop, jqv::kQuestEventResultEnd,
                                      jqv::kQuestEventReturnStart, jqv::kQuestEventReturnEnd,
                                      jqv::kQuestEventNoActiveQuest));
    EXPECT_EQ(errors(), std::vector<std::string>());
}

} // namespace
