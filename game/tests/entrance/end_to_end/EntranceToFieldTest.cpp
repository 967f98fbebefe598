// The entrance walked by touches on loopback as far as the character login, then on with the game
// session the start-up installs: the game entry waits for the local world's first warp, the loading
// scene streams the fixture map's area and the field scene runs with the own character on it; a quest
// the server starts as the character arrives warps on to the field that reports the quest ready. Then
// the server goes away: in the field the login flow logs in again, during the loading with the world
// gone it returns to the title. A server that takes the login and then stays mute is told at a
// deadline, and the way leads back to the title too: at once in a fresh login, after two relogins in
// the game. A server that breaks the way onto the field (a warp the client cannot read or without
// its area's entry or finish, an own character that never appears, a loss right behind the warp) is
// told at a deadline or as the loss it is, and the relogin after it reaches the field. A field whose
// terrain cannot be loaded ends the game as a failed download does, whichever warp leads there.
#include "../../quest/QuestTestMessages.h"
#include "../EntranceEndToEndFixture.h"

#include "base/object/CCMakeShared.h"
#include "battle/BattleSceneLink.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/OwnManager.h"
#include "character/OwnManagerPort.h"
#include "entrance/ReleaseScene_HostSelector.h"
#include "field/Field.h"
#include "field/SingletonHolder.h"
#include "field/resource/MapInfoResourceManager.h"
#include "gui/Button.h"
#include "gui/LabelTTF.h"
#include "gui/Window.h"
#include "gui/WindowManager.h"
#include "hud/HudMetrics.h"
#include "hud/NotifyWindow.h"
#include "hud/PopUpWindow.h"
#include "network/LoginServices.h"
#include "network/NetworkManager.h"
#include "network/authentication/Authentication.h"
#include "network/login/Login.h"
#include "network/login/MessageText.h"
#include "network/login/NetworkLoginPort.h"
#include "network/port/GameSessionPort.h"
#include "network/port/LoginPort.h"
#include "network/rpc/AwaitedAnswer.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/QuestSrcManager.h"
#include "quest_gui/result/QuestEndWipeEffect.h"
#include "scene/ReleaseScene/ReleaseScene_Battle.h"
#include "scene/ReleaseScene/ReleaseScene_GameField.h"
#include "scene/ReleaseScene/ReleaseScene_Loading.h"
#include "scene/port/BattleScenePort.h"
#include "scene/port/FieldSceneCharactersPort.h"
#include "scene/warp/WarpMediator.h"
#include "scene/warp/WarpObject.h"
#include "scene/warp/WarpState.h"
#include "startup/GameInformation.h"
#include "startup/adapters/chat/ChatCommunity.h"
#include "startup/adapters/chat/ChatOwnVersus.h"
#include "startup/adapters/entrance/EntranceAccountLoginScene.h"
#include "startup/adapters/entrance/EntranceGameSession.h"
#include "startup/adapters/hud/HudBackHudFeatures.h"
#include "startup/adapters/hud/HudOwnCharacter.h"
#include "startup/adapters/hud/HudSkitStory.h"
#include "startup/adapters/network/NetworkGameSession.h"
#include "startup/adapters/network/NetworkLoginServices.h"
#include "startup/adapters/quest/QuestFieldNavigation.h"
#include "startup/adapters/scene/SceneChatWindow.h"
#include "startup/adapters/scene/SceneEntranceTips.h"
#include "startup/adapters/scene/SceneFieldCharacters.h"
#include "startup/adapters/scene/SceneShopArrival.h"
#include "system/input/KeypadEventDispatcher.h"

#include "corelib/net/ScopedAddressResolver.h"
#include "engine/loop/Director.h"
#include "game/testing/field/FieldMapFixture.h"
#include "game/testing/login/DispatchMarks.h"
#include "game/testing/login/LossUnread.h"
#include "game/testing/scene/SharedViewScaleReset.h"
#include "protocol/login_social_field/e_WarpReason.h"
#include "testing/net/HeldLookupResolver.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/port/NotWiredLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using jqv::ReleaseScene_GameField;
using jqv::ReleaseScene_Loading;
using testkit::FieldMapFixture;

constexpr std::uint32_t kWarpFinishResponse = 0x217e2502;
constexpr std::uint32_t kZoneIn = 0x264f15d2;
constexpr std::uint32_t kQuestReady = 0x1acb9ad4;
// The ready notice's repeat, in frames of the manual clock.
constexpr int kFramesBetweenNotices = 5 * 60;
constexpr int kFieldAreaID = 7;
constexpr std::uint64_t kCharacter = testkit::LocalLoginWorld::kFirstCharacter;

class EntranceToFieldTest : public EntranceEndToEndFixture {
protected:
    EntranceToFieldTest() : EntranceEndToEndFixture(std::make_unique<jqv::EntranceGameSession>())
    {
        for (const auto& [name, bytes] : FieldMapFixture::files()) {
            m_patchFiles[name] = std::string(bytes.begin(), bytes.end());
        }
        // The pack list the patch storage reads its file table with; the fixture map packs nothing.
        m_patchFiles["binfilelist.txt"] = "";
        servePatch();
        m_world.setFieldWarp(kFieldAreaID, FieldMapFixture::mapFileID().toString());
        jqv::KeypadEventDispatcher::initialize();
        jqv::OwnManager::initialize();
        jqv::FeaturePorts::install<jqv::OwnPort>(std::make_unique<jqv::OwnManagerPort>());
        jqv::FeaturePorts::install<jqv::OwnCharacterPort>(std::make_unique<jqv::HudOwnCharacter>());
        jqv::warp::WarpMediator::getInstance().initialize();
        jqv::QuestManager::getInstance().initialize();
        // As the start-up hooks it in: the end of a game returns to the host selector.
        jqv::GameInformation::setHostSelectorCreator(
            []() -> jqv::Scene* { return jqv::ReleaseScene_HostSelector::create(); });
    }

    // A whole run of the game reaches no port's default.
    void TearDown() override { EXPECT_EQ(testkit::notWiredLines(log().lines()), std::vector<std::string>()); }

    // The game ends as a log-out ends it, so the next test meets no started game.
    ~EntranceToFieldTest() override
    {
        jqv::GameInformation::endGame();
        jqv::QuestManager::getInstance().terminate();
        jqv::GameInformation::setHostSelectorCreator(nullptr);
        jqv::warp::WarpMediator::getInstance().releaseAllWarp();
        jqv::warp::WarpMediator::getInstance().terminate();
        jqv::KeypadEventDispatcher::terminate();
        jqv::FeaturePorts::install<jqv::OwnCharacterPort>(nullptr);
        jqv::FeaturePorts::install<jqv::OwnPort>(nullptr);
        jqv::OwnManager::terminate();
        jqv::MapInfoResourceManager::shared().terminate();
        // The game keeps one field for the process; its terrain's pictures must go before the engine's.
        jqv::field::SingletonHolder<jqv::field::Field>::reset();
    }

    // The quest's ready notices the client has sent, as its log tells them frame by frame.
    int readyNoticesSent() { return log().count("QuestManager::sendQuestReady"); }

    // The entrance's stages up to the end of the patch, then on to the character login of a new
    // character.
    bool walkThroughThePatch()
    {
        startWorldScenes();
        return openPublisherLogIn() && logInToThePublisher() && chooseTheWorld() && runThePatch();
    }

    bool walkOnToTheCharacterLogin()
    {
        return startToTheCharacterCreation() && decideTheCharacter() && confirmToTheCharacterLogin();
    }

    bool walkToTheCharacterLogin() { return walkThroughThePatch() && walkOnToTheCharacterLogin(); }

    // Then on to the field scene, ready with the own character on it.
    bool walkToTheField() { return walkToTheCharacterLogin() && runUntilTheFieldIsReady(40.0); }

    bool runUntilTheFieldIsReady(double seconds)
    {
        return runWhile(
            [this] {
                const auto* pField = current<ReleaseScene_GameField>();
                return pField && pField->getReadyState() == ReleaseScene_GameField::kReady_Done &&
                       jqv::character::CharacterManager::getInstance().getSelfCharacter() != nullptr;
            },
            seconds);
    }

    // Runs like `runWhile`, touching every system pop-up the login flow shows as soon as it is up.
    bool runTouchingPopUps(const std::function<bool()>& done, double seconds)
    {
        return runWhile(
            [&done] {
                if (jqv::NotifyWindow::PopUpWindow* pPopUp =
                        popUp(jqv::NotifyWindow::kNotifyWindowType_System)) {
                    pPopUp->close(true, jqv::NotifyWindow::kButtonAction_Close);
                }
                return done();
            },
            seconds);
    }

    // Runs until the client has read the answer of its `login`th character login.
    bool runUntilTheCharacterLoginIsAnswered(int login)
    {
        return runWhile(
            [this, login] {
                return log().count("AuthenticationBehavior::onReceiveCharacterLoginResponse") == login;
            },
            30.0);
    }

    // Once the client has read the answer of its `login`th character login, the server sends the first
    // warp, and the client reads it only after it has found the connection lost behind it.
    bool sendTheFirstWarpReadAfterTheLoss(int login)
    {
        if (!runUntilTheCharacterLoginIsAnswered(login)) {
            return false;
        }
        m_world.sendFirstWarp();
        return testkit::awaitTheLossUnread();
    }

