// Warps across the real scenes: the field, the loading scene that streams the destination's terrain
// from the fixture map, the battle scene and the game-entry scene, switched by the scene manager.
#include "../battle/FrontHudOnStage.h"
#include "../field/FieldFixture.h"
#include "../quest/QuestTestMessages.h"

#include "base/debug/DebugFlagState.h"
#include "base/object/CCMakeShared.h"
#include "base/time/GameTimer.h"
#include "base/utility/Formatting.h"
#include "character/BattleSymbol.h"
#include "character/CharacterManager.h"
#include "character/OwnManager.h"
#include "character/OwnManagerPort.h"
#include "character/encounter/Setting.h"
#include "field/input/FieldInputDelegate.h"
#include "field/input/FieldManipulator.h"
#include "field/marker/MoveMarker.h"
#include "field/resource/MapInfoResourceManager.h"
#include "field/weather/Weather.h"
#include "field/weather/WeatherDecorator.h"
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
#include "network/field/PlayerAppear.h"
#include "network/field/WarpFinish.h"
#include "network/field/WarpRequest.h"
#include "network/port/GameSessionPort.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/tutorial/TutorialManager.h"
#include "scene/ReleaseScene/ReleaseScene_Battle.h"
#include "scene/ReleaseScene/ReleaseScene_GameEntry.h"
#include "scene/ReleaseScene/ReleaseScene_GameField.h"
#include "scene/ReleaseScene/ReleaseScene_Loading.h"
#include "scene/ReleaseScene/TouchEffectLayer.h"
#include "scene/port/BattleScenePort.h"
#include "scene/port/FieldArrivalPort.h"
#include "scene/port/FieldSceneCharactersPort.h"
#include "scene/warp/WarpMediator.h"
#include "startup/adapters/scene/SceneFieldCharacters.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/layer/DeactivateInputLayer.h"
#include "system/layer/LoadingLayer.h"
#include "system/scene/SceneManager.h"
#include "system/scene/transition/TransitionEffectFade.h"
#include "system/warp/IWarpObserver.h"

#include "game/testing/port/ScopedPort.h"
#include "network/port/LoginPort.h"
#include "network/port/OwnPort.h"
#include "network/port/PlatformPort.h"
#include "testing/login/LocalLoginWorld.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"

#include "game/testing/login/SessionPorts.h"
#include "game/testing/scene/SharedViewScaleReset.h"
#include "protocol/battle_quest.h"
#include "protocol/common.h"
#include "protocol/login_social_field.h"
#include "protocol/login_social_field/e_WarpReason.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/PairValue.h"
#include "protocol/runtime/ProcedureEncoding.h"

#include "engine/text/TextLabel.h"
#include "game/testing/login/LoggedInGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::ReleaseScene_Battle;
using jqv::ReleaseScene_GameEntry;
using jqv::ReleaseScene_GameField;
using jqv::ReleaseScene_Loading;
using jqv::SceneManager;
using Procedures = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using Reason = GmClProto::e_WarpReason;
using testkit::FieldMapFixture;

// Keeps the state in the test's own flag by reference, so a test can change it after the port has
// taken the session over, as TheReasonChoosesTheNextScene does for each case.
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
    // This and isBoutInitialized() are both true, so the battle scene has nothing to wait for from
    // the battle system.
    bool isInitialized() const override { return true; }
    engine::Node* getBattleSceneHub() const override { return nullptr; }
    bool isBoutInitialized() const override { return true; }
    void deleteBoutAndTerminate() override { ++terminated; }

    // Static, so a test can read it without a pointer to the double that the port owns. It
    // outlives the tests, so a test that checks it sets it to zero first.
    static inline int terminated = 0;
};

// Plays the server by dispatching warp, area-enter and finish messages straight on the network
// events, then steps the harness until the scene manager has switched. A test starts on the game
// entry, sends a warp and goes on from there, either step by step or with one of the whole-warp
// helpers.
class WarpSceneFlowTest : public fieldtest::FieldFixture {
protected:
    WarpSceneFlowTest()
    {
        m_updateField = false;
        // The map files are in place before the map info manager starts.
        installPatch(fixtureMapPatch());
        jqv::MapInfoResourceManager::shared().initialize();
        jqv::KeypadEventDispatcher::initialize();
        mediator().initialize();
        SceneManager::initialize(&m_harness.scene());
    }

    ~WarpSceneFlowTest() override
    {
        // The scene manager goes first, so the mediator, the layers and the map info that scenes
        // work with are still there while it is terminated.
        SceneManager::terminate();
        // Drops a warp that a test left unfinished, before the mediator itself ends.
        mediator().releaseAllWarp();
        mediator().terminate();
        jqv::loading::LoadingLayer::terminate();
        jqv::DeactivateInputLayer::terminate();
        jqv::KeypadEventDispatcher::terminate();
        jqv::MapInfoResourceManager::shared().terminate();
    }

    static jqv::warp::WarpMediator& mediator() { return jqv::warp::WarpMediator::getInstance(); }

    // The fixture map's files, which every warp of these tests streams.
    static resourcetest::StorageContents fixtureMapPatch()
    {
        resourcetest::StorageContents patch;
        for (const auto& [name, bytes] : FieldMapFixture::files()) {
            patch.file(name, resourcetest::textOf(bytes));
        }
        return patch;
    }

    // Builds the request in the form the decoder would give it and dispatches it at once; no
    // connection is needed. Only the low half of the warp's ID is set, so each further warp of a
    // test passes a new number.
    static void sendWarp(int low, int reason, int areaID)
    {
        jqv::WarpRequest* pRequest = jqv::WarpRequest::create();
        pRequest->wuid.low = low;
        // Set as a value: the decoder refuses values it does not know, the mediator need not.
        pRequest->reason.value = reason;
        pRequest->iAreaID = areaID;
        jqv::NetworkManager::event[jqv::S_GMCL_WARP].dispatch(pRequest);
    }

    // Names the destination of the warp with the same low number. The map file is the fixture map
    // whatever the area, so a terrain can be loaded for it.
    static void sendAreaEnter(int low, int areaID)
    {
        jqv::AreaEnter* pEnter = jqv::AreaEnter::create();
        pEnter->wuid.low = low;
        pEnter->iAreaID = areaID;
        pEnter->strMapFile = FieldMapFixture::mapFileID().toString();
        jqv::NetworkManager::event[jqv::S_GMCL_AREA_ENTER].dispatch(pEnter);
    }

    // The finish carries no warp ID; it belongs to the warp under way.
    static void sendFinish()
    {
        jqv::NetworkManager::event[jqv::S_GMCL_WARP_FINISH].dispatch(jqv::WarpFinish::create());
    }

    // Null when the current scene is of another type, so it serves both as a question and as
    // access. The pointer does not keep the scene alive: take it again after a switch.
    template <class SceneType> static SceneType* current()
    {
        return dynamic_cast<SceneType*>(SceneManager::getCurrentScene().get());
    }

