#pragma once

// The whole entrance by touches on loopback: the host selector, the title, the host entry, the
// publisher login, the maintenance check and the world choice on the local login world's web server;
// the account login with its patch from that server; the character creation and the character login
// against its game server. Each stage is a step of its own, so a later area's test walks the same way.
#include "AccountLogInFixture.h"
#include "PublisherSceneFixture.h"

#include "base/time/GameTimer.h"
#include "entrance/AgreementWebView.h"
#include "entrance/PatchProgress.h"
#include "entrance/PatchStatus.h"
#include "entrance/ReleaseScene_AccountLogIn.h"
#include "entrance/ReleaseScene_CharacterLogin.h"
#include "entrance/ReleaseScene_CharcterMake.h"
#include "entrance/ReleaseScene_QueldaPlatform.h"
#include "entrance/ReleaseScene_WorldSelector.h"
#include "entrance/TitlePlayer.h"
#include "entrance/WorldView.h"
#include "entrance/character_make/CharacterGenderWindow.h"
#include "entrance/login/AuthComponent.h"
#include "entrance/login/UserPolicyComponent.h"
#include "entrance/port/AccountLoginScenePort.h"
#include "entrance/port/EntranceGamePort.h"
#include "gui/Image.h"
#include "gui/WebView.h"
#include "network/NetworkManager.h"
#include "network/hostentry/HostBaseUrlSource.h"
#include "network/login/Login.h"
#include "resource/patch/Patcher.h"
#include "resource/patch/sha2.h"
#include "system/option/OptionSetting.h"

#include "engine/loop/Director.h"
#include "engine/scheduling/Scheduler.h"

#include "game/testing/resource/OnDemandFailuresReset.h"
#include "testing/files/TemporaryDirectory.h"
#include "testing/login/LocalLoginWorld.h"
#include "testing/peer/GameProcedureReader.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

class RealAccountLogIn : public jqv::AccountLoginScenePort {
public:
    jqv::Scene* createAccountLoginScene() override { return jqv::ReleaseScene_AccountLogIn::create(); }
};

