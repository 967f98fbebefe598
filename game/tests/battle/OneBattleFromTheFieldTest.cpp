// The one-battle run from the field and back: the server warps the own character onto the fixture map,
// a battle symbol appears beside it and the character walks into it; the entry request goes out once,
// the battle warp takes the client into the battle scene, the bout is fought to its result, and the
// warp out brings the field back with the character on it. The server's messages come over the wire
// and every request is read back byte by byte.
#include "OneBattleFixture.h"

#include "character/BattleSymbol.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/OwnManager.h"
#include "field/Field.h"
#include "field/SingletonHolder.h"
#include "field/resource/MapInfoResourceManager.h"
#include "field/terrain/FieldTerrain.h"
#include "field_avatar/AvatarPartsScaleInfoTable.h"
#include "gui/Button.h"
#include "gui/lua/GuiLuaSupport.h"
#include "hud/task/FieldEffectController.h"
#include "network/port/GameSessionPort.h"
#include "scene/ReleaseScene/ReleaseScene_GameEntry.h"
#include "scene/ReleaseScene/ReleaseScene_GameField.h"
#include "scene/ReleaseScene/ReleaseScene_Loading.h"
#include "scene/port/FieldArrivalPort.h"
#include "scene/port/FieldSceneCharactersPort.h"
#include "scene/port/LoadingTipsPort.h"
#include "scene/port/SceneChatWindowPort.h"
#include "scene/warp/WarpMediator.h"
#include "startup/adapters/scene/SceneChatWindow.h"
#include "startup/adapters/scene/SceneEntranceTips.h"
#include "startup/adapters/scene/SceneFieldCharacters.h"
#include "startup/adapters/scene/SceneShopArrival.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/layer/DeactivateInputLayer.h"
#include "system/layer/LoadingLayer.h"

#include "game/testing/field/FieldMapFixture.h"
#include "game/testing/scene/SharedViewScaleReset.h"
#include "protocol/battle_quest.h"
#include "protocol/login_social_field.h"

#include "engine/input/TouchListener.h"
#include "engine/loop/Director.h"
#include "engine/lua/LuaEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace onebattle;
using jqv::ReleaseScene_Battle;
using jqv::ReleaseScene_GameEntry;
using jqv::ReleaseScene_GameField;
using jqv::SceneManager;
using jqv::character::CharacterManager;
using Reason = GmClProto::e_WarpReason;
using testkit::FieldMapFixture;

constexpr int kArea = 7;
constexpr std::uint64_t kSymbol = 0x300000004ull;
constexpr unsigned kSymbolID = 77;
constexpr const char* kScaleFile = "avatar/scale.json";

class StartedSession : public jqv::GameSessionPort {
public:
    bool isStartedGame() const override { return true; }
    void beginGame() override {}
};

class OneBattleFromTheFieldTest : public OneBattleEndToEndTest {
protected:
    OneBattleFromTheFieldTest()
    {
        resourcetest::StorageContents patch;
        for (const auto& [name, bytes] : FieldMapFixture::files()) {
            patch.file(name, resourcetest::textOf(bytes));
        }
        patch.file(kScaleFile, R"({"enm_001_002_003":{"scale":1.0},"end":{"scale":1}})");
        installPatch(patch);
        jqv::AvatarPartsScaleInfoTable::initialize(kScaleFile);
        // The loading window's builder runs the toolkit's Lua helpers.
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::field::SingletonHolder<jqv::field::Field>::adopt(new jqv::field::Field);
        field().initialize();
        m_harness.scene().addChild(field().mapLayer());
        jqv::MapInfoResourceManager::shared().initialize();
        jqv::KeypadEventDispatcher::initialize();
        jqv::OwnManager::getInstance()->locallyOnFlag(jqv::character::BattleSymbol::kBattleTutorialFlag);
        CharacterManager::getInstance().initialize();
        mediator().initialize();
        mediator().addObserver(&CharacterManager::getInstance());
    }

    ~OneBattleFromTheFieldTest() override
    {
        SceneManager::terminate();
        // The field's arrival queued its tasks on the presentation queue, which outlives the test.
        jqv::FieldEffectController::terminate();
        mediator().removeObserver(&CharacterManager::getInstance());
        mediator().releaseAllWarp();
        mediator().terminate();
        CharacterManager::getInstance().terminate();
        jqv::loading::LoadingLayer::terminate();
        jqv::DeactivateInputLayer::terminate();
        jqv::KeypadEventDispatcher::terminate();
        jqv::MapInfoResourceManager::shared().terminate();
        jqv::field::SingletonHolder<jqv::field::Field>::reset();
        jqv::AvatarPartsScaleInfoTable::terminate();
    }

