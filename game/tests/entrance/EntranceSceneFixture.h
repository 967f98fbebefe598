/*
 * Runs the real host selector, splash and title scenes under the scene manager, with the web, the
 * service addresses, the developer options and the account login scene replaced by fakes. A
 * request goes from the HTTP client to FakeWebApi, which records it and answers it from a table or
 * holds it back until the test releases it. startScenes() queues its files as overrides before it
 * starts the base fixture, then swaps the texts and the host entry for what the scenes need. The
 * remaining helpers act as the player does, with taps, the back key and pop-up answers.
 */
#pragma once

#include "EntranceFixture.h"

#include "base/object/CCMakeShared.h"
#include "entrance/ReleaseScene_HostSelector.h"
#include "entrance/ReleaseScene_Splash.h"
#include "entrance/ReleaseScene_Title.h"
#include "entrance/port/AccountLoginScenePort.h"
#include "gui/Button.h"
#include "gui/LabelTTF.h"
#include "gui/port/CommandLinePort.h"
#include "hud/NotifyWindow.h"
#include "hud/PopUpWindow.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/ServiceHost.h"
#include "network/webapi/BaseUrlSource.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/layer/DeactivateInputLayer.h"
#include "system/layer/LoadingLayer.h"
#include "system/scene/Scene.h"
#include "system/scene/SceneManager.h"

#include "engine/net/HttpClient.h"
#include "engine/net/Transport.h"
#include "engine/scene/Node.h"
#include "engine/settings/UserDefaults.h"
#include "game/testing/port/ScopedPort.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// A web API that answers from a table by path on the caller's thread, and records every request as
// "<method> <path>".
class FakeWebApi : public engine::net::Transport {
public:
    // perform() cuts this prefix off by length, so the trailing slash belongs to it and paths in
    // the table start without one.
    static constexpr const char* kBase = "http://webapi.test/";

    // A path with no entry in the table does not get these defaults; answerWith() starts from a
    // 404 of its own.
    struct Answer {
        int status = 200;
        std::string body;
    };

    // An answer that is not held comes before this call returns, so `done` runs inside the
    // caller's own request.
    void perform(engine::net::HttpExchange exchange, Done done) override
    {
        const std::string url = engine::net::urlWithoutQuery(exchange.url);
        const std::string path = url.substr(std::string(kBase).size());
        {
            // The lock ends with this block because answerWith() takes the same mutex, which is
            // not recursive.
            std::lock_guard<std::mutex> lock(m_mutex);
            // Recorded before the hold is checked, so a test can see that a request was made while
            // it still waits.
            m_requests.push_back(
                (exchange.method == engine::net::HttpRequest::Method::Post ? "POST /" : "GET /") + path);
            if (m_held.count(path) != 0) {
                m_waiting.emplace_back(path, std::move(done));
                return;
            }
        }
        answerWith(path, done);
    }
    // Held requests are not answered or dropped here; they stay until release() or the end of the
    // transport.
    void stop() override {}

    // A second answer for the same path replaces the first. The table is read at the moment of
    // answering, so a held request gets the answer set by the time of its release.
    void answer(const std::string& path, int status, const std::string& body)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers[path] = Answer{status, body};
    }
    // The requests of the path wait, running, until `release` answers them.
    void hold(const std::string& path)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_held.insert(path);
    }
    // Lifts the hold and answers the requests that waited for this path, oldest first; those for
    // other paths keep waiting in their order.
    void release(const std::string& path)
    {
        std::vector<std::pair<std::string, Done>> released;
        std::vector<std::pair<std::string, Done>> stillWaiting;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_held.erase(path);
            for (auto& waiting : m_waiting) {
                (waiting.first == path ? released : stillWaiting).push_back(std::move(waiting));
            }
            m_waiting = std::move(stillWaiting);
        }
        // The callbacks run with the mutex free, so they may make new requests. One for the same
        // path is answered at once, as the hold is already gone.
        for (const auto& [releasedPath, done] : released) {
            answerWith(releasedPath, done);
        }
    }
    // Returns a copy taken under the lock, so later requests do not change what the test is
    // looking at.
    std::vector<std::string> requests() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }
    // Forgets only the record; the answers, the holds and the waiting requests stay.
    void clearRequests()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.clear();
    }

