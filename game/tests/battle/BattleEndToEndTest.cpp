// One bout against the scripted game server on 127.0.0.1, through the real receivers, the battle's
// port adapters and the battle scene: the server starts the battle, the bout and its sequencer and
// sends one sequence with the result; the client reports the bout loaded once and the events
// played 90 frames after the result ran; the bout's music plays once the bout loads.
#include "../field_avatar/AvatarFixture.h"
#include "BattleFixture.h"

#include "base/object/CCMakeShared.h"
#include "base/time/GameTimer.h"
#include "base/utility/MultiID.h"
#include "battle/BattleReceiver.h"
#include "battle/BattleSceneHub.h"
#include "battle/BattleSceneLink.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSystem.h"
#include "battle/ui/GiveUpWindow.h"
#include "character/OwnManager.h"
#include "character/OwnManagerPort.h"
#include "gui/Window.h"
#include "gui/WindowManager.h"
#include "network/port/BattlePort.h"
#include "network/port/OwnPort.h"
#include "platform/android/session/PlatformServicePort.h"
#include "protocol/battle_quest.h"
#include "protocol/common.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/ProcedureEncoding.h"
#include "scene/ReleaseScene/ReleaseScene_Battle.h"
#include "scene/port/BattleScenePort.h"
#include "startup/adapters/battle/BattleChatWindow.h"
#include "startup/adapters/battle/BattleJobDictionaryNames.h"
#include "startup/adapters/character/CharacterEquippedItemStatus.h"
#include "startup/adapters/character/CharacterJobStatus.h"
#include "startup/adapters/network/NetworkResourceManager.h"
#include "system/scene/SceneManager.h"
#include "system/sound/SoundManager.h"

#include "engine/audio/AudioEngine.h"

#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"
#include "engine/scene/Scene.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/port/NotWiredLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using jqv::BattleSystem;
using jqv::BoutSystem;

constexpr std::uint32_t kBoutInitializeComplete = 0x6992ea37;
constexpr std::uint32_t kPlayEventEnd = 0xcc669dab;
// Each uid is a high and a low word: kBattle is 0x700000001, while kBout has a high word of 0 and
// so reads as plain 42.
const GmClProto::t_BattleSystemUID kBattle(7, 1);
const GmClProto::t_BoutSystemUID kBout(0, 42);
const GmClProto::t_BoutEventSequenceUID kSequence(0, 5);
// Milliseconds on the sequencer's own clock, not a time of day.
constexpr int kResultTime = 500;
constexpr std::uint32_t kBoutMusic = 3;

// Music is asked for as ".mp3" and stored as ".ogg".
std::string boutMusicPath()
{
    // MultiID(3) prints as 000_000_00003, which makes the path sound/bgm/000_000_00003.ogg.
    return "sound/bgm/" + jqv::MultiID(kBoutMusic).toString() + ".ogg";
}

// Counts the playMusic calls recorded for exactly this path since the fixture's constructor
// cleared the list; other operations and other music are left out.
int musicPlaysOf(const std::string& path)
{
    int plays = 0;
    for (const auto& call : engine::audio::AudioEngine::getInstance()->calls()) {
        plays += call.operation == "playMusic" && call.path == path ? 1 : 0;
    }
    return plays;
}

// Only the used part of the buffer becomes the message. The length is passed outright so that zero
// bytes inside it survive.
template <class... Arguments> std::string endToEndProcedure(unsigned int id, const Arguments&... arguments)
{
    tavol::Buffer buffer(0);
    GmClProto::runtime::writeProcedure(buffer, id, arguments...);
    return std::string(reinterpret_cast<const char*>(buffer.getStorage().data()), buffer.getUsedSize());
}

// Splits the time into the two 32-bit words the protocol carries, high word first: 500 becomes {0,
// 500} and 0x1000001F4 becomes {1, 500}.
GmClProto::t_SequenceTime sequenceTime(std::uint64_t milliseconds)
{
    return {static_cast<int>(milliseconds >> 32), static_cast<int>(milliseconds & 0xffffffffu)};
}