    // Once the field is ready after a slow server's way there, a whole deadline later the game goes on:
    // no wait that the way began drops it.
    void expectTheGameGoesOnPastADeadline()
    {
        ASSERT_TRUE(runUntilTheFieldIsReady(40.0));
        runCoarseFor(jqv::rpc::AwaitedAnswer::kDefaultLimitSeconds + 1.0);
        EXPECT_NE(jqv::NetworkManager::getGmCl(), nullptr);
        EXPECT_TRUE(jqv::GameInformation::isStartedGame());
        EXPECT_EQ(log().count(" after 15 s"), 0);
        EXPECT_EQ(log().count("Network Alert Info"), 0);
    }

    // Runs through `deadlines` answer deadlines of a mute server.
    bool runThroughDeadlines(int deadlines, const std::function<bool()>& done)
    {
        bool met = false;
        inCoarseFrames([&] {
            met = harness().runUntil(done, deadlines * kCoarseFramesPerDeadline, kDeadline * deadlines);
        });
        return met;
    }

    void runCoarseFor(double seconds)
    {
        inCoarseFrames([this, seconds] { harness().runFor(seconds); });
    }

    // Each frame's pump sleeps in real time, and an answer's deadline only counts the manual clock:
    // waits on a mute server run in coarse frames.
    void inCoarseFrames(const std::function<void()>& run)
    {
        engine::Director& director = harness().director();
        director.setAnimationInterval(kCoarseFrame);
        run();
        director.setAnimationInterval(engine::Director::kDefaultAnimationInterval);
    }

    static std::string popUpText(jqv::NotifyWindow::PopUpWindow& popUp)
    {
        return popUp.findChildComponentByName<jqv::gui::LabelTTF>("LabelMsg")->getText();
    }

    // The texts of the system pop-ups on screen, bottom first.
    static std::vector<std::string> systemPopUpTexts()
    {
        std::vector<std::string> texts;
        for (engine::Node* pChild :
             jqv::NotifyWindow::getAddTargetLayer(jqv::NotifyWindow::kNotifyWindowType_System)
                 ->getChildren()) {
            auto* pPopUp = dynamic_cast<jqv::NotifyWindow::PopUpWindow*>(pChild);
            if (pPopUp && !pPopUp->isClosing()) {
                texts.push_back(popUpText(*pPopUp));
            }
        }
        return texts;
    }

    static constexpr double kCoarseFrame = 0.25;
    // A deadline's 15 s and the login steps around it.
    static constexpr int kCoarseFramesPerDeadline = static_cast<int>(30 / kCoarseFrame);

    // The scenes met since the first `count` of them.
    std::vector<std::string> scenesMetSince(std::size_t count)
    {
        const std::vector<std::string> scenes = scenesMet();
        return count < scenes.size()
                   ? std::vector<std::string>(scenes.begin() + static_cast<long>(count), scenes.end())
                   : std::vector<std::string>();
    }

    static int countOf(const std::vector<std::string>& scenes, const std::string& name)
    {
        return static_cast<int>(
            std::count_if(scenes.begin(), scenes.end(), [&name](const std::string& scene) {
                return scene.find(name) != std::string::npos;
            }));
    }

    testkit::SharedViewScaleReset m_viewScale;
    testkit::ScopedPort<jqv::LoginServices> m_loginServices{std::make_unique<jqv::NetworkLoginServices>()};
    testkit::ScopedPort<jqv::GameSessionPort> m_gameSession{std::make_unique<jqv::NetworkGameSession>()};
    // The start-up's adapters of every port the walk, the loading and the field reach.
    testkit::ScopedPort<jqv::FieldSceneCharactersPort> m_fieldCharacters{
        std::make_unique<jqv::SceneFieldCharacters>()};
    testkit::ScopedPort<jqv::AccountLoginScenePort> m_accountLogin{
        std::make_unique<jqv::EntranceAccountLoginScene>()};
    testkit::ScopedPort<jqv::LoadingTipsPort> m_loadingTips{std::make_unique<jqv::SceneEntranceTips>()};
    testkit::ScopedPort<jqv::QuestNavigationPort> m_navigation{std::make_unique<jqv::QuestFieldNavigation>()};
    testkit::ScopedPort<jqv::SceneChatWindowPort> m_chatWindow{std::make_unique<jqv::SceneChatWindow>()};
    testkit::ScopedPort<jqv::ChatCommunityPort> m_chatCommunity{std::make_unique<jqv::ChatCommunity>()};
    testkit::ScopedPort<jqv::ChatOwnVersusPort> m_chatVersus{std::make_unique<jqv::ChatOwnVersus>()};
    testkit::ScopedPort<jqv::BackHudFeaturesPort> m_backHudFeatures{
        std::make_unique<jqv::HudBackHudFeatures>()};
    testkit::ScopedPort<jqv::HudMetricsPort> m_hudMetrics{std::make_unique<jqv::HudMetrics>()};
    testkit::ScopedPort<jqv::FieldArrivalPort> m_fieldArrival{std::make_unique<jqv::SceneShopArrival>()};
    testkit::ScopedPort<jqv::StoryPort> m_story{std::make_unique<jqv::HudSkitStory>()};
    testkit::ScopedPort<jqv::BattleScenePort> m_battleScene{std::make_unique<jqv::BattleSceneLink>()};
    // As the platform's activity installs it: a lost connection in the game starts the relogin.
    testkit::ScopedPort<jqv::LoginPort> m_loginPort{std::make_unique<jqv::login::NetworkLoginPort>()};
};

TEST_F(EntranceToFieldTest,
       TheCharacterLoginLeadsThroughTheGameEntryAndTheLoadingToTheFieldWithTheOwnCharacter)
{
    ASSERT_TRUE(walkToTheField());
    auto* pField = current<ReleaseScene_GameField>();
    jqv::character::CharacterManager& characters = jqv::character::CharacterManager::getInstance();

    // The field of the local world's warp runs, with the character that logged in on it.
    EXPECT_TRUE(jqv::GameInformation::isStartedGame());
    EXPECT_TRUE(pField->isActive());
    EXPECT_EQ(pField->getMapID(), FieldMapFixture::mapFileID());
    EXPECT_FALSE(jqv::warp::WarpMediator::getInstance().isDuringWarp());
    EXPECT_EQ(characters.getSelfCharacter()->getCUID(), kCharacter);
    EXPECT_EQ(jqv::OwnManager::getInstance()->getLoginCUID(), kCharacter);

    // One warp finish response, naming the milliseconds from the warp to its end on the manual clock:
    // at least the loading scene's minimum, and no more than the frames run since the login.
    const std::vector<std::string> finishes = received(kWarpFinishResponse);
    ASSERT_EQ(finishes.size(), 1u);
    testkit::GameProcedureReader finish(finishes.front());
    const int elapsed = finish.i32();
    EXPECT_TRUE(finish.atEnd());
    EXPECT_GE(elapsed, static_cast<int>(ReleaseScene_Loading::kMinimumSeconds * 1000) - 17);
    EXPECT_LT(elapsed, 40000);
    EXPECT_EQ(finishes.front(), testkit::GameProcedureWriter(kWarpFinishResponse).i32(elapsed).bytes());
    EXPECT_EQ(
        received(kCharacterLogin),
        (std::vector<std::string>{testkit::GameProcedureWriter(kCharacterLogin).i32(0).i32(101).bytes()}));

    // After the character login the game entry, the loading and the field, each once.
    const std::vector<std::string> scenes = scenesMet();
    const auto login = std::find_if(scenes.begin(), scenes.end(), [](const std::string& scene) {
        return scene.find("27ReleaseScene_CharacterLoginE") != std::string::npos;
    });
    ASSERT_NE(login, scenes.end());
    const std::vector<std::string> after(login + 1, scenes.end());
    ASSERT_EQ(after.size(), 3u);
    EXPECT_NE(after[0].find("22ReleaseScene_GameEntryE"), std::string::npos) << after[0];
    EXPECT_NE(after[1].find("20ReleaseScene_LoadingE"), std::string::npos) << after[1];
    EXPECT_NE(after[2].find("22ReleaseScene_GameFieldE"), std::string::npos) << after[2];
    const std::vector<std::string> lines = log().lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("ReleaseScene_GameFieldE received warp ended.") != std::string::npos;
    }));
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("][Critical]"), std::string::npos) << line;
    }
}