    static jqv::warp::WarpMediator& mediator() { return jqv::warp::WarpMediator::getInstance(); }
    static jqv::field::Field& field() { return *jqv::field::SingletonHolder<jqv::field::Field>::get(); }

    template <class SceneType> static SceneType* current()
    {
        return dynamic_cast<SceneType*>(SceneManager::getCurrentScene().get());
    }

    void sendWarp(int warp, int reason, int area = kArea)
    {
        const GmClProto::t_WarpAreaInfo from(1, GmClProto::t_FieldUID(), 3, GmClProto::t_AreaUID(), 0, 0);
        const GmClProto::t_WarpAreaInfo to(1, GmClProto::t_FieldUID(), area, GmClProto::t_AreaUID(), 0, 0);
        GmClProto::e_WarpReason why;
        why.value = reason;
        send(procedure(Ids::FUNCTION_ID_S_GMCL_WARP, uid<GmClProto::t_WarpUID>(warp),
                       tavol::string("127.0.0.1"), static_cast<int>(m_server.peer().port()), from, to, why,
                       tavol::string("")));
    }

    void sendAreaEnter(int warp, int area = kArea)
    {
        send(procedure(Ids::FUNCTION_ID_S_GMCL_AREA_ENTER, uid<GmClProto::t_WarpUID>(warp), 1, 1, area, 0, 0,
                       tavol::string("field"), tavol::string("area"),
                       tavol::string(FieldMapFixture::mapFileID().toString()), tavol::string(""),
                       tavol::string(""), tavol::string(""), GmClProto::t_arrBattleField(),
                       GmClProto::t_GmFloatRGB(1.0f, 1.0f, 1.0f), GmClProto::t_GmIntRGB(0, 0, 0),
                       tavol::string("")));
    }

    void sendWarpFinish() { send(procedure(Ids::FUNCTION_ID_S_GMCL_WARP_FINISH)); }

    // The own character appears where the server puts it, in the area it entered.
    void sendOwnCharacter(int x, int y)
    {
        send(procedure(Ids::FUNCTION_ID_S_GMCL_PLAYER_APPEAR, 0u, uid<GmClProto::ObjectUID>(kPlayer),
                       tavol::string("hero"), GmClProto::t_PlayerFieldNameInfo(), GmClProto::name_prefix_t(),
                       0, 200.0f, GmClProto::t_ModelVolume(), uid<GmClProto::t_AreaUID>(kArea),
                       GmClProto::t_MapPos(x, y), 0, GmClProto::e_AppearReason()));
    }

    void sendSymbol(std::uint64_t symbol, int x, int y)
    {
        send(procedure(Ids::FUNCTION_ID_S_GMCL_FIELD_BATTLE_EFFECT_APPEAR, 1u,
                       uid<GmClProto::ObjectUID>(symbol), kSymbolID, tavol::string("slime"),
                       GmClProto::name_prefix_t(), 0, GmClProto::t_ModelVolume(),
                       uid<GmClProto::t_AreaUID>(kArea), GmClProto::t_MapPos(x, y), 0, 0,
                       GmClProto::t_BattleEffectEncountInfo(1, 3), GmClProto::e_AppearReason(), 0, 0u));
    }

    // A warp of the server's through its area entry and finish, until the scene of the kind runs.
    template <class SceneType> void warpTo(int warp, int reason, int ownX, int ownY)
    {
        sendWarp(warp, reason);
        ASSERT_TRUE(m_harness.runUntil([] { return mediator().isDuringWarp(); }, 600));
        sendAreaEnter(warp);
        if (ownX >= 0) {
            sendOwnCharacter(ownX, ownY);
        }
        sendWarpFinish();
        ASSERT_TRUE(m_harness.runUntil(
            [] { return current<SceneType>() != nullptr && !mediator().isDuringWarp(); }, 2000));
    }

