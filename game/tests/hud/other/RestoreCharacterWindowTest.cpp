/*
 * Drives the window that makes, shows and mails a hand-over code, against the local HTTP server
 * and the recording mail composer. The fixture's constructor does the whole setup, so a test only
 * chooses the server's answer or a saved code before calling `open`. Without a saved code, opening
 * sends the request by itself; with one, a request follows only a confirmed renewal. Results come
 * back as pop-ups, and tapping the notice of a success is what sends the mail.
 */
#include "hud/other/RestoreCharacterWindow.h"

#include "OtherWindowsFixture.h"

#include "network/authentication/Authentication.h"
#include "network/authentication/StoredValues.h"

#include "engine/base/WeakRef.h"

#include <gtest/gtest.h>

namespace {

namespace auth = jqv::authentication;
using jqv::RestoreCharacterWindow;
using jqv::gui::WindowManager;

const engine::Rect kRestoreRect(0.0f, 0.0f, 720.0f, 1104.0f);
const char* const kCode = "KANA-7Q2M-XW4P";

// Every text is different, so the pop-up's text tells which key the window chose.
const char* const kRevTexts = R"({"revText":{"rev_failed_BAD_REQUEST":"Bad request.",
    "rev_failed_FORBIDDEN":"Not allowed.","rev_failed_NOT_FOUND":"Not found.","rev_failed_TIME_OUT":"Timed out.",
    "rev_succeed_OK":"Your code is ready.","rev_failed_UNKNOWN":"Unknown error.","rev_code_subject":"Hand-over code",
    "rev_confirm_to_execute":"Make a new code?"}})";

class RestoreCharacterWindowTest : public OtherWindowsFixture {
protected:
    RestoreCharacterWindowTest()
    {
        // The table must be added before `startWindows` loads the tables, and authentication is
        // initialized before the token is stored.
        addTable("rev_text", kRevTexts);
        startWindows();
        auth::Initialize();
        auth::storeString(auth::kAccountTokenKey, "ACCOUNT-TOKEN-1");
    }

    // Runs before the base destructor, which then closes the remaining windows.
    ~RestoreCharacterWindowTest() override { auth::Terminate(); }

    std::shared_ptr<RestoreCharacterWindow> open()
    {
        WindowManager::createWindow<RestoreCharacterWindow>(nullptr, kRestoreRect);
        harness().step(2);
        return WindowManager::searchWindow<RestoreCharacterWindow>();
    }

    // Must be called before whatever triggers the request, which for a window without a saved code
    // is `open` itself.
    void answerGenerate(int status, const std::string& body)
    {
        testkit::HttpAnswer answer;
        answer.status = status;
        answer.body = body;
        m_web.answer("/api/g", answer);
    }

    // Runs frames until a pop-up exists, since the answer comes from the server's thread after an
    // unknown number of frames. False means none came within the fixture's limit.
    bool waitForPopUp()
    {
        return runUntil([] { return popUpCount() > 0; });
    }
};

TEST_F(RestoreCharacterWindowTest, WithoutASavedCodeOneIsMadeShownAndMailedWhenTheNoticeIsTapped)
{
    answerGenerate(200, kCode);
    const std::shared_ptr<RestoreCharacterWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    ASSERT_TRUE(waitForPopUp());

    EXPECT_EQ(kCode, pWindow->getCodeLabel()->getText());
    EXPECT_EQ("Your code is ready.", popUpText());
    // The code is already on the label, but no mail may go out before the player taps the notice.
    EXPECT_TRUE(m_mails.empty());
    pressPopUp("BtnTouch");

    ASSERT_EQ(1U, m_mails.size());
    // The address is left empty and the body is the bare code. The code is also saved, so a later
    // opening can show it without a request.
    EXPECT_EQ("", m_mails[0].address);
    EXPECT_EQ("Hand-over code", m_mails[0].subject);
    EXPECT_EQ(kCode, m_mails[0].body);
    EXPECT_EQ(kCode, auth::GetSavedRevCode());
}

TEST_F(RestoreCharacterWindowTest, AFailedRequestShowsItsTextAndMailsNothing)
{
    // 503 shows the time-out text, and 500, which has no text of its own, falls to the unknown
    // one.
    const std::pair<int, const char*> cases[] = {{400, "Bad request."},
                                                 {403, "Not allowed."},
                                                 {404, "Not found."},
                                                 {503, "Timed out."},
                                                 {500, "Unknown error."}};
    for (const auto& [status, text] : cases) {
        SCOPED_TRACE(status);
        answerGenerate(status, "");
        const std::shared_ptr<RestoreCharacterWindow> pWindow = open();
        ASSERT_NE(nullptr, pWindow);
        ASSERT_TRUE(waitForPopUp());

        EXPECT_EQ(text, popUpText());
        EXPECT_EQ("", pWindow->getCodeLabel()->getText());
        pressPopUp("BtnTouch");
        EXPECT_TRUE(m_mails.empty());
        // The next pass needs a fresh window that sends its own request. That works because a
        // failure leaves no saved code behind.
        WindowManager::terminateAllWindowSync();
    }
}