// Joins the scripted server to the real receivers, ports and battle scene. A test sends messages
// with send(), enters the scene at the point its case needs, and waits on the state of the bout or
// on what the server received. Entering the scene before the battle starts and entering it after
// the bout exists are two different paths, and both are tested.
class BattleEndToEndTest : public battletest::BattleFixture {
protected:
    // The base class takes the stored files in its constructor, ahead of everything in this body:
    // the music under its stored name, a standby motion and a picture for the characters, and the
    // give-up window's button pictures.
    BattleEndToEndTest()
        : battletest::BattleFixture(
              engine::Size(720, 1280),
              resourcetest::StorageContents()
                  .file(boutMusicPath(), "bout music")
                  .file(jqv::MotionTbl::makeFilePath("pc_standby"), avatartest::humanMotion())
                  .file("motion/png/plain.png", avatartest::png(4, 4, {200, 200, 200, 255}))
                  .file(jqv::GiveUpWindow::kButtonPath, avatartest::png(40, 40, {200, 200, 200, 255}))
                  .file(jqv::GiveUpWindow::kButtonCoverPath, avatartest::png(40, 40, {200, 200, 200, 255})))
    {
        // TearDown searches the log for ports that fell back to their defaults, so lines of every
        // severity are kept from here on.
        m_log.captureEverySeverity();
        jqv::OwnManager::initialize();
        jqv::flash::Engine::initialize();
        jqv::LinkageTbl::init();
        jqv::SoundManager::initialize();
        // Cleared after the sound manager has started, so that musicPlaysOf counts only what comes
        // later.
        engine::audio::AudioEngine::getInstance()->clearCalls();
        jqv::SceneManager::initialize(&m_harness.scene());
        // The hook supplies the battle's hub. It is set before the login, and so before a test can
        // enter the scene.
        jqv::SceneManager::hooks().createBattleSceneHub = []() -> engine::Node* {
            return jqv::BattleSceneHub::create();
        };
        m_server.login();
    }

    // A whole bout reaches no port's default.
    void TearDown() override { EXPECT_EQ(testkit::notWiredLines(m_log.lines()), std::vector<std::string>()); }

    // Runs after TearDown, so nothing logged here counts against the test. The scene leaves before
    // the managers end, and the hook is cleared before the scene manager goes. The bout is deleted
    // before the battle system is terminated, and one more frame runs before the release pool is
    // emptied and the flash engine, its renderer and the linkage table are ended. m_pScene is null
    // if the test stopped before entering the scene.
    ~BattleEndToEndTest() override
    {
        if (m_pScene) {
            m_pScene->removeFromParent(true);
        }
        jqv::SceneManager::hooks().createBattleSceneHub = nullptr;
        jqv::SceneManager::terminate();
        jqv::SoundManager::terminate();
        jqv::OwnManager::terminate();
        jqv::BattleSystem::deleteBout();
        jqv::BattleSystem::terminate();
        m_harness.step();
        jqv::utility::ReleaseObjectPool::clear();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
        jqv::LinkageTbl::term();
    }

    // The fixture holds its own reference beside the parent's, so tests can query the scene and
    // the destructor can remove it.
    void enterBattleScene()
    {
        m_pScene = jqv::ReleaseScene_Battle::create();
        m_harness.scene().addChild(m_pScene.get());
    }

    void send(const std::string& bytes) { m_server.peer().sendGameProcedure(bytes); }

    // The client's bout request: the battle and the bout uid, high word first.
    static void expectBoutRequest(testkit::GameProcedureReader reader)
    {
        // 7 and 1 are kBattle, 0 and 42 are kBout; atEnd() makes any further field fail.
        EXPECT_EQ(reader.i32(), 7);
        EXPECT_EQ(reader.i32(), 1);
        EXPECT_EQ(reader.i32(), 0);
        EXPECT_EQ(reader.i32(), 42);
        EXPECT_TRUE(reader.atEnd());
    }

