/*
 * Runs the account login screen against a local patch server and a fake web API. The constructor
 * puts up the patch files and points the patcher at them. startAccountLogIn() then replaces
 * package files, starts the scenes, reloads the texts and loads the host entry, so it has to come
 * before openAccountLogIn(). The patch runs on a thread of its own, and finishPatch() brings its
 * result back to the frames of the test. The game session adds its calls to a counter that the
 * fixture owns.
 */
#pragma once

#include "../resource/patch/PatchServerFixture.h"
#include "EntranceSceneFixture.h"

#include "base/schedule/Synchronizer.h"
#include "entrance/ReleaseScene_AccountLogIn.h"
#include "entrance/port/EntranceGamePort.h"
#include "gui/Button.h"
#include "network/login/Login.h"
#include "resource/patch/Patcher.h"

#include "game/testing/resource/OnDemandFailuresReset.h"
#include "testing/time/WaitUntil.h"

#include <chrono>
#include <string>

// The game session as the entrance sees it: it only counts the preparations for the first warp.
class CountingGameSession : public jqv::EntranceGamePort {
public:
    explicit CountingGameSession(int& prepared) : m_prepared(prepared) {}
    void initializeForPreBeginGame() override { ++m_prepared; }
    void endGame() override {}

private:
    // Refers to a counter held elsewhere, so that counter has to outlive the session.
    int& m_prepared;
};

// The account login on a host entry whose patch server is a local HTTP server, with the texts of the
// patch, the character creation and the system in the package; the download config comes from the
// fake web API.
class AccountLogInFixture : public EntranceSceneFixture {
protected:
    static constexpr const char* kPatchStrings = R"({"patch": {"error_messages": {
        "failedJitDownload": "JIT FAILED", "failedNetwork": "NETWORK FAILED",
        "failedOutOfStorageSpace": "NO SPACE", "freeSpace": "Free: "}}})";
    static constexpr const char* kCharacterMakeTexts =
        R"({"character_sex_confirm": "Is this you?", "default_character_name": "Hunter"})";
    static constexpr const char* kConfigPath = "22/system/download_config.json";

    AccountLogInFixture()
    {
        jqv::schedule::Synchronizer::initialize();
        jqv::patcher::Patcher::setEnvironment(m_patch.environment());
        // Further patch files belong above publishList(), so that they are in place when the list
        // is published.
        m_patch.put("system/delay_download.txt", "sound/se/.*\n");
        m_patch.put("system/pre_download.txt", "");
        m_patch.put("system/motion.tbl", "patched motion");
        m_patch.publishList();
        m_pWeb->answer(kConfigPath, 200, R"({"delay":{"connecttimeout":5,"timeout":20}})");
    }

    ~AccountLogInFixture() override
    {
        // This body runs before any member is destroyed, so the login and the patcher end while
        // m_patch and the session still exist. The default environment then replaces the one taken
        // from m_patch, which would otherwise stay set after its server is gone. The synchronizer,
        // set up first, goes last.
        jqv::login::terminate();
        jqv::patcher::Patcher::terminate();
        jqv::patcher::Patcher::setEnvironment(jqv::patcher::PatchEnvironment());
        jqv::schedule::Synchronizer::terminate();
    }

    // The scenes with the host entry of one world on the local patch server; `authentication`
    // chooses between the published host and a developer host.
    void startAccountLogIn(bool authentication,
                           const std::string& gameServers = R"([{"ip":"127.0.0.1","port":7}])")
    {
        // The overrides come before startScenes(), so the scenes already find the replaced texts
        // and pictures when they start.
        overrideFile("json_resource/patch_strings.json", kPatchStrings);
        overrideFile("json_resource/charactermake_texts.json", m_characterMakeTexts);
        addScenePictures();
        startScenes();
        // Drops the texts loaded so far and reads these three files instead, two of which were
        // overridden above.
        jqv::LocalizeText::terminate();
        jqv::LocalizeText::initialize({"./json_resource/system_strings.json",
                                       "./json_resource/patch_strings.json",
                                       "./json_resource/charactermake_texts.json"});
        const std::string document =
            std::string(
                R"({"cusapi_state":"running","world":[{"name":"w1","worldnumber":[1],"authentication":)") +
            (authentication ? "true" : "false") + R"(,"patchserver":{"url":")" + m_patch.url() +
            R"("},"webview":[{"name":"terms","url":"https://127.0.0.1/web/terms"},)"
            R"({"name":"news","url":"https://127.0.0.1/web/news"}],"gameserver":)" +
            gameServers + "}]}";
        // The name must match the world in the document. A failed ASSERT leaves only this
        // function, so the calling test carries on unless it checks for the failure itself.
        ASSERT_TRUE(jqv::HostEntry::loadHostEntryFromText(document, "w1"));
    }

    jqv::ReleaseScene_AccountLogIn* openAccountLogIn()
    {
        jqv::SceneManager::changeScene(jqv::ReleaseScene_AccountLogIn::create(), nullptr);
        // EXPECT is used because ASSERT cannot return from a function with a result; after a
        // failure the caller still gets whatever current() returns.
        EXPECT_TRUE(runUntilScene<jqv::ReleaseScene_AccountLogIn>());
        return current<jqv::ReleaseScene_AccountLogIn>();
    }

    // Waits for the patch thread to end the run, then lets the main thread take its posts.
    bool finishPatch()
    {
        // Any state numbered from kRunningStateCompleted upwards counts as ended, so true does not
        // tell which end was reached. After 60 seconds without one the result is false, and the
        // three frames below run all the same.
        const bool ended = testkit::waitUntil(
            [] { return jqv::patcher::Patcher::getState() >= jqv::patcher::kRunningStateCompleted; },
            std::chrono::seconds(60));
        harness().step(3);
        return ended;
    }

    static void tap(jqv::gui::Component* pComponent)
    {
        // Calls the component's handlers directly instead of sending a touch to a position on the
        // screen.
        pComponent->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    void addScenePictures()
    {
        // One size, 120 by 60, serves all these pictures, so positions worked out from picture
        // sizes follow from it.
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
    }

    testkit::OnDemandFailuresReset m_onDemandFailures;
    patchtest::PatchServerFixture m_patch;
    // Must stay below m_patch, whose root() it reads: members are initialized in the order of
    // their declaration.
    testkit::ScopedApplication m_cache{testkit::ScopedApplication::withCacheDirectory(m_patch.root())};
    int m_prepared = 0;
    // Declared after m_prepared, so the session is destroyed before the counter it refers to.
    testkit::ScopedPort<jqv::EntranceGamePort> m_session{std::make_unique<CountingGameSession>(m_prepared)};
    // Read when startAccountLogIn() runs; a test that wants other texts assigns them before that
    // call.
    std::string m_characterMakeTexts = kCharacterMakeTexts;
};
