/*
 * Takes the platform login scene from the consent box through the SDK login to the account check,
 * and asserts which scene or pop-up follows. The fixture loads a running host and the answers of a
 * successful login, so a test that changes nothing goes on to the maintenance scene. The failing
 * cases change a server answer or the SDK's login flag before they act, then step the harness
 * until the outcome shows. The first test opens no scene and hands the SDK callback a state
 * variable of its own.
 */
#include "PublisherSceneFixture.h"

#include "entrance/ReleaseScene_Maintenance.h"
#include "entrance/ReleaseScene_QueldaPlatform.h"
#include "entrance/ReleaseScene_Title.h"
#include "entrance/login/AuthComponent.h"
#include "entrance/login/UserPolicyComponent.h"
#include "entrance/login/UserPolicyConsent.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jqv::ReleaseScene_QueldaPlatform;

// A zero flag alone does not lead to the register state: the platform must fit too, so a guest
// login with flag 0 ends in the error state. Flag 2002 is stored as cancelled, while 2007 and -1
// are stored as errors.
TEST(ReleaseScene_QueldaPlatformLogin, TheSdkResultOnlyStoresTheNextState)
{
    const struct {
        int flag;
        int platform;
        int state;
    } cases[] = {
        {0, QZ::kPlatformQuelda, ReleaseScene_QueldaPlatform::kStateRegister},
        {0, QZ::kPlatformFacebook, ReleaseScene_QueldaPlatform::kStateRegister},
        {0, QZ::kPlatformGuest, ReleaseScene_QueldaPlatform::kStateError},
        {2002, QZ::kPlatformQuelda, ReleaseScene_QueldaPlatform::kStateCancelled},
        {2007, QZ::kPlatformQuelda, ReleaseScene_QueldaPlatform::kStateError},
        {-1, QZ::kPlatformNone, ReleaseScene_QueldaPlatform::kStateError},
    };
    for (const auto& c : cases) {
        // Starts from a state that no row expects, so a callback that stored nothing would fail in
        // each row.
        std::atomic<int> state{ReleaseScene_QueldaPlatform::kStateWaitLogin};
        QZ::LoginRet ret;
        ret.flag = c.flag;
        ret.platform = c.platform;

        ReleaseScene_QueldaPlatform::onQueldaSdkLogin(state, ret);

        EXPECT_EQ(state.load(), c.state) << c.flag << " " << c.platform;
    }
}

using jqv::NotifyWindow;

class ReleaseScene_QueldaPlatformTest : public PublisherSceneFixture {
protected:
    ReleaseScene_QueldaPlatformTest()
    {
        startLocalScenes();
        jqv::HostEntry::loadHostEntryFromText(hostEntry("running", {{"w1", 1, true}}), "w1");
        // The tests that reach the account check rely on this answer. The failure test later
        // replaces it with the same body under another status.
        m_server.answer("/16/exists", answerOf(R"({"exists":1})"));
        m_server.answer("/8/", answerOf(R"({"service":"running"})"));
    }

    // Returns null when the scene does not become current within three seconds, so callers assert
    // the pointer first. The result of the second wait is dropped: a scene that still idles after
    // five seconds is returned as well, and callers wait for the thing they need.
    ReleaseScene_QueldaPlatform* open()
    {
        jqv::SceneManager::changeScene(ReleaseScene_QueldaPlatform::create(), nullptr);
        if (!runUntilScene<ReleaseScene_QueldaPlatform>(3.0)) {
            return nullptr;
        }
        ReleaseScene_QueldaPlatform* pScene = current<ReleaseScene_QueldaPlatform>();
        runUntil([pScene] { return pScene->getState() != ReleaseScene_QueldaPlatform::kStateIdle; }, 5.0);
        return pScene;
    }

    // Waits for the login buttons; false when the scene logs in without them.
    bool waitForButtons(ReleaseScene_QueldaPlatform* pScene)
    {
        // The component is tested before its visibility because it may not exist yet when the wait
        // begins.
        return runUntil(
            [pScene] { return pScene->getAuthComponent() && pScene->getAuthComponent()->isVisible(); }, 3.0);
    }

