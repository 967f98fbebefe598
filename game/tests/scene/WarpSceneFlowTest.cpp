// Warps across the real scenes: the field, the loading scene that streams the destination's terrain
// from the fixture map, the battle scene and the game-entry scene, switched by the scene manager.
#include "../field/FieldFixture.h"
#include "../quest/QuestTestMessages.h"

#include "character/OwnManager.h"
#include "field/resource/MapInfoResourceManager.h"
#include "field/warp/WarpMediator.h"
#include "game/testing/field/FieldMapFixture.h"
#include "gui/Component.h"
#include "gui/Window.h"
#include "gui/WindowManager.h"
#include "hud/HUDLayoutManager.h"
#include "hud/HudSceneLink.h"
#include "hud/LayoutLayerUITutorial.h"
#include "hud/LayoutLayers.h"
#include "hud/activity/DailyActivityNotifier.h"
#include "network/NetworkManager.h"
#include "network/field/AreaEnter.h"
#include "network/field/WarpFinish.h"
#include "network/field/WarpRequest.h"
#include "network/port/GameSessionPort.h"
#include "quest/QuestManager.h"
#include "scene/ReleaseScene/ReleaseScene_Battle.h"
#include "scene/ReleaseScene/ReleaseScene_GameEntry.h"
#include "scene/ReleaseScene/ReleaseScene_GameField.h"
#include "scene/ReleaseScene/ReleaseScene_Loading.h"
#include "scene/port/BattleScenePort.h"
#include "scene/port/FieldArrivalPort.h"
#include "scene/port/FieldSceneCharactersPort.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/layer/DeactivateInputLayer.h"
#include "system/layer/LoadingLayer.h"
#include "system/object/CCMakeShared.h"
#include "system/scene/SceneManager.h"
#include "tutorial/TutorialManager.h"

#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"
#include "testing/port/ScopedPort.h"

#include "protocol/login_social_field/e_WarpReason.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::ReleaseScene_Battle;
using jqv::ReleaseScene_GameEntry;
using jqv::ReleaseScene_GameField;
using jqv::ReleaseScene_Loading;
using jqv::SceneManager;
using Reason = GmClProto::e_WarpReason;
using testkit::FieldMapFixture;

class GameSession : public jqv::GameSessionPort {
public:
    explicit GameSession(bool& started) : m_started(started) {}
    bool isStartedGame() const override { return m_started; }
    void beginGame() override { m_started = true; }

private:
    bool& m_started;
};

// A battle system whose bout is ready at once.
class ReadyBattle : public jqv::BattleScenePort {
public:
    bool isInitialized() const override { return true; }
    engine::Node* getBattleSceneHub() const override { return nullptr; }
    bool isBoutInitialized() const override { return true; }
    void deleteBoutAndTerminate() override { ++terminated; }

    static inline int terminated = 0;
};

class WarpSceneFlowTest : public fieldtest::FieldFixture {
protected:
    WarpSceneFlowTest()
    {
        m_updateField = false;
        resourcetest::StorageContents patch;
        for (const auto& [name, bytes] : FieldMapFixture::files()) {
            patch.file(name, resourcetest::textOf(bytes));
        }
        installPatch(patch);
        jqv::MapInfoResourceManager::shared().initialize();
        jqv::KeypadEventDispatcher::initialize();
        ReleaseScene_GameField::resetSharedViewScale();
        mediator().initialize();
        SceneManager::initialize(&m_harness.scene());
    }

    ~WarpSceneFlowTest() override
    {
        SceneManager::terminate();
        mediator().releaseAllWarp();
        mediator().terminate();
        jqv::loading::LoadingLayer::terminate();
        jqv::DeactivateInputLayer::terminate();
        jqv::KeypadEventDispatcher::terminate();
        jqv::MapInfoResourceManager::shared().terminate();
    }

    static jqv::warp::WarpMediator& mediator() { return jqv::warp::WarpMediator::getInstance(); }