    // False when the scene has not come within the limit of 2000, which the callers turn into a
    // failure or a null.
    template <class SceneType> bool runUntilCurrent()
    {
        return m_harness.runUntil([] { return current<SceneType>() != nullptr; }, 2000);
    }

    // Starts as a game starts, on the game-entry scene that waits for the first warp.
    void startOnGameEntry()
    {
        SceneManager::changeScene(ReleaseScene_GameEntry::create(ReleaseScene_GameEntry::kSceneType_None),
                                  nullptr);
        // Waits for the scene to be both current and active. A failed ASSERT in this helper
        // returns from the helper alone, and the calling test is marked as failed.
        ASSERT_TRUE(m_harness.runUntil(
            [] { return current<ReleaseScene_GameEntry>() && current<ReleaseScene_GameEntry>()->isActive(); },
            600));
    }

    // Runs a whole warp to area 7 of the fixture map through the loading scene.
    void warpThroughLoading(int uid)
    {
        // A warp may go from one field scene to another of the same type, so the type alone cannot
        // show the arrival; the old scene's address can.
        jqv::Scene* pOld = SceneManager::getCurrentScene().get();
        sendWarp(uid, Reason::NORMAL, 7);
        ASSERT_TRUE(runUntilCurrent<ReleaseScene_Loading>());
        ReleaseScene_Loading* pLoading = current<ReleaseScene_Loading>();
        m_enteredLoadingAt = m_harness.clock().monotonicNanoseconds();
        // The destination is sent only when the loading scene is current, and the finish only when
        // the terrain is in. arriveOnField() sends the three messages together instead.
        sendAreaEnter(uid, 7);
        ASSERT_TRUE(m_harness.runUntil(
            [&] { return pLoading->getTerrainState() == ReleaseScene_Loading::kTerrain_Added; }, 2000));
        sendFinish();
        ASSERT_TRUE(m_harness.runUntil(
            [&] {
                return current<ReleaseScene_GameField>() && SceneManager::getCurrentScene().get() != pOld;
            },
            2000));
        // The field scene becomes current before it is ready, so the second wait is needed before
        // a test looks at the field.
        ASSERT_TRUE(m_harness.runUntil(
            [] {
                return current<ReleaseScene_GameField>()->getReadyState() ==
                       ReleaseScene_GameField::kReady_Done;
            },
            600));
    }

    // The own character as the character manager keeps it: the destination of every warp clears it
    // until the server makes it appear again.
    class ClearedOwnCharacter : public jqv::FieldSceneCharactersPort, public jqv::warp::IWarpObserver {
    public:
        bool hasOwnCharacter() const override { return present; }
        // As a warp observer it loses the character when a destination comes in, so a test has to
        // set `present` again after each warp.
        bool onWarpInfoReceived(const jqv::warp::WarpDestinationData&) override
        {
            present = false;
            return true;
        }

        // False at first: the field scene finds no own character until the test lets it appear.
        bool present = false;
    };

    ClearedOwnCharacter& installClearedOwnCharacter()
    {
        auto pOwn = std::make_unique<ClearedOwnCharacter>();
        ClearedOwnCharacter& own = *pOwn;
        // The mediator keeps this plain address, and moving the unique_ptr into the port below
        // does not change it. The port is a member, so it is destroyed after the destructor's body
        // has terminated the mediator.
        mediator().addObserver(&own);
        m_ownCharacter =
            std::make_unique<testkit::ScopedPort<jqv::FieldSceneCharactersPort>>(std::move(pOwn));
        // Valid as long as m_ownCharacter holds the port.
        return own;
    }

    // A warp to area 7 whose destination and finish come with it, through the loading scene up to the
    // next field scene that has taken the warp's end; null when it does not come.
    ReleaseScene_GameField* arriveOnField(int uid, int reason)
    {
        jqv::Scene* pOld = SceneManager::getCurrentScene().get();
        sendWarp(uid, reason, 7);
        sendAreaEnter(uid, 7);
        // All three messages are out before a frame has run, so the destination and the finish
        // come before the loading scene exists and still have to reach it.
        sendFinish();
        // Failures come back as null, because a gtest ASSERT can only be used in a function that
        // returns void.
        if (!runUntilCurrent<ReleaseScene_Loading>()) {
            return nullptr;
        }
        ReleaseScene_Loading* pLoading = current<ReleaseScene_Loading>();
        if (!m_harness.runUntil(
                [&] { return pLoading->getTerrainState() == ReleaseScene_Loading::kTerrain_Added; }, 2000)) {
            return nullptr;
        }
        // Runs off what is left of the three seconds, so the limit below only has to cover the
        // switch itself.
        m_harness.runFor(pLoading->getCountdown());
        // Stops as soon as the warp is over and does not wait for kReady_Done: the quest-start
        // test needs the field at the very beginning of its way in.
        const bool arrived = m_harness.runUntil(
            [&] {
                return current<ReleaseScene_GameField>() && SceneManager::getCurrentScene().get() != pOld &&
                       !mediator().isDuringWarp();
            },
            600);
        return arrived ? current<ReleaseScene_GameField>() : nullptr;
    }

    // The warp ends a scene has taken, each answered to the server.
    std::size_t endsTaken() const
    {
        // Counts over the whole log, so a caller compares the numbers from before and after a
        // warp.
        const std::vector<std::string> lines = m_log.lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
                return line.find("received warp ended.") != std::string::npos;
            }));
    }

    testkit::SharedViewScaleReset m_viewScale;
    // Declared before m_session, whose double refers to it. True stands for a game under way.
    bool m_started = true;
    testkit::ScopedPort<jqv::GameSessionPort> m_session{std::make_unique<GameSession>(m_started)};
    // Empty unless a test calls installClearedOwnCharacter(), so the other tests run without this
    // port.
    std::unique_ptr<testkit::ScopedPort<jqv::FieldSceneCharactersPort>> m_ownCharacter;
    std::int64_t m_enteredLoadingAt = 0;
};

