// The whole entrance by touches on loopback, every procedure read back byte for byte.
#include "EntranceEndToEndFixture.h"

#include "battle/production/BattleProductionBox.h"
#include "character/OwnManager.h"
#include "character/OwnManagerPort.h"
#include "entrance/ReleaseScene_Title.h"
#include "entrance/login/UserPolicyConsent.h"
#include "gui/port/HudMetricsPort.h"
#include "hud/HudMetrics.h"
#include "network/LoginServices.h"
#include "network/login/NetworkLoginPort.h"
#include "network/port/LoginPort.h"
#include "network/port/OwnPort.h"
#include "startup/adapters/entrance/EntranceAccountLoginScene.h"
#include "startup/adapters/network/NetworkLoginServices.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/port/NotWiredLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using jqv::NotifyWindow;
using testkit::GameProcedureWriter;

class EntranceEndToEndTest : public EntranceEndToEndFixture {
protected:
    EntranceEndToEndTest()
    {
        jqv::OwnManager::initialize();
        jqv::FeaturePorts::install<jqv::OwnPort>(std::make_unique<jqv::OwnManagerPort>());
    }

    // A whole run of the entrance reaches no port's default.
    void TearDown() override { EXPECT_EQ(testkit::notWiredLines(log().lines()), std::vector<std::string>()); }

    ~EntranceEndToEndTest() override
    {
        battleProduction::BattleProductionBox::terminate();
        jqv::FeaturePorts::install<jqv::OwnPort>(nullptr);
        jqv::OwnManager::terminate();
    }

    // Every frame's picture is its state's, the states come in the patcher's order (fast ones may be
    // skipped) and end completed, the counter trails the patcher's count and ends on it, and the
    // start button's cover only ever brightens.
    static void expectPatchFramesAgree(const std::vector<PatchFrame>& frames, int listedDownloads)
    {
        using namespace jqv::patcher;
        const std::map<int, std::string> pictures = {{kRunningStateDownloading, "gui/title/title_font01.png"},
                                                     {kRunningStatePreparing, "gui/title/title_font04.png"},
                                                     {kRunningStateErasing, "gui/title/title_font05.png"},
                                                     {kRunningStateComparing, "gui/title/title_font10.png"},
                                                     {kRunningStateReporting, "gui/title/title_font04.png"},
                                                     {kRunningStateCompleted, "gui/title/title_font06.png"}};
        const std::vector<int> order = {
            kRunningStateDownloading, kRunningStatePreparing, kRunningStateErasing,  kRunningStateComparing,
            kRunningStateDownloading, kRunningStateReporting, kRunningStateCompleted};
        ASSERT_FALSE(frames.empty());
        std::size_t next = 0;
        int counter = 0;
        int cover = 0;
        bool downloadSeen = false;
        for (std::size_t index = 0; index < frames.size(); ++index) {
            const PatchFrame& frame = frames[index];
            const auto picture = pictures.find(frame.state);
            ASSERT_NE(picture, pictures.end()) << "frame " << index << " state " << frame.state;
            EXPECT_EQ(frame.picture, picture->second) << "frame " << index;
            if (index == 0 || frame.state != frames[index - 1].state) {
                while (next < order.size() && order[next] != frame.state) {
                    ++next;
                }
                ASSERT_LT(next, order.size()) << "frame " << index << " state " << frame.state;
                ++next;
            }
            downloadSeen = downloadSeen || frame.state == kRunningStateDownloading;
            const int shown = std::stoi(frame.counter);
            EXPECT_GE(shown, counter) << "frame " << index;
            EXPECT_LE(shown, frame.downloaded) << "frame " << index;
            counter = shown;
            EXPECT_GE(frame.coverOpacity, cover) << "frame " << index;
            cover = frame.coverOpacity;
        }
        EXPECT_TRUE(downloadSeen);
        EXPECT_EQ(frames.back().state, kRunningStateCompleted);
        EXPECT_EQ(frames.back().counter, std::to_string(listedDownloads));
        EXPECT_EQ(frames.back().downloaded, listedDownloads);
        EXPECT_EQ(frames.back().coverOpacity, 255);
    }