    static void sendWarp(int low, int reason, int areaID)
    {
        jqv::WarpRequest* pRequest = jqv::WarpRequest::create();
        pRequest->wuid.low = low;
        // Set as a value: the decoder refuses values it does not know, the mediator need not.
        pRequest->reason.value = reason;
        pRequest->iAreaID = areaID;
        jqv::NetworkManager::event[jqv::S_GMCL_WARP].dispatch(pRequest);
    }

    static void sendAreaEnter(int low, int areaID)
    {
        jqv::AreaEnter* pEnter = jqv::AreaEnter::create();
        pEnter->wuid.low = low;
        pEnter->iAreaID = areaID;
        pEnter->strMapFile = FieldMapFixture::mapFileID().toString();
        jqv::NetworkManager::event[jqv::S_GMCL_AREA_ENTER].dispatch(pEnter);
    }

    static void sendFinish()
    {
        jqv::NetworkManager::event[jqv::S_GMCL_WARP_FINISH].dispatch(jqv::WarpFinish::create());
    }

    template <class SceneType> static SceneType* current()
    {
        return dynamic_cast<SceneType*>(SceneManager::getCurrentScene().get());
    }

    template <class SceneType> bool runUntilCurrent()
    {
        return m_harness.runUntil([] { return current<SceneType>() != nullptr; }, 2000);
    }

    // Starts as a game starts, on the game-entry scene that waits for the first warp.
    void startOnGameEntry()
    {
        SceneManager::changeScene(ReleaseScene_GameEntry::create(ReleaseScene_GameEntry::kSceneType_None),
                                  nullptr);
        ASSERT_TRUE(m_harness.runUntil(
            [] { return current<ReleaseScene_GameEntry>() && current<ReleaseScene_GameEntry>()->isActive(); },
            600));
    }

    // Runs a whole warp to area 7 of the fixture map through the loading scene.
    void warpThroughLoading(int uid)
    {
        jqv::Scene* pOld = SceneManager::getCurrentScene().get();
        sendWarp(uid, Reason::NORMAL, 7);
        ASSERT_TRUE(runUntilCurrent<ReleaseScene_Loading>());
        ReleaseScene_Loading* pLoading = current<ReleaseScene_Loading>();
        m_enteredLoadingAt = m_harness.clock().monotonicNanoseconds();
        sendAreaEnter(uid, 7);
        ASSERT_TRUE(m_harness.runUntil(
            [&] { return pLoading->getTerrainState() == ReleaseScene_Loading::kTerrain_Added; }, 2000));
        sendFinish();
        ASSERT_TRUE(m_harness.runUntil(
            [&] {
                return current<ReleaseScene_GameField>() && SceneManager::getCurrentScene().get() != pOld;
            },
            2000));
        ASSERT_TRUE(m_harness.runUntil(
            [] {
                return current<ReleaseScene_GameField>()->getReadyState() ==
                       ReleaseScene_GameField::kReady_Done;
            },
            600));
    }

    bool m_started = true;
    testkit::ScopedPort<jqv::GameSessionPort> m_session{std::make_unique<GameSession>(m_started)};
    std::int64_t m_enteredLoadingAt = 0;
};