TEST_F(WarpSceneFlowTest, AFieldWarpGoesThroughLoadingWhichStreamsTheTerrainAndWaitsThreeSeconds)
{
    startOnGameEntry();
    sendWarp(5, Reason::NORMAL, 7);
    ASSERT_TRUE(runUntilCurrent<ReleaseScene_Loading>());
    ReleaseScene_Loading* pLoading = current<ReleaseScene_Loading>();
    const std::int64_t entered = m_harness.clock().monotonicNanoseconds();
    // Entering the loading scene requests nothing: the terrain has to wait for the destination.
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
    // Nanoseconds of the manual clock turned into seconds, so the bounds do not depend on the
    // machine's speed.
    const double waited = static_cast<double>(m_harness.clock().monotonicNanoseconds() - entered) / 1e9;
    // `entered` is read after the frame that brought the scene in, so the measured wait may be one
    // frame of 1/60 s short.
    EXPECT_GE(waited, 3.0 - 1.0 / 60.0);
    // A tenth of a second is six frames of slack for the end of the warp to be taken.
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
    // Held through the battle, so a reloaded terrain could not turn up at the same address and
    // pass for the kept one.
    const std::shared_ptr<jqv::field::FieldTerrain> pTerrain = field().getTerrain();
    ASSERT_NE(pTerrain, nullptr);
    // Installed before the battle warp, so that the battle scene finds a bout that is ready.
    testkit::ScopedPort<jqv::BattleScenePort> battle{std::make_unique<ReadyBattle>()};
    ReadyBattle::terminated = 0;

    sendWarp(2, Reason::BATTLE_IN, 7);
    ASSERT_TRUE(runUntilCurrent<ReleaseScene_Battle>());
    // The battle scene is current before the destination is known, unlike the field, which a
    // normal warp reaches only through the loading scene.
    sendAreaEnter(2, 7);
    sendFinish();
    ASSERT_TRUE(m_harness.runUntil([] { return !mediator().isDuringWarp(); }, 600));
    EXPECT_EQ(field().getTerrain(), pTerrain);

    sendWarp(3, Reason::BATTLE_OUT, 7);
    // The area enter goes out only after this wait, so the field has to come without a loading
    // scene that streams a terrain. From the game entry the same reason leads to the loading
    // scene, as TheReasonChoosesTheNextScene shows.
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
    // The bout is deleted once for the whole battle, on the way out.
    EXPECT_EQ(ReadyBattle::terminated, 1);
}

// The same scenes with the HUD hung on the scene manager as the start-up hangs it.
class WarpSceneFlowHudTest : public WarpSceneFlowTest {
protected:
    WarpSceneFlowHudTest()
    {
        // The base constructor has already started the scene manager without a HUD. It is stopped
        // and started again at the end, so that it begins with the HUD link in place.
        SceneManager::terminate();
        jqv::LayoutLayers::initialize();
        jqv::HUDLayoutManager::initialize();
        jqv::HudSceneLink::install();
        SceneManager::initialize(&m_harness.scene());
    }

    ~WarpSceneFlowHudTest() override
    {
        // Ends the scenes while the HUD still stands. The base destructor terminates the scene
        // manager again, so a second call has to do no harm.
        SceneManager::terminate();
        jqv::HudSceneLink::uninstall();
        jqv::gui::WindowManager::unlinkToRender();
        jqv::HUDLayoutManager::terminate();
        jqv::LayoutLayers::terminate();
    }

    // A HUD without a root counts as hidden.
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
    // The condition also takes a sample each time it is asked, so a HUD shown for a single frame
    // between the checks would be caught. `shownDuringLoading` stays true once set.
    ASSERT_TRUE(m_harness.runUntil(
        [&] {
            shownDuringLoading = shownDuringLoading || hudShown();
            return pLoading->getTerrainState() == ReleaseScene_Loading::kTerrain_Added;
        },
        2000));
    EXPECT_FALSE(shownDuringLoading);
    sendFinish();

    ASSERT_TRUE(runUntilCurrent<ReleaseScene_GameField>());
    // The HUD is back as soon as the field is current, without waiting for kReady_Done.
    EXPECT_TRUE(hudShown());
}

TEST_F(WarpSceneFlowTest, TheFieldsFadeInEndLetsTheDailyActivitiesShowWhenNoQuestRuns)
{
    jqv::activity::DailyActivityNotifier& activities = *jqv::activity::DailyActivityNotifier::getInstance();
    // The notifier is shared by the whole process. It is ended first so that isEnabled() can only
    // turn true through this field, and again at the end for the next test.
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
    // Installed before the first scene, so no arrival can go uncounted.
    testkit::ScopedPort<jqv::FieldArrivalPort> arrival{std::make_unique<CountingArrival>()};
    jqv::activity::DailyActivityNotifier& activities = *jqv::activity::DailyActivityNotifier::getInstance();
    activities.end();
    startOnGameEntry();
    warpThroughLoading(1);

    // The port hands out its interface; the cast gives back the double that this test put in.
    const auto& counted = static_cast<CountingArrival&>(*arrival);
    EXPECT_TRUE(m_harness.runUntil([&] { return counted.arrivals > 0; }, 600));
    // Thirty more frames give a second announcement the time to show itself.
    m_harness.step(30);
    EXPECT_EQ(counted.arrivals, 1);
    activities.end();
}

TEST_F(WarpSceneFlowTest, TheReasonChoosesTheNextScene)
{
    // One row is one warp: its reason, whether a game is under way, the scene that must follow and
    // whether the log must hold the unknown-reason line.
    struct Case {
        // A plain int, so that the table can hold the bare 9 next to the named reasons.
        int reason;
        bool started;
        const char* expected;
        bool unknownLine;
    };
    // Without a started game the two rows lead to the entry scene, which BATTLE_IN shows by
    // standing in the table both ways. UNKNOWN and 9 both end on the field, but only UNKNOWN
    // writes the error line.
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
    // Raised before each use, so the eight cases warp with 101 to 108 and none repeats an ID.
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
        // Drops the previous case's warp, which never got its destination or finish.
        mediator().releaseAllWarp();
        // Cleared so that an error line can only come from this case.
        m_log.clear();
        m_started = c.started;
        jqv::Scene* pBefore = SceneManager::getCurrentScene().get();
        sendWarp(++uid, c.reason, 7);
        // Waits for the switch alone. No destination is sent, so the new scene need not become
        // ready.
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
            // An entry scene reached by a battle warp is of the battle type; the failed quest's
            // return gives the field type.
            EXPECT_EQ(pEntry->getSceneType(), c.reason == Reason::BATTLE_IN
                                                  ? ReleaseScene_GameEntry::kSceneType_Battle
                                                  : ReleaseScene_GameEntry::kSceneType_Field);
        }
    }
}