    // The start-up's adapters of the ports the walk reaches: the scenes' pop-up checks read the HUD's
    // notice layers, the login flow's services are the game's, and the account login reloads the
    // battle productions with the patched files.
    testkit::ScopedPort<jqv::HudMetricsPort> m_hudMetrics{std::make_unique<jqv::HudMetrics>()};
    testkit::ScopedPort<jqv::LoginServices> m_loginServices{std::make_unique<jqv::NetworkLoginServices>()};
    testkit::ScopedPort<jqv::AccountLoginScenePort> m_accountLogin{
        std::make_unique<jqv::EntranceAccountLoginScene>()};
    // As the platform's activity installs it: the account login's connection asks whether a login run
    // waits for its answer.
    testkit::ScopedPort<jqv::LoginPort> m_loginPort{std::make_unique<jqv::login::NetworkLoginPort>()};
};

TEST_F(EntranceEndToEndTest, TouchesLeadFromTheHostSelectorThroughThePatchAndTheCharacterCreationToTheLogin)
{
    startWorldScenes();
    ASSERT_TRUE(openPublisherLogIn());
    EXPECT_EQ(jqv::login::LoadUserPolicyConsent(), jqv::login::kConsentStateConsented);
    ASSERT_TRUE(logInToThePublisher());
    ASSERT_TRUE(chooseTheWorld());
    EXPECT_EQ(jqv::authentication::GetSavedWorldID(), 1);

    ASSERT_TRUE(runThePatch());
    expectPatchFramesAgree(m_patchFrames, static_cast<int>(m_patchFiles.size()) - 1);
    EXPECT_TRUE(current<jqv::ReleaseScene_AccountLogIn>()->isPatchApplied());
    std::ifstream motion(m_cacheRoot.path() + "/patch/system/motion.tbl");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(motion), {}), "patched motion");

    jqv::ReleaseScene_AccountLogIn* pAccount = current<jqv::ReleaseScene_AccountLogIn>();
    ASSERT_NE(pAccount->getWebView(), nullptr);
    EXPECT_EQ(pAccount->getWebView()->getUrl(), m_world.web().url("/web/news"));

    // The server asks for its terms once: the news give way to them, and the agreement goes on.
    m_world.askForTermsUntilAgreed();
    ASSERT_TRUE(startToTheTerms());
    EXPECT_EQ(pAccount->getWebView(), nullptr);
    ASSERT_NE(pAccount->getAgreementView()->getWebView(), nullptr);
    EXPECT_EQ(pAccount->getAgreementView()->getWebView()->getUrl(), m_world.web().url("/web/terms"));
    ASSERT_TRUE(answerTheTerms(kAgreePicture));
    ASSERT_TRUE(reachTheCharacterCreation());
    EXPECT_EQ(m_prepared, 1);
    ASSERT_TRUE(decideTheCharacter());
    ASSERT_EQ(popUpText(NotifyWindow::kNotifyWindowType_Normal), "Is this you?");
    ASSERT_TRUE(confirmToTheCharacterLogin());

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
    EXPECT_EQ(received(kCharacterCreate),
              (std::vector<std::string>{GameProcedureWriter(kCharacterCreate)
                                            .i32(0)
                                            .text("Hunter")
                                            .i32(jqv::kGenderFemale)
                                            .i32(1)
                                            .i32(1)
                                            .i32(1)
                                            .i32(static_cast<int>(1 + m_firstDraw % 5))
                                            .i32(static_cast<int>(1 + m_secondDraw % 5))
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
    ASSERT_EQ(lines.size(), 19u);
    std::sort(lines.begin() + 5, lines.begin() + 10);
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "GET /hostentry?v=1", "GET /auth/exists?open_id=desktop-open-id", "GET /api/service_state",
                  "GET /patch/system/download_config.json", "GET /patch/filelist.txt",
                  "GET /patch/system/delay_download.txt", "GET /patch/system/delay_download.txt",
                  "GET /patch/system/motion.tbl", "GET /patch/system/pre_download.txt",
                  "GET /patch/system/pre_download.txt", "GET /hostentry?v=1", "GET /patch/filelist.hash",
                  "GET /api/service_state", "POST /auth/register_account", "POST /auth/get_session_token",
                  "POST /auth/agree_to_terms", "POST /auth/get_session_token", "POST /revcode/g",
                  "GET /community/char_detail?owner=101&target=101"}));
    const std::vector<testkit::HttpRecordedRequest> requests = m_world.web().requests();
    ASSERT_EQ(requests.size(), 19u);
    const std::string device = m_world.deviceToken();
    EXPECT_EQ(requests[13].body,
              "device_token=" + device + "&platform_type=android&quelda_token=" + platform.getAccessToken());
    for (const std::size_t session : {14u, 16u}) {
        EXPECT_EQ(requests[session].body.rfind("quelda_token=" + platform.getAccessToken() +
                                                   "&device_token=" + device + "&device_name=",
                                               0),
                  0u);
    }
    EXPECT_EQ(requests[15].body, "account_token=A1");
    // The account login's completion asks for a hand-over code, which is kept.
    EXPECT_EQ(requests[17].body, "a=A1&d=" + device + "&f=kana64");
    EXPECT_EQ(jqv::authentication::revcode::LoadRevCode(), testkit::LocalLoginWorld::kRevCode);
    for (const char* file : {"locallist.txt", "filelist.hash"}) {
        EXPECT_TRUE(std::ifstream(m_cacheRoot.path() + "/" + file).good()) << file;
    }
    EXPECT_FALSE(std::ifstream(m_cacheRoot.path() + "/patch/sound/se/later.mp3").good());

    // The scenes in the order the player met them.
    const std::vector<std::string> scenes = scenesMet();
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

    // One title background, made by the title and handed on from scene to scene up to the character
    // creation; the character login's stage is empty.
    ASSERT_EQ(m_backgrounds.size(), 1u);
    const std::vector<std::string>& shown = m_backgrounds.front().scenes;
    const std::vector<std::string> showing(expected.begin() + 2, expected.end() - 1);
    ASSERT_EQ(shown.size(), showing.size());
    for (std::size_t index = 0; index < showing.size(); ++index) {
        EXPECT_NE(shown[index].find(std::to_string(showing[index].size()) + showing[index] + "E"),
                  std::string::npos)
            << shown[index];
    }

    // The errors the walk expects: those of what the scenes' fixture leaves out. Nothing else is an
    // error, and nothing is critical.
    const std::vector<std::string> expectedErrors = {
        // The package keeps no colour, loading, flash mask or skit tables and no prefix table, the
        // patched motion table is no table, and the Java side has no font method.
        "[Utility][Error] [JQVColor] not initialized.",
        "[Platform][Error] jni/../../../platform/android/jni/FontUtility 20: error to get methodInfo",
        "[Flash][Error] [MotionTbl] initialize failed. result:-100",
        "[Flash][Error] [MatchTbl] initialize failed. result:-100",
        "[Resource][Error] [error] not found key. Key:loading_settings",
        "[Resource][Error] load : Not found storage. : motion/settings/flash_mask.json",
        "[Resource][Error] load : Not found storage. : skitevent/skitEventCommandPackage.lua"};
    const std::vector<std::string> logLines = log().lines();
    ASSERT_LE(m_walkLogStart, logLines.size());
    const std::vector<std::string> walkLines(logLines.begin() + static_cast<std::ptrdiff_t>(m_walkLogStart),
                                             logLines.end());
    for (const std::string& line : walkLines) {
        if (line.find("][Error]") == std::string::npos) {
            continue;
        }
        EXPECT_TRUE(std::any_of(expectedErrors.begin(), expectedErrors.end(),
                                [&line](const std::string& error) {
                                    const std::size_t at = line.find(error);
                                    return at != std::string::npos && line.compare(at - 1, 1, "]") == 0;
                                }))
            << line;
    }
    // Nothing critical on the way, and neither the tokens nor the device token reach the log.
    for (const std::string& line : log().lines()) {
        EXPECT_EQ(line.find("][Critical]"), std::string::npos) << line;
        for (const std::string& secret :
             {platform.getAccessToken(), device, std::string(testkit::LocalLoginWorld::kSessionToken),
              std::string(testkit::LocalLoginWorld::kRevCode)}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

TEST_F(EntranceEndToEndTest, DecliningTheTermsLeadsBackToTheTitleWithThePatcherEndedAndNoGameConnection)
{
    startWorldScenes();
    ASSERT_TRUE(openPublisherLogIn());
    ASSERT_TRUE(logInToThePublisher());
    ASSERT_TRUE(chooseTheWorld());
    ASSERT_TRUE(runThePatch());
    m_world.askForTermsUntilAgreed();
    ASSERT_TRUE(startToTheTerms());

    ASSERT_TRUE(answerTheTerms(kDisagreePicture));
    ASSERT_TRUE(runWhile([this] { return current<jqv::ReleaseScene_Title>() != nullptr; }, 10.0));
    EXPECT_EQ(jqv::patcher::Patcher::getState(), jqv::patcher::kRunningStateInvalid);
    harness().runFor(2.0);
    EXPECT_EQ(m_world.game().acceptedCount(), 0);
    const std::vector<std::string> lines = m_world.web().requestLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "POST /auth/get_session_token");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "POST /auth/get_session_token"), 1);
}

} // namespace