TEST_F(WarpSceneFlowTest, AFieldWarpGoesThroughLoadingWhichStreamsTheTerrainAndWaitsThreeSeconds)
{
    startOnGameEntry();
    sendWarp(5, Reason::NORMAL, 7);
    ASSERT_TRUE(runUntilCurrent<ReleaseScene_Loading>());
    ReleaseScene_Loading* pLoading = current<ReleaseScene_Loading>();
    const std::int64_t entered = m_harness.clock().monotonicNanoseconds();
    EXPECT_EQ(pLoading->getTerrainState(), ReleaseScene_Loading::kTerrain_NotRequested);

    sendAreaEnter(5, 7);
    ASSERT_TRUE(m_harness.runUntil(
        [&] { return pLoading->getTerrainState() == ReleaseScene_Loading::kTerrain_Added; }, 2000));
    EXPECT_TRUE(field().terrainExists());
    EXPECT_EQ(field().getTerrain()->mapFileID(), FieldMapFixture::mapFileID());
    sendFinish();
    // The terrain is in long before the three seconds are over: the field scene waits for them.
    ASSERT_TRUE(m_harness.runUntil(
        [&] { return pLoading->getCountdown() > ReleaseScene_Loading::kMinimumSeconds; }, 2000));
    const double waited = static_cast<double>(m_harness.clock().monotonicNanoseconds() - entered) / 1e9;
    EXPECT_GE(waited, 3.0 - 1.0 / 60.0);
    EXPECT_LT(waited, 3.1);

    ASSERT_TRUE(runUntilCurrent<ReleaseScene_GameField>());
    ASSERT_TRUE(m_harness.runUntil(
        [] {
            return current<ReleaseScene_GameField>()->getReadyState() == ReleaseScene_GameField::kReady_Done;
        },
        600));
    ReleaseScene_GameField* pField = current<ReleaseScene_GameField>();
    EXPECT_TRUE(pField->isActive());
    EXPECT_EQ(pField->getMapID(), FieldMapFixture::mapFileID());
    EXPECT_FLOAT_EQ(ReleaseScene_GameField::getSharedViewScale(), 1.25f);
    EXPECT_FALSE(mediator().isDuringWarp());
    EXPECT_TRUE(m_log.contains("received warp ended."));
}

TEST_F(WarpSceneFlowTest, ABattleOutToTheSameAreaFindsTheTerrainKept)
{
    startOnGameEntry();
    warpThroughLoading(1);
    const std::shared_ptr<jqv::field::FieldTerrain> pTerrain = field().getTerrain();
    ASSERT_NE(pTerrain, nullptr);
    testkit::ScopedPort<jqv::BattleScenePort> battle{std::make_unique<ReadyBattle>()};
    ReadyBattle::terminated = 0;

    sendWarp(2, Reason::BATTLE_IN, 7);
    ASSERT_TRUE(runUntilCurrent<ReleaseScene_Battle>());
    sendAreaEnter(2, 7);
    sendFinish();
    ASSERT_TRUE(m_harness.runUntil([] { return !mediator().isDuringWarp(); }, 600));
    EXPECT_EQ(field().getTerrain(), pTerrain);

    sendWarp(3, Reason::BATTLE_OUT, 7);
    ASSERT_TRUE(runUntilCurrent<ReleaseScene_GameField>());
    sendAreaEnter(3, 7);
    sendFinish();
    ASSERT_TRUE(m_harness.runUntil(
        [] {
            return current<ReleaseScene_GameField>()->getReadyState() == ReleaseScene_GameField::kReady_Done;
        },
        600));
    EXPECT_EQ(field().getTerrain(), pTerrain);
    EXPECT_FALSE(mediator().isDuringWarp());
    EXPECT_EQ(ReadyBattle::terminated, 1);
}

// The same scenes with the HUD hung on the scene manager as the start-up hangs it.
class WarpSceneFlowHudTest : public WarpSceneFlowTest {
protected:
    WarpSceneFlowHudTest()
    {
        SceneManager::terminate();
        jqv::LayoutLayers::initialize();
        jqv::HUDLayoutManager::initialize();
        jqv::HudSceneLink::install();
        SceneManager::initialize(&m_harness.scene());
    }

    ~WarpSceneFlowHudTest() override
    {
        SceneManager::terminate();
        jqv::HudSceneLink::uninstall();
        jqv::gui::WindowManager::unlinkToRender();
        jqv::HUDLayoutManager::terminate();
        jqv::LayoutLayers::terminate();
    }

    static bool hudShown()
    {
        const jqv::gui::Component* pRoot = jqv::HUDLayoutManager::getRoot();
        return pRoot && pRoot->isVisible();
    }
};

