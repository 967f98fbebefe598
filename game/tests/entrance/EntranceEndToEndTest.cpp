// The whole entrance by touches on loopback: the host selector, the title, the host entry, the
// publisher login, the maintenance check and the world choice on the local login world's web server;
// the account login with its patch from that server; the character creation and the character login
// against its game server, every procedure read back byte for byte.
#include "AccountLogInFixture.h"
#include "PublisherSceneFixture.h"

#include "entrance/ReleaseScene_AccountLogIn.h"
#include "entrance/ReleaseScene_CharacterLogin.h"
#include "entrance/ReleaseScene_CharcterMake.h"
#include "entrance/ReleaseScene_HostSelector.h"
#include "entrance/ReleaseScene_QueldaPlatform.h"
#include "entrance/ReleaseScene_Splash.h"
#include "entrance/ReleaseScene_Title.h"
#include "entrance/ReleaseScene_WorldSelector.h"
#include "entrance/WorldView.h"
#include "entrance/character_make/CharacterGenderWindow.h"
#include "entrance/login/AuthComponent.h"
#include "entrance/login/UserPolicyComponent.h"
#include "entrance/login/UserPolicyConsent.h"
#include "entrance/port/AccountLoginScenePort.h"
#include "network/NetworkManager.h"
#include "network/hostentry/HostBaseUrlSource.h"
#include "network/login/Login.h"
#include "resource/patch/Patcher.h"
#include "resource/patch/sha2.h"
#include "system/time/GameTimer.h"

#include "testing/files/TemporaryDirectory.h"
#include "testing/login/LocalLoginWorld.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using jqv::NotifyWindow;
using testkit::GameProcedureWriter;

constexpr std::uint32_t kAccountLogin = 0x98edd89c;
constexpr std::uint32_t kCharacterCreate = 0x1e6bde29;
constexpr std::uint32_t kCharacterLogin = 0x24f8b2ea;
constexpr std::uint32_t kPaymentPointUpdate = 0x86007d2b;
const std::chrono::seconds kDeadline(60);
constexpr const char* kPatchStrings = R"({"patch": {"error_messages": {
    "failedJitDownload": "JIT FAILED", "failedNetwork": "NETWORK FAILED",
    "failedOutOfStorageSpace": "NO SPACE", "freeSpace": "Free: "}}})";
constexpr const char* kCharacterMakeTexts =
    R"({"character_sex_confirm": "Is this you?", "default_character_name": "Hunter"})";

class RealAccountLogIn : public jqv::AccountLoginScenePort {
public:
    jqv::Scene* createAccountLoginScene() override { return jqv::ReleaseScene_AccountLogIn::create(); }
};

std::string sha1Hex(const std::string& data)
{
    sha2 digest;
    return digest.GetHash(sha2::kSha1, reinterpret_cast<const unsigned char*>(data.data()),
                          static_cast<unsigned int>(data.size()));
}

// The publisher scenes over the local login world: its web server is the service host, the host
// entry names its API, patch and game servers, and the account login is the real scene.
class EntranceEndToEndTest : public PublisherSceneFixture {
protected:
    EntranceEndToEndTest()
    {
        jqv::GameTimer::initialize();
        jqv::NetworkManager::getInstance()->initialize();
        m_environment.retryPause = std::chrono::milliseconds(0);
        jqv::patcher::Patcher::setEnvironment(m_environment);
        m_world.setWithoutCharacters(true);
        m_world.web().answer("/auth/exists", answerOf(R"({"exists":0})"));
        servePatch();
    }

    ~EntranceEndToEndTest() override
    {
        jqv::login::terminate();
        jqv::NetworkManager::getInstance()->terminate();
        jqv::patcher::Patcher::terminate();
        jqv::patcher::Patcher::setEnvironment(jqv::patcher::PatchEnvironment());
        jqv::GameTimer::terminate();
    }

