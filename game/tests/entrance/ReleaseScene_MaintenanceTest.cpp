/*
 * Exercises the scene that stands between the title and the login: it checks the version, the
 * service state and the account's world, then moves on or shows the maintenance page. A Setting
 * describes the world as the scene will find it; prepare turns it into a host entry, web answers
 * and stored values, and open runs the scene. The checks go in order, and a failing one ends the
 * chain, so the list of requests shows how far the scene got. Host entry, stored values and
 * current scene carry over from case to case, which is why prepare sets them anew each time.
 */
#include "EntranceSceneFixture.h"

#include "entrance/ReleaseScene_Maintenance.h"
#include "entrance/ReleaseScene_Title.h"
#include "entrance/ReleaseScene_WorldSelector.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "network/LoginServices.h"
#include "network/authentication/Authentication.h"
#include "network/hostentry/HostEntry.h"

#include "engine/settings/UserDefaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::NotifyWindow;
using jqv::ReleaseScene_Maintenance;

// The web API's two answers about the service, and below them the two version blocks that go into
// the host entry.
constexpr const char* kRunning = R"({"service":"running"})";
constexpr const char* kStopped = R"({"service":"maintenance"})";
constexpr const char* kUpdate =
    R"({"update":true,"allow_connect_gmsv":true,"href":"https://store.example/jqv"})";
constexpr const char* kCurrent = R"({"update":false,"allow_connect_gmsv":true})";

// The login services with the version pop-up held until the test closes it.
class HeldPopUpServices : public jqv::LoginServices {
public:
    // Keeps the callback instead of calling it, so the scene stays in its version step until the
    // test runs m_onClosed itself. The message text is ignored.
    void popUpMessage(const std::string&, int buttonType, PopUpClosed onClosed) override
    {
        m_buttonType = buttonType;
        m_onClosed = std::move(onClosed);
    }
    // -1 means that no pop-up has been asked for yet.
    int m_buttonType = -1;
    PopUpClosed m_onClosed;
};

// Where a case ends: choosing a world, logging in, staying on the maintenance page, or a pop-up
// that leads back to the title.
enum class Outcome { WorldSelector, AccountLogin, Page, ReturnPopUp };

class ReleaseScene_MaintenanceTest : public EntranceSceneFixture {
protected:
    ReleaseScene_MaintenanceTest() { startScenes(); }

    // A second, non-owning pointer to the services that the port below owns. It must be declared
    // first, because members are initialised in declaration order and the port takes its value.
    // Both are ready before the constructor body starts the scenes.
    HeldPopUpServices* m_pServices = new HeldPopUpServices();
    testkit::ScopedPort<jqv::LoginServices> m_loginServices{std::unique_ptr<HeldPopUpServices>(m_pServices)};

    // The defaults describe a new player with everything running: no update, no account token and
    // no saved world (-1). A case therefore has to name only what differs.
    struct Setting {
        std::string cusapi = "running";
        std::string version = kCurrent;
        int serviceStatus = 200;
        std::string serviceBody = kRunning;
        std::string accountToken;
        int savedWorld = -1;
        int worldStatus = 200;
        std::string worldBody;
    };

    // Puts the setting in place before the scene is opened. The recorded requests are cleared
    // last, so that the lists compared later hold only what the scene itself sent.
    void prepare(const Setting& setting)
    {
        const std::string document =
            hostEntry(setting.cusapi, {{"w1", 1, true}, {"w2", 2, true}, {"w3", 3, false}}, setting.version);
        // Makes w1 the current host. A case that expects "w1" therefore shows that the scene left
        // the host alone, and "w2" that it switched.
        jqv::HostEntry::loadHostEntryFromText(document, "w1");
        m_pWeb->answer("8/", setting.serviceStatus, setting.serviceBody);
        m_pWeb->answer("16/get_world_number", setting.worldStatus, setting.worldBody);
        engine::UserDefaults::getInstance()->setStringForKey("account_token", setting.accountToken);
        if (setting.savedWorld < 0) {
            jqv::authentication::ResetWorldID();
        } else {
            jqv::authentication::SaveWorldID(setting.savedWorld);
        }
        m_pWeb->clearRequests();
    }

    // Returns null when the scene has already given way to another within the second, so only
    // cases that stay on it may use the result.
    ReleaseScene_Maintenance* open()
    {
        jqv::SceneManager::changeScene(ReleaseScene_Maintenance::create(), nullptr);
        harness().runFor(1.0);
        return current<ReleaseScene_Maintenance>();
    }
};