TEST_F(WarpSceneFlowHudTest, EverySceneSwitchHidesTheHudUntilTheFieldShowsItAgain)
{
    startOnGameEntry();
    EXPECT_FALSE(hudShown());
    warpThroughLoading(1);
    ASSERT_TRUE(hudShown());

    sendWarp(2, Reason::NORMAL, 7);
    ASSERT_TRUE(runUntilCurrent<ReleaseScene_Loading>());
    EXPECT_FALSE(hudShown());
    ReleaseScene_Loading* pLoading = current<ReleaseScene_Loading>();
    sendAreaEnter(2, 7);
    bool shownDuringLoading = false;
    ASSERT_TRUE(m_harness.runUntil(
        [&] {
            shownDuringLoading = shownDuringLoading || hudShown();
            return pLoading->getTerrainState() == ReleaseScene_Loading::kTerrain_Added;
        },
        2000));
    EXPECT_FALSE(shownDuringLoading);
    sendFinish();

    ASSERT_TRUE(runUntilCurrent<ReleaseScene_GameField>());
    EXPECT_TRUE(hudShown());
}

TEST_F(WarpSceneFlowTest, TheFieldsFadeInEndLetsTheDailyActivitiesShowWhenNoQuestRuns)
{
    jqv::activity::DailyActivityNotifier& activities = *jqv::activity::DailyActivityNotifier::getInstance();
    activities.end();
    startOnGameEntry();
    warpThroughLoading(1);

    // The fade into the field ends after the scene is ready.
    EXPECT_TRUE(m_harness.runUntil([&activities] { return activities.isEnabled(); }, 600));
    activities.end();
}

// Counts the arrivals the field scene announces.
class CountingArrival : public jqv::FieldArrivalPort {
public:
    void queueArrivalTasks() override { ++arrivals; }
    int arrivals = 0;
};

TEST_F(WarpSceneFlowTest, TheFieldsFadeInEndWithoutAQuestQueuesTheArrivalTasksOnce)
{
    testkit::ScopedPort<jqv::FieldArrivalPort> arrival{std::make_unique<CountingArrival>()};
    jqv::activity::DailyActivityNotifier& activities = *jqv::activity::DailyActivityNotifier::getInstance();
    activities.end();
    startOnGameEntry();
    warpThroughLoading(1);

    const auto& counted = static_cast<CountingArrival&>(*arrival);
    EXPECT_TRUE(m_harness.runUntil([&] { return counted.arrivals > 0; }, 600));
    m_harness.step(30);
    EXPECT_EQ(counted.arrivals, 1);
    activities.end();
}

TEST_F(WarpSceneFlowTest, TheReasonChoosesTheNextScene)
{
    struct Case {
        int reason;
        bool started;
        const char* expected;
        bool unknownLine;
    };
    const Case cases[] = {
        {Reason::NORMAL, true, "loading", false},
        {Reason::QUEST_START, true, "loading", false},
        {Reason::QUEST_END_FAILURE, false, "entry", false},
        {Reason::BATTLE_IN, true, "battle", false},
        {Reason::BATTLE_IN, false, "entry", false},
        {Reason::BATTLE_OUT, true, "loading", false},
        {Reason::UNKNOWN, true, "field", true},
        {9, true, "field", false},
    };
    int uid = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // A scene that cannot get ready (a field without terrain, a battle without a bout) holds the
        // scene manager; every case starts afresh.
        SceneManager::terminate();
        jqv::loading::LoadingLayer::terminate();
        jqv::DeactivateInputLayer::terminate();
        SceneManager::initialize(&m_harness.scene());
        startOnGameEntry();
        mediator().releaseAllWarp();
        m_log.clear();
        m_started = c.started;
        jqv::Scene* pBefore = SceneManager::getCurrentScene().get();
        sendWarp(++uid, c.reason, 7);
        ASSERT_TRUE(
            m_harness.runUntil([&] { return SceneManager::getCurrentScene().get() != pBefore; }, 600));
        const std::string name = current<ReleaseScene_Loading>()     ? "loading"
                                 : current<ReleaseScene_Battle>()    ? "battle"
                                 : current<ReleaseScene_GameEntry>() ? "entry"
                                 : current<ReleaseScene_GameField>() ? "field"
                                                                     : "other";
        EXPECT_EQ(name, c.expected);
        EXPECT_EQ(m_log.contains("[ warp ][ error ] warp reason is unknown."), c.unknownLine);
        if (ReleaseScene_GameEntry* pEntry = current<ReleaseScene_GameEntry>()) {
            EXPECT_EQ(pEntry->getSceneType(), c.reason == Reason::BATTLE_IN
                                                  ? ReleaseScene_GameEntry::kSceneType_Battle
                                                  : ReleaseScene_GameEntry::kSceneType_Field);
        }
    }
}