TEST_F(WarpSceneFlowTest, AQuestStartWarpInEachFrameOfTheFieldsWayInEndsOnTheNextField)
{
    // Installed before the first warp, so each field waits for the test to let the character
    // appear.
    ClearedOwnCharacter& own = installClearedOwnCharacter();
    startOnGameEntry();
    int uid = 0;
    ReleaseScene_GameField* pField = arriveOnField(++uid, Reason::NORMAL);
    ASSERT_NE(pField, nullptr);
    // The own character appears once the field has taken its warp's end; the quest-start warp comes
    // that many frames later, from the same frame to the end of the field's way in.
    int frame = 0;
    // Has no condition of its own: it ends when the way in is over before the warp can be sent.
    // Each round moves the quest-start warp one frame later, and round 0 sends it in the very
    // frame the character appears.
    for (;; ++frame) {
        SCOPED_TRACE(frame);
        // The warp of the round before cleared the character, so it is set anew each time.
        own.present = true;
        m_harness.step(frame);
        if (pField->isInputControl()) {
            break;
        }
        const std::size_t ended = endsTaken();
        ReleaseScene_GameField* pNext = arriveOnField(++uid, Reason::QUEST_START);
        ASSERT_NE(pNext, nullptr);
        EXPECT_NE(pNext, pField);
        // Exactly one more: the warp neither hangs nor is answered twice.
        EXPECT_EQ(endsTaken(), ended + 1);
        // The next round starts from the field just reached, which is again at the start of its
        // way in.
        pField = pNext;
    }
    const double wayIn = jqv::TransitionEffectFade::kStartDelay + jqv::TransitionEffectFade::kFadeDuration;
    // Guards the test itself: the loop must have lasted longer than the fade's delay and duration
    // together, or it has not covered the whole way in.
    EXPECT_GT(frame, static_cast<int>(wayIn * 60.0));
}

// The procedure IDs of the warp, its finish and the client's answer, the first two for writing as
// the server and the last for finding the answer among what the peer received.
constexpr std::uint32_t kWarp = 0xbb281483;
constexpr std::uint32_t kWarpFinish = 0x3379d6a1;
constexpr std::uint32_t kWarpFinishResponse = 0x217e2502;

// The same warps from the scripted game server on 127.0.0.1, through the session's receivers, with
// the client's answer read back from the wire.
class WarpOnTheWireTest : public WarpSceneFlowTest {
protected:
    // Tests that send procedures or read the client's answers call this first, since both go
    // through the logged-in session.
    void login() { m_game.login(); }

    std::string warpRequest(int low, int reason, int areaID) const
    {
        testkit::GameProcedureWriter warp(kWarp);
        // The ID goes out as high half 0 and then the low half. The address and port are the
        // scripted peer's own.
        warp.i32(0).i32(low).text("127.0.0.1").i32(m_game.peer().port());
        // Writes the same block twice, for area 3 first and for the destination second. The order
        // of the fields is the wire's, so none may be moved or left out.
        for (int area : {3, areaID}) {
            warp.i32(1).i32(0).i32(1).i32(area).i32(0).i32(area).i32(0).i32(0);
        }
        return warp.i32(reason).text("").bytes();
    }

    static std::string areaEnter(int low, int areaID)
    {
        return testkit::LocalLoginWorld::areaEnterProcedure(low, areaID, "field",
                                                            FieldMapFixture::mapFileID().toString());
    }

    // The finish responses the server received, as their millisecond values.
    std::vector<std::int32_t> finishResponses() const
    {
        std::vector<std::int32_t> values;
        for (const std::string& procedure : m_game.peer().receivedGameProcedures(kWarpFinishResponse)) {
            // An answer holds one 32-bit value and nothing after it, so bytes left over fail the
            // test.
            testkit::GameProcedureReader reader(procedure);
            values.push_back(reader.i32());
            EXPECT_TRUE(reader.atEnd());
        }
        return values;
    }

    testkit::LoggedInGame m_game{m_harness};
};

TEST_F(WarpOnTheWireTest, TheServersWarpEndsOnTheFieldAndTheClientAnswersWithTheElapsedTime)
{
    login();
    startOnGameEntry();
    // Taken before the request is sent, while `ended` is taken after the answer has come in, so
    // the time the client measured has to lie within the two.
    const std::int64_t began = m_harness.clock().monotonicNanoseconds();
    m_game.peer().sendGameProcedure(warpRequest(8, Reason::NORMAL, 7));
    ASSERT_TRUE(runUntilCurrent<ReleaseScene_Loading>());
    ReleaseScene_Loading* pLoading = current<ReleaseScene_Loading>();
    m_game.peer().sendGameProcedure(areaEnter(8, 7));
    ASSERT_TRUE(m_harness.runUntil(
        [&] { return pLoading->getTerrainState() == ReleaseScene_Loading::kTerrain_Added; }, 2000));
    m_game.peer().sendGameProcedure(testkit::GameProcedureWriter(kWarpFinish).bytes());
    // The answer is the last step of the warp, so the field scene is expected to be current once
    // it is here.
    ASSERT_TRUE(m_harness.runUntil([&] { return !finishResponses().empty(); }, 2000));
    const std::int64_t ended = m_harness.clock().monotonicNanoseconds();

    ASSERT_EQ(finishResponses().size(), 1u);
    const std::int32_t elapsed = finishResponses().front();
    // The loading scene's three seconds are a lower bound for the whole warp.
    EXPECT_GE(elapsed, 3000);
    // Nanoseconds divided by 1000000 give milliseconds, the unit of the answer.
    EXPECT_LE(elapsed, (ended - began) / 1000000);
    EXPECT_TRUE(current<ReleaseScene_GameField>() != nullptr);
    EXPECT_TRUE(
        m_log.contains("[ warp ] send warp finish response. time: " + std::to_string(elapsed) + " ms"));
}

TEST_F(WarpOnTheWireTest, AnElapsedTimeBeyondTheWireRangeIsClamped)
{
    login();
    // 3000000000 ms do not fit a signed 32-bit field, whose largest value is 2147483647. Cut to 32
    // bits the number would arrive as -1294967296, so the largest value is sent instead.
    mediator().sendWarpFinishResponse(3000000000ULL);
    ASSERT_TRUE(m_harness.runUntil([&] { return !finishResponses().empty(); }, 2000));
    EXPECT_EQ(finishResponses().front(), 2147483647);
}

TEST_F(WarpOnTheWireTest, AQuestStartWarpThatComesWithTheOwnCharacterEndsWithItsFinishAnswer)
{
    login();
    ClearedOwnCharacter& own = installClearedOwnCharacter();
    startOnGameEntry();
    ReleaseScene_GameField* pField = arriveOnField(1, Reason::NORMAL);
    ASSERT_NE(pField, nullptr);
    // The first warp's answer is awaited here, so the second count can only come from the
    // quest-start warp.
    ASSERT_TRUE(m_harness.runUntil([&] { return finishResponses().size() == 1; }, 600));

    // No frame runs between this and the next warp: it is round 0 of the frame-by-frame test, now
    // with the answers read from the wire.
    own.present = true;
    ASSERT_NE(arriveOnField(2, Reason::QUEST_START), nullptr);
    ASSERT_TRUE(m_harness.runUntil([&] { return finishResponses().size() == 2; }, 600));
    EXPECT_NE(current<ReleaseScene_GameField>(), pField);
    EXPECT_EQ(finishResponses().size(), 2u);
}