TEST_F(ReleaseScene_MaintenanceTest, TheChecksChooseTheNextSceneOrShowTheMaintenancePage)
{
    // Builds a changed copy of the default setting inside the table, so that each row shows only
    // its difference.
    const auto with = [](auto change) {
        Setting setting;
        change(setting);
        return setting;
    };
    // An empty service state in the host entry counts as maintenance, just like the word itself,
    // and no request is sent in either case. The host is left empty where it is not compared.
    const struct {
        const char* name;
        Setting setting;
        Outcome outcome;
        const char* host;
        std::vector<std::string> requests;
    } cases[] = {
        {"a new player chooses a world", Setting(), Outcome::WorldSelector, "w1", {"GET /8/"}},
        {"a saved world",
         with([](Setting& s) { s.savedWorld = 2; }),
         Outcome::AccountLogin,
         "w2",
         {"GET /8/"}},
        {"the host entry says maintenance",
         with([](Setting& s) { s.cusapi = "maintenance"; }),
         Outcome::Page,
         "",
         {}},
        {"no service state in the host entry",
         with([](Setting& s) { s.cusapi = ""; }),
         Outcome::Page,
         "",
         {}},
        {"the service is stopped",
         with([](Setting& s) { s.serviceBody = kStopped; }),
         Outcome::Page,
         "",
         {"GET /8/"}},
        {"the service state fails",
         with([](Setting& s) { s.serviceStatus = 500; }),
         Outcome::Page,
         "",
         {"GET /8/"}},
        {"an account's world",
         with([](Setting& s) {
             s.accountToken = "TOKEN";
             s.worldBody = R"({"result":1,"world_number":2})";
         }),
         Outcome::AccountLogin,
         "w2",
         {"GET /8/", "POST /16/get_world_number"}},
        {"an account without a world",
         with([](Setting& s) {
             s.accountToken = "TOKEN";
             // World number 0 means that the account has no world yet, so the player is sent to
             // choose one.
             s.worldBody = R"({"result":1,"world_number":0})";
         }),
         Outcome::WorldSelector,
         "w1",
         {"GET /8/", "POST /16/get_world_number"}},
        {"an unregistered account",
         with([](Setting& s) {
             s.accountToken = "TOKEN";
             // The world number 3 is ignored because the result is not 1. A scene that looked at
             // the number alone would switch to w3.
             s.worldBody = R"({"result":2,"world_number":3})";
         }),
         Outcome::WorldSelector,
         "w1",
         {"GET /8/", "POST /16/get_world_number"}},
        {"the world number fails",
         with([](Setting& s) {
             s.accountToken = "TOKEN";
             s.worldStatus = 500;
         }),
         Outcome::ReturnPopUp,
         "",
         {"GET /8/", "POST /16/get_world_number"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prepare(c.setting);

        ReleaseScene_Maintenance* pScene = open();

        std::vector<std::string> requests = m_pWeb->requests();
        // std::unique drops only neighbouring repeats. A request sent twice in a row counts once,
        // while the order of different requests is still compared.
        requests.erase(std::unique(requests.begin(), requests.end()), requests.end());
        EXPECT_EQ(requests, c.requests);
        switch (c.outcome) {
        case Outcome::WorldSelector:
            EXPECT_TRUE(runUntilScene<jqv::ReleaseScene_WorldSelector>(2.0));
            EXPECT_EQ(jqv::HostEntry::getCurrentHostName(), c.host);
            break;
        case Outcome::AccountLogin:
            EXPECT_TRUE(runUntilScene<AccountLoginStandIn>(2.0));
            EXPECT_EQ(jqv::HostEntry::getCurrentHostName(), c.host);
            break;
        case Outcome::Page:
            ASSERT_NE(pScene, nullptr);
            // The page is shown in a settled state: the outcome is known, the banner is visible
            // and a frame exists.
            EXPECT_TRUE(pScene->isMaintenance());
            EXPECT_EQ(pScene->getState(), ReleaseScene_Maintenance::kStateKnown);
            ASSERT_NE(pScene->getBanner(), nullptr);
            EXPECT_TRUE(pScene->getBanner()->isVisible());
            EXPECT_NE(pScene->getFrame(), nullptr);
            // The middle of the 720 by 1280 screen.
            harness().tap(engine::Vec2(360, 640));
            // The two sources of maintenance react differently to a touch. When the host entry
            // itself said so, asking the web API would not change it, and the touch leads back to
            // the title.
            if (c.setting.cusapi == "running") {
                // The web API said maintenance: a touch asks it again.
                harness().runFor(0.5);
                EXPECT_EQ(m_pWeb->requests().size(), requests.size() + 1);
                // The repeated request gets the same answer as before, so the same scene object
                // must still be showing.
                EXPECT_EQ(current<ReleaseScene_Maintenance>(), pScene);
            } else {
                EXPECT_TRUE(runUntilScene<jqv::ReleaseScene_Title>(3.0));
            }
            break;
        case Outcome::ReturnPopUp:
            EXPECT_EQ(popUpText(NotifyWindow::kNotifyWindowType_System), "BACK TO TITLE");
            ASSERT_TRUE(answerPopUp(NotifyWindow::kNotifyWindowType_System, NotifyWindow::kButtonAction_OK));
            EXPECT_TRUE(runUntilScene<jqv::ReleaseScene_Title>(3.0));
            break;
        }
    }
}

TEST_F(ReleaseScene_MaintenanceTest, AnUpdateShowsItsPopUpFirstAndThenOnlyThePage)
{
    Setting setting;
    setting.version = kUpdate;
    prepare(setting);

    // With an update announced, the scene stops at the version step. No request may go out while
    // the pop-up is open.
    ReleaseScene_Maintenance* pScene = open();
    ASSERT_NE(pScene, nullptr);
    EXPECT_EQ(pScene->getState(), ReleaseScene_Maintenance::kStateVersionNotify);
    EXPECT_TRUE(m_pWeb->requests().empty());
    EXPECT_EQ(m_pServices->m_buttonType, NotifyWindow::kButtonType_Update);
    ASSERT_TRUE(m_pServices->m_onClosed);

    // Closing the pop-up lets the scene go on to the service check, which had been waiting for it.
    m_pServices->m_onClosed(NotifyWindow::kButtonAction_Close);
    harness().runFor(0.5);

    EXPECT_EQ(m_pWeb->requests().front(), "GET /8/");
    EXPECT_EQ(pScene->getState(), ReleaseScene_Maintenance::kStateKnown);
    // The service runs, yet the page with its frame stays up instead of the next scene. A touch on
    // it leads to the title.
    EXPECT_FALSE(pScene->isMaintenance());
    EXPECT_NE(pScene->getFrame(), nullptr);
    harness().tap(engine::Vec2(360, 640));
    EXPECT_TRUE(runUntilScene<jqv::ReleaseScene_Title>(3.0));
}

TEST_F(ReleaseScene_MaintenanceTest, ARunningServiceAfterMaintenanceLeadsOnAndKeepsAnUnchangedSavedWorld)
{
    const struct {
        int answeredWorld;
        const char* host;
        // The stored world afterwards: "02" is the saved world 2 as written before the scene, which
        // a save would write again as "2".
        const char* stored;
    } cases[] = {{2, "w2", "02"}, {3, "w3", "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answeredWorld);
        Setting setting;
        // The service starts out stopped, so the scene first settles on the page and the account's
        // world is not asked for yet.
        setting.serviceBody = kStopped;
        setting.accountToken = "TOKEN";
        setting.savedWorld = 2;
        setting.worldBody = R"({"result":1,"world_number":)" + std::to_string(c.answeredWorld) + "}";
        prepare(setting);
        // Must follow prepare, which saves world 2 under this same key and would overwrite the
        // text. "02" reads as the same number, so only a fresh save can change what is stored.
        engine::UserDefaults::getInstance()->setStringForKey("login_world_id", "02");
        ReleaseScene_Maintenance* pScene = open();
        ASSERT_NE(pScene, nullptr);
        ASSERT_TRUE(pScene->isMaintenance());

        // The answer changes before the touch, so the request that the touch sends is the first to
        // see the service running.
        m_pWeb->answer("8/", 200, kRunning);
        harness().tap(engine::Vec2(360, 640));

        EXPECT_TRUE(runUntilScene<AccountLoginStandIn>(3.0)) << "the maintenance is over";
        // One service request from opening the scene, one from the touch, and only then the world
        // number, which waits for a running service.
        EXPECT_EQ(m_pWeb->requests(),
                  (std::vector<std::string>{"GET /8/", "GET /8/", "POST /16/get_world_number"}));
        EXPECT_EQ(jqv::HostEntry::getCurrentHostName(), c.host);
        EXPECT_EQ(jqv::authentication::GetSavedWorldID(), c.answeredWorld);
        EXPECT_EQ(engine::UserDefaults::getInstance()->getStringForKey("login_world_id"), c.stored);
    }
}

TEST_F(ReleaseScene_MaintenanceTest, TheBackKeyOpensTheExitDialogOnlyOnThePage)
{
    const auto with = [](auto change) {
        Setting setting;
        change(setting);
        return setting;
    };
    // Each case brings the scene to one state and keeps it there. heldPath names the request whose
    // answer is held back, for the states that last only while an answer is awaited; it is empty
    // where the scene rests by itself.
    const struct {
        int state;
        Setting setting;
        const char* heldPath;
    } cases[] = {
        {ReleaseScene_Maintenance::kStateStart, Setting(), ""},
        {ReleaseScene_Maintenance::kStateVersionNotify, with([](Setting& s) { s.version = kUpdate; }), ""},
        {ReleaseScene_Maintenance::kStateRequesting, Setting(), "8/"},
        {ReleaseScene_Maintenance::kStateKnown, with([](Setting& s) { s.cusapi = "maintenance"; }), ""},
        {ReleaseScene_Maintenance::kStateChanging, with([](Setting& s) { s.accountToken = "TOKEN"; }),
         "16/get_world_number"},
        {ReleaseScene_Maintenance::kStateChosen, with([](Setting& s) {
             s.accountToken = "TOKEN";
             s.worldStatus = 500;
         }),
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        prepare(c.setting);
        if (*c.heldPath != '\0') {
            // Held before the scene opens, so the answer cannot slip through. For the world
            // number, the service check is still answered, and the scene gets one step further
            // before it stops.
            m_pWeb->hold(c.heldPath);
        }
        ReleaseScene_Maintenance* pScene = nullptr;
        if (c.state == ReleaseScene_Maintenance::kStateStart) {
            // The first frame it is shown, before its first update.
            jqv::SceneManager::changeScene(ReleaseScene_Maintenance::create(), nullptr);
            // Stops as soon as the scene is current. The full second that open() runs would carry
            // it past its start state.
            ASSERT_TRUE(runUntilScene<ReleaseScene_Maintenance>(1.0));
            pScene = current<ReleaseScene_Maintenance>();
        } else {
            pScene = open();
        }
        ASSERT_NE(pScene, nullptr);
        if (c.state == ReleaseScene_Maintenance::kStateChosen) {
            // The world number failed: its pop-up's OK chooses the title, which comes in a while.
            NotifyWindow::PopUpWindow* pPopUp = popUp(NotifyWindow::kNotifyWindowType_System);
            ASSERT_NE(pPopUp, nullptr);
            // Closed directly, with no frames run in between by the test, so that the state can be
            // read before the title takes over.
            pPopUp->close(true, NotifyWindow::kButtonAction_OK);
            ASSERT_EQ(current<ReleaseScene_Maintenance>(), pScene);
        }
        // Makes sure that the case really reached its state; otherwise the key would be tried in
        // another one.
        ASSERT_EQ(pScene->getState(), c.state);

        EXPECT_TRUE(pressBack()) << "the key is taken in every state";
        harness().runFor(0.5);
        const bool asked = popUp(NotifyWindow::kNotifyWindowType_System) != nullptr;
        // The key is taken in all six cases, but the exit dialog appears only in the known state,
        // where the page waits for the player.
        EXPECT_EQ(asked, c.state == ReleaseScene_Maintenance::kStateKnown);
        if (asked) {
            // Closed, or it would take the next case's key.
            answerPopUp(NotifyWindow::kNotifyWindowType_System, NotifyWindow::kButtonAction_No);
        }
        if (*c.heldPath != '\0') {
            // Lets the answer through again, so that a later case using the same path is not left
            // waiting.
            m_pWeb->release(c.heldPath);
        }
        // Leaves for the title, so the next case cannot mistake this case's scene for its own new
        // one.
        jqv::SceneManager::changeScene(jqv::ReleaseScene_Title::create(), nullptr);
        harness().runFor(1.0);
    }
}

} // namespace