constexpr std::uint32_t kWarp = 0xbb281483;
constexpr std::uint32_t kAreaEnter = 0x6dff0f05;
constexpr std::uint32_t kWarpFinish = 0x3379d6a1;
constexpr std::uint32_t kWarpFinishResponse = 0x217e2502;

class FixedPlatform : public jqv::PlatformPort {
public:
    std::string getAccessToken() const override { return "AT"; }
    std::string getOpenID() const override { return "OID"; }
};

class StartedLogin : public jqv::LoginPort {
public:
    bool isStartedGame() const override { return true; }
};

// The same warps from the scripted game server on 127.0.0.1, through the session's receivers, with
// the client's answer read back from the wire.
class WarpOnTheWireTest : public WarpSceneFlowTest {
protected:
    WarpOnTheWireTest() { EXPECT_TRUE(m_pNetwork->initialize()); }
    ~WarpOnTheWireTest() override { m_pNetwork->terminate(); }

    void login()
    {
        ASSERT_TRUE(m_pNetwork->accountLogin("127.0.0.1", m_peer.port(), "A1", "S1"));
        ASSERT_TRUE(m_harness.runUntil([] { return jqv::NetworkManager::getGmCl() != nullptr; }));
        ASSERT_TRUE(m_harness.runUntil([&] { return !m_peer.receivedGameProcedures().empty(); }));
    }

    std::string warpRequest(int low, int reason, int areaID) const
    {
        testkit::GameProcedureWriter warp(kWarp);
        warp.i32(0).i32(low).text("127.0.0.1").i32(m_peer.port());
        for (int area : {3, areaID}) {
            warp.i32(1).i32(0).i32(1).i32(area).i32(0).i32(area).i32(0).i32(0);
        }
        return warp.i32(reason).text("").bytes();
    }

    static std::string areaEnter(int low, int areaID)
    {
        return testkit::GameProcedureWriter(kAreaEnter)
            .i32(0)
            .i32(low)
            .i32(1)
            .i32(1)
            .i32(areaID)
            .i32(0)
            .i32(0)
            .text("field")
            .text("area")
            .text(FieldMapFixture::mapFileID().toString())
            .text("")
            .text("")
            .text("")
            .u32(0)
            .f32(1.0f)
            .f32(1.0f)
            .f32(1.0f)
            .i32(0)
            .i32(0)
            .i32(0)
            .text("")
            .bytes();
    }

    // The finish responses the server received, as their millisecond values.
    std::vector<std::int32_t> finishResponses() const
    {
        std::vector<std::int32_t> values;
        for (const std::string& procedure : m_peer.receivedGameProcedures(kWarpFinishResponse)) {
            testkit::GameProcedureReader reader(procedure);
            values.push_back(reader.i32());
            EXPECT_TRUE(reader.atEnd());
        }
        return values;
    }