// The server starts an accepted quest as the character arrives: the quest-start warp comes in the
// frame the own character appears, while the first field is still waiting to fade in.
TEST_F(EntranceToFieldTest, AQuestStartedOnArrivalWarpsOnAndItsFieldReportsReadyEveryFiveSecondsFromItsFadeIn)
{
    constexpr int kQuestLow = 900;
    m_world.startQuestOnArrival(kQuestLow, 1001);
    ASSERT_TRUE(walkToTheCharacterLogin());
    ASSERT_TRUE(runWhile([this] { return received(kWarpFinishResponse).size() == 2; }, 30.0));
    auto* pField = current<ReleaseScene_GameField>();
    ASSERT_NE(pField, nullptr);
    EXPECT_TRUE(received(kQuestReady).empty()) << "nothing is reported before the quest's field fades in";

    // The first notice at the way in, then one each 5 s on the manual clock, as the client logs them.
    ASSERT_TRUE(runWhile([this] { return readyNoticesSent() == 1; }, 10.0));
    EXPECT_FALSE(pField->isInputControl());
    int frames = 0;
    for (int notices : {2, 3}) {
        const int due = kFramesBetweenNotices * (notices - 1);
        harness().step(due - 2 - frames);
        EXPECT_EQ(readyNoticesSent(), notices - 1);
        harness().step(4);
        frames = due + 2;
        EXPECT_EQ(readyNoticesSent(), notices);
    }
    ASSERT_TRUE(runWhile([this] { return received(kQuestReady).size() >= 3; }, 1.0));
    const std::string ready = testkit::GameProcedureWriter(kQuestReady).i32(0).i32(kQuestLow).bytes();
    EXPECT_EQ(received(kQuestReady), (std::vector<std::string>{ready, ready, ready}));
    const jqv::QuestOne* pQuest = jqv::QuestManager::getInstance().getActiveQuestOne();
    ASSERT_NE(pQuest, nullptr);
    EXPECT_TRUE(pQuest->isStateInit());

    // After the character login: the game entry, then a loading and a field for each warp.
    const std::vector<std::string> scenes = scenesMet();
    const std::vector<std::string> game(scenes.end() - std::min<std::size_t>(scenes.size(), 5), scenes.end());
    ASSERT_EQ(game.size(), 5u);
    EXPECT_NE(game[0].find("22ReleaseScene_GameEntryE"), std::string::npos) << game[0];
    for (std::size_t i : {1u, 3u}) {
        EXPECT_NE(game[i].find("20ReleaseScene_LoadingE"), std::string::npos) << game[i];
        EXPECT_NE(game[i + 1].find("22ReleaseScene_GameFieldE"), std::string::npos) << game[i + 1];
    }
    for (const std::string& line : log().lines()) {
        EXPECT_EQ(line.find("][Critical]"), std::string::npos) << line;
    }
}

TEST_F(EntranceToFieldTest, AReloginTakesDownTheQuestEndWipeAndTheWindowsAndEntersTheGameAgain)
{
    ASSERT_TRUE(walkToTheField());
    // A quest's end is being wiped, and a window is open, when the server drops the connection. This
    // fixture links no HUD layers, so the curtain stands in the scene itself.
    const engine::RefPtr<jqv::QuestEndWipeEffect> pWipe(jqv::QuestEndWipeEffect::getInstance());
    current<ReleaseScene_GameField>()->addChild(pWipe.get());
    const std::shared_ptr<jqv::gui::Component> pWindowRoot = jqv::cc_make_shared(addRoot(1));
    jqv::gui::WindowManager::linkToRender(pWindowRoot);
    ASSERT_TRUE(jqv::gui::WindowManager::createWindow<jqv::gui::Window>(
        [](const std::shared_ptr<jqv::gui::Window>&) {}));
    harness().step(2);
    ASSERT_NE(jqv::gui::WindowManager::getFrontWindow(), nullptr);
    // The relogin's account login lists the characters; the one that was in the game is there.
    m_world.setWithoutCharacters(false);
    const std::size_t scenesBefore = scenesMet().size();
    m_world.game().closeClient();

    // The relogin tells the player, with the curtain and the window already gone and the field still
    // the scene: the relogin's clean-up took them down, not a change of scene.
    ASSERT_TRUE(runWhile([] { return popUp(jqv::NotifyWindow::kNotifyWindowType_System) != nullptr; }, 10.0));
    EXPECT_FALSE(jqv::QuestEndWipeEffect::isInitialize());
    EXPECT_EQ(pWipe->getParent(), nullptr);
    EXPECT_EQ(jqv::gui::WindowManager::getFrontWindow(), nullptr);
    EXPECT_TRUE(scenesMetSince(scenesBefore).empty());
    EXPECT_EQ(jqv::GameInformation::getReLogin().getCurrentID(), 1u);

    // Touched, the pop-up lets the relogin log the same character in again. It passes through the game
    // entry, which applies the relogin; the server's warp to the area the field still holds then
    // goes straight on to a new field scene.
    ASSERT_TRUE(runTouchingPopUps([this] { return received(kCharacterLogin).size() == 2; }, 30.0));
    EXPECT_EQ(jqv::NetworkManager::getInstance()->getReloginCount(), 1u);
    ASSERT_TRUE(runWhile([this, scenesBefore] { return scenesMetSince(scenesBefore).size() >= 2; }, 30.0))
        << ::testing::PrintToString(scenesMetSince(scenesBefore));
    ASSERT_TRUE(runUntilTheFieldIsReady(30.0));
    // Back on the field, the relogin is over: a later loss starts relogins anew.
    EXPECT_EQ(jqv::NetworkManager::getInstance()->getReloginCount(), 0u);
    const std::vector<std::string> after = scenesMetSince(scenesBefore);
    ASSERT_EQ(after.size(), 2u) << ::testing::PrintToString(after);
    EXPECT_NE(after[0].find("22ReleaseScene_GameEntryE"), std::string::npos) << after[0];
    EXPECT_NE(after[1].find("22ReleaseScene_GameFieldE"), std::string::npos) << after[1];
    EXPECT_EQ(jqv::GameInformation::getReLogin().getAppliedID(), 1u);
    EXPECT_TRUE(jqv::GameInformation::isStartedGame());
    EXPECT_FALSE(jqv::QuestEndWipeEffect::isInitialize());
    EXPECT_EQ(jqv::character::CharacterManager::getInstance().getSelfCharacter()->getCUID(), kCharacter);
    EXPECT_EQ(received(kWarpFinishResponse).size(), 2u);
    jqv::gui::WindowManager::unlinkToRender();
}

// A quest under way when the connection drops: the relogin empties the quest model before it logs
// in again, and the quest the server starts on the next arrival runs from a clean model.
TEST_F(EntranceToFieldTest, AReloginEmptiesTheQuestModelAndTheNextQuestOfTheServerRunsAfresh)
{
    jqv::QuestManager& quests = jqv::QuestManager::getInstance();
    jqv::QuestSrcManager& sources = jqv::QuestSrcManager::getInstance();
    jqv::QuestIssueManager& issues = jqv::QuestIssueManager::getInstance();
    m_world.startQuestOnArrival(900, 1001);
    ASSERT_TRUE(walkToTheCharacterLogin());
    ASSERT_TRUE(runWhile([this] { return received(kWarpFinishResponse).size() == 2; }, 30.0));
    ASSERT_TRUE(runUntilTheFieldIsReady(30.0));
    ASSERT_TRUE(quests.isActiveQuest());
    EXPECT_EQ(quests.getActiveQuestUID().low, 900);
    // What the server sent of the master data and the issued quests during this login.
    GmClProto::t_QuestCategorySrcDataArray chapters;
    chapters.add(questtest::chapter(10, 1001));
    sources.recvSrcChapter(7, chapters);
    GmClProto::t_QuestSrcDataArray records;
    records.add(questtest::quest(1001, 10));
    sources.recvSrc(7, records);
    GmClProto::t_AcceptableQuest issue;
    issue.issued_uid = GmClProto::t_QuestIssueUID(0, 1001);
    issue.quest_id = 1001;
    GmClProto::t_AcceptableQuestArray issued;
    issued.add(issue);
    issues.recv(7, issued);
    ASSERT_NE(sources.getSrcOne(1001), nullptr);
    ASSERT_NE(issues.getIssueByID(1001), nullptr);

    m_world.startQuestOnArrival(901, 1002);
    const std::size_t readyBefore = received(kQuestReady).size();
    m_world.setWithoutCharacters(false);
    m_world.game().closeClient();
    ASSERT_TRUE(runWhile([] { return popUp(jqv::NotifyWindow::kNotifyWindowType_System) != nullptr; }, 10.0));
    EXPECT_FALSE(quests.isActiveQuest());
    EXPECT_EQ(quests.getActiveQuestOne(), nullptr);
    EXPECT_EQ(quests.getQuestCount(), 0U);
    EXPECT_EQ(sources.getSrcOne(1001), nullptr);
    EXPECT_EQ(sources.getSrcChapterOne(10), nullptr);
    EXPECT_TRUE(issues.getIssue().empty());

    ASSERT_TRUE(runTouchingPopUps([this] { return received(kCharacterLogin).size() == 2; }, 30.0));
    ASSERT_TRUE(runWhile([this] { return received(kWarpFinishResponse).size() == 4; }, 30.0));
    ASSERT_TRUE(runUntilTheFieldIsReady(30.0));
    ASSERT_TRUE(quests.isActiveQuest());
    EXPECT_EQ(quests.getActiveQuestUID().low, 901);
    EXPECT_EQ(quests.getQuestCount(), 1U);
    ASSERT_NE(quests.getActiveQuestOne(), nullptr);
    EXPECT_TRUE(quests.getActiveQuestOne()->isStateInit());
    const std::string ready = testkit::GameProcedureWriter(kQuestReady).i32(0).i32(901).bytes();
    ASSERT_TRUE(runWhile([this, readyBefore] { return received(kQuestReady).size() > readyBefore; }, 10.0));
    const std::vector<std::string> notices = received(kQuestReady);
    for (std::size_t i = readyBefore; i < notices.size(); ++i) {
        EXPECT_EQ(notices[i], ready) << i;
    }
}