    // These members are built in this order before the constructor body and destroyed in reverse
    // after the destructor's, so the ports are in place both for the login and while the managers
    // shut down.
    testkit::LoggedInGame m_server{m_harness};
    testkit::ScopedPort<jqv::BattlePort> m_battle{std::make_unique<jqv::BattleReceiver>()};
    testkit::ScopedPort<jqv::BattleScenePort> m_sceneLink{std::make_unique<jqv::BattleSceneLink>()};
    // The own character's record watches these from its start.
    testkit::ScopedPort<jqv::EquippedItemStatusPort> m_equippedStatus{
        std::make_unique<jqv::CharacterEquippedItemStatus>()};
    testkit::ScopedPort<jqv::JobStatusPort> m_jobStatus{std::make_unique<jqv::CharacterJobStatus>()};
    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnManagerPort>()};
    testkit::ScopedPort<jqv::PlatformPort> m_platform{std::make_unique<jqv::PlatformServicePort>()};
    testkit::ScopedPort<jqv::ResourcePort> m_resources{std::make_unique<jqv::NetworkResourceManager>()};
    testkit::ScopedPort<jqv::JobNamesPort> m_jobNames{std::make_unique<jqv::BattleJobDictionaryNames>()};
    testkit::ScopedPort<jqv::BattleChatWindowPort> m_chatWindow{std::make_unique<jqv::BattleChatWindow>()};
    engine::RefPtr<jqv::ReleaseScene_Battle> m_pScene;
};

TEST_F(BattleEndToEndTest, OneBoutFromInitialisationToTheEndOfItsEvents)
{
    // The scene is entered before there is a battle, so it has to pick the bout up in its own
    // frames.
    enterBattleScene();
    send(endToEndProcedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_INITIALIZE, kBattle));
    send(endToEndProcedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_INITIALIZE, kBattle, kBout, 1u, 2u, kBoutMusic,
                           4u, 0, 0));
    // The sequencer starts at the present moment, so the result's time of 500 lies about half a
    // second ahead.
    send(endToEndProcedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_SEQUENCER_INITIALIZE, kBout,
                           sequenceTime(jqv::GameTimer::getImmediateTime()), sequenceTime(0), 1));
    ASSERT_TRUE(m_server.awaitSent(kBoutInitializeComplete, 1));
    const BoutSystem* pBout = BattleSystem::getCurrentBout();
    ASSERT_NE(pBout, nullptr) << "the scene's per-frame check applied the loaded bout";
    EXPECT_EQ(pBout->getUID(), 42u);
    EXPECT_EQ(m_pScene->getProgress(), jqv::ReleaseScene_Battle::kProgress_BoutRunning);
    ASSERT_NE(pBout->getBoutSequencer(), nullptr);
    EXPECT_TRUE(pBout->getBoutSequencer()->isRunning());

    GmClProto::t_BattleResultInfo result;
    result.eBattleResultType = GmClProto::e_BattleResultType(0);
    // Begin, event and end carry the same kSequence, which ties the result to its sequence.
    send(endToEndProcedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_BEGIN, kSequence, kBout));
    send(endToEndProcedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_BOUT_RESULT,
                           GmClProto::t_BoutEventHeader(kSequence, {0, 1}, {0, 0}, sequenceTime(kResultTime)),
                           result));
    send(endToEndProcedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_EVENT_SEQUENCE_END, kSequence));
    // The queue must first be seen holding the result. Without this wait the next one could pass
    // at once, as the queue is also empty before the event arrives.
    ASSERT_TRUE(
        m_harness.runUntil([&] { return pBout->getBoutSequencer()->getQueuedEventCount() == 1; }, 2000));

    // The result runs in the frame its time comes; the bout's result state begins in the next.
    ASSERT_TRUE(
        m_harness.runUntil([&] { return pBout->getBoutSequencer()->getQueuedEventCount() == 0; }, 200));
    EXPECT_GE(pBout->getBoutSequencer()->getClock(), static_cast<std::uint64_t>(kResultTime));
    EXPECT_FALSE(pBout->isFinished());
    // The loop makes one step fewer than the wait: for 90 frames, 89 steps in which the bout must
    // not reach stateExit. After them it counts as finished but has not left yet, and the single
    // step further down takes it there.
    for (int frame = 1; frame < battletest::kResultWaitFrames; ++frame) {
        m_harness.step();
        ASSERT_FALSE(pBout->isStateOf(&BoutSystem::stateExit)) << "frame " << frame;
    }
    EXPECT_TRUE(pBout->isFinished());
    EXPECT_EQ(m_pScene->getProgress(), jqv::ReleaseScene_Battle::kProgress_BoutFinished);
    m_harness.step();
    EXPECT_TRUE(pBout->isStateOf(&BoutSystem::stateExit));
    ASSERT_TRUE(m_server.awaitSent(kPlayEventEnd, 1));
    // awaitSent is met by the first report; these extra frames give a second one time to show, so
    // the sizes of 1 below mean exactly once.
    m_harness.step(30);

    const auto completes = m_server.sent(kBoutInitializeComplete);
    ASSERT_EQ(completes.size(), 1u);
    expectBoutRequest(completes.front());
    const auto ends = m_server.sent(kPlayEventEnd);
    ASSERT_EQ(ends.size(), 1u);
    expectBoutRequest(ends.front());

    // The scene's end also ends the battle system and takes the bout off the scheduler, so here
    // the destructor finds no battle left to end.
    m_pScene->onFinalizeEnd();
    EXPECT_FALSE(BattleSystem::isInitialized());
    EXPECT_FALSE(engine::Director::getInstance().getScheduler().isUpdateScheduled(pBout));
}