    testkit::ScopedPort<jqv::PlatformPort> m_platform{std::make_unique<FixedPlatform>()};
    testkit::ScopedPort<jqv::LoginPort> m_loginPort{std::make_unique<StartedLogin>()};
    testkit::ScriptedPeer m_peer;
    std::shared_ptr<jqv::NetworkManager> m_pNetwork = jqv::NetworkManager::getInstance();
};

TEST_F(WarpOnTheWireTest, TheServersWarpEndsOnTheFieldAndTheClientAnswersWithTheElapsedTime)
{
    login();
    startOnGameEntry();
    const std::int64_t began = m_harness.clock().monotonicNanoseconds();
    m_peer.sendGameProcedure(warpRequest(8, Reason::NORMAL, 7));
    ASSERT_TRUE(runUntilCurrent<ReleaseScene_Loading>());
    ReleaseScene_Loading* pLoading = current<ReleaseScene_Loading>();
    m_peer.sendGameProcedure(areaEnter(8, 7));
    ASSERT_TRUE(m_harness.runUntil(
        [&] { return pLoading->getTerrainState() == ReleaseScene_Loading::kTerrain_Added; }, 2000));
    m_peer.sendGameProcedure(testkit::GameProcedureWriter(kWarpFinish).bytes());
    ASSERT_TRUE(m_harness.runUntil([&] { return !finishResponses().empty(); }, 2000));
    const std::int64_t ended = m_harness.clock().monotonicNanoseconds();

    ASSERT_EQ(finishResponses().size(), 1u);
    const std::int32_t elapsed = finishResponses().front();
    EXPECT_GE(elapsed, 3000);
    EXPECT_LE(elapsed, (ended - began) / 1000000);
    EXPECT_TRUE(current<ReleaseScene_GameField>() != nullptr);
    EXPECT_TRUE(
        m_log.contains("[ warp ] send warp finish response. time: " + std::to_string(elapsed) + " ms"));
}

TEST_F(WarpOnTheWireTest, AnElapsedTimeBeyondTheWireRangeIsClamped)
{
    login();
    mediator().sendWarpFinishResponse(3000000000ULL);
    ASSERT_TRUE(m_harness.runUntil([&] { return !finishResponses().empty(); }, 2000));
    EXPECT_EQ(finishResponses().front(), 2147483647);
}

// A tutorial topic that keeps whether its arrow is up, at what and at which scale.
class ArrowPlayer : public jqv::TutorialPlayer {
public:
    void start(engine::Node* pTarget) override
    {
        shown = true;
        pTraced = pTarget;
    }
    void update(engine::Node* pTarget, float dt) override
    {
        pTraced = pTarget;
        updated += dt;
    }
    void setFieldScale(float fieldScale) override { scale = fieldScale; }
    void close() override
    {
        shown = false;
        pTraced = nullptr;
    }

    bool shown = false;
    engine::Node* pTraced = nullptr;
    float scale = 0.0f;
    float updated = 0.0f;
};

// The tutorial's layers: a UI layer the caller puts into the UI tutorial layout layer and that its
// removal takes out again.
class UILayers : public jqv::TutorialLayers {
public:
    engine::Node* createTutorialLayer(bool) override { return nullptr; }
    void removeTutorialLayer() override {}
    engine::Node* createUITutorialLayer() override
    {
        pLayer = jqv::cc_make_shared(jqv::gui::Component::create());
        return pLayer.get();
    }
    void removeUITutorialLayer() override
    {
        jqv::LayoutLayerUITutorial::getInstance().removeChildComponent(pLayer.get());
    }
    void setTutorialMaskInfo(bool, const engine::Rect&, std::uint8_t) override {}
    void setUITutorialMaskInfo(bool, const engine::Rect&, std::uint8_t) override {}

    std::shared_ptr<jqv::gui::Component> pLayer;
};

// The field's quest board character and nearest enemy as the test puts them there.
class FieldTargets : public jqv::FieldSceneCharactersPort {
public:
    engine::Node* getQuestBoardNode() const override { return pBoard; }
    engine::Node* getNearestEnemyNode() const override { return pEnemy; }