// The web server holds the field's map once the loading asks for it.
class HeldMapTest : public EntranceToFieldTest {
protected:
    HeldMapTest()
    {
        // The patch leaves the field's map for later.
        m_patchFiles["system/delay_download.txt"] = "^sound/se/.*\n^map/001_002_00003/.*\n";
        servePatch();
    }

    // From now on the server holds the map's files once asked for.
    void holdTheMap()
    {
        m_heldSince = m_world.web().requestLines().size();
        for (const auto& [name, bytes] : FieldMapFixture::files()) {
            if (name.rfind(kHeldMapDirectory, 0) == 0) {
                testkit::HttpAnswer held = answerOf(std::string(bytes.begin(), bytes.end()));
                held.delay = std::chrono::minutes(5);
                m_world.web().answer("/patch/" + name, held);
            }
        }
    }

    bool isHeldMapAskedFor()
    {
        const std::vector<std::string> lines = m_world.web().requestLines();
        return std::any_of(
            lines.begin() + static_cast<long>(m_heldSince), lines.end(), [](const std::string& line) {
                return line.find(std::string("/patch/") + kHeldMapDirectory) != std::string::npos;
            });
    }

    std::size_t m_heldSince = 0;

    static constexpr const char* kHeldMapDirectory = "map/001_002_00003/";
};

// The loading is the client's own work, not an answer of the game server: a map that takes longer than
// a deadline to come leaves the player on the loading scene, still connected.
TEST_F(HeldMapTest, ALoadingLongerThanADeadlineIsNoLoss)
{
    ASSERT_TRUE(walkThroughThePatch());
    holdTheMap();
    ASSERT_TRUE(walkOnToTheCharacterLogin());
    ASSERT_TRUE(
        runWhile([this] { return current<ReleaseScene_Loading>() != nullptr && isHeldMapAskedFor(); }, 20.0));
    runCoarseFor(2 * jqv::rpc::AwaitedAnswer::kDefaultLimitSeconds);
    EXPECT_NE(current<ReleaseScene_Loading>(), nullptr);
    EXPECT_EQ(log().count(" after 15 s"), 0);
    EXPECT_EQ(popUp(jqv::NotifyWindow::kNotifyWindowType_System), nullptr);
    EXPECT_NE(jqv::NetworkManager::getGmCl(), nullptr);
    // The web server's end cuts the held download, which the next test's downloads would queue behind.
    m_world.web().stop();
    ASSERT_TRUE(runWhile([] { return popUp(jqv::NotifyWindow::kNotifyWindowType_System) != nullptr; }, 10.0));
    EXPECT_EQ(systemPopUpTexts(), std::vector<std::string>{"JIT FAILED"});
}

// Which of the two ends of a server lost during the loading comes first: the on-demand download of
// the field's map that the lost web server cuts, or the relogin, whose host entry fails.
enum class FirstEnd { Download, Relogin };

class LossDuringTheLoadingTest : public HeldMapTest, public ::testing::WithParamInterface<FirstEnd> {};