    void servePatch()
    {
        std::string list;
        for (const auto& [path, content] : m_patchFiles) {
            m_world.web().answer("/patch/" + path, answerOf(content));
            list += sha1Hex(content) + " " + std::to_string(content.size()) + " ./" + path + " 1400000000\n";
        }
        m_world.web().answer("/patch/filelist.txt", answerOf(list));
        m_world.web().answer("/patch/filelist.hash", answerOf(sha1Hex(list) + "\n"));
        m_world.web().answer("/patch/system/download_config.json",
                             answerOf(R"({"delay":{"connecttimeout":5,"timeout":20}})"));
    }

    void startWorldScenes()
    {
        overrideFile("json_resource/patch_strings.json", kPatchStrings);
        overrideFile("json_resource/charactermake_texts.json", kCharacterMakeTexts);
        const engine::Color4B colour(200, 180, 60, 255);
        for (const char* path :
             {"gui/title/title_ok.png", "gui/title/title_ok_cover.png",
              "gui/characreate/slice/charaselect_titlebase.png", "gui/characreate/charaselect_title01.png",
              "gui/characreate/charaselect_ok.png", "gui/characreate/charaselect_change01.png",
              "gui/characreate/charaselect_change02.png", "gui/characreate/charaselect_01_01.png",
              "gui/characreate/charaselect_01_02.png", "gui/characreate/charaselect_01_03.png",
              "gui/characreate/charaselect_02_01.png", "gui/characreate/charaselect_02_02.png",
              "gui/characreate/charaselect_02_03.png"}) {
            overrideFile(path, png(120, 60, colour));
        }
        const std::string url = m_world.hostEntryUrl();
        startScenes(R"({"service":[{"name":"local","url":")" + url + R"("},{"name":"spare","url":")" + url +
                    R"("}]})");
        jqv::LocalizeText::terminate();
        jqv::LocalizeText::initialize(
            {"./json_resource/login_auth_text.json", "./json_resource/system_strings.json",
             "./json_resource/world_select_strings.json", "./json_resource/patch_strings.json",
             "./json_resource/charactermake_texts.json"});
    }

    // Runs frames until `done` holds, bounded by the manual clock's `seconds` and the real deadline.
    bool runWhile(const std::function<bool()>& done, double seconds)
    {
        return harness().runUntil(done, static_cast<int>(seconds * 60), kDeadline);
    }

    std::vector<std::string> received(std::uint32_t id) const
    {
        std::vector<std::string> found;
        for (const std::string& procedure : m_world.game().receivedGameProcedures()) {
            if (procedure.size() >= 4 && testkit::GameProcedureReader(procedure).procedureId() == id) {
                found.push_back(procedure);
            }
        }
        return found;
    }

    const std::map<std::string, std::string> m_patchFiles = {{"system/delay_download.txt", "^sound/se/.*\n"},
                                                             {"system/pre_download.txt", ""},
                                                             {"system/motion.tbl", "patched motion"},
                                                             {"sound/se/later.mp3", "deferred"}};
    testkit::LocalLoginWorld m_world;
    testkit::TemporaryDirectory m_cacheRoot{"game-entrance-cache"};
    testkit::ScopedApplication m_cache{
        testkit::ScopedApplication::withCacheDirectory(m_cacheRoot.path() + "/")};
    jqv::patcher::PatchEnvironment m_environment;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_hostUrls{std::make_unique<jqv::HostBaseUrlSource>()};
    testkit::ScopedPort<jqv::AccountLoginScenePort> m_realAccountLogIn{std::make_unique<RealAccountLogIn>()};
    int m_prepared = 0;
    testkit::ScopedPort<jqv::EntranceGamePort> m_session{std::make_unique<CountingGameSession>(m_prepared)};
};