// The same warps with the quest manager taking the scripted server's quest procedures.
class QuestWarpOnTheWireTest : public WarpOnTheWireTest {
protected:
    // The low half of the quest's ID. It goes out with the quest and has to come back in the ready
    // notices.
    static constexpr int kQuestLow = 900;
    // The ready notice's repeat, in frames of the manual clock.
    static constexpr int kFramesBetweenNotices = 5 * 60;

    QuestWarpOnTheWireTest() { jqv::QuestManager::getInstance().initialize(); }
    ~QuestWarpOnTheWireTest() override { jqv::QuestManager::getInstance().terminate(); }

    // The server starts quest 1001 and puts it into its Init state.
    void startQuestInItsInitState()
    {
        // Needs login(), as the quest comes through the peer. The wait makes sure the client holds
        // the quest before a test warps.
        testkit::LocalLoginWorld::sendQuestInItsInitState(m_game.peer(), kQuestLow, 1001);
        ASSERT_TRUE(m_harness.runUntil(
            [] {
                const jqv::QuestOne* pQuest = jqv::QuestManager::getInstance().getActiveQuestOne();
                return pQuest && pQuest->isStateInit();
            },
            600));
    }

    // The ready notices the client has sent, as its log tells them frame by frame.
    int readyNoticesSent() const
    {
        const std::vector<std::string> lines = m_log.lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("QuestManager::sendQuestReady") != std::string::npos;
        }));
    }

    std::vector<std::string> readyNoticesReceived() const
    {
        // Kept as raw bytes, so a test can compare whole notices and not only their number.
        return m_game.peer().receivedGameProcedures(Procedures::FUNCTION_ID_C_GMCL_QUEST_READY);
    }
};

TEST_F(QuestWarpOnTheWireTest,
       TheFieldsFadeInSendsTheInitStatesReadyNoticeEveryFiveSecondsUntilTheStateChanges)
{
    login();
    startOnGameEntry();
    // The quest is in its Init state before the warp, so the field finds it waiting when it fades
    // in.
    startQuestInItsInitState();
    warpThroughLoading(1);
    EXPECT_EQ(readyNoticesSent(), 0) << "nothing is sent before the field fades in";

    // The way in starts a frame or two after the field is ready; its end comes later.
    ASSERT_TRUE(m_harness.runUntil([&] { return readyNoticesSent() == 1; }, 5));
    // The first notice belongs to the start of the way in; input comes only at its end.
    EXPECT_FALSE(current<ReleaseScene_GameField>()->isInputControl());
    // Frames run since the first notice.
    int frames = 0;
    for (int notices : {2, 3}) {
        SCOPED_TRACE(notices);
        // 300 frames after the first notice for the second one, 600 for the third.
        const int due = kFramesBetweenNotices * (notices - 1);
        // Stops two frames early and then steps over the due frame. For the second notice that is
        // 298 and 4 frames, up to 302; for the third it is 600 - 2 - 302 = 296 and 4, up to 602.
        // The slack does not add up, because `due` counts from the first notice each time.
        m_harness.step(due - 2 - frames);
        EXPECT_EQ(readyNoticesSent(), notices - 1);
        m_harness.step(4);
        frames = due + 2;
        EXPECT_EQ(readyNoticesSent(), notices);
    }

    // The server moves the quest on: no further notice.
    m_game.peer().sendGameProcedure(
        testkit::GameProcedureWriter(Procedures::FUNCTION_ID_S_GMCL_QUEST_INFO_STATE_BEGIN_EVENT)
            .i32(0)
            .i32(kQuestLow)
            .u32(0)
            .text("sc001")
            .bytes());
    ASSERT_TRUE(m_harness.runUntil(
        [] {
            const jqv::QuestOne* pQuest = jqv::QuestManager::getInstance().getActiveQuestOne();
            return pQuest && pQuest->isStateBeginEvent();
        },
        600));
    // One whole interval and another second, enough for a fourth notice if the repeat went on.
    m_harness.step(kFramesBetweenNotices + 60);
    EXPECT_EQ(readyNoticesSent(), 3);
    // The log tells when notices are sent, the peer what arrived. At least three are awaited, and
    // the comparison below then fails on a fourth.
    ASSERT_TRUE(m_harness.runUntil([&] { return readyNoticesReceived().size() >= 3; }, 600));
    const std::string ready = testkit::GameProcedureWriter(Procedures::FUNCTION_ID_C_GMCL_QUEST_READY)
                                  .i32(0)
                                  .i32(kQuestLow)
                                  .bytes();
    EXPECT_EQ(readyNoticesReceived(), (std::vector<std::string>{ready, ready, ready}));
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
        // Adds up the frame times, so a value above zero proves that real time was passed in.
        updated += dt;
    }
    void setFieldScale(float fieldScale) override { scale = fieldScale; }
    void close() override
    {
        shown = false;
        // A closed arrow forgets its target, so a test can check the hidden state through pTraced
        // as well.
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
    // Makes a new component on each call and keeps it here. The caller only gets a plain pointer,
    // so pLayer has to live for as long as the layer is in use.
    engine::Node* createUITutorialLayer() override
    {
        pLayer = jqv::cc_make_shared(jqv::gui::Component::create());
        return pLayer.get();
    }
    // Takes the layer out of the layout but leaves pLayer set, so that a test can still ask the
    // removed layer for its parent.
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

    // Plain pointers that the test changes between frames; the test itself has to keep the nodes
    // alive.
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
        // The factory is set before initialize(), and it keeps the plain pointers before the parts
        // are moved to the manager. The manager owns them from then on, so m_pApproach, m_pReceive
        // and m_pLayers must not be used after its end.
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
        // The layout layer needs a component to draw into before a scene can hang the tutorial's
        // layer there.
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
        // The factory holds this fixture's address, so it must not stay behind in the manager's
        // static state.
        jqv::TutorialManager::setPartsFactory(nullptr);
    }

    // No quest for state 0, else the active quest in that state.
    static void setQuestState(int state)
    {
        jqv::QuestManager& quests = jqv::QuestManager::getInstance();
        // Starts from nothing, so a case never inherits the quest of the one before.
        quests.clear();
        if (state != 0) {
            // The base message makes the quest known under its ID; the state message names the
            // same ID and so has to come second.
            quests.recvQuestInfoBase(questtest::base(kQuestLow, 1001));
            quests.recvState(questtest::stateMessage(state, kQuestLow, 1700000300), state);
        }
    }

    bool uiLayerIsIn() const
    {
        // False as well when no layer was ever made. The parent is compared with the layout
        // layer's target, so a layer that hangs elsewhere does not count.
        return m_pLayers->pLayer && m_pLayers->pLayer->getParentComponent() ==
                                        jqv::LayoutLayerUITutorial::getInstance().getTarget();
    }

    // Made as a plain pointer so that tests can change the targets. The port declared next takes
    // it over and deletes it, so these two members must stay in this order.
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
    // Flag 61 silences both arrows. Without it a board wins over an enemy, whatever the quest, and
    // an enemy counts only with the quest in state 3.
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
    // All cases run on the one field scene, so they also check the changes between them, such as
    // the enemy's arrow returning after it was closed.
    for (const Case& c : cases) {
        if (c.flag61) {
            // The flag is set or taken back in each case, because the own flags last from one case
            // to the next.
            jqv::OwnManager::getInstance()->locallyOnFlag(ReleaseScene_GameField::kFlagFieldTutorial);
        } else {
            jqv::OwnManager::getInstance()->locallyFallFlag(ReleaseScene_GameField::kFlagFieldTutorial);
        }
        m_pTargets->pBoard = c.board ? pBoard.get() : nullptr;
        m_pTargets->pEnemy = c.enemy ? pEnemy.get() : nullptr;
        setQuestState(c.questState);
        // One frame has to be enough, as the field looks at its targets anew each time.
        m_harness.step();
        EXPECT_EQ(m_pApproach->shown, c.shown == kApproach) << c.name;
        // The target is checked along with the visibility: the right arrow at the wrong node would
        // fail here.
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
    // The arrow shrinks as the camera comes closer: at a zoom of 1.25 it would be 0.75 / 1.25 =
    // 0.6.
    EXPECT_FLOAT_EQ(m_pApproach->scale, 0.75f / zoom);
    EXPECT_GT(m_pApproach->updated, 0.0f) << "the frame time reaches the retargeting";

    m_pTargets->pEnemy = nullptr;
    // The same node now plays the board, so only the topic changes and the scale must stay the
    // same.
    m_pTargets->pBoard = pEnemy.get();
    m_harness.step();
    EXPECT_FLOAT_EQ(m_pReceive->scale, 0.75f / zoom);
}