    // The own character on the field of the first warp, through the loading scene.
    void startOnTheField()
    {
        SceneManager::changeScene(ReleaseScene_GameEntry::create(ReleaseScene_GameEntry::kSceneType_None),
                                  nullptr);
        ASSERT_TRUE(m_harness.runUntil([] { return current<ReleaseScene_GameEntry>() != nullptr; }, 600));
        ASSERT_NO_FATAL_FAILURE(warpTo<ReleaseScene_GameField>(1, Reason::NORMAL, 10, 110));
        ASSERT_TRUE(fieldReady());
    }

    // The battle set up, then its warp: the battle scene takes the hub, the bout loads and both
    // characters enter.
    void warpIntoTheBattle()
    {
        setUpBattle();
        ASSERT_TRUE(m_harness.runUntil([] { return BattleSystem::getActiveBout() != nullptr; }, 600));
        ASSERT_NO_FATAL_FAILURE(warpTo<ReleaseScene_Battle>(2, Reason::BATTLE_IN, -1, -1));
        ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_BOUT_INITIALIZE_COMPLETE, 1));
        ASSERT_NO_FATAL_FAILURE(enterCharacters());
    }

    // The enemy's death and the won bout, its events played, then the battle's result.
    void winTheBout()
    {
        const std::uint64_t death = clock() + 500;
        sendDeathAndResult(death, death + 2000);
        ASSERT_TRUE(m_harness.runUntil([this] { return bout().isStateOf(&BoutSystem::stateExit); }, 1200));
        ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_PLAY_EVENT_END, 1));
        GmClProto::t_BattleResultInfo won;
        won.eBattleResultType = GmClProto::e_BattleResultType(0);
        send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_RESULT, uid<GmClProto::t_BattleSystemUID>(kBattle), won,
                       0u));
        m_harness.step(5);
    }

    bool fieldReady()
    {
        return m_harness.runUntil(
            [] {
                return current<ReleaseScene_GameField>() != nullptr &&
                       current<ReleaseScene_GameField>()->getReadyState() ==
                           ReleaseScene_GameField::kReady_Done;
            },
            2000);
    }

    // The bytes of every request of the id the server received, in order.
    std::vector<std::string> sent(std::uint32_t id) { return m_server.peer().receivedGameProcedures(id); }

    std::vector<std::string> linesWith(const std::string& text) const
    {
        std::vector<std::string> found;
        for (const std::string& line : m_log.lines()) {
            if (line.find(text) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

    testkit::SharedViewScaleReset m_viewScale;
    testkit::ScopedPort<jqv::GameSessionPort> m_session{std::make_unique<StartedSession>()};
    testkit::ScopedPort<jqv::FieldSceneCharactersPort> m_fieldCharacters{
        std::make_unique<jqv::SceneFieldCharacters>()};
    testkit::ScopedPort<jqv::SceneChatWindowPort> m_sceneChatWindow{std::make_unique<jqv::SceneChatWindow>()};
    testkit::ScopedPort<jqv::FieldArrivalPort> m_fieldArrival{std::make_unique<jqv::SceneShopArrival>()};
    testkit::ScopedPort<jqv::LoadingTipsPort> m_loadingTips{std::make_unique<jqv::SceneEntranceTips>()};
};

TEST_F(OneBattleFromTheFieldTest, AnEncounterOnTheFieldLeadsThroughOneBattleBackToTheField)
{
    jqv::BattleRandom::seed(1);

    // The field: the own character on it and a battle symbol a few steps away.
    ASSERT_NO_FATAL_FAILURE(startOnTheField());
    CharacterManager& characters = CharacterManager::getInstance();
    ASSERT_NE(characters.getSelfCharacter(), nullptr);
    EXPECT_EQ(characters.getSelfCharacter()->getCUID(), kPlayer);
    sendSymbol(kSymbol, 110, 10);
    ASSERT_TRUE(m_harness.runUntil([&] { return characters.getCharacter(kSymbol) != nullptr; }, 600));
    m_harness.step(30);
    EXPECT_EQ(requests(Ids::FUNCTION_ID_C_GMCL_BATTLE_ENTRY_REQ), 0u) << "out of reach";

    // The walk into it: one entry request with the symbol's place and identity.
    characters.getSelfCharacter()->move(engine::Vec2(10, 110), engine::Vec2(110, 10), 200.0f);
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_ENTRY_REQ, 1));
    m_harness.step(60);
    EXPECT_EQ(sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_ENTRY_REQ),
              std::vector<std::string>{procedure(Ids::FUNCTION_ID_C_GMCL_BATTLE_ENTRY_REQ,
                                                 GmClProto::t_AreaUID(), GmClProto::t_MapPos(110, 10), 0,
                                                 uid<GmClProto::t_SymbolUID>(kSymbol), kSymbolID)})
        << "asked once while the answer is out";
    send(procedure(Ids::FUNCTION_ID_C_GMCL_BATTLE_ENTRY_REQ_Response, uid<GmClProto::t_AreaUID>(kArea),
                   uid<GmClProto::t_SymbolUID>(kSymbol), 0));
    m_harness.step(5);
    EXPECT_TRUE(m_log.contains("Encounter entry success"));

    // The battle's warp: the battle scene takes the hub, the bout loads and opens to commands.
    ASSERT_NO_FATAL_FAILURE(warpIntoTheBattle());
    EXPECT_TRUE(BattleSystem::isSceneHubStitched());
    const engine::RefPtr<BoutSystem> pBout(&bout());
    EXPECT_TRUE(pBout->isOperative());
    const engine::RefPtr<engine::TouchListener> pTouch(pBout->getTouchListener());
    ASSERT_NE(pTouch, nullptr);
    EXPECT_TRUE(pTouch->isRegistered());
    EXPECT_EQ(pTouch->getFixedPriority(), BoutSystem::kTouchPriority);

    // One skill on the enemy, tapped on its touch button, then its death and the won bout.
    ASSERT_TRUE(runUntilClock(1000));
    const jqv::gui::Button* pEnemyButton = character(kEnemy).getTouchButton();
    ASSERT_NE(pEnemyButton, nullptr) << "the stitched bout keeps its characters' buttons";
    const engine::Size buttonSize = pEnemyButton->getContentSize();
    m_harness.tap(
        pEnemyButton->convertToWorldSpace(engine::Vec2(buttonSize.width / 2, buttonSize.height / 2)));
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ, 1));
    expectSkillRequest(m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ).front(), kExclusive, 1);
    send(procedure(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ_Response, 1, 0));
    ASSERT_NO_FATAL_FAILURE(winTheBout());

    // The warp out to the area the battle began in: the field comes back at once on the terrain it
    // kept, without the loading scene, and the own character reappears on it.
    const std::size_t finishesBefore = requests(Ids::FUNCTION_ID_S_GMCL_WARP_FINISH_Response);
    const std::shared_ptr<jqv::field::FieldTerrain> pTerrain = field().getTerrain();
    ASSERT_NE(pTerrain, nullptr);
    sendWarp(3, Reason::BATTLE_OUT);
    ASSERT_TRUE(m_harness.runUntil([] { return current<ReleaseScene_GameField>() != nullptr; }, 600));
    sendAreaEnter(3);
    sendOwnCharacter(10, 110);
    sendWarpFinish();
    ASSERT_TRUE(fieldReady());
    EXPECT_FALSE(mediator().isDuringWarp());
    EXPECT_EQ(field().getTerrain(), pTerrain);
    EXPECT_EQ(linesWith("To:N3jqv20ReleaseScene_LoadingE").size(), 1u) << "the first warp's only";
    EXPECT_FALSE(BattleSystem::isInitialized());
    EXPECT_FALSE(BattleSystem::isSceneHubStitched());
    ASSERT_NE(characters.getSelfCharacter(), nullptr);
    EXPECT_EQ(characters.getSelfCharacter()->getCUID(), kPlayer);
    EXPECT_EQ(characters.getCharacter(kSymbol), nullptr) << "the warp cleared the field's characters";
    EXPECT_TRUE(current<ReleaseScene_GameField>()->isActive());
    ASSERT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_S_GMCL_WARP_FINISH_Response, finishesBefore + 1));

    // Messages after the warp: the field takes a new symbol; a late bout event finds no battle.
    beginSequence(9);
    send(procedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_DEAD, header(90, 20000),
                   uid<GmClProto::t_BoutCharUID>(kEnemy), kDeathProduction));
    endSequence();
    sendSymbol(kSymbol + 1, 110, 10);
    ASSERT_TRUE(m_harness.runUntil([&] { return characters.getCharacter(kSymbol + 1) != nullptr; }, 600));
    m_harness.step(30);
    EXPECT_FALSE(BattleSystem::isInitialized());
    EXPECT_NE(current<ReleaseScene_GameField>(), nullptr);

    // The whole run: nothing of the battle left behind, no battle seam unwired, no failed assertion.
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    EXPECT_FALSE(scheduler.isUpdateScheduled(pBout.get()));
    EXPECT_FALSE(scheduler.isUpdateScheduled(pBout->getBoutSequencer()));
    EXPECT_EQ(pBout->getTouchListener(), nullptr);
    EXPECT_FALSE(pTouch->isRegistered());
    EXPECT_EQ(linesWith("Assert failed"), std::vector<std::string>());

    // Every request of the run in order, each once but the warp ends' answers and the exclusive skill,
    // which goes out again once the first is answered; the answers to the test's own pings left out.
    std::vector<std::uint32_t> ids;
    for (const std::string& bytes : m_server.peer().receivedGameProcedures()) {
        const std::uint32_t id = testkit::GameProcedureReader(bytes).procedureId();
        if (id != testkit::DispatchMarks::kPingResponse) {
            ids.push_back(id);
        }
    }
    EXPECT_EQ(ids,
              (std::vector<std::uint32_t>{
                  Ids::FUNCTION_ID_C_GMCL_TW_ACCOUNT_LOGIN_REQ, Ids::FUNCTION_ID_S_GMCL_WARP_FINISH_Response,
                  Ids::FUNCTION_ID_C_GMCL_CHAR_MOVE_REQ, Ids::FUNCTION_ID_C_GMCL_BATTLE_ENTRY_REQ,
                  Ids::FUNCTION_ID_C_GMCL_BATTLE_BOUT_INITIALIZE_COMPLETE,
                  Ids::FUNCTION_ID_S_GMCL_WARP_FINISH_Response, Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ,
                  Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ, Ids::FUNCTION_ID_C_GMCL_BATTLE_PLAY_EVENT_END,
                  Ids::FUNCTION_ID_S_GMCL_WARP_FINISH_Response}));
    const auto skills = m_server.sent(Ids::FUNCTION_ID_C_GMCL_BATTLE_USE_SKILL_REQ);
    ASSERT_EQ(skills.size(), 2u);
    expectSkillRequest(skills[1], kExclusive, 2);
    for (std::uint32_t id : {Ids::FUNCTION_ID_C_GMCL_BATTLE_BOUT_INITIALIZE_COMPLETE,
                             Ids::FUNCTION_ID_C_GMCL_BATTLE_PLAY_EVENT_END}) {
        testkit::GameProcedureReader request = m_server.sent(id).front();
        expectBoutHeader(request);
        EXPECT_TRUE(request.atEnd()) << id;
    }
    for (testkit::GameProcedureReader finish : m_server.sent(Ids::FUNCTION_ID_S_GMCL_WARP_FINISH_Response)) {
        EXPECT_GE(finish.i32(), 0);
        EXPECT_TRUE(finish.atEnd());
    }
}