TEST_F(EntranceEndToEndTest, TouchesLeadFromTheHostSelectorThroughThePatchAndTheCharacterCreationToTheLogin)
{
    startWorldScenes();
    ASSERT_TRUE(touchFromTheHostSelectorToTheTitleStart());
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_QueldaPlatform>(5.0));

    auto* pLogin = current<jqv::ReleaseScene_QueldaPlatform>();
    ASSERT_TRUE(runUntil(
        [pLogin] { return pLogin->getAuthComponent() && pLogin->getAuthComponent()->isVisible(); }, 5.0));
    tapOn(pLogin->getPolicyComponent()->getCheckBoxOff());
    harness().step(2);
    EXPECT_EQ(jqv::login::LoadUserPolicyConsent(), jqv::login::kConsentStateConsented);
    tapOn(pLogin->getAuthComponent()->getQueldaButton());
    ASSERT_TRUE(runWhile([this] { return current<jqv::ReleaseScene_WorldSelector>() != nullptr; }, 10.0));

    // The one world of the host entry; Yes opens the account login on it.
    auto* pWorlds = current<jqv::ReleaseScene_WorldSelector>();
    ASSERT_EQ(pWorlds->getWorldViews().size(), 1u);
    harness().runFor(1.0);
    ASSERT_NE(pWorlds->getWorldViews().front()->getButton(), nullptr);
    tapOn(pWorlds->getWorldViews().front()->getButton());
    harness().runFor(0.5);
    ASSERT_TRUE(answerPopUp(NotifyWindow::kNotifyWindowType_Normal, NotifyWindow::kButtonAction_Yes));
    ASSERT_TRUE(runWhile([this] { return current<jqv::ReleaseScene_AccountLogIn>() != nullptr; }, 3.0));
    EXPECT_EQ(jqv::authentication::GetSavedWorldID(), 1);

    // The patch, then the start button.
    auto* pAccount = current<jqv::ReleaseScene_AccountLogIn>();
    ASSERT_TRUE(runWhile([pAccount] { return pAccount->getStartButton()->isEnabled(); }, 30.0));
    EXPECT_TRUE(pAccount->isPatchApplied());
    std::ifstream motion(m_cacheRoot.path() + "/patch/system/motion.tbl");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(motion), {}), "patched motion");
    harness().runFor(0.5);
    tapOn(pAccount->getStartButton());

    // An empty character list leads to the character creation.
    ASSERT_TRUE(runWhile([this] { return current<jqv::ReleaseScene_CharcterMake>() != nullptr; }, 20.0));
    EXPECT_EQ(m_prepared, 1);
    auto* pMake = current<jqv::ReleaseScene_CharcterMake>();
    harness().runFor(2.25 + 0.9);
    ASSERT_NE(pMake->getGenderWindow(), nullptr);
    pMake->getGenderWindow()->callbackBtn(nullptr, nullptr);
    harness().runFor(0.9);
    ASSERT_TRUE(pMake->getDecideButton()->isEnabled());
    srand48(12345);
    const long r1 = lrand48();
    const long r2 = lrand48();
    srand48(12345);
    tapOn(pMake->getDecideButton());
    harness().step(2);
    ASSERT_EQ(popUpText(NotifyWindow::kNotifyWindowType_Normal), "Is this you?");
    ASSERT_TRUE(answerPopUp(NotifyWindow::kNotifyWindowType_Normal, NotifyWindow::kButtonAction_Yes));

    // The creation's answer leads to the character login of the new character.
    ASSERT_TRUE(runWhile([this] { return current<jqv::ReleaseScene_CharacterLogin>() != nullptr; }, 10.0));
    ASSERT_TRUE(runWhile(
        [this] { return !received(kPaymentPointUpdate).empty() && !jqv::login::isExecuting(); }, 20.0));

    const jqv::PlatformPort& platform = jqv::FeaturePorts::get<jqv::PlatformPort>();
    EXPECT_EQ(received(kAccountLogin),
              (std::vector<std::string>{
                  GameProcedureWriter(kAccountLogin)
                      .text("A1")
                      .text("S1")
                      .i32(2)
                      .u32(static_cast<std::uint32_t>(std::stoul(platform.getServiceVersion())))
                      .text(platform.getAccessToken())
                      .bytes()}));
    EXPECT_EQ(received(kCharacterCreate), (std::vector<std::string>{GameProcedureWriter(kCharacterCreate)
                                                                        .i32(0)
                                                                        .text("Hunter")
                                                                        .i32(jqv::kGenderFemale)
                                                                        .i32(1)
                                                                        .i32(1)
                                                                        .i32(1)
                                                                        .i32(static_cast<int>(1 + r1 % 5))
                                                                        .i32(static_cast<int>(1 + r2 % 5))
                                                                        .bytes()}));
    EXPECT_EQ(received(kCharacterLogin),
              (std::vector<std::string>{GameProcedureWriter(kCharacterLogin).i32(0).i32(101).bytes()}));
    // The platform type of the payment point update is Android's.
    EXPECT_EQ(received(kPaymentPointUpdate),
              (std::vector<std::string>{GameProcedureWriter(kPaymentPointUpdate)
                                            .text(platform.getOpenID())
                                            .i32(2)
                                            .text(platform.getAccessToken())
                                            .bytes()}));

    // The web requests in order; the patch's files come in any order, the deferred sound never.
    std::vector<std::string> lines = m_world.web().requestLines();
    ASSERT_EQ(lines.size(), 16u);
    std::sort(lines.begin() + 5, lines.begin() + 10);
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "GET /hostentry?v=1", "GET /auth/exists?open_id=desktop-open-id", "GET /api/service_state",
                  "GET /patch/system/download_config.json", "GET /patch/filelist.txt",
                  "GET /patch/system/delay_download.txt", "GET /patch/system/delay_download.txt",
                  "GET /patch/system/motion.tbl", "GET /patch/system/pre_download.txt",
                  "GET /patch/system/pre_download.txt", "GET /hostentry?v=1", "GET /patch/filelist.hash",
                  "GET /api/service_state", "POST /auth/register_account", "POST /auth/get_session_token",
                  "GET /community/char_detail?owner=101&target=101"}));
    const std::vector<testkit::HttpRecordedRequest> requests = m_world.web().requests();
    ASSERT_EQ(requests.size(), 16u);
    const std::string device = m_world.deviceToken();
    EXPECT_EQ(requests[13].body,
              "device_token=" + device + "&platform_type=android&quelda_token=" + platform.getAccessToken());
    EXPECT_EQ(requests[14].body.rfind("quelda_token=" + platform.getAccessToken() +
                                          "&device_token=" + device + "&device_name=",
                                      0),
              0u);
    for (const char* file : {"locallist.txt", "filelist.hash"}) {
        EXPECT_TRUE(std::ifstream(m_cacheRoot.path() + "/" + file).good()) << file;
    }
    EXPECT_FALSE(std::ifstream(m_cacheRoot.path() + "/patch/sound/se/later.mp3").good());

    // The scenes in the order the player met them.
    std::vector<std::string> scenes;
    for (const std::string& line : log().lines()) {
        const std::size_t to = line.find("CHANGE SCENE From:");
        if (to != std::string::npos) {
            const std::size_t name = line.find("-> To:", to) + 6;
            scenes.push_back(line.substr(name, line.find(' ', name) - name));
        }
    }
    // The lines name the scene's type as the compiler encodes it, which holds the class name.
    const std::vector<std::string> expected = {"ReleaseScene_HostSelector",   "ReleaseScene_Splash",
                                               "ReleaseScene_Title",          "ReleaseScene_GetHostEntry",
                                               "ReleaseScene_QueldaPlatform", "ReleaseScene_Maintenance",
                                               "ReleaseScene_WorldSelector",  "ReleaseScene_AccountLogIn",
                                               "ReleaseScene_CharcterMake",   "ReleaseScene_CharacterLogin"};
    ASSERT_EQ(scenes.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_NE(scenes[index].find(std::to_string(expected[index].size()) + expected[index] + "E"),
                  std::string::npos)
            << scenes[index];
    }

    // Nothing critical on the way, and neither the tokens nor the device token reach the log.
    for (const std::string& line : log().lines()) {
        EXPECT_EQ(line.find("][Critical]"), std::string::npos) << line;
        for (const std::string& secret :
             {platform.getAccessToken(), device, std::string("SESSION-TOKEN-02")}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

} // namespace