TEST_F(FieldTutorialFlowTest, TheFieldAndTheBattleEachPutTheirUILayerInAndTakeItOutWhenLeft)
{
    startOnGameEntry();
    warpThroughLoading(1);
    EXPECT_TRUE(uiLayerIsIn()) << "the field entered";
    // Keeps the field's layer for the check after the battle has put its own into pLayer.
    const std::shared_ptr<jqv::gui::Component> pFieldLayer = m_pLayers->pLayer;
    testkit::ScopedPort<jqv::BattleScenePort> battle{std::make_unique<ReadyBattle>()};

    sendWarp(2, Reason::BATTLE_IN, 7);
    ASSERT_TRUE(runUntilCurrent<ReleaseScene_Battle>());
    // The layer is already out when the battle scene is current, before that warp has its
    // destination.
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
    // Each scene makes a layer of its own. The battle's is still held here, so a new one cannot
    // have its address.
    EXPECT_NE(m_pLayers->pLayer, pBattleLayer);
    EXPECT_TRUE(uiLayerIsIn()) << "the field entered again";
}

// The front HUD on the stage over the HUD's fixture layouts while the field's tutorial runs.
class FieldHudTutorialTest : public FieldTutorialFlowTest {
protected:
    FieldHudTutorialTest()
    {
        resourcetest::StorageContents files = fixtureMapPatch();
        // The map's files go in together with the HUD's, so one patch serves both the streaming
        // and the front HUD.
        installPatch(hudfiles::addFrontHud(files));
        m_pHud = m_frontHud.show(m_harness.scene(), 1.0f);
    }

    static void setFlag(int flag, bool standing)
    {
        if (standing) {
            jqv::OwnManager::getInstance()->locallyOnFlag(flag);
        } else {
            jqv::OwnManager::getInstance()->locallyFallFlag(flag);
        }
    }

    battletest::FrontHudOnStage m_frontHud;
    // Comes from show(), and the test checks it for null before using it.
    jqv::DefaultFrontHUD* m_pHud = nullptr;
};

TEST_F(FieldHudTutorialTest, TheFrontHudHearsTheEquipmentTutorialIsOverUnlessFlag62StandsWithout63)
{
    ASSERT_NE(m_pHud, nullptr);
    startOnGameEntry();
    warpThroughLoading(1);
    struct Case {
        bool started;
        bool ended;
        bool done;
    };
    // The tutorial counts as over unless it was started and not ended, so only {true, false} gives
    // false. That pair stands twice, to show that the HUD also goes back from done to not done.
    for (const Case& c : {Case{true, false, false}, Case{false, false, true}, Case{true, false, false},
                          Case{true, true, true}, Case{false, true, true}}) {
        setFlag(ReleaseScene_GameField::kFlagEquipTutorialStart, c.started);
        setFlag(ReleaseScene_GameField::kFlagEquipTutorialEnd, c.ended);
        m_harness.step();
        EXPECT_EQ(m_pHud->m_isEquipTutorialDone, c.done) << c.started << c.ended;
        // The own character is on the field in each of the cases, whatever the flags say.
        EXPECT_TRUE(m_pHud->m_isOwnCharacterOnField);
    }
}

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using jqv::Coord;
using jqv::FieldConstant;
using jqv::character::CharacterManager;

// High half 1 and low half 2, and 3 and 4 for the symbol: halves exchanged on the way would give
// another ID and show in the tests.
constexpr std::uint64_t kOwnCUID = 0x0000000100000002ull;
constexpr std::uint64_t kSymbolUID = 0x0000000300000004ull;
constexpr unsigned kSymbolID = 77;

// Writes a server procedure with the protocol's own writer, for messages with many structured
// arguments. The argument types decide the bytes, which is why callers write 0u where an unsigned
// field is meant.
template <class... Arguments> std::string procedure(unsigned int id, const Arguments&... arguments)
{
    tavol::Buffer buffer(0);
    GmClProto::runtime::writeProcedure(buffer, id, arguments...);
    // Takes the used size and not the storage's, and passes the length, so zero bytes inside the
    // message are kept.
    return std::string(reinterpret_cast<const char*>(buffer.getStorage().data()), buffer.getUsedSize());
}

// A window that covers the field, as the event windows do.
class CoveringWindow : public jqv::gui::Window {
public:
    static CoveringWindow* create()
    {
        auto* pWindow = new CoveringWindow;
        // This attribute marks the window as one that covers the field; a plain window would not
        // do for the test.
        pWindow->setAttributes(jqv::ReleaseScene_GameField::kEventWindowAttribute);
        return engine::finishCreate(pWindow, pWindow->init());
    }

private:
    CoveringWindow() = default;
};