// The publisher scenes over the local login world: its web server is the service host, the host
// entry names its API, patch and game servers, and the account login is the real scene. Without a
// game session of its own the fixture only counts the preparations for the first warp.
class EntranceEndToEndFixture : public PublisherSceneFixture {
protected:
    static constexpr std::uint32_t kAccountLogin = 0x98edd89c;
    static constexpr std::uint32_t kCharacterCreate = 0x1e6bde29;
    static constexpr std::uint32_t kCharacterLogin = 0x24f8b2ea;
    static constexpr std::uint32_t kPaymentPointUpdate = 0x86007d2b;
    static constexpr std::chrono::seconds kDeadline{60};
    // On loopback a patch ends within a frame; a slow rule file and a slow listed file keep both
    // downloads on screen for frames to sample. What the checks of those frames find holds at any speed.
    static constexpr const char* kHeldRuleFile = "system/delay_download.txt";
    static constexpr const char* kHeldListedFile = "system/motion.tbl";
    static constexpr std::chrono::milliseconds kHeldDownload{250};
    static constexpr const char* kPatchStrings = R"({"patch": {"error_messages": {
        "failedJitDownload": "JIT FAILED", "failedNetwork": "NETWORK FAILED",
        "failedOutOfStorageSpace": "NO SPACE", "freeSpace": "Free: "}}})";
    static constexpr const char* kAgreePicture = "gui/title/title01_button02.png";
    static constexpr const char* kDisagreePicture = "gui/title/title01_button01.png";
    static constexpr const char* kCharacterMakeTexts =
        R"({"character_sex_confirm": "Is this you?", "default_character_name": "Hunter"})";

    explicit EntranceEndToEndFixture(std::unique_ptr<jqv::EntranceGamePort> pSession = nullptr)
        : m_session(pSession ? std::move(pSession) : std::make_unique<CountingGameSession>(m_prepared))
    {
        jqv::GameTimer::initialize();
        jqv::NetworkManager::getInstance()->initialize();
        // As the game's start-up does on a first start, before the host selector reads them.
        jqv::OptionSetting::storeDefaultsOnFirstStart();
        m_environment.retryPause = std::chrono::milliseconds(0);
        jqv::patcher::Patcher::setEnvironment(m_environment);
        m_world.setWithoutCharacters(true);
        m_world.web().answer("/auth/exists", answerOf(R"({"exists":0})"));
        servePatch();
    }

    ~EntranceEndToEndFixture() override
    {
        harness().director().getScheduler().unscheduleUpdate(&m_backgrounds);
        jqv::login::terminate();
        jqv::NetworkManager::getInstance()->terminate();
        jqv::patcher::Patcher::terminate();
        jqv::patcher::Patcher::setEnvironment(jqv::patcher::PatchEnvironment());
        jqv::GameTimer::terminate();
    }

    static std::string sha1Hex(const std::string& data)
    {
        sha2 digest;
        return digest.GetHash(sha2::kSha1, reinterpret_cast<const unsigned char*>(data.data()),
                              static_cast<unsigned int>(data.size()));
    }

    void servePatch()
    {
        std::string list;
        for (const auto& [path, content] : m_patchFiles) {
            testkit::HttpAnswer held = answerOf(content);
            held.delay = kHeldDownload;
            if (path == kHeldListedFile) {
                m_world.web().answer("/patch/" + path, held);
            } else if (path == kHeldRuleFile) {
                // The rule file comes first on its own, then again with the listed files.
                m_world.web().answerInTurn("/patch/" + path, {held, answerOf(content)});
            } else {
                m_world.web().answer("/patch/" + path, answerOf(content));
            }
            list += sha1Hex(content) + " " + std::to_string(content.size()) + " ./" + path + " 1400000000\n";
        }
        m_world.web().answer("/patch/filelist.txt", answerOf(list));
        m_world.web().answer("/patch/filelist.hash", answerOf(sha1Hex(list) + "\n"));
        m_world.web().answer("/patch/system/download_config.json",
                             answerOf(R"({"delay":{"connecttimeout":5,"timeout":20}})"));
    }

    void startWorldScenes()
    {
        harness().director().getScheduler().scheduleUpdate(&m_backgrounds, std::numeric_limits<int>::max(),
                                                           false, [this](float) { noteBackground(); });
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
        for (const char* path : {"gui/common_base/scrollbar_parts01.png",
                                 "gui/common_base/scrollbar_parts02.png", "gui/splash/logo.png"}) {
            overrideFile(path, png(16, 16, colour));
        }
        // The title's music, kept as Ogg, and its start effect; the headless sound device only needs
        // them to exist.
        for (const char* path : {"sound/bgm/000_000_00001.ogg", "sound/se/100_000_00001.wav"}) {
            overrideFile(path, "sound");
        }
        const std::string url = m_world.hostEntryUrl();
        // The tapped host is named as the host entry names the world's host, under which the host
        // entry is made current.
        startScenes(R"({"service":[{"name":"w1","url":")" + url + R"("},{"name":"spare","url":")" + url +
                    R"("}]})");
        jqv::LocalizeText::terminate();
        jqv::LocalizeText::initialize(
            {"./json_resource/login_auth_text.json", "./json_resource/system_strings.json",
             "./json_resource/world_select_strings.json", "./json_resource/patch_strings.json",
             "./json_resource/charactermake_texts.json"});
        m_walkLogStart = log().lines().size();
    }

    // Runs frames until `done` holds, bounded by the manual clock's `seconds` and the real deadline.
    bool runWhile(const std::function<bool()>& done, double seconds)
    {
        return harness().runUntil(done, static_cast<int>(seconds * 60), kDeadline);
    }

    std::vector<std::string> received(std::uint32_t id) const
    {
        return m_world.game().receivedGameProcedures(id);
    }

    // From the host selector through the publisher login screen; leaves the policy consent ticked.
    bool openPublisherLogIn()
    {
        if (!touchFromTheHostSelectorToTheTitleStart("w1") ||
            !runUntilScene<jqv::ReleaseScene_QueldaPlatform>(5.0)) {
            return false;
        }
        auto* pLogin = current<jqv::ReleaseScene_QueldaPlatform>();
        if (!runUntil(
                [pLogin] { return pLogin->getAuthComponent() && pLogin->getAuthComponent()->isVisible(); },
                5.0)) {
            return false;
        }
        // A consent given at an earlier login is remembered, and a tap on its tick would take it away.
        if (pLogin->getPolicyComponent()->getCheckBoxOff()->isVisible()) {
            tapOn(pLogin->getPolicyComponent()->getCheckBoxOff());
            harness().step(2);
        }
        return true;
    }

    // The publisher login's button, up to the world choice.
    bool logInToThePublisher()
    {
        tapOn(current<jqv::ReleaseScene_QueldaPlatform>()->getAuthComponent()->getQueldaButton());
        return runWhile([this] { return current<jqv::ReleaseScene_WorldSelector>() != nullptr; }, 10.0);
    }

    // The one world of the host entry; Yes opens the account login on it.
    bool chooseTheWorld()
    {
        auto* pWorlds = current<jqv::ReleaseScene_WorldSelector>();
        if (pWorlds->getWorldViews().size() != 1u) {
            return false;
        }
        harness().runFor(1.0);
        if (pWorlds->getWorldViews().front()->getButton() == nullptr) {
            return false;
        }
        tapOn(pWorlds->getWorldViews().front()->getButton());
        harness().runFor(0.5);
        return answerPopUp(jqv::NotifyWindow::kNotifyWindowType_Normal,
                           jqv::NotifyWindow::kButtonAction_Yes) &&
               runWhile([this] { return current<jqv::ReleaseScene_AccountLogIn>() != nullptr; }, 3.0);
    }

    // A title background an entrance scene showed, kept so that no later one can take its address,
    // with the scenes that showed it in turn, by their type's encoded name.
    struct BackgroundSeen {
        engine::RefPtr<jqv::TitlePlayer> pPlayer;
        std::vector<std::string> scenes;
    };

    void noteBackground()
    {
        auto* pScene = current<jqv::ReleaseScene_Entrance>();
        jqv::TitlePlayer* pPlayer = pScene ? pScene->getBackGround() : nullptr;
        if (!pPlayer) {
            return;
        }
        if (m_backgrounds.empty() || m_backgrounds.back().pPlayer.get() != pPlayer) {
            m_backgrounds.push_back({engine::RefPtr<jqv::TitlePlayer>(pPlayer), {}});
        }
        std::vector<std::string>& scenes = m_backgrounds.back().scenes;
        const std::string name = typeid(*pScene).name();
        if (scenes.empty() || scenes.back() != name) {
            scenes.push_back(name);
        }
    }

    // What the patch panel and the start button show at the end of a frame of the patch.
    struct PatchFrame {
        int state = jqv::PatchStatus::kStateNone;
        // The status picture's file, "" without one.
        std::string picture;
        std::string counter;
        // The patcher's count when the frame ends; the panel read it earlier in the frame.
        int downloaded = 0;
        int coverOpacity = 0;
    };

    // The patch, up to the enabled start button, with a probe after every frame's updates.
    bool runThePatch()
    {
        auto* pAccount = current<jqv::ReleaseScene_AccountLogIn>();
        engine::Scheduler& scheduler = harness().director().getScheduler();
        scheduler.scheduleUpdate(this, std::numeric_limits<int>::max(), false, [this, pAccount](float) {
            m_patchFrames.push_back(patchFrameOf(*pAccount));
        });
        const bool enabled = runWhile([pAccount] { return pAccount->getStartButton()->isEnabled(); }, 30.0);
        scheduler.unscheduleUpdate(this);
        return enabled;
    }

    static PatchFrame patchFrameOf(const jqv::ReleaseScene_AccountLogIn& account)
    {
        PatchFrame frame;
        frame.downloaded = jqv::patcher::Patcher::getDownloadedFileCount();
        if (const jqv::PatchProgress* pProgress = account.getPatchProgress()) {
            const jqv::PatchStatus* pStatus = pProgress->getStatus();
            frame.state = pStatus->getCurrentState();
            frame.picture = pStatus->getStatusPicture() ? pStatus->getStatusPicture()->getResourcePath() : "";
            frame.counter = pStatus->getCounterLabel()->getText();
        }
        if (const jqv::gui::Component* pCover = account.getStartButton()->getDisabledComponent()) {
            frame.coverOpacity = pCover->getOpacity();
        }
        return frame;
    }

    // The start button; an empty character list leads to the character creation.
    bool startToTheCharacterCreation()
    {
        tapTheStartButton();
        return reachTheCharacterCreation();
    }

    bool reachTheCharacterCreation()
    {
        return runWhile([this] { return current<jqv::ReleaseScene_CharcterMake>() != nullptr; }, 20.0);
    }

    // The start button, up to the terms the server asks to be agreed to, faded in.
    bool startToTheTerms()
    {
        auto* pAccount = current<jqv::ReleaseScene_AccountLogIn>();
        tapTheStartButton();
        if (!runWhile([pAccount] { return pAccount->getAgreementView() != nullptr; }, 20.0)) {
            return false;
        }
        harness().runFor(0.5);
        return true;
    }

    // A tap on the centre of the terms' button picture, where the button takes its touches.
    bool answerTheTerms(const std::string& picture)
    {
        jqv::AgreementWebView* pView = current<jqv::ReleaseScene_AccountLogIn>()->getAgreementView();
        jqv::gui::Image* pImage = pView ? findPicture(pView, picture) : nullptr;
        if (!pImage) {
            return false;
        }
        const engine::Size& size = pImage->getContentSize();
        harness().tap(pImage->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        return true;
    }

    static jqv::gui::Image* findPicture(engine::Node* pNode, const std::string& picture)
    {
        auto* pImage = dynamic_cast<jqv::gui::Image*>(pNode);
        if (pImage && pImage->getResourcePath() == picture) {
            return pImage;
        }
        for (engine::Node* pChild : pNode->getChildren()) {
            if (jqv::gui::Image* pFound = findPicture(pChild, picture)) {
                return pFound;
            }
        }
        return nullptr;
    }

    void tapTheStartButton()
    {
        harness().runFor(0.5);
        tapOn(current<jqv::ReleaseScene_AccountLogIn>()->getStartButton());
    }

    // The gender window's choice, then the decide button up to its confirmation; the creation draws
    // two looks from the C library's generator, seeded here so the test knows the draws.
    bool decideTheCharacter()
    {
        auto* pMake = current<jqv::ReleaseScene_CharcterMake>();
        harness().runFor(2.25 + 0.9);
        if (pMake->getGenderWindow() == nullptr) {
            return false;
        }
        pMake->getGenderWindow()->callbackBtn(nullptr, nullptr);
        harness().runFor(0.9);
        if (!pMake->getDecideButton()->isEnabled()) {
            return false;
        }
        srand48(12345);
        m_firstDraw = lrand48();
        m_secondDraw = lrand48();
        srand48(12345);
        tapOn(pMake->getDecideButton());
        harness().step(2);
        return true;
    }

    // Yes on the confirmation; the creation's answer leads to the character login of the new character.
    bool confirmToTheCharacterLogin()
    {
        return answerPopUp(jqv::NotifyWindow::kNotifyWindowType_Normal,
                           jqv::NotifyWindow::kButtonAction_Yes) &&
               runWhile([this] { return current<jqv::ReleaseScene_CharacterLogin>() != nullptr; }, 10.0) &&
               runWhile(
                   [this] { return !received(kPaymentPointUpdate).empty() && !jqv::login::isExecuting(); },
                   20.0);
    }

    // The scene types in the order the player met them, as the scene changes log them.
    std::vector<std::string> scenesMet()
    {
        std::vector<std::string> scenes;
        for (const std::string& line : log().lines()) {
            const std::size_t to = line.find("CHANGE SCENE From:");
            if (to != std::string::npos) {
                const std::size_t name = line.find("-> To:", to) + 6;
                scenes.push_back(line.substr(name, line.find(' ', name) - name));
            }
        }
        return scenes;
    }

    std::map<std::string, std::string> m_patchFiles = {{"system/delay_download.txt", "^sound/se/.*\n"},
                                                       {"system/pre_download.txt", ""},
                                                       {"system/motion.tbl", "patched motion"},
                                                       {"sound/se/later.mp3", "deferred"}};
    testkit::OnDemandFailuresReset m_onDemandFailures;
    testkit::LocalLoginWorld m_world;
    testkit::TemporaryDirectory m_cacheRoot{"game-entrance-cache"};
    testkit::ScopedApplication m_cache{
        testkit::ScopedApplication::withCacheDirectory(m_cacheRoot.path() + "/")};
    jqv::patcher::PatchEnvironment m_environment;
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_hostUrls{std::make_unique<jqv::HostBaseUrlSource>()};
    testkit::ScopedPort<jqv::AccountLoginScenePort> m_realAccountLogIn{std::make_unique<RealAccountLogIn>()};
    int m_prepared = 0;
    testkit::ScopedPort<jqv::EntranceGamePort> m_session;
    long m_firstDraw = 0;
    long m_secondDraw = 0;
    std::vector<PatchFrame> m_patchFrames;
    // The log lines before it are the set-up's, not the walk's.
    std::size_t m_walkLogStart = 0;
    // Every frame of the walk notes the title background of the current scene.
    std::vector<BackgroundSeen> m_backgrounds;
};