    // Needs a successful waitForButtons first, as both components are used without a null check.
    // The consent tap has to come before the login tap, because the login button takes no touch
    // until then, and the two steps let the scene enable it.
    void consentAndLogIn(ReleaseScene_QueldaPlatform* pScene)
    {
        tapOn(pScene->getPolicyComponent()->getCheckBoxOff());
        harness().step(2);
        tapOn(pScene->getAuthComponent()->getQueldaButton());
    }
};

TEST_F(ReleaseScene_QueldaPlatformTest, TheLoginButtonsWaitForTheConsent)
{
    ReleaseScene_QueldaPlatform* pScene = open();
    ASSERT_NE(pScene, nullptr);
    ASSERT_TRUE(waitForButtons(pScene));
    jqv::gui::Component* pQuelda = pScene->getAuthComponent()->getQueldaButton();
    EXPECT_FALSE(pQuelda->isTouchEnabled());

    // The tap on the disabled button gets a full second to cause a request. A count of zero also
    // shows that opening the scene sent none.
    tapOn(pQuelda);
    harness().runFor(1.0);
    EXPECT_EQ(m_server.requestCount(), 0u);

    tapOn(pScene->getPolicyComponent()->getCheckBoxOff());
    harness().step(2);
    EXPECT_TRUE(pQuelda->isTouchEnabled());
    // The consent is already stored here, after the tap on the box and before any login.
    EXPECT_EQ(jqv::login::LoadUserPolicyConsent(), jqv::login::kConsentStateConsented);
}

TEST_F(ReleaseScene_QueldaPlatformTest, ARegisteredAccountMovesOnToTheMaintenanceCheck)
{
    ReleaseScene_QueldaPlatform* pScene = open();
    ASSERT_NE(pScene, nullptr);
    ASSERT_TRUE(waitForButtons(pScene));

    consentAndLogIn(pScene);
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_Maintenance>(5.0));
    EXPECT_TRUE(log().contains("onQueldaRegisteredAccountSuccess called"));
    // The account check is the first request the server sees, and it carries the SDK's open id in
    // its query.
    EXPECT_EQ(m_server.requestLines().front(), "GET /16/exists?open_id=desktop-open-id");
}

TEST_F(ReleaseScene_QueldaPlatformTest, ARememberedLoginLogsInAgainWithoutTheButtons)
{
    // The login must be finished before the scene opens, since the scene then finds it and goes on
    // by itself. It completes over several steps, hence the wait. The test does not call
    // waitForButtons, which would report false here.
    queldaWrapper::Login(QZ::kPlatformQuelda);
    ASSERT_TRUE(runUntil([] { return queldaWrapper::IsLogin() == QZ::kPlatformQuelda; }, 2.0));

    ReleaseScene_QueldaPlatform* pScene = open();
    ASSERT_NE(pScene, nullptr);
    ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_Maintenance>(5.0));
    EXPECT_TRUE(log().contains("onQueldaRegisteredAccountSuccess called"));
}

TEST_F(ReleaseScene_QueldaPlatformTest, AFailedAccountCheckOrSdkLoginShowsTheErrorAndReturnsToTheTitle)
{
    // Each row breaks one step and leaves the other good: status 500 with flag 0 fails at the
    // account check, status 200 with flag -1 fails at the SDK. Both end in the same pop-up.
    const struct {
        const char* name;
        int status;
        int loginFlag;
        const char* logLine;
    } cases[] = {
        {"account check fails", 500, 0, "onQueldaRegisteredAccountError called"},
        {"sdk login fails", 200, -1, "QZPlatformSupport::_OnLoginNotify"},
    };
    for (const auto& c : cases) {
        // Both rows share one server and one SDK, so status and flag are set anew each time,
        // before the scene opens.
        m_server.answer("/16/exists", answerOf(R"({"exists":1})", c.status));
        m_sdk.setLoginFlag(c.loginFlag);
        // Each case starts as a fresh install: no login remembered and no consent given.
        m_sdk.forgetLogin();
        jqv::login::SaveUserPolicyConsent(jqv::login::kConsentStateNotConsented);
        ReleaseScene_QueldaPlatform* pScene = open();
        ASSERT_NE(pScene, nullptr) << c.name;
        ASSERT_TRUE(waitForButtons(pScene)) << c.name;

        consentAndLogIn(pScene);
        ASSERT_TRUE(runUntil([] { return popUp(NotifyWindow::kNotifyWindowType_System) != nullptr; }, 5.0))
            << c.name;
        EXPECT_EQ(popUpText(NotifyWindow::kNotifyWindowType_System), "TIMED OUT") << c.name;
        EXPECT_TRUE(log().contains(c.logLine)) << c.name;
        // The scene stays behind the pop-up until OK is answered. The answer leads to the title,
        // from which the next row opens a new login scene.
        ASSERT_TRUE(answerPopUp(NotifyWindow::kNotifyWindowType_System, NotifyWindow::kButtonAction_OK));
        EXPECT_TRUE(runUntilScene<jqv::ReleaseScene_Title>(3.0)) << c.name;
    }
}