    engine::Node* pBoard = nullptr;
    engine::Node* pEnemy = nullptr;
};

// The warps with the tutorial's approach-enemy and receive-quest topics and its UI layer recorded,
// the own flags and the quests at hand.
class FieldTutorialFlowTest : public WarpSceneFlowTest {
protected:
    static constexpr int kQuestLow = 41;

    FieldTutorialFlowTest()
    {
        jqv::TutorialManager::setPartsFactory([this] {
            jqv::TutorialManager::Parts parts;
            auto pApproach = std::make_unique<ArrowPlayer>();
            auto pReceive = std::make_unique<ArrowPlayer>();
            auto pLayers = std::make_unique<UILayers>();
            m_pApproach = pApproach.get();
            m_pReceive = pReceive.get();
            m_pLayers = pLayers.get();
            parts.players[jqv::TutorialManager::kApproachEnemy] = std::move(pApproach);
            parts.players[jqv::TutorialManager::kReceiveQuest] = std::move(pReceive);
            parts.pLayers = std::move(pLayers);
            return parts;
        });
        jqv::TutorialManager::initialize();
        jqv::LayoutLayerUITutorial::getInstance().render(
            jqv::cc_make_shared<jqv::gui::Component>(jqv::gui::Window::create()));
        jqv::OwnManager::initialize();
        jqv::QuestManager::getInstance().initialize();
    }

    ~FieldTutorialFlowTest() override
    {
        jqv::QuestManager::getInstance().terminate();
        jqv::OwnManager::terminate();
        jqv::LayoutLayerUITutorial::getInstance().terminate();
        jqv::TutorialManager::terminate();
        jqv::TutorialManager::setPartsFactory(nullptr);
    }

    // No quest for state 0, else the active quest in that state.
    static void setQuestState(int state)
    {
        jqv::QuestManager& quests = jqv::QuestManager::getInstance();
        quests.clear();
        if (state != 0) {
            quests.recvQuestInfoBase(questtest::base(kQuestLow, 1001));
            quests.recvState(questtest::stateMessage(state, kQuestLow, 1700000300), state);
        }
    }

    bool uiLayerIsIn() const
    {
        return m_pLayers->pLayer && m_pLayers->pLayer->getParentComponent() ==
                                        jqv::LayoutLayerUITutorial::getInstance().getTarget();
    }

    FieldTargets* m_pTargets = new FieldTargets;
    testkit::ScopedPort<jqv::FieldSceneCharactersPort> m_targets{std::unique_ptr<FieldTargets>(m_pTargets)};
    ArrowPlayer* m_pApproach = nullptr;
    ArrowPlayer* m_pReceive = nullptr;
    UILayers* m_pLayers = nullptr;
};