// The field of the server's warp with the own character on it, as the character manager holds it and
// the start-up hands it to the field scene, over the window stack.
class OwnCharacterFieldTest : public WarpOnTheWireTest {
protected:
    OwnCharacterFieldTest()
    {
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(1700000000, 0);
        jqv::OwnManager::initialize();
        // Set before a player appears: the character manager can then tell by this ID which one is
        // the own character.
        jqv::OwnManager::getInstance()->setLoginCUID(kOwnCUID);
        characters().initialize();
        jqv::gui::WindowManager::initialize();
        m_pWindowRoot = jqv::cc_make_shared(jqv::gui::Window::create());
        m_pWindowRoot->setContentSize(m_harness.director().getVisibleSize());
        // The root is in the scene before the window manager is linked to it, so opened windows
        // have a place to be drawn in.
        m_harness.scene().addChild(m_pWindowRoot.get(), 2);
        jqv::gui::WindowManager::linkToRender(m_pWindowRoot);
    }

    ~OwnCharacterFieldTest() override
    {
        // The switch is static and would reach into later tests if this one stopped halfway.
        jqv::debug::DebugFlagState::setEnabled(jqv::debug::DebugFlag::PlayerPosInfo, false);
        // Windows are closed while their root is still linked; then the link goes, the root leaves
        // the scene and the manager ends.
        jqv::gui::WindowManager::terminateAllWindowSync();
        jqv::gui::WindowManager::unlinkToRender();
        m_pWindowRoot->removeFromParent();
        jqv::gui::WindowManager::terminate();
        characters().terminate();
        characters().setLevelAccessor(nullptr);
        // The character manager lives on after the scenes, so the node and the accessor it was
        // given are taken back.
        characters().setToAddNode(nullptr);
        jqv::OwnManager::terminate();
        jqv::GameTimer::terminate();
    }

    static CharacterManager& characters() { return CharacterManager::getInstance(); }
    // Null until the own player's message has been handled, so tests call enterTheFieldAt() first.
    static jqv::character::Character* own() { return characters().getSelfCharacter(); }

    // The game entry, then the warp onto the fixture map with the own character on the cell.
    void enterTheFieldAt(const Coord& cell)
    {
        startOnGameEntry();
        // The characters node outlives the scenes; the own character is in it before the field is ready.
        jqv::FeaturePorts::get<jqv::FieldSceneCharactersPort>().getCharactersNode();
        engine::RefPtr<jqv::PlayerAppear> pMessage(jqv::PlayerAppear::create());
        // The login's own ID, which makes this player the own character.
        pMessage->objectuid = GmClProto::pairFromUInt64<GmClProto::ObjectUID>(kOwnCUID);
        // A cell is turned into a map position, because the message carries positions, not cells.
        pMessage->mapPos = GmClProto::t_MapPos(FieldConstant::coordToPosition(cell).x,
                                               FieldConstant::coordToPosition(cell).y);
        pMessage->fRunVelocity = 200.0f;
        // Handed straight to the character manager, so tests that send nothing over the wire need
        // no login().
        characters().playerAppear(pMessage.get());
        warpThroughLoading(1);
        ASSERT_NE(own(), nullptr);
    }

    // The field's input takes touches once the way in is over.
    bool inputTakesTouches()
    {
        // Being ready is not enough: taps sent during the way in would be lost, so tests wait for
        // this first.
        return m_harness.runUntil([] { return field().inputDelegate()->isEnabled(); }, 600);
    }

    static engine::Vec2 ownPosition() { return own()->getPosition(); }

    // Null when the current scene has no such layer among its direct children. It needs a field
    // scene to be current.
    static jqv::TouchEffectLayer* touchEffectLayer()
    {
        for (engine::Node* pChild : current<ReleaseScene_GameField>()->getChildren()) {
            if (auto* pLayer = dynamic_cast<jqv::TouchEffectLayer*>(pChild)) {
                return pLayer;
            }
        }
        return nullptr;
    }

    std::shared_ptr<jqv::gui::Window> openCoveringWindow()
    {
        return jqv::gui::WindowManager::createWindowDirect<CoveringWindow>();
    }

    void close(const std::shared_ptr<jqv::gui::Window>& pWindow)
    {
        jqv::gui::WindowManager::closeWindow(pWindow);
        // Closing may take frames, so the helper returns only when the window has left the stack.
        ASSERT_TRUE(m_harness.runUntil([&] { return !jqv::gui::WindowManager::isOnStack(pWindow); }, 600));
    }

    // A battle symbol the server puts on the field where the own character stands.
    void symbolOnTheOwnCharacter()
    {
        // The position is read when the message is built, so the symbol touches the character from
        // its first frame.
        const engine::Vec2 at = ownPosition();
        m_game.peer().sendGameProcedure(
            procedure(Ids::FUNCTION_ID_S_GMCL_FIELD_BATTLE_EFFECT_APPEAR, 1u,
                      GmClProto::pairFromUInt64<GmClProto::ObjectUID>(kSymbolUID), kSymbolID,
                      tavol::string("slime"), GmClProto::name_prefix_t(), 0, GmClProto::t_ModelVolume(),
                      GmClProto::t_AreaUID(), GmClProto::t_MapPos(at.x, at.y), 0, 0,
                      GmClProto::t_BattleEffectEncountInfo(1, 3), GmClProto::e_AppearReason(), 0, 0u));
        // The message crosses the wire first; the wait ends when the character manager knows the
        // symbol.
        ASSERT_TRUE(m_harness.runUntil([] { return characters().getCharacter(kSymbolUID) != nullptr; }, 600));
    }

    std::size_t entryRequests() const
    {
        return m_game.peer().receivedGameProcedures(Ids::FUNCTION_ID_C_GMCL_BATTLE_ENTRY_REQ).size();
    }

    // The real adapters, not doubles: these tests are about the characters as the game itself
    // hands them to the field scene.
    testkit::ScopedPort<jqv::FieldSceneCharactersPort> m_fieldCharacters{
        std::make_unique<jqv::SceneFieldCharacters>()};
    testkit::ScopedPort<jqv::OwnPort> m_ownPort{std::make_unique<jqv::OwnManagerPort>()};
    std::shared_ptr<jqv::gui::Component> m_pWindowRoot;
};

TEST_F(OwnCharacterFieldTest, TheCameraIsOnTheOwnCharacterFromItsFirstFrameAndATapWalksItToTheMarker)
{
    enterTheFieldAt(Coord(0, 0));
    m_harness.step();
    const std::shared_ptr<jqv::Camera>& pCamera = field().getCamera();
    // The view point is the negated position of the character, as the map is moved against the
    // camera.
    EXPECT_EQ(pCamera->getViewPoint(), -ownPosition());
    EXPECT_EQ(pCamera->getPosition(), pCamera->getGoal()) << "looked at at once, not eased towards";
    EXPECT_EQ(pCamera->getBehavior(), jqv::Camera::kCameraBehavior_Free);
    ASSERT_TRUE(field().inputDelegate()->existsOperationObject());

    ASSERT_TRUE(inputTakesTouches());
    m_harness.tap(screenPointOf(Coord(0, 1)));
    ASSERT_TRUE(own()->isMoving());
    // Kept because the marker is checked again after the walk, when it must be hidden.
    jqv::field::Marker* pMarker = field().moveMarker()->getCurrentMarker();
    ASSERT_NE(pMarker, nullptr);
    EXPECT_TRUE(pMarker->isShowing());
    EXPECT_EQ(field().moveMarker()->getCurrentCoord(), Coord(0, 1));

    ASSERT_TRUE(m_harness.runUntil([] { return !own()->isMoving(); }, 600));
    EXPECT_EQ(FieldConstant::positionToCoord3(own()->getPosition3()), Coord(0, 1));
    EXPECT_FALSE(pMarker->isShowing()) << "the marker goes when the walk ends";
}