TEST_F(ReleaseScene_QueldaPlatformTest, ACancelledSdkLoginReturnsToTheTitle)
{
    // Set before the scene opens, so that the login tap is answered with the cancel flag. Unlike
    // an SDK error, this path leads to the title with no pop-up to answer, and no account check is
    // sent.
    m_sdk.setLoginFlag(ReleaseScene_QueldaPlatform::kLoginFlagCancelled);
    ReleaseScene_QueldaPlatform* pScene = open();
    ASSERT_NE(pScene, nullptr);
    ASSERT_TRUE(waitForButtons(pScene));

    consentAndLogIn(pScene);
    EXPECT_TRUE(runUntilScene<jqv::ReleaseScene_Title>(3.0));
    EXPECT_EQ(m_server.requestCount(), 0u);
}

TEST_F(ReleaseScene_QueldaPlatformTest, TheTokenCheckShowsTheErrorOnlyForARefusalOrAnAnswerThatIsNotJson)
{
    // The status counts before the body: 300 and 500 raise the error although their JSON is valid,
    // while 299 passes with a value of the wrong type. A token reported as not valid is no error
    // either. Under status 200, a body that cannot be parsed is one.
    const struct {
        const char* name;
        int status;
        const char* body;
        bool error;
    } cases[] = {
        {"valid", 200, R"({"success":1})", false},
        {"not valid", 200, R"({"success":0})", false},
        {"no content", 204, "", false},
        {"wrong type", 299, R"({"success":"1"})", false},
        {"refused", 500, R"({"success":1})", true},
        {"redirected", 300, R"({"success":1})", true},
        {"cut off", 200, R"({"success":)", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A login remembered from the previous row would let the scene skip its buttons, and
        // waitForButtons would then fail.
        m_sdk.forgetLogin();
        ReleaseScene_QueldaPlatform* pScene = open();
        ASSERT_NE(pScene, nullptr);
        ASSERT_TRUE(waitForButtons(pScene));
        // Logging in through the wrapper instead of the button leaves the scene where it is, so
        // the token check can be called on it by hand and pScene is still current afterwards.
        queldaWrapper::Login(QZ::kPlatformQuelda);
        ASSERT_TRUE(runUntil([] { return queldaWrapper::IsLogin() == QZ::kPlatformQuelda; }, 2.0));
        m_server.answer("/16/quelda", answerOf(c.body, c.status));

        pScene->reqQueldaLoginTokenValid();
        ASSERT_TRUE(runUntil([] { return queldaWrapper::IsLoginTokenValidReceiveEnd(); }, 3.0));
        // The flag waited for above tells that the answer arrived. The extra steps give the scene
        // time to react, which matters for the rows that expect no pop-up and so have nothing to
        // wait for.
        harness().step(3);
        EXPECT_TRUE(log().contains("QueldaLoginTokenValid: response: " + std::to_string(c.status) +
                                   ", json:" + c.body));
        ASSERT_EQ(popUp(NotifyWindow::kNotifyWindowType_System) != nullptr, c.error);
        // Every case ends on the title, so that the next one opens a scene of its own.
        if (c.error) {
            EXPECT_EQ(popUpText(NotifyWindow::kNotifyWindowType_System), "TIMED OUT");
            ASSERT_TRUE(answerPopUp(NotifyWindow::kNotifyWindowType_System, NotifyWindow::kButtonAction_OK));
        } else {
            EXPECT_EQ(current<ReleaseScene_QueldaPlatform>(), pScene);
            jqv::SceneManager::changeScene(jqv::ReleaseScene_Title::create(), nullptr);
        }
        ASSERT_TRUE(runUntilScene<jqv::ReleaseScene_Title>(3.0));
    }
}

} // namespace