// A battle-out warp to another area: the loading scene builds that area's field, which the own
// character enters; the battle is gone by then.
TEST_F(OneBattleFromTheFieldTest, ABattleOutToAnotherAreaGoesThroughTheLoadingScene)
{
    constexpr int kOtherArea = 8;
    ASSERT_NO_FATAL_FAILURE(startOnTheField());
    ASSERT_NO_FATAL_FAILURE(warpIntoTheBattle());
    ASSERT_NO_FATAL_FAILURE(winTheBout());

    sendWarp(3, Reason::BATTLE_OUT, kOtherArea);
    ASSERT_TRUE(m_harness.runUntil([] { return current<jqv::ReleaseScene_Loading>() != nullptr; }, 600));
    EXPECT_FALSE(BattleSystem::isInitialized());
    sendAreaEnter(3, kOtherArea);
    sendOwnCharacter(10, 110);
    sendWarpFinish();
    ASSERT_TRUE(fieldReady());
    EXPECT_EQ(field().getTerrain()->getAreaID(), kOtherArea);
    EXPECT_EQ(linesWith("To:N3jqv20ReleaseScene_LoadingE").size(), 2u);
    ASSERT_NE(CharacterManager::getInstance().getSelfCharacter(), nullptr);
    EXPECT_TRUE(current<ReleaseScene_GameField>()->isActive());
    EXPECT_TRUE(m_server.awaitSent(Ids::FUNCTION_ID_S_GMCL_WARP_FINISH_Response, 3));
    EXPECT_EQ(linesWith("Assert failed"), std::vector<std::string>());
}

} // namespace