TEST_F(OwnCharacterFieldTest, TheWeatherStaysOnTheScreenWhileTheCameraPansAndZoomsTheMap)
{
    // Started and given its weather before the field is entered, so that the scene finds a node to
    // put on the map. Area 7 is the one the warp goes to.
    jqv::Weather::initialize();
    jqv::Weather::getInstance()->receiveUpdateWeather(7, 0);
    jqv::WeatherDecorator* pDecorator = jqv::Weather::getInstance()->getDecorator();
    ASSERT_NE(pDecorator, nullptr);
    enterTheFieldAt(Coord(1, 1));
    engine::Node* pWeather = pDecorator->getWeatherNode();
    ASSERT_NE(pWeather->getParent(), nullptr) << "the scene put the weather on the map";
    ASSERT_TRUE(inputTakesTouches());
    // Measures two things: the weather's origin must stay at the screen's origin, which a pan
    // would move, and 100 units must stay 100 long, which a zoom would change.
    const auto onTheScreen = [&] {
        const engine::Vec2 origin = pWeather->convertToWorldSpace(engine::Vec2());
        const engine::Vec2 unit = pWeather->convertToWorldSpace(engine::Vec2(100.0f, 0.0f)) - origin;
        EXPECT_NEAR(origin.x, 0.0f, 0.5f);
        EXPECT_NEAR(origin.y, 0.0f, 0.5f);
        EXPECT_NEAR(unit.x, 100.0f, 0.01f);
    };
    onTheScreen();

    const engine::Vec2 terrainBefore = field().getTerrainNode()->getPosition();
    // A move of 120 to the right and 60 up, followed by a second of frames for the camera to act
    // on it.
    m_harness.drag(engine::Vec2(300.0f, 600.0f), engine::Vec2(420.0f, 660.0f));
    m_harness.runFor(1.0);
    EXPECT_NE(field().getTerrainNode()->getPosition(), terrainBefore) << "the drag panned the map";
    onTheScreen();

    const float zoomBefore = field().getCamera()->getZoom();
    // The fingers go from 200 to 320 apart, so the camera has to zoom in.
    m_harness.pinch(engine::Vec2(360.0f, 640.0f), 200.0f, 320.0f);
    m_harness.runFor(1.0);
    EXPECT_GT(field().getCamera()->getZoom(), zoomBefore) << "the pinch zoomed the map";
    onTheScreen();
    jqv::Weather::terminate();
}

TEST_F(OwnCharacterFieldTest, ASymbolTouchedUnderAnEventWindowStartsNoBattleUntilTheLastWindowCloses)
{
    login();
    // Sets the battle tutorial's flag beforehand, so that it is standing when the symbol is
    // touched.
    jqv::OwnManager::getInstance()->locallyOnFlag(jqv::character::BattleSymbol::kBattleTutorialFlag);
    enterTheFieldAt(Coord(1, 1));
    EXPECT_TRUE(jqv::character::encounter::Setting::isAllowEncount());
    const std::shared_ptr<jqv::gui::Window> pFirst = openCoveringWindow();
    // Two windows, because closing the upper one must not give the field back while the lower one
    // still covers it.
    const std::shared_ptr<jqv::gui::Window> pSecond = openCoveringWindow();
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_FALSE(jqv::character::encounter::Setting::isAllowEncount());
    EXPECT_FALSE(field().mapLayer()->isVisible());

    symbolOnTheOwnCharacter();
    // The symbol lies on the character for sixty frames, so only the window keeps the battle from
    // starting.
    m_harness.step(60);
    EXPECT_EQ(entryRequests(), 0u) << "under both windows";
    close(pSecond);
    m_harness.step(60);
    EXPECT_EQ(entryRequests(), 0u) << "under the first window";
    EXPECT_FALSE(field().mapLayer()->isVisible());

    close(pFirst);
    EXPECT_TRUE(field().mapLayer()->isVisible());
    EXPECT_TRUE(jqv::character::encounter::Setting::isAllowEncount());
    // Nothing is touched anew: the symbol that has been lying there all along starts the battle
    // once encounters are allowed again.
    ASSERT_TRUE(m_harness.runUntil([this] { return entryRequests() > 0; }, 600));
    m_harness.step(30);
    // Still one after thirty more frames, although the contact goes on.
    EXPECT_EQ(entryRequests(), 1u);
}

TEST_F(OwnCharacterFieldTest, ThePlayerPositionSwitchShowsWhereTheOwnCharacterStands)
{
    enterTheFieldAt(Coord(1, 1));
    jqv::TouchEffectLayer* pLayer = touchEffectLayer();
    ASSERT_NE(pLayer, nullptr);
    engine::TextLabel* pLabel = pLayer->getDebugLabel();
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLayer->getChildByTag(jqv::TouchEffectLayer::kDebugLabelTag), pLabel);
    m_harness.step();
    // The label exists from the start and is merely hidden while the switch is off.
    EXPECT_FALSE(pLabel->isVisible());

    jqv::debug::DebugFlagState::setEnabled(jqv::debug::DebugFlag::PlayerPosInfo, true);
    m_harness.step();
    // Both positions are read after the frame that wrote the label and before another one runs, so
    // the text must match them to the last digit.
    const engine::Vec2 screen = own()->convertToWorldSpace(engine::Vec2());
    const engine::Vec2 map = ownPosition();
    EXPECT_TRUE(pLabel->isVisible());
    EXPECT_EQ(pLabel->getString(),
              jqv::formatting::Format("Player ScreenPos\n %f \n %f \n\nPlayer MapPos\n %f \n %f",
                                      static_cast<double>(screen.x), static_cast<double>(screen.y),
                                      static_cast<double>(map.x), static_cast<double>(map.y)));
    const engine::Size window = m_harness.director().getWinSize();
    // 55 percent of the window's width and 20 percent of its height, so the place follows the
    // window's size.
    EXPECT_EQ(pLabel->getPosition(), engine::Vec2(window.width * 0.55f, window.height * 0.2f));

    jqv::debug::DebugFlagState::setEnabled(jqv::debug::DebugFlag::PlayerPosInfo, false);
    m_harness.step();
    EXPECT_FALSE(pLabel->isVisible());
}

} // namespace