private:
    void answerWith(const std::string& path, const Done& done)
    {
        // A path nobody set an answer for gets a 404 with an empty body. It is still a completed
        // response, with the same leading true as any other, not a connection that failed.
        Answer answer{404, ""};
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto found = m_answers.find(path);
            if (found != m_answers.end()) {
                answer = found->second;
            }
        }
        done(engine::net::HttpResponse(true, answer.status,
                                       std::vector<char>(answer.body.begin(), answer.body.end())));
    }

    // Guards every member below.
    mutable std::mutex m_mutex;
    std::map<std::string, Answer> m_answers;
    std::vector<std::string> m_requests;
    std::set<std::string> m_held;
    // Kept in order of arrival, each with the callback that still has to be called.
    std::vector<std::pair<std::string, Done>> m_waiting;
};

// Each web service under its own folder of the fake server, named by its number: the host entry
// under "7/", the service state under "8/".
class TypedBaseUrls : public jqv::webapi::BaseUrlSource {
public:
    std::string baseUrl(jqv::webapi::ApiType api) const override
    {
        return std::string(FakeWebApi::kBase) + std::to_string(static_cast<int>(api)) + "/";
    }
};

// The developer options given to a test.
class FixedCommandLine : public jqv::CommandLinePort {
public:
    // Holds a reference, not a copy: an option the test adds later is seen at the next query, and
    // the set must outlive this object.
    explicit FixedCommandLine(std::set<std::string>& options) : m_options(options) {}
    bool exist(const std::string& name) override { return m_options.count(name) != 0; }

private:
    std::set<std::string>& m_options;
};

// Stands in for the account login scene: it only says that it was reached.
class AccountLoginStandIn : public jqv::Scene {
public:
    static AccountLoginStandIn* create()
    {
        auto* pScene = new AccountLoginStandIn();
        return engine::finishCreate(pScene, pScene->init());
    }
    // The base class goes first, then the scene activates itself at once, with nothing to load or
    // wait for.
    void onInitializeEnd(const std::shared_ptr<jqv::Scene>& pPrevious) override
    {
        Scene::onInitializeEnd(pPrevious);
        activate();
    }
};

class AccountLoginCreator : public jqv::AccountLoginScenePort {
public:
    jqv::Scene* createAccountLoginScene() override { return AccountLoginStandIn::create(); }
    void reloadBattleProductions() override { ++battleProductionReloads; }

    int battleProductionReloads = 0;
};