// The field hands the battle over: the scene entered after the bout exists stitches the battle's hub
// and starts the bout's music, which the bout's own load then leaves playing.
TEST_F(BattleEndToEndTest, TheBoutsMusicPlaysOnceWhenTheSceneTakesTheBattleOver)
{
    send(endToEndProcedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_INITIALIZE, kBattle));
    send(endToEndProcedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_INITIALIZE, kBattle, kBout, 1u, 2u, kBoutMusic,
                           4u, 0, 0));
    // With no scene to take it over, the bout exists but plays nothing, which gives the count of 0
    // that the later check builds on.
    ASSERT_TRUE(m_harness.runUntil([] { return BattleSystem::getActiveBout() != nullptr; }, 2000));
    EXPECT_EQ(musicPlaysOf(boutMusicPath()), 0);

    enterBattleScene();
    ASSERT_TRUE(BattleSystem::isSceneHubStitched());
    send(endToEndProcedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_SEQUENCER_INITIALIZE, kBout,
                           sequenceTime(jqv::GameTimer::getImmediateTime()), sequenceTime(0), 1));
    ASSERT_TRUE(m_server.awaitSent(kBoutInitializeComplete, 1));

    // Both the scene's entry and the bout's load are over by now. A load that started the same
    // music again would make this 2.
    EXPECT_EQ(musicPlaysOf(boutMusicPath()), 1);
    EXPECT_TRUE(jqv::SoundManager::isPlayingMusic());
}

} // namespace

namespace {

// Two characters the server announces into the running bout, one on each side: each enters the
// field, loads its battle motions and stands in its standby motion.
TEST_F(BattleEndToEndTest, TwoAnnouncedCharactersLoadTheirMotionsAndStand)
{
    enterBattleScene();
    send(endToEndProcedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_INITIALIZE, kBattle));
    send(endToEndProcedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_INITIALIZE, kBattle, kBout, 1u, 2u, kBoutMusic,
                           4u, 0, 0));
    send(endToEndProcedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_SEQUENCER_INITIALIZE, kBout,
                           sequenceTime(jqv::GameTimer::getImmediateTime()), sequenceTime(0), 1));
    ASSERT_TRUE(m_server.awaitSent(kBoutInitializeComplete, 1));
    // The uid drives the differences: 1 is the hero at x 300 in group 10, 2 the foe at x 700 in
    // group 20. It also serves as the direction, which decides the home side checked below.
    for (int uid : {1, 2}) {
        GmClProto::t_CharShape shape;
        shape.fScale = 1.0f;
        GmClProto::t_BoutCharStatus status;
        status.iNowHitPoint = 50;
        status.iMaxHitPoint = 100;
        GmClProto::t_BattleAppearStatus appear;
        appear.eBattleAppearKind =
            GmClProto::e_BattleAppearKind(GmClProto::e_BattleAppearKind::E_BATTLE_APPEAR_KIND_ALREADY);
        send(endToEndProcedure(
            Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUTCHAR_APPEAR, kBout, GmClProto::t_BoutCharUID(0, uid), shape,
            0u, tavol::string(uid == 1 ? "hero" : "foe"), GmClProto::name_prefix_t(),
            GmClProto::e_BattleCharElemental(0), status, GmClProto::t_BoutCharAdditionalInfo(),
            GmClProto::t_BattlePosition(uid == 1 ? 300 : 700, 300), GmClProto::e_BattleDirection(uid),
            GmClProto::t_BattleGroupUID(0, uid * 10), GmClProto::t_BoutCharSkillParameter(), appear));
    }
    BoutSystem* pBout = BattleSystem::getCurrentBout();
    ASSERT_NE(pBout, nullptr);
    const jqv::BoutCharacterManager& characters = *pBout->getCharacterManager();
    // Characters report their motion as an index, so the name is looked up once before the wait.
    const int standby = jqv::MotionTbl::getInstance()->typeStringToIndex("B_STANDBY");
    ASSERT_TRUE(m_harness.runUntil(
        [&] {
            // The count comes first: with no characters the loop would find nothing wrong and the
            // wait would end at once.
            if (characters.getCharacterCount() != 2) {
                return false;
            }
            for (const auto& pCharacter : characters.getCharacters()) {
                // All three must hold in the same frame, for both characters: no load pending, the
                // standby state and the standby motion playing.
                if (pCharacter->getPendingMotionLoads() > 0 || !pCharacter->isStandbyState() ||
                    pCharacter->getCurrentMotion() != standby) {
                    return false;
                }
            }
            return true;
        },
        2000));
    const jqv::BoutCharacter* pHero = characters.getCharacterByCUID(1);
    ASSERT_NE(pHero, nullptr);
    EXPECT_EQ(pHero->getCharacterName(), "hero");
    EXPECT_EQ(pHero->getBattleGroupUID(), 10u);
    // Direction 1 gives HomeDirRight and direction 2 HomeDirLeft.
    EXPECT_FLOAT_EQ(pHero->getHomeDir(), jqv::BoutCharacter::HomeDirRight);
    EXPECT_FLOAT_EQ(characters.getCharacterByCUID(2)->getHomeDir(), jqv::BoutCharacter::HomeDirLeft);
    EXPECT_EQ(pHero->getAvatar()->getCurrentMotionName(), "pc_standby");
    EXPECT_TRUE(pBout->isOperative()) << "an arrived character opens the bout to commands";
}