TEST_F(RestoreCharacterWindowTest, ASavedCodeIsShownAtOnceAndTheMailButtonSendsIt)
{
    auth::revcode::SaveRevCode(kCode);
    const std::shared_ptr<RestoreCharacterWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);

    EXPECT_EQ(kCode, pWindow->getCodeLabel()->getText());
    // Zero requests prove that the label was filled from the saved code and not from the server.
    EXPECT_EQ(0U, m_web.requestCount());
    pWindow->touchButton_SendMail(nullptr, nullptr);
    ASSERT_EQ(1U, m_mails.size());
    EXPECT_EQ(kCode, m_mails[0].body);
}

TEST_F(RestoreCharacterWindowTest, RenewingAsksOnceAndAYesMakesANewCode)
{
    auth::revcode::SaveRevCode(kCode);
    answerGenerate(200, "NEW-CODE-0001");
    const std::shared_ptr<RestoreCharacterWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);

    // The second call arrives before any frame has run and must not stack a second confirmation,
    // hence the single pop-up below.
    pWindow->touchButton_RebuildCode(nullptr, nullptr);
    pWindow->touchButton_RebuildCode(nullptr, nullptr);
    harness().step();
    EXPECT_EQ(1U, popUpCount());
    EXPECT_EQ("Make a new code?", popUpText());
    pressPopUp("BtnYes");

    ASSERT_TRUE(waitForPopUp());
    EXPECT_EQ("NEW-CODE-0001", pWindow->getCodeLabel()->getText());
    // The renewal lasts beyond the server's answer: it ends only when the notice is tapped, which
    // also sends the mail.
    EXPECT_TRUE(pWindow->isRenewing());
    pressPopUp("BtnTouch");
    EXPECT_FALSE(pWindow->isRenewing());
    ASSERT_EQ(1U, m_mails.size());
    EXPECT_EQ("NEW-CODE-0001", m_mails[0].body);
}

TEST_F(RestoreCharacterWindowTest, ANoKeepsTheCodeAndAllowsAnotherRenewal)
{
    auth::revcode::SaveRevCode(kCode);
    const std::shared_ptr<RestoreCharacterWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);

    pWindow->touchButton_RebuildCode(nullptr, nullptr);
    harness().step();
    pressPopUp("BtnNo");

    // A refusal has to clear the renewing state, or the next press of the button would be ignored.
    EXPECT_FALSE(pWindow->isRenewing());
    EXPECT_EQ(kCode, pWindow->getCodeLabel()->getText());
    EXPECT_EQ(0U, m_web.requestCount());
}

TEST_F(RestoreCharacterWindowTest, AWindowClosedUnderItsRenewalConfirmationIsReleasedAndItsYesAsksForNoCode)
{
    auth::revcode::SaveRevCode(kCode);
    // Only a weak reference is kept, and the pointer returned by `open` dies with this statement,
    // so the test itself does not hold the window.
    const engine::WeakRef<RestoreCharacterWindow> pClosed(open().get());
    ASSERT_FALSE(pClosed.expired());
    pClosed.lock()->touchButton_RebuildCode(nullptr, nullptr);
    harness().runFor(0.5);
    ASSERT_EQ("Make a new code?", popUpText());

    // Closes the window stack only. The confirmation sits on the HUD's notify layer and stays, so
    // its yes can still be pressed after the window is gone.
    WindowManager::terminateAllWindowSync();
    harness().step(2);
    EXPECT_TRUE(pClosed.expired()) << "the confirmation's answer must not keep the window";
    pressPopUp("BtnYes");
    EXPECT_EQ(0U, popUpCount());
    EXPECT_EQ(0U, m_web.requestCount());
}

TEST_F(RestoreCharacterWindowTest, TheCodeAndTheAccountTokenNeverReachTheLog)
{
    answerGenerate(200, kCode);
    const std::shared_ptr<RestoreCharacterWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    ASSERT_TRUE(waitForPopUp());
    pressPopUp("BtnTouch");
    pWindow->touchButton_SendMail(nullptr, nullptr);

    // One mail comes from the tapped notice and one from the mail button, so both paths have
    // handled the code before the log is searched.
    ASSERT_EQ(2U, m_mails.size());
    // An empty log would let the two checks below pass without proving anything.
    EXPECT_FALSE(log().lines().empty());
    EXPECT_FALSE(log().contains(kCode));
    EXPECT_FALSE(log().contains("ACCOUNT-TOKEN-1"));
}

} // namespace