TEST_P(LossDuringTheLoadingTest, ReturnsToTheTitleOnceAndKeepsNoFieldOfTheEndedGame)
{
    ASSERT_TRUE(walkThroughThePatch());
    holdTheMap();
    ASSERT_TRUE(walkOnToTheCharacterLogin());
    ASSERT_TRUE(
        runWhile([this] { return current<ReleaseScene_Loading>() != nullptr && isHeldMapAskedFor(); }, 20.0));
    ASSERT_TRUE(jqv::GameInformation::isStartedGame());
    const std::size_t scenesBefore = scenesMet().size();
    const auto isBackAtTheHostSelector = [this] {
        return current<jqv::ReleaseScene_HostSelector>() != nullptr;
    };

    if (GetParam() == FirstEnd::Download) {
        // The game server goes and the relogin tells the player; while its pop-up waits, the web
        // server goes too and the map's download fails. The stopped relogin takes its pop-up along,
        // and the failure's own is answered with its button.
        m_world.game().closeClient();
        ASSERT_TRUE(
            runWhile([] { return popUp(jqv::NotifyWindow::kNotifyWindowType_System) != nullptr; }, 10.0));
        m_world.web().stop();
        ASSERT_TRUE(runWhile(isBackAtTheHostSelector, 20.0));
        harness().runFor(1.0);
        EXPECT_EQ(systemPopUpTexts(), std::vector<std::string>{"JIT FAILED"});
        jqv::NotifyWindow::PopUpWindow* pFailure = popUp(jqv::NotifyWindow::kNotifyWindowType_System);
        auto* pOk = pFailure ? pFailure->findChildComponentByName<jqv::gui::Button>("BtnClose") : nullptr;
        ASSERT_NE(pOk, nullptr);
        tapOn(pOk);
        harness().runFor(1.0);
        EXPECT_EQ(systemPopUpTexts(), std::vector<std::string>());
    } else {
        // The game server goes and the host entry fails: the relogin ends the game. The map's
        // download fails only after that, when the web server goes too.
        testkit::HttpAnswer unavailable;
        unavailable.status = 500;
        m_world.web().answer("/hostentry", unavailable);
        m_world.game().closeClient();
        ASSERT_TRUE(runTouchingPopUps(isBackAtTheHostSelector, 20.0));
        m_world.web().stop();
    }
    // Every pop-up touched, for a while after.
    runTouchingPopUps([] { return false; }, 10.0);

    const std::vector<std::string> after = scenesMetSince(scenesBefore);
    EXPECT_EQ(countOf(after, "ReleaseScene_HostSelector"), 1) << ::testing::PrintToString(after);
    EXPECT_TRUE(isBackAtTheHostSelector());
    EXPECT_FALSE(jqv::GameInformation::isStartedGame());
    EXPECT_FALSE(jqv::login::isExecuting());
    // The relogin ended with the game: the next login from the title is a fresh one.
    EXPECT_EQ(jqv::NetworkManager::getInstance()->getReloginCount(), 0u);
    // The ended game's field went with it: the next game loads its map into a new one.
    EXPECT_EQ(jqv::field::SingletonHolder<jqv::field::Field>::get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, LossDuringTheLoadingTest,
                         ::testing::Values(FirstEnd::Download, FirstEnd::Relogin));

// The scene a player waits on while the game server stays mute.
enum class WaitedOn { AccountLogin, CharacterMake, CharacterLogin };

// How the game server that takes the fresh login leaves the player waiting, the deadline that ends
// the wait, and the scene the player waits on meanwhile.
struct MuteEntrance {
    const char* name;
    void (*leaveWaiting)(testkit::LocalLoginWorld& world);
    const char* missedLine;
    WaitedOn waitedOn;
};

void PrintTo(const MuteEntrance& mute, std::ostream* pOut)
{
    *pOut << mute.name;
}

class MuteDuringTheEntranceTest : public EntranceToFieldTest,
                                  public ::testing::WithParamInterface<MuteEntrance> {};

// At the deadline the scene the player waits on shows the exit pop-up; touched, it ends the game at
// the host selector, the way back to the title. Nothing stored is lost.
TEST_P(MuteDuringTheEntranceTest, TheSceneWaitedOnShowsTheExitPopUpThatLeadsBackToTheHostSelector)
{
    const MuteEntrance& mute = GetParam();
    ASSERT_TRUE(walkThroughThePatch());
    mute.leaveWaiting(m_world);
    if (mute.waitedOn == WaitedOn::CharacterMake) {
        // A new account: the character is made and confirmed, with no way back left.
        ASSERT_TRUE(startToTheCharacterCreation() && decideTheCharacter());
        ASSERT_TRUE(
            answerPopUp(jqv::NotifyWindow::kNotifyWindowType_Normal, jqv::NotifyWindow::kButtonAction_Yes));
    } else {
        // The account has its character, so a list leads on to the character login.
        m_world.setWithoutCharacters(false);
        tapTheStartButton();
    }
    ASSERT_TRUE(
        runThroughDeadlines(1, [] { return popUp(jqv::NotifyWindow::kNotifyWindowType_System) != nullptr; }));
    EXPECT_EQ(systemPopUpTexts(), std::vector<std::string>{jqv::login::getMessageText(2)});
    EXPECT_EQ(current<jqv::ReleaseScene_AccountLogIn>() != nullptr, mute.waitedOn == WaitedOn::AccountLogin);
    EXPECT_EQ(current<jqv::ReleaseScene_CharcterMake>() != nullptr, mute.waitedOn == WaitedOn::CharacterMake);
    EXPECT_EQ(current<jqv::ReleaseScene_CharacterLogin>() != nullptr,
              mute.waitedOn == WaitedOn::CharacterLogin);
    EXPECT_EQ(log().count(std::string(mute.missedLine) + " after 15 s"), 1);
    const std::size_t scenesBefore = scenesMet().size();

    tapOn(popUp(jqv::NotifyWindow::kNotifyWindowType_System)
              ->findChildComponentByName<jqv::gui::Component>("BtnTouch"));
    ASSERT_TRUE(runWhile([this] { return current<jqv::ReleaseScene_HostSelector>() != nullptr; }, 10.0));
    const std::vector<std::string> after = scenesMetSince(scenesBefore);
    EXPECT_EQ(after.size(), 1u) << ::testing::PrintToString(after);
    EXPECT_FALSE(jqv::GameInformation::isStartedGame());
    EXPECT_FALSE(jqv::login::isExecuting());
    EXPECT_EQ(jqv::NetworkManager::getGmCl(), nullptr);
    EXPECT_EQ(jqv::NetworkManager::getInstance()->getReloginCount(), 0u);
    EXPECT_EQ(jqv::authentication::GetSavedAccountToken(), testkit::LocalLoginWorld::kAccountToken);
    EXPECT_EQ(jqv::authentication::GetSavedDeviceToken(), m_world.deviceToken());
    EXPECT_EQ(jqv::authentication::GetSavedWorldID(), 1);
}

using LoginAnswer = testkit::LocalLoginWorld::LoginAnswer;
using WarpFault = testkit::LocalLoginWorld::WarpFault;
using AppearanceFault = testkit::LocalLoginWorld::AppearanceFault;

INSTANTIATE_TEST_SUITE_P(
    FreshLogin, MuteDuringTheEntranceTest,
    ::testing::Values(
        MuteEntrance{"AccountLogin",
                     [](testkit::LocalLoginWorld& world) { world.muteFrom(LoginAnswer::AccountLogin); },
                     "NetworkManager: the account login was not answered", WaitedOn::AccountLogin},
        MuteEntrance{"CharacterList",
                     [](testkit::LocalLoginWorld& world) { world.muteFrom(LoginAnswer::CharacterList); },
                     "AuthenticationBehavior: the character list was not sent", WaitedOn::AccountLogin},
        MuteEntrance{"CharacterCreation",
                     [](testkit::LocalLoginWorld& world) { world.muteFrom(LoginAnswer::CharacterCreation); },
                     "NetworkManager: the character creation was not answered", WaitedOn::CharacterMake},
        MuteEntrance{"CharacterLogin",
                     [](testkit::LocalLoginWorld& world) { world.muteFrom(LoginAnswer::CharacterLogin); },
                     "AuthenticationBehavior: the character login was not answered",
                     WaitedOn::CharacterLogin},
        MuteEntrance{"FirstWarp",
                     [](testkit::LocalLoginWorld& world) { world.muteFrom(LoginAnswer::FirstWarp); },
                     "NetworkManager: the first warp was not sent", WaitedOn::CharacterLogin},
        // The area's entry and the finish that follow a warp the client could not read belong to no
        // warp: they end no wait.
        MuteEntrance{"DamagedFirstWarp",
                     [](testkit::LocalLoginWorld& world) { world.breakWarps(WarpFault::DamagedWarp); },
                     "NetworkManager: the first warp was not sent", WaitedOn::CharacterLogin}),
    [](const ::testing::TestParamInfo<MuteEntrance>& info) { return std::string(info.param.name); });

// How a server that logs the character in again after a loss in the game keeps every relogin from
// reaching the game, and the deadline each relogin meets.
struct NeverBack {
    const char* name;
    void (*breakRelogins)(testkit::LocalLoginWorld& world);
    const char* missedLine;
};

void PrintTo(const NeverBack& never, std::ostream* pOut)
{
    *pOut << never.name;
}

class ReloginsNeverBackTest : public EntranceToFieldTest, public ::testing::WithParamInterface<NeverBack> {};

// Only a relogin that has the player back in the game ends the relogins in a row: the loss after the
// second relogin ends the game at the host selector, the way back to the title.
TEST_P(ReloginsNeverBackTest, TwoReloginsThatNeverReachTheGameEndIt)
{
    const NeverBack& never = GetParam();
    ASSERT_TRUE(walkToTheField());
    m_world.setWithoutCharacters(false);
    never.breakRelogins(m_world);
    m_world.game().closeClient();
    std::vector<std::string> told;
    ASSERT_TRUE(runThroughDeadlines(3, [this, &told] {
        if (jqv::NotifyWindow::PopUpWindow* pPopUp = popUp(jqv::NotifyWindow::kNotifyWindowType_System)) {
            told.push_back(popUpText(*pPopUp));
            pPopUp->close(true, jqv::NotifyWindow::kButtonAction_Close);
        }
        return current<jqv::ReleaseScene_HostSelector>() != nullptr;
    }));

    EXPECT_EQ(log().count(std::string(never.missedLine) + " after 15 s"), 2);
    EXPECT_EQ(log().count("Network Alert Info : Disconnected from server -------------"), 3);
    EXPECT_EQ(received(kCharacterLogin).size(), 3u);
    const std::string relogin = jqv::login::getMessageText(0);
    EXPECT_EQ(told, (std::vector<std::string>{relogin, relogin, jqv::login::getMessageText(2)}));
    EXPECT_FALSE(jqv::GameInformation::isStartedGame());
    EXPECT_FALSE(jqv::login::isExecuting());
    EXPECT_EQ(jqv::NetworkManager::getGmCl(), nullptr);
    EXPECT_EQ(jqv::NetworkManager::getInstance()->getReloginCount(), 0u);
    EXPECT_EQ(jqv::authentication::GetSavedAccountToken(), testkit::LocalLoginWorld::kAccountToken);
}

INSTANTIATE_TEST_SUITE_P(
    InTheGame, ReloginsNeverBackTest,
    ::testing::Values(
        NeverBack{"NeverWarped",
                  [](testkit::LocalLoginWorld& world) { world.muteFrom(LoginAnswer::FirstWarp); },
                  "NetworkManager: the first warp was not sent"},
        NeverBack{"OwnCharacterWithheld",
                  [](testkit::LocalLoginWorld& world) { world.breakAppearances(AppearanceFault::Withheld); },
                  "NetworkManager: the own character did not appear"},
        // The field comes, but the login that led there is never answered.
        NeverBack{"CharacterLoginAnswerDamaged",
                  [](testkit::LocalLoginWorld& world) { world.damageCharacterLoginAnswers(true); },
                  "AuthenticationBehavior: the character login was not answered"}),
    [](const ::testing::TestParamInfo<NeverBack>& info) { return std::string(info.param.name); });

// An answer a slow server sends late: what it holds back, how it sends it, and the warp finish
// responses the client has sent when the wait for it begins.
struct SlowAnswer {
    const char* name;
    void (*holdBack)(testkit::LocalLoginWorld& world);
    void (*send)(testkit::LocalLoginWorld& world);
    std::size_t finishesBeforeTheWait;
};

void PrintTo(const SlowAnswer& answer, std::ostream* pOut)
{
    *pOut << answer.name;
}

class SlowServerTest : public EntranceToFieldTest, public ::testing::WithParamInterface<SlowAnswer> {};

// A slow server is not a dead one: the answer 10 s late still leads on to the field, and its deadline
// drops nothing afterwards.
TEST_P(SlowServerTest, AnAnswerTenSecondsLateStillLeadsToTheField)
{
    const SlowAnswer& slow = GetParam();
    slow.holdBack(m_world);
    ASSERT_TRUE(walkToTheCharacterLogin());
    ASSERT_TRUE(runWhile(
        [this, &slow] { return received(kWarpFinishResponse).size() >= slow.finishesBeforeTheWait; }, 30.0));
    runCoarseFor(10.0);
    slow.send(m_world);
    expectTheGameGoesOnPastADeadline();
}

INSTANTIATE_TEST_SUITE_P(
    FreshLogin, SlowServerTest,
    ::testing::Values(
        SlowAnswer{"FirstWarp",
                   [](testkit::LocalLoginWorld& world) { world.muteFrom(LoginAnswer::FirstWarp); },
                   [](testkit::LocalLoginWorld& world) { world.sendFirstWarp(); }, 0},
        SlowAnswer{"OwnCharacter",
                   [](testkit::LocalLoginWorld& world) { world.breakAppearances(AppearanceFault::Withheld); },
                   [](testkit::LocalLoginWorld& world) { world.sendOwnAppearance(); }, 1}),
    [](const ::testing::TestParamInfo<SlowAnswer>& info) { return std::string(info.param.name); });

// A server whose every step of the way comes 10 s late is still waited for: each step starts the way's
// deadline again, so that the whole way may take longer than one deadline.
TEST_F(EntranceToFieldTest, AServerWhoseEveryStepComesTenSecondsLateIsStillWaitedFor)
{
    m_world.muteFrom(LoginAnswer::FirstWarp);
    m_world.breakWarps(WarpFault::StepsHeld);
    m_world.breakAppearances(AppearanceFault::Withheld);
    testkit::DispatchMarks marks(m_world.game());
    ASSERT_TRUE(walkToTheCharacterLogin());
    ASSERT_TRUE(runUntilTheCharacterLoginIsAnswered(1));
    using Step = void (*)(testkit::LocalLoginWorld&);
    for (Step step : {Step{[](testkit::LocalLoginWorld& world) { world.sendFirstWarp(); }},
                      Step{[](testkit::LocalLoginWorld& world) { world.sendAreaEntry(); }},
                      Step{[](testkit::LocalLoginWorld& world) { world.sendWarpFinish(); }}}) {
        runCoarseFor(10.0);
        step(m_world);
        const int mark = marks.send();
        ASSERT_TRUE(runWhile([&marks, mark] { return marks.answered(mark); }, 30.0));
    }
    ASSERT_TRUE(runWhile([this] { return !received(kWarpFinishResponse).empty(); }, 30.0));
    runCoarseFor(10.0);
    m_world.sendOwnAppearance();
    expectTheGameGoesOnPastADeadline();
}

// Where the game server breaks the way onto the field: in the fresh login's way from the character
// login, in the way of the relogin after a loss on the field, or in a warp from the field.
enum class BrokenLogin { Fresh, Relogin, FieldWarp };

// What the server breaks and the deadline that ends the wait for it: none where the break is a loss
// right behind the warp, which the client reads only after the loss. A warp from the field names the
// warp the server sends, to the zone server where it goes to another.
struct BrokenWay {
    const char* name;
    BrokenLogin login;
    void (*breakWay)(testkit::LocalLoginWorld& world);
    const char* missedLine;
    void (*warp)(testkit::LocalLoginWorld& world, testkit::ScriptedPeer& zone) = nullptr;
};

void withholdTheOwnCharacter(testkit::LocalLoginWorld& world)
{
    world.breakAppearances(AppearanceFault::Withheld);
}

void damageTheOwnCharacter(testkit::LocalLoginWorld& world)
{
    world.breakAppearances(AppearanceFault::Damaged);
}

void leaveOutTheAreaEnter(testkit::LocalLoginWorld& world)
{
    world.breakWarps(WarpFault::WithoutAreaEnter);
}

void leaveOutTheFinish(testkit::LocalLoginWorld& world)
{
    world.breakWarps(WarpFault::WithoutFinish);
}

void breakNothing(testkit::LocalLoginWorld&)
{
}

void warpInTheField(testkit::LocalLoginWorld& world, testkit::ScriptedPeer&)
{
    world.warpToField(world.game(), GmClProto::e_WarpReason::NORMAL);
}

void warpIntoABattle(testkit::LocalLoginWorld& world, testkit::ScriptedPeer&)
{
    world.warpToField(world.game(), GmClProto::e_WarpReason::BATTLE_IN);
}

void warpToTheZone(testkit::LocalLoginWorld& world, testkit::ScriptedPeer& zone)
{
    world.warpToZone(zone);
}

// The zone server's name, whose lookup waits until the world is mended.
constexpr const char* kSlowZoneHost = "zone.test";

void warpToTheZoneSlowToLookUp(testkit::LocalLoginWorld& world, testkit::ScriptedPeer& zone)
{
    world.warpToZone(zone, kSlowZoneHost);
}

void PrintTo(const BrokenWay& way, std::ostream* pOut)
{
    *pOut << way.name;
}

// A zone server, and the names the client looks up: the slow zone host's lookup waits until released.
class ZoneWarpTest : public EntranceToFieldTest {
protected:
    testkit::ScriptedPeer m_zone;
    testkit::HeldLookupResolver m_names{{{kSlowZoneHost, "127.0.0.1"}}, kSlowZoneHost};
    tavol::ScopedAddressResolver m_installedNames{m_names};
};

class BrokenWayToTheFieldTest : public ZoneWarpTest, public ::testing::WithParamInterface<BrokenWay> {
protected:
    // The touch button of the open system pop-up, tapped where the player taps it.
    void tapTheSystemPopUp()
    {
        jqv::NotifyWindow::PopUpWindow* pPopUp = popUp(jqv::NotifyWindow::kNotifyWindowType_System);
        ASSERT_NE(pPopUp, nullptr);
        tapOn(pPopUp->findChildComponentByName<jqv::gui::Component>("BtnTouch"));
    }

    void mendTheWorld()
    {
        m_world.answerEveryLogin();
        m_world.breakWarps(WarpFault::None);
        m_world.breakAppearances(AppearanceFault::None);
        m_names.release();
    }

    // Breaks the way of the row after a fresh login has reached the field: by the warp it sends, or on
    // the way of the relogin after a loss.
    void breakTheWayFromTheField(const BrokenWay& way)
    {
        way.breakWay(m_world);
        if (way.login == BrokenLogin::FieldWarp) {
            way.warp(m_world, m_zone);
            return;
        }
        m_world.game().closeClient();
        ASSERT_TRUE(
            runWhile([] { return popUp(jqv::NotifyWindow::kNotifyWindowType_System) != nullptr; }, 10.0));
        tapTheSystemPopUp();
        if (!way.missedLine) {
            ASSERT_TRUE(sendTheFirstWarpReadAfterTheLoss(2));
        }
    }
};

// At the deadline the wait ends as a lost connection in the game does: the relogin pop-up. Its tap logs
// the character in again, although the scene the broken way left behind never became active, and with
// the server mended that relogin reaches the field. Nothing stored is lost. A zone connection still
// being made at the deadline ends with the way: once made, it is closed without a zone-in.
TEST_P(BrokenWayToTheFieldTest, TheWaitEndsAtItsDeadlineAndTheReloginAfterItReachesTheField)
{
    const BrokenWay& way = GetParam();
    m_world.setWithoutCharacters(false);
    if (way.login == BrokenLogin::Fresh) {
        way.breakWay(m_world);
        ASSERT_TRUE(walkThroughThePatch());
        tapTheStartButton();
        ASSERT_TRUE(runWhile([this] { return !received(kWarpFinishResponse).empty(); }, 40.0));
    } else {
        ASSERT_TRUE(walkThroughThePatch());
        tapTheStartButton();
        ASSERT_TRUE(runUntilTheFieldIsReady(40.0));
        ASSERT_NO_FATAL_FAILURE(breakTheWayFromTheField(way));
    }
    const std::size_t loginsBefore = received(kCharacterLogin).size();
    ASSERT_TRUE(
        runThroughDeadlines(1, [] { return popUp(jqv::NotifyWindow::kNotifyWindowType_System) != nullptr; }));
    EXPECT_EQ(systemPopUpTexts(), std::vector<std::string>{jqv::login::getMessageText(0)});
    if (way.missedLine) {
        EXPECT_EQ(log().count(std::string(way.missedLine) + " after 15 s"), 1);
    } else {
        EXPECT_EQ(log().count("S_GMCL_WARP ignored: its connection is gone"), 1);
        EXPECT_TRUE(received(kZoneIn).empty());
    }
    EXPECT_TRUE(current<ReleaseScene_GameField>() == nullptr ||
                !current<ReleaseScene_GameField>()->isActive());
    EXPECT_EQ(m_zone.receivedGameProcedures(kZoneIn).size(), way.warp == warpToTheZone ? 1u : 0u);

    mendTheWorld();
    tapTheSystemPopUp();
    ASSERT_TRUE(
        runWhile([this, loginsBefore] { return received(kCharacterLogin).size() > loginsBefore; }, 30.0));
    ASSERT_TRUE(runUntilTheFieldIsReady(30.0));
    EXPECT_TRUE(current<ReleaseScene_GameField>()->isActive());
    EXPECT_EQ(jqv::NetworkManager::getInstance()->getReloginCount(), 0u);
    EXPECT_TRUE(jqv::GameInformation::isStartedGame());
    EXPECT_EQ(jqv::character::CharacterManager::getInstance().getSelfCharacter()->getCUID(), kCharacter);
    EXPECT_EQ(jqv::authentication::GetSavedAccountToken(), testkit::LocalLoginWorld::kAccountToken);
    EXPECT_EQ(jqv::authentication::GetSavedDeviceToken(), m_world.deviceToken());
    EXPECT_EQ(jqv::authentication::GetSavedWorldID(), 1);
    const int zoneConnections = way.warp == warpToTheZone || way.warp == warpToTheZoneSlowToLookUp ? 1 : 0;
    ASSERT_TRUE(runWhile(
        [this, zoneConnections] {
            return m_zone.acceptedCount() == zoneConnections &&
                   (zoneConnections == 0 || m_zone.waitForClientGone(std::chrono::milliseconds(0)));
        },
        10.0));
    EXPECT_EQ(m_zone.receivedGameProcedures(kZoneIn).size(), way.warp == warpToTheZone ? 1u : 0u);
}

constexpr const char* kOwnCharacterMissed = "NetworkManager: the own character did not appear";
constexpr const char* kFirstWarpMissed = "NetworkManager: the first warp was not sent";
constexpr const char* kWarpStepMissed = "NetworkManager: the warp's area entry or finish did not come";

INSTANTIATE_TEST_SUITE_P(FreshLogin, BrokenWayToTheFieldTest,
                         ::testing::Values(BrokenWay{"OwnCharacterWithheld", BrokenLogin::Fresh,
                                                     withholdTheOwnCharacter, kOwnCharacterMissed},
                                           BrokenWay{"OwnCharacterDamaged", BrokenLogin::Fresh,
                                                     damageTheOwnCharacter, kOwnCharacterMissed}),
                         [](const ::testing::TestParamInfo<BrokenWay>& info) {
                             return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(
    Relogin, BrokenWayToTheFieldTest,
    ::testing::Values(
        BrokenWay{"DamagedWarp", BrokenLogin::Relogin,
                  [](testkit::LocalLoginWorld& world) { world.breakWarps(WarpFault::DamagedWarp); },
                  kFirstWarpMissed},
        BrokenWay{"WithoutAreaEnter", BrokenLogin::Relogin, leaveOutTheAreaEnter, kWarpStepMissed},
        BrokenWay{"WithoutFinish", BrokenLogin::Relogin, leaveOutTheFinish, kWarpStepMissed},
        BrokenWay{"WarpInARepeatedFrame", BrokenLogin::Relogin,
                  [](testkit::LocalLoginWorld& world) {
                      world.breakWarps(WarpFault::RepeatedFrame);
                      world.muteFrom(LoginAnswer::FirstWarp);
                  },
                  nullptr},
        BrokenWay{"OwnCharacterWithheld", BrokenLogin::Relogin, withholdTheOwnCharacter, kOwnCharacterMissed},
        BrokenWay{"OwnCharacterDamaged", BrokenLogin::Relogin, damageTheOwnCharacter, kOwnCharacterMissed}),
    [](const ::testing::TestParamInfo<BrokenWay>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    FieldWarp, BrokenWayToTheFieldTest,
    ::testing::Values(BrokenWay{"WithoutAreaEnter", BrokenLogin::FieldWarp, leaveOutTheAreaEnter,
                                kWarpStepMissed, warpInTheField},
                      BrokenWay{"WithoutFinish", BrokenLogin::FieldWarp, leaveOutTheFinish, kWarpStepMissed,
                                warpInTheField},
                      BrokenWay{"OwnCharacterWithheld", BrokenLogin::FieldWarp, withholdTheOwnCharacter,
                                kOwnCharacterMissed, warpInTheField},
                      BrokenWay{"ZoneInWithoutFinish", BrokenLogin::FieldWarp, leaveOutTheFinish,
                                kWarpStepMissed, warpToTheZone},
                      BrokenWay{"ZoneSlowToLookUp", BrokenLogin::FieldWarp, leaveOutTheFinish,
                                kWarpStepMissed, warpToTheZoneSlowToLookUp},
                      BrokenWay{"BattleWithoutItsBout", BrokenLogin::FieldWarp, breakNothing,
                                "NetworkManager: the bout did not begin", warpIntoABattle}),
    [](const ::testing::TestParamInfo<BrokenWay>& info) { return std::string(info.param.name); });

constexpr std::uint32_t kPlayerKickOut = 0x707f557a;
// The reason of a kick-out that logs the player out.
constexpr int kLogOutReason = -100;

// The game server kicks the player out right behind a warp to another server, whose name is slow to
// look up: the game ends at the host selector while the zone connection is still being made. Once
// made, that connection is closed without a zone-in, and the next login reaches the field on the game
// server.
TEST_F(ZoneWarpTest, TheGamesEndGivesUpAZoneConnectionStillBeingMade)
{
    m_world.setWithoutCharacters(false);
    ASSERT_TRUE(walkThroughThePatch());
    tapTheStartButton();
    ASSERT_TRUE(runUntilTheFieldIsReady(40.0));
    const std::string kickOut =
        testkit::GameProcedureWriter(kPlayerKickOut).text("logged in elsewhere").i32(kLogOutReason).bytes();
    m_world.warpToZone(m_zone, kSlowZoneHost, kickOut);
    ASSERT_TRUE(runWhile(
        [this] {
            return !jqv::GameInformation::isStartedGame() &&
                   current<jqv::ReleaseScene_HostSelector>() != nullptr;
        },
        10.0));
    EXPECT_EQ(log().count("SwitchConnection"), 1);
    EXPECT_FALSE(jqv::NetworkManager::getInstance()->hasSession());
    EXPECT_EQ(m_zone.acceptedCount(), 0);

    m_names.release();
    ASSERT_TRUE(runWhile(
        [this] {
            return m_zone.acceptedCount() == 1 && m_zone.waitForClientGone(std::chrono::milliseconds(0));
        },
        10.0));
    EXPECT_TRUE(m_zone.receivedGameProcedures(kZoneIn).empty());
    EXPECT_FALSE(jqv::NetworkManager::getInstance()->hasSession());

    const std::size_t loginsBefore = received(kCharacterLogin).size();
    ASSERT_TRUE(openPublisherLogIn());
    ASSERT_TRUE(logInToThePublisher());
    ASSERT_TRUE(chooseTheWorld());
    ASSERT_TRUE(runThePatch());
    tapTheStartButton();
    ASSERT_TRUE(runUntilTheFieldIsReady(40.0));
    EXPECT_EQ(received(kCharacterLogin).size(), loginsBefore + 1);
    EXPECT_TRUE(jqv::GameInformation::isStartedGame());
    EXPECT_NE(jqv::NetworkManager::getGmCl(), nullptr);
    EXPECT_TRUE(m_zone.receivedGameProcedures(kZoneIn).empty());
}

// Where the first of two warps leads: its reason, and the scene that takes its area's entry and waits
// for its finish.
struct SecondWarp {
    const char* name;
    int firstReason;
    bool (*isTheFirstWarpsScene)();
};

template <class T> bool isCurrent()
{
    return dynamic_cast<T*>(jqv::SceneManager::getCurrentScene().get()) != nullptr;
}

void PrintTo(const SecondWarp& warp, std::ostream* pOut)
{
    *pOut << warp.name;
}

class SecondWarpTest : public EntranceToFieldTest, public ::testing::WithParamInterface<SecondWarp> {};

// A second warp comes while the first is ending (its area's entry taken, its finish still to come),
// and the server withholds the second's steps. The first warp's end is taken all the same, but the
// way waited for is the second's: its wait ends at its deadline in the relogin pop-up, not in a
// scene that waits for ever, and what the first warp's end waits for ends nothing of it.
TEST_P(SecondWarpTest, TheSecondWarpsWaitEndsAtItsDeadline)
{
    const SecondWarp& warp = GetParam();
    ASSERT_TRUE(walkToTheField());
    const std::size_t finishesBefore = received(kWarpFinishResponse).size();
    m_world.breakWarps(WarpFault::WithoutFinish);
    m_world.warpToField(m_world.game(), warp.firstReason);
    ASSERT_TRUE(runWhile(
        [&warp] {
            const auto& warps = jqv::warp::WarpMediator::getInstance().getWarps();
            unsigned state = 0;
            return warp.isTheFirstWarpsScene() && warps.size() == 1 &&
                   warps.front()->getFrontStateType(state) &&
                   state == jqv::warp::WarpState::kWarpInfoReceived;
        },
        20.0));

    m_world.breakWarps(WarpFault::StepsHeld);
    m_world.warpToField(m_world.game(), GmClProto::e_WarpReason::NORMAL);
    testkit::DispatchMarks marks(m_world.game());
    const int mark = marks.send();
    ASSERT_TRUE(runWhile([&marks, mark] { return marks.answered(mark); }, 10.0));
    EXPECT_EQ(jqv::warp::WarpMediator::getInstance().getWarpCount(), 2u);
    m_world.sendWarpFinish();
    ASSERT_TRUE(runWhile(
        [this, finishesBefore] { return received(kWarpFinishResponse).size() > finishesBefore; }, 20.0));

    ASSERT_TRUE(
        runThroughDeadlines(1, [] { return popUp(jqv::NotifyWindow::kNotifyWindowType_System) != nullptr; }));
    EXPECT_EQ(systemPopUpTexts(), std::vector<std::string>{jqv::login::getMessageText(0)});
    EXPECT_EQ(log().count(std::string(kWarpStepMissed) + " after 15 s"), 1);
    EXPECT_EQ(log().count(" after 15 s"), 1);
    EXPECT_EQ(received(kWarpFinishResponse).size(), finishesBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(WhileTheFirstEnds, SecondWarpTest,
                         ::testing::Values(SecondWarp{"OnTheField", GmClProto::e_WarpReason::NORMAL,
                                                      isCurrent<ReleaseScene_Loading>},
                                           SecondWarp{"IntoABattle", GmClProto::e_WarpReason::BATTLE_IN,
                                                      isCurrent<jqv::ReleaseScene_Battle>}),
                         [](const ::testing::TestParamInfo<SecondWarp>& info) {
                             return std::string(info.param.name);
                         });

// The connection ends right behind the first warp: the frame after it repeats the warp's packet number,
// and the client reads the warp once the connection is over. The warp belongs to the lost connection
// and leads nowhere, not to a zone-in at the same server; the exit pop-up leads back to the host
// selector.
TEST_F(EntranceToFieldTest, AFirstWarpReadAfterTheLossIsPartOfItAndThePopUpLeadsBackToTheTitle)
{
    ASSERT_TRUE(walkThroughThePatch());
    m_world.setWithoutCharacters(false);
    m_world.breakWarps(WarpFault::RepeatedFrame);
    m_world.muteFrom(LoginAnswer::FirstWarp);
    tapTheStartButton();
    ASSERT_TRUE(sendTheFirstWarpReadAfterTheLoss(1));
    ASSERT_TRUE(runWhile([] { return popUp(jqv::NotifyWindow::kNotifyWindowType_System) != nullptr; }, 30.0));
    harness().runFor(1.0);
    EXPECT_EQ(systemPopUpTexts(), std::vector<std::string>{jqv::login::getMessageText(2)});
    EXPECT_NE(current<jqv::ReleaseScene_CharacterLogin>(), nullptr);
    EXPECT_FALSE(jqv::GameInformation::isStartedGame());
    EXPECT_EQ(log().count("S_GMCL_WARP ignored: its connection is gone"), 1);
    const std::size_t scenesBefore = scenesMet().size();

    tapOn(popUp(jqv::NotifyWindow::kNotifyWindowType_System)
              ->findChildComponentByName<jqv::gui::Component>("BtnTouch"));
    ASSERT_TRUE(runWhile([this] { return current<jqv::ReleaseScene_HostSelector>() != nullptr; }, 10.0));
    harness().runFor(2.0);
    EXPECT_EQ(scenesMetSince(scenesBefore).size(), 1u)
        << ::testing::PrintToString(scenesMetSince(scenesBefore));
    EXPECT_TRUE(received(kZoneIn).empty());
    EXPECT_EQ(m_world.game().acceptedCount(), 1);
    EXPECT_FALSE(jqv::NetworkManager::getInstance()->hasSession());
    EXPECT_EQ(jqv::authentication::GetSavedAccountToken(), testkit::LocalLoginWorld::kAccountToken);
    EXPECT_EQ(jqv::authentication::GetSavedDeviceToken(), m_world.deviceToken());
    EXPECT_EQ(jqv::authentication::GetSavedWorldID(), 1);
}

// The way a warp leads to a field whose terrain cannot be loaded: the first warp of the login, a warp
// from the field with its reason, or the warp of the relogin after a loss on the field.
enum class WayToTheField { FirstWarp, FromTheField, Relogin };

struct UnloadableField {
    const char* name;
    WayToTheField way;
    int reason;
    const char* mapFileID;
};

void PrintTo(const UnloadableField& field, std::ostream* pOut)
{
    *pOut << field.name;
}

// A map the patch list does not hold; one it holds, and the patch fetches, whose map file is empty; and
// one without its chip sheet.
constexpr const char* kUnlistedMap = "001_002_09999";
constexpr const char* kEmptyMapFile = "001_002_00004";
constexpr const char* kWithoutChips = "001_002_00005";
constexpr int kUnloadableAreaID = 8;

class UnloadableFieldTest : public EntranceToFieldTest,
                            public ::testing::WithParamInterface<UnloadableField> {
protected:
    UnloadableFieldTest()
    {
        const std::vector<unsigned char> map = FieldMapFixture::mapFile();
        addMap(kEmptyMapFile, "", true);
        addMap(kWithoutChips, std::string(map.begin(), map.end()), false);
        servePatch();
    }

    // The map's files in the patch: its map file, the chip sheet when `withChips`, the structure sheet.
    void addMap(const std::string& mapFileID, const std::string& mapFile, bool withChips)
    {
        const std::string stem = "map/" + mapFileID + "/" + mapFileID;
        const std::vector<unsigned char> sheet = FieldMapFixture::sheet();
        m_patchFiles[stem + ".map"] = mapFile;
        if (withChips) {
            m_patchFiles[stem + "_CHIP.png"] = std::string(sheet.begin(), sheet.end());
        }
        m_patchFiles[stem + "_OBJ.png"] = std::string(sheet.begin(), sheet.end());
    }

    // Sends the row's warp to the field that cannot be loaded: the first warp after a fresh login, or,
    // once that login has reached the loadable field, a warp from it or the relogin's after a loss.
    void warpToTheUnloadableField(const UnloadableField& field)
    {
        if (field.way == WayToTheField::FirstWarp) {
            m_world.setFieldWarp(kUnloadableAreaID, field.mapFileID);
            ASSERT_TRUE(walkThroughThePatch());
            m_scenesBefore = scenesMet().size();
            ASSERT_TRUE(walkOnToTheCharacterLogin());
            return;
        }
        ASSERT_TRUE(walkToTheField());
        m_scenesBefore = scenesMet().size();
        m_world.setFieldWarp(kUnloadableAreaID, field.mapFileID);
        if (field.way == WayToTheField::FromTheField) {
            m_world.warpToField(m_world.game(), field.reason);
            return;
        }
        m_world.setWithoutCharacters(false);
        m_world.game().closeClient();
        ASSERT_TRUE(
            runWhile([] { return popUp(jqv::NotifyWindow::kNotifyWindowType_System) != nullptr; }, 10.0));
        EXPECT_EQ(systemPopUpTexts(), std::vector<std::string>{jqv::login::getMessageText(0)});
        tapOn(popUp(jqv::NotifyWindow::kNotifyWindowType_System)
                  ->findChildComponentByName<jqv::gui::Component>("BtnTouch"));
        ASSERT_TRUE(runWhile([this] { return received(kCharacterLogin).size() == 2; }, 30.0));
    }

    // The scenes met before the way to the unloadable field began.
    std::size_t m_scenesBefore = 0;
};

// The failed load ends the wait at once, as a failed on-demand download does: the game ends at the host
// selector with that failure's pop-up, whose button leads nowhere further. No relogin follows, which
// would warp to the same field again.
TEST_P(UnloadableFieldTest, EndsTheGameWithTheFailedDownloadsPopUpAtTheHostSelector)
{
    const UnloadableField& field = GetParam();
    ASSERT_NO_FATAL_FAILURE(warpToTheUnloadableField(field));
    const std::string failure = "FieldStream::onLoadFailure areaID:" + std::to_string(kUnloadableAreaID) +
                                " mapFileID:" + field.mapFileID;
    ASSERT_TRUE(runWhile([this, &failure] { return log().count(failure) == 1; }, 30.0));
    ASSERT_TRUE(runWhile([this] { return current<jqv::ReleaseScene_HostSelector>() != nullptr; }, 10.0));
    ASSERT_TRUE(runWhile([] { return popUp(jqv::NotifyWindow::kNotifyWindowType_System) != nullptr; }, 10.0));
    EXPECT_EQ(systemPopUpTexts(), std::vector<std::string>{"JIT FAILED"});
    EXPECT_FALSE(jqv::GameInformation::isStartedGame());
    EXPECT_FALSE(jqv::login::isExecuting());
    EXPECT_EQ(jqv::NetworkManager::getGmCl(), nullptr);
    EXPECT_EQ(jqv::NetworkManager::getInstance()->getReloginCount(), 0u);
    EXPECT_EQ(jqv::field::SingletonHolder<jqv::field::Field>::get(), nullptr);
    const std::size_t logins = received(kCharacterLogin).size();
    const int accepted = m_world.game().acceptedCount();

    // Its button, tapped where the player taps it once the pop-up has opened, only closes it.
    jqv::NotifyWindow::PopUpWindow* pFailure = popUp(jqv::NotifyWindow::kNotifyWindowType_System);
    ASSERT_TRUE(runWhile([pFailure] { return pFailure->getNumberOfRunningActions() == 0; }, 5.0));
    auto* pOk = pFailure->findChildComponentByName<jqv::gui::Button>("BtnClose");
    ASSERT_NE(pOk, nullptr);
    tapOn(pOk);
    ASSERT_TRUE(runWhile([] { return systemPopUpTexts().empty(); }, 5.0));
    harness().runFor(2.0);
    EXPECT_TRUE(current<jqv::ReleaseScene_HostSelector>() != nullptr);
    const std::vector<std::string> after = scenesMetSince(m_scenesBefore);
    EXPECT_EQ(countOf(after, "ReleaseScene_Loading"), 1) << ::testing::PrintToString(after);
    EXPECT_EQ(countOf(after, "ReleaseScene_GameField"), 0) << ::testing::PrintToString(after);
    EXPECT_EQ(countOf(after, "ReleaseScene_HostSelector"), 1) << ::testing::PrintToString(after);
    EXPECT_EQ(received(kCharacterLogin).size(), logins);
    EXPECT_EQ(m_world.game().acceptedCount(), accepted);
    EXPECT_EQ(log().count(failure), 1);
    for (const std::string& line : log().lines()) {
        EXPECT_EQ(line.find("][Critical]"), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, UnloadableFieldTest,
    ::testing::Values(UnloadableField{"FirstWarpToAnUnlistedMap", WayToTheField::FirstWarp,
                                      GmClProto::e_WarpReason::NORMAL, kUnlistedMap},
                      UnloadableField{"FirstWarpToAnEmptyMapFile", WayToTheField::FirstWarp,
                                      GmClProto::e_WarpReason::NORMAL, kEmptyMapFile},
                      UnloadableField{"FieldWarpToAnUnlistedMap", WayToTheField::FromTheField,
                                      GmClProto::e_WarpReason::NORMAL, kUnlistedMap},
                      UnloadableField{"FieldWarpToAnEmptyMapFile", WayToTheField::FromTheField,
                                      GmClProto::e_WarpReason::NORMAL, kEmptyMapFile},
                      // A quest's field is loaded by the same loading scene.
                      UnloadableField{"QuestStartToAMapWithoutChips", WayToTheField::FromTheField,
                                      GmClProto::e_WarpReason::QUEST_START, kWithoutChips},
                      UnloadableField{"ReloginWarpToAnUnlistedMap", WayToTheField::Relogin,
                                      GmClProto::e_WarpReason::NORMAL, kUnlistedMap}),
    [](const ::testing::TestParamInfo<UnloadableField>& info) { return std::string(info.param.name); });

} // namespace