// The server offers the own character to give up before the battle scene took the battle over: the
// window waits and opens when the scene is entered; once the scene shows the battle it opens at once.
TEST_F(BattleEndToEndTest, TheGiveUpWindowWaitsForTheBattleSceneAndThenOpensAtOnce)
{
    // The fixture has no window layer, so this test builds one and takes it down itself at the
    // end, before the fixture's destructor ends the managers.
    jqv::gui::WindowManager::initialize();
    const std::shared_ptr<jqv::gui::Window> pWindows = jqv::cc_make_shared(jqv::gui::Window::create());
    m_harness.scene().addChild(pWindows.get(), 2);
    jqv::gui::WindowManager::linkToRender(pWindows);
    const auto window = [] { return jqv::gui::WindowManager::searchWindow<jqv::GiveUpWindow>(); };
    constexpr std::uint64_t own = 0x500000009ull;
    jqv::FeaturePorts::get<jqv::OwnPort>().setLoginCUID(own);

    send(endToEndProcedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_INITIALIZE, kBattle));
    send(endToEndProcedure(Ids::FUNCTION_ID_S_GMCL_BATTLE_BOUT_INITIALIZE, kBattle, kBout, 1u, 2u, kBoutMusic,
                           4u, 0, 0));
    ASSERT_TRUE(m_harness.runUntil([] { return BattleSystem::getActiveBout() != nullptr; }, 2000));
    // own + 1 is another character, whose offer must open nothing here. The own offer follows at
    // once, and five frames without a battle scene show that it is held back.
    BattleSystem::popUpGiveUpWindow(own + 1, 120000);
    BattleSystem::popUpGiveUpWindow(own, 120000);
    m_harness.step(5);
    EXPECT_EQ(window(), nullptr);

    enterBattleScene();
    EXPECT_TRUE(m_harness.runUntil([&window] { return window() != nullptr; }, 10)) << "pulled by the scene";
    // The first window must be gone before the next offer, or the wait after that offer would be
    // met by the old window.
    BattleSystem::closeGiveUpWindow(own);
    ASSERT_TRUE(m_harness.runUntil([&window] { return window() == nullptr; }, 10));
    BattleSystem::popUpGiveUpWindow(own, 60000);
    EXPECT_TRUE(m_harness.runUntil([&window] { return window() != nullptr; }, 10)) << "at once";

    // The windows close while the manager is still linked to their layer; only then is the layer
    // unlinked and removed, and the manager ends last.
    jqv::gui::WindowManager::terminateAllWindowSync();
    jqv::gui::WindowManager::unlinkToRender();
    pWindows->removeFromParent();
    jqv::gui::WindowManager::terminate();
}

} // namespace