TEST_F(FieldTutorialFlowTest, EachFramePointsAtTheBoardOrTheNearestEnemyUntilFlag61Stands)
{
    startOnGameEntry();
    warpThroughLoading(1);
    const engine::RefPtr<engine::Node> pBoard(engine::Node::create());
    const engine::RefPtr<engine::Node> pEnemy(engine::Node::create());
    enum Shown { kNone, kApproach, kReceive };
    struct Case {
        const char* name;
        bool flag61;
        bool board;
        bool enemy;
        int questState;
        Shown shown;
    };
    const Case cases[] = {
        {"a quest in progress and an enemy", false, false, true, 3, kApproach},
        {"the board as well", false, true, true, 3, kReceive},
        {"the board without a quest", false, true, false, 0, kReceive},
        {"an enemy without a quest", false, false, true, 0, kNone},
        {"an enemy with the quest not in progress", false, false, true, 2, kNone},
        {"a quest in progress without an enemy", false, false, false, 3, kNone},
        {"the enemy back", false, false, true, 3, kApproach},
        {"flag 61 with an enemy", true, false, true, 3, kNone},
        {"flag 61 with the board", true, true, true, 3, kNone},
    };
    for (const Case& c : cases) {
        if (c.flag61) {
            jqv::OwnManager::getInstance()->locallyOnFlag(ReleaseScene_GameField::kFlagFieldTutorial);
        } else {
            jqv::OwnManager::getInstance()->locallyFallFlag(ReleaseScene_GameField::kFlagFieldTutorial);
        }
        m_pTargets->pBoard = c.board ? pBoard.get() : nullptr;
        m_pTargets->pEnemy = c.enemy ? pEnemy.get() : nullptr;
        setQuestState(c.questState);
        m_harness.step();
        EXPECT_EQ(m_pApproach->shown, c.shown == kApproach) << c.name;
        EXPECT_EQ(m_pApproach->pTraced, c.shown == kApproach ? pEnemy.get() : nullptr) << c.name;
        EXPECT_EQ(m_pReceive->shown, c.shown == kReceive) << c.name;
        EXPECT_EQ(m_pReceive->pTraced, c.shown == kReceive ? pBoard.get() : nullptr) << c.name;
    }
}

TEST_F(FieldTutorialFlowTest, TheArrowsScaleIsThreeQuartersOverTheCameraZoom)
{
    startOnGameEntry();
    warpThroughLoading(1);
    const engine::RefPtr<engine::Node> pEnemy(engine::Node::create());
    m_pTargets->pEnemy = pEnemy.get();
    setQuestState(3);
    m_harness.step();
    const float zoom = field().getCamera()->getZoom();
    ASSERT_GT(zoom, 0.0f);
    EXPECT_FLOAT_EQ(m_pApproach->scale, 0.75f / zoom);
    EXPECT_GT(m_pApproach->updated, 0.0f) << "the frame time reaches the retargeting";

    m_pTargets->pEnemy = nullptr;
    m_pTargets->pBoard = pEnemy.get();
    m_harness.step();
    EXPECT_FLOAT_EQ(m_pReceive->scale, 0.75f / zoom);
}

TEST_F(FieldTutorialFlowTest, TheFieldAndTheBattleEachPutTheirUILayerInAndTakeItOutWhenLeft)
{
    startOnGameEntry();
    warpThroughLoading(1);
    EXPECT_TRUE(uiLayerIsIn()) << "the field entered";
    const std::shared_ptr<jqv::gui::Component> pFieldLayer = m_pLayers->pLayer;
    testkit::ScopedPort<jqv::BattleScenePort> battle{std::make_unique<ReadyBattle>()};

    sendWarp(2, Reason::BATTLE_IN, 7);
    ASSERT_TRUE(runUntilCurrent<ReleaseScene_Battle>());
    EXPECT_EQ(pFieldLayer->getParentComponent(), nullptr) << "the field left";
    EXPECT_TRUE(uiLayerIsIn()) << "the battle entered";
    sendAreaEnter(2, 7);
    sendFinish();
    ASSERT_TRUE(m_harness.runUntil([] { return !mediator().isDuringWarp(); }, 600));
    const std::shared_ptr<jqv::gui::Component> pBattleLayer = m_pLayers->pLayer;

    sendWarp(3, Reason::BATTLE_OUT, 7);
    ASSERT_TRUE(runUntilCurrent<ReleaseScene_GameField>());
    EXPECT_EQ(pBattleLayer->getParentComponent(), nullptr) << "the battle left";
    sendAreaEnter(3, 7);
    sendFinish();
    ASSERT_TRUE(m_harness.runUntil(
        [] {
            return current<ReleaseScene_GameField>()->getReadyState() == ReleaseScene_GameField::kReady_Done;
        },
        600));
    EXPECT_NE(m_pLayers->pLayer, pBattleLayer);
    EXPECT_TRUE(uiLayerIsIn()) << "the field entered again";
}

} // namespace