// The entrance scenes under the scene manager, over the fake web API with its texts, title
// animations and card pictures in the package.
class EntranceSceneFixture : public EntranceFixture {
protected:
    static constexpr const char* kSystemStrings = R"({
        "network_system": {"error_messages": {"call_hostentry": {
            "lost_world": "LOST WORLD", "timeout": "TIMED OUT", "connect": "NO CONNECTION"}}},
        "application": {"return_to_title": "BACK TO TITLE"}})";
    // The %s in the confirm message is a format placeholder that the text's user has to fill.
    static constexpr const char* kWorldStrings = R"({"world_select": {"open_date": "Opened"},
        "world_select_confirm_message": "Enter %s?"})";

    // The user defaults are dropped first, so no value held in memory by an earlier test is
    // carried over. The HTTP client then owns the transport, and m_pWeb only points at it.
    EntranceSceneFixture()
    {
        engine::UserDefaults::destroyInstance();
        auto pTransport = std::make_unique<FakeWebApi>();
        m_pWeb = pTransport.get();
        engine::net::HttpClient::getInstance()->setTransport(std::move(pTransport));
    }

    // The witness exists only if pressBack() was called, and the scene manager's key listener was
    // registered together with it, so both go under one condition. The scene manager ends before
    // the layers, the service host and the transport. m_pWeb is dangling once the transport is
    // replaced.
    ~EntranceSceneFixture() override
    {
        if (m_pBackKeyWitness) {
            jqv::SceneManager::unregisterKeypadEventListener();
            jqv::KeypadEventDispatcher::getInstance()->remove(m_pBackKeyWitness);
        }
        jqv::SceneManager::terminate();
        jqv::authentication::Terminate();
        jqv::loading::LoadingLayer::terminate();
        jqv::DeactivateInputLayer::terminate();
        jqv::ServiceHost::terminate();
        engine::net::HttpClient::getInstance()->setTransport(nullptr);
        engine::UserDefaults::destroyInstance();
    }

    // The package with the title animations, the world cards and the service host file, then the
    // texts and the scene manager.
    void startScenes(
        const std::string& serviceHosts =
            R"({"service":[{"name":"local","url":"http://webapi.test/"},{"name":"spare","url":"http://webapi.test/"}]})")
    {
        // The names in m_missingAnimations are skipped here, so a test fills that set before it
        // calls startScenes().
        for (const char* name : {"start_a", "start_b", "logo_b", "logo_c", "logo_a"}) {
            if (m_missingAnimations.count(name) != 0) {
                continue;
            }
            overrideFile(std::string("gui/title/effect/") + name + ".qxan", animation(kTimeScale));
        }
        for (const char* card : {"world_select01", "world_select02", "world_select03", "world_select04"}) {
            overrideFile(std::string("gui/title/") + card + ".png",
                         png(600, 200, engine::Color4B(90, 120, 200, 255)));
        }
        for (const char* picture : {"mainte02_maintenance_base", "mainte02_maintenance", "title_pach"}) {
            overrideFile(std::string("gui/title/") + picture + ".png",
                         png(300, 60, engine::Color4B(220, 60, 60, 255)));
        }
        overrideFile("gui/common_base/button_slice.png", png(40, 40, engine::Color4B(200, 160, 60, 255)));
        overrideFile("servicehost.json", serviceHosts);
        overrideFile("json_resource/system_strings.json", kSystemStrings);
        overrideFile("json_resource/world_select_strings.json", kWorldStrings);
        // Writes all the files queued above, so each overrideFile() call has to come before it.
        startEntrance();
        // The base fixture has loaded the login texts alone; the texts are ended and initialized
        // again with all three files.
        jqv::LocalizeText::terminate();
        jqv::LocalizeText::initialize({"./json_resource/login_auth_text.json",
                                       "./json_resource/system_strings.json",
                                       "./json_resource/world_select_strings.json"});
        // Drops the "w1" entry that startEntrance() loaded, so the scenes start without a host
        // entry.
        jqv::HostEntry::clear();
        jqv::authentication::Initialize();
        // Comes last, when the package, the texts and the authentication are in place for the
        // first scene.
        jqv::SceneManager::initialize(&scene());
    }

    // A host entry whose worlds are the given (name, number, allows new accounts) triples.
    static std::string
    hostEntry(const std::string& cusapi, const std::vector<std::tuple<std::string, int, bool>>& worlds,
              const std::string& versionInformation = R"({"update":false,"allow_connect_gmsv":true})")
    {
        // Two lists grow side by side in the order of `worlds`: the hosts themselves, and the
        // layout that says which of them take new accounts. Names are pasted in unescaped, so they
        // must hold no quotes or backslashes. With no worlds both arrays come out empty.
        std::string hosts;
        std::string layout;
        for (const auto& [name, number, allowed] : worlds) {
            // A comma goes before each entry but the first, which finds the list still empty.
            hosts += hosts.empty() ? "" : ",";
            hosts += R"({"name":")";
            hosts += name;
            hosts += R"(","worldnumber":[)";
            hosts += std::to_string(number);
            hosts += R"(],"title":"Title )";
            hosts += name;
            hosts += R"(","caption":"Caption )";
            hosts += name;
            hosts += R"(","create_time":"2026-01-0)";
            // Only the last digit is used, which keeps the day at two characters: world 12 gets
            // day 02, the same as world 2.
            hosts += std::to_string(number % 10);
            hosts += R"(","authentication":true,"webview":[{"name":"news","url":"https://127.0.0.1/news"}],)"
                     R"("gameserver":[{"ip":"127.0.0.1","port":1}]})";
            layout += layout.empty() ? "" : ",";
            layout += R"({"name":")";
            layout += name;
            layout += R"(","can_create_new_account":)";
            layout += allowed ? "true}" : "false}";
        }
        // An empty `cusapi` leaves the key out altogether instead of writing an empty state.
        std::string document = "{";
        if (!cusapi.empty()) {
            document += R"("cusapi_state":")";
            document += cusapi;
            document += R"(",)";
        }
        // Inserted as it stands, so the argument must be a complete JSON value.
        document += R"("version_information":)";
        document += versionInformation;
        document += R"(,"world":[)";
        document += hosts;
        document += R"(],"world_layout":[)";
        document += layout;
        document += "]}";
        return document;
    }

    // Null when there is no current scene or it is of another type. The raw pointer does not keep
    // the scene alive, so ask again after a scene change.
    template <class T> T* current() const
    {
        return dynamic_cast<T*>(jqv::SceneManager::getCurrentScene().get());
    }

    template <class T> bool runUntilScene(double seconds = 10.0)
    {
        return runUntil([this] { return current<T>() != nullptr; }, seconds);
    }

    // The button under the node whose label reads `text`.
    static jqv::gui::Button* findButton(engine::Node* pNode, const std::string& text)
    {
        // Searches depth first, the node itself before its children, and returns the first exact
        // match. It does not look at whether the button is visible or enabled, and the node must
        // not be null.
        auto* pButton = dynamic_cast<jqv::gui::Button*>(pNode);
        if (pButton && pButton->getNormalLabel() && pButton->getNormalLabel()->getText() == text) {
            return pButton;
        }
        for (engine::Node* pChild : pNode->getChildren()) {
            if (jqv::gui::Button* pFound = findButton(pChild, text)) {
                return pFound;
            }
        }
        return nullptr;
    }

    // Opens the host selector and touches the way a player does: the host of that name, the splash
    // once it may be skipped, and the title's start button once it takes touches. False where a
    // scene or button does not come.
    bool touchFromTheHostSelectorToTheTitleStart(const std::string& host = "local")
    {
        jqv::SceneManager::changeScene(jqv::ReleaseScene_HostSelector::create(), nullptr);
        // Gives the selector a few frames to become the current scene and build its buttons before
        // it is searched.
        harness().step(3);
        auto* pSelector = current<jqv::ReleaseScene_HostSelector>();
        jqv::gui::Button* pHost = pSelector ? findButton(pSelector, host) : nullptr;
        if (!pHost) {
            return false;
        }
        tapOn(pHost);
        if (!runUntilScene<jqv::ReleaseScene_Splash>()) {
            return false;
        }
        harness().runFor(1.5);
        // A touch at a fixed point of the screen, not on a button, after the 1.5 seconds above.
        harness().tap(engine::Vec2(360, 640));
        if (!runUntilScene<jqv::ReleaseScene_Title>()) {
            return false;
        }
        auto* pTitle = current<jqv::ReleaseScene_Title>();
        // The button may not exist yet or may still refuse touches, so both are checked on each
        // frame, for 6 seconds or 360 frames at most.
        if (!runUntil(
                [pTitle] {
                    return pTitle->getTapStartButton() && pTitle->getTapStartButton()->isTouchEnabled();
                },
                6.0)) {
            return false;
        }
        // Returns right after the tap; waiting for what the title does next is left to the test.
        tapOn(pTitle->getTapStartButton());
        return true;
    }

    // The back key as the running game hands it on: the keypad dispatcher asks the scene manager,
    // which asks the current scene. True when the scene took it, so that the handler asked after the
    // scene manager never saw it.
    bool pressBack()
    {
        const std::shared_ptr<jqv::KeypadEventDispatcher> pDispatcher =
            jqv::KeypadEventDispatcher::getInstance();
        // Set up on the first press and kept for later ones, so the witness is added only once. It
        // is added before the scene manager's listener, and pressBack() relies on it being asked
        // after that one; keep the order.
        if (!m_pBackKeyWitness) {
            m_pBackKeyWitness = jqv::cc_make_shared<engine::Ref>(engine::Node::create());
            pDispatcher->add(m_pBackKeyWitness, [this](jqv::KeypadEventDispatcher::EventInfo*) {
                ++m_backKeysPassedOn;
                return true;
            });
            jqv::SceneManager::registerKeypadEventListener();
        }
        // The counter runs on over the whole test, so each press compares it with its own starting
        // value: 2 before and 3 after means the key was passed on and gives false, 2 and 2 gives
        // true.
        const int passedOn = m_backKeysPassedOn;
        pDispatcher->dispatchEvent(jqv::KeypadEventDispatcher::kKeyBack);
        return m_backKeysPassedOn == passedOn;
    }

    // The open pop-up of the window type, or null.
    static jqv::NotifyWindow::PopUpWindow* popUp(jqv::NotifyWindow::NotifyWindowType type)
    {
        // Without a layer for the type there can be no pop-up. A pop-up that is already closing is
        // passed over, so one just answered is not found again while it still hangs in the layer.
        jqv::gui::Button* pLayer = jqv::NotifyWindow::getAddTargetLayer(type);
        if (!pLayer) {
            return nullptr;
        }
        for (engine::Node* pChild : pLayer->getChildren()) {
            auto* pPopUp = dynamic_cast<jqv::NotifyWindow::PopUpWindow*>(pChild);
            if (pPopUp && !pPopUp->isClosing()) {
                return pPopUp;
            }
        }
        return nullptr;
    }

    static std::string popUpText(jqv::NotifyWindow::NotifyWindowType type)
    {
        // An empty string can mean no open pop-up, no "LabelMsg" label, or a label without text;
        // use popUp() to tell them apart.
        jqv::NotifyWindow::PopUpWindow* pPopUp = popUp(type);
        auto* pLabel = pPopUp ? pPopUp->findChildComponentByName<jqv::gui::LabelTTF>("LabelMsg") : nullptr;
        return pLabel ? pLabel->getText() : std::string();
    }

    // Closes the open pop-up of the type as if the player pressed the button of the action.
    bool answerPopUp(jqv::NotifyWindow::NotifyWindowType type,
                     jqv::NotifyWindow::NotifyWindowButtonAction action)
    {
        jqv::NotifyWindow::PopUpWindow* pPopUp = popUp(type);
        if (!pPopUp) {
            return false;
        }
        // Closes the pop-up directly with the action instead of tapping a button, so it works even
        // where no such button is shown. The half second after it lets the closing run.
        pPopUp->close(true, action);
        harness().runFor(0.5);
        return true;
    }

    // Not owned; valid from the constructor until the destructor takes the transport away.
    FakeWebApi* m_pWeb = nullptr;
    // Asked after the scene manager: it counts the back keys no scene took.
    std::shared_ptr<engine::Ref> m_pBackKeyWitness;
    int m_backKeysPassedOn = 0;
    // Declared before m_commandLine, which keeps a reference to it, so it is built earlier and
    // destroyed later.
    std::set<std::string> m_options;
    // Title animations left out of the package.
    std::set<std::string> m_missingAnimations;
    // The scoped ports are members, so they stay installed while the destructor's body ends the
    // scenes.
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> m_baseUrls{std::make_unique<TypedBaseUrls>()};
    testkit::ScopedPort<jqv::CommandLinePort> m_commandLine{std::make_unique<FixedCommandLine>(m_options)};
    testkit::ScopedPort<jqv::AccountLoginScenePort> m_accountLogin{std::make_unique<AccountLoginCreator>()};
};
