// The entrance walked by touches on loopback as far as the character login, then on with the game
// session the start-up installs: the game entry waits for the local world's first warp, the loading
// scene streams the fixture map's area and the field scene runs with the own character on it; a quest
// the server starts as the character arrives warps on to the field that reports the quest ready.
#include "../entrance/EntranceEndToEndFixture.h"

#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/OwnManager.h"
#include "character/OwnManagerPort.h"
#include "field/Field.h"
#include "field/SingletonHolder.h"
#include "field/resource/MapInfoResourceManager.h"
#include "field/warp/WarpMediator.h"
#include "hud/HudMetrics.h"
#include "network/LoginServices.h"
#include "network/port/GameSessionPort.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "scene/ReleaseScene/ReleaseScene_GameField.h"
#include "scene/ReleaseScene/ReleaseScene_Loading.h"
#include "scene/port/FieldSceneCharactersPort.h"
#include "startup/ChatCommunity.h"
#include "startup/ChatOwnVersus.h"
#include "startup/EntranceAccountLoginScene.h"
#include "startup/EntranceGameSession.h"
#include "startup/FieldQuestNavigation.h"
#include "startup/GameInformation.h"
#include "startup/GameInformationSession.h"
#include "startup/GameLoginServices.h"
#include "startup/HudBackHudFeatures.h"
#include "startup/HudOwnCharacter.h"
#include "startup/LoadingTipsSource.h"
#include "startup/SceneChatWindow.h"
#include "startup/SceneFieldCharacters.h"
#include "system/input/KeypadEventDispatcher.h"

#include "game/testing/field/FieldMapFixture.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::ReleaseScene_GameField;
using jqv::ReleaseScene_Loading;
using testkit::FieldMapFixture;

constexpr std::uint32_t kWarpFinishResponse = 0x217e2502;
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
        ReleaseScene_GameField::resetSharedViewScale();
        jqv::warp::WarpMediator::getInstance().initialize();
        jqv::QuestManager::getInstance().initialize();
    }

    // The game ends as a log-out ends it, so the next test meets no started game.
    ~EntranceToFieldTest() override
    {
        jqv::GameInformation::endGame();
        jqv::QuestManager::getInstance().terminate();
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
    int readyNoticesSent()
    {
        const std::vector<std::string> lines = log().lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("QuestManager::sendQuestReady") != std::string::npos;
        }));
    }

    // The entrance walked by touches up to the character login and the game it starts.
    bool walkToTheCharacterLogin()
    {
        startWorldScenes();
        return openPublisherLogIn() && logInToThePublisher() && chooseTheWorld() && runThePatch() &&
               startToTheCharacterCreation() && decideTheCharacter() && confirmToTheCharacterLogin();
    }

    testkit::ScopedPort<jqv::LoginServices> m_loginServices{std::make_unique<jqv::GameLoginServices>()};
    testkit::ScopedPort<jqv::GameSessionPort> m_gameSession{std::make_unique<jqv::GameInformationSession>()};
    // The start-up's adapters of every port the walk, the loading and the field reach.
    testkit::ScopedPort<jqv::FieldSceneCharactersPort> m_fieldCharacters{
        std::make_unique<jqv::SceneFieldCharacters>()};
    testkit::ScopedPort<jqv::AccountLoginScenePort> m_accountLogin{
        std::make_unique<jqv::EntranceAccountLoginScene>()};
    testkit::ScopedPort<jqv::LoadingTipsPort> m_loadingTips{std::make_unique<jqv::LoadingTipsSource>()};
    testkit::ScopedPort<jqv::QuestNavigationPort> m_navigation{std::make_unique<jqv::FieldQuestNavigation>()};
    testkit::ScopedPort<jqv::SceneChatWindowPort> m_chatWindow{std::make_unique<jqv::SceneChatWindow>()};
    testkit::ScopedPort<jqv::ChatCommunityPort> m_chatCommunity{std::make_unique<jqv::ChatCommunity>()};
    testkit::ScopedPort<jqv::ChatOwnVersusPort> m_chatVersus{std::make_unique<jqv::ChatOwnVersus>()};
    testkit::ScopedPort<jqv::BackHudFeaturesPort> m_backHudFeatures{
        std::make_unique<jqv::HudBackHudFeatures>()};
    testkit::ScopedPort<jqv::HudMetricsPort> m_hudMetrics{std::make_unique<jqv::HudMetrics>()};
};

TEST_F(EntranceToFieldTest,
       TheCharacterLoginLeadsThroughTheGameEntryAndTheLoadingToTheFieldWithTheOwnCharacter)
{
    ASSERT_TRUE(walkToTheCharacterLogin());
    ASSERT_TRUE(runWhile([this] { return current<ReleaseScene_GameField>() != nullptr; }, 20.0));
    auto* pField = current<ReleaseScene_GameField>();
    ASSERT_TRUE(
        runWhile([pField] { return pField->getReadyState() == ReleaseScene_GameField::kReady_Done; }, 10.0));
    jqv::character::CharacterManager& characters = jqv::character::CharacterManager::getInstance();
    ASSERT_TRUE(runWhile([&characters] { return characters.getSelfCharacter() != nullptr; }, 10.0));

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
        EXPECT_EQ(line.find("not wired"), std::string::npos) << line;
        EXPECT_EQ(line.find("][Critical]"), std::string::npos) << line;
    }
}

} // namespace
