/*
 * Tests the two windows of the hand-over that are built from layout files: one takes the code, the
 * other shows the account found and carries out the hand-over. InputWindow asks /api/c and opens
 * AgreementWindow, which fetches the account from the token path and hands over through /api/u.
 * While m_flags holds kDeviceChangeFlag, the input window sends no web request and stays open
 * until the flag is gone. Server answers and flags must be set before the step that depends on
 * them.
 */
#include "hud/handover/InputWindow.h"

#include "HandOverFixture.h"

#include "game/testing/login/LoggedInGame.h"
#include "hud/handover/AgreementWindow.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

namespace {

using jqv::authentication::revcode::MessageCategory;
using jqv::authentication::revcode::RequestResult;
using jqv::gui::WindowManager;
using jqv::handover::AgreementWindow;
using jqv::handover::InputWindow;

class InputWindowTest : public HandOverFixture {
protected:
    // Returns null when the window could not be built, which the test with the altered layouts
    // relies on.
    std::shared_ptr<InputWindow> open()
    {
        WindowManager::createWindow<InputWindow>(nullptr);
        harness().step(2);
        return WindowManager::searchWindow<InputWindow>();
    }
};

TEST_F(InputWindowTest, ADecidedCodeThatExistsOpensTheAgreementWithItsOwner)
{
    answerExistingCode();
    const std::shared_ptr<InputWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    pWindow->getTextInput()->setText(kCode);

    pWindow->onTapDecideButton(nullptr, nullptr);
    EXPECT_EQ(InputWindow::kState_Waiting, pWindow->getState());
    EXPECT_EQ(2, pWindow->shutdown());
    // The decide button is off while the check runs; the next test shows it enabled again after a
    // refusal.
    EXPECT_FALSE(pWindow->getDecideButton()->isEnabled());
    // The agreement opens before its account answer has arrived, so waiting for the window alone
    // would be too early; the owner's name marks the end of the second request.
    ASSERT_TRUE(runUntil([] {
        const auto pAgreement = WindowManager::searchWindow<AgreementWindow>();
        return pAgreement && pAgreement->getNameLabel()->getText() == "Aria";
    }));

    EXPECT_EQ(InputWindow::kState_Idle, pWindow->getState());
    // This window shows the plain rank, "12", without the "HR." that HandOverCodeInputBoard puts
    // before it.
    EXPECT_EQ("12", WindowManager::searchWindow<AgreementWindow>()->getRankLabel()->getText());
    EXPECT_EQ("w2", jqv::HostEntry::getCurrentHostName());
    EXPECT_EQ(kTokenPath, m_web.requests().back().path());
    expectNoSecretsLogged();
}

TEST_F(InputWindowTest, ACodeThatDoesNotExistShowsItsMessageAndTheWindowStaysIdle)
{
    answer("/api/c", 404, "");
    const std::shared_ptr<InputWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);

    // No code is typed here; the request goes out all the same, and the server's 404 decides the
    // result.
    pWindow->onTapDecideButton(nullptr, nullptr);
    ASSERT_TRUE(runUntil([] { return systemPopUp() != nullptr; }));

    EXPECT_EQ(resultText(MessageCategory::ExistenceCheck, RequestResult::NotFound), systemPopUpText());
    EXPECT_EQ(InputWindow::kState_Idle, pWindow->getState());
    EXPECT_TRUE(pWindow->getDecideButton()->isEnabled());
    EXPECT_EQ(nullptr, WindowManager::searchWindow<AgreementWindow>());
}

TEST_F(InputWindowTest, InTheTutorialTheCodeIsOnlyComparedAndTheWindowClosesWhenTheFlagDrops)
{
    // The port reads this set by reference, so filling or clearing it takes effect at the next
    // question, with no need to replace the port.
    m_flags = {InputWindow::kDeviceChangeFlag};
    jqv::authentication::revcode::SaveRevCode(kCode);
    const std::shared_ptr<InputWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    pWindow->getTextInput()->setText(kCode);

    pWindow->onTapDecideButton(nullptr, nullptr);
    pWindow->onTapCloseButton(nullptr, nullptr);
    // Both buttons have been used by now, yet the window must still be there with nothing sent:
    // only the flag's disappearance closes it.
    harness().step(3);
    EXPECT_EQ(0U, m_web.requestCount());
    EXPECT_EQ(pWindow, WindowManager::searchWindow<InputWindow>());

    m_flags.clear();
    harness().runFor(0.5);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<InputWindow>());
    expectNoSecretsLogged();
}

TEST_F(InputWindowTest, TheCloseQueryWaitsForTheCloseAnimation)
{
    const std::shared_ptr<InputWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);

    pWindow->onTapCloseButton(nullptr, nullptr);
    harness().step(2);
    EXPECT_EQ(InputWindow::kState_Closing, pWindow->getState());
    // While the animation runs the window answers that it is busy, and it is gone only once the
    // animation has ended.
    EXPECT_EQ(jqv::gui::Window::kShutdownBusy, pWindow->shutdown());
    harness().runFor(0.5);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<InputWindow>());
}

class AgreementWindowTest : public HandOverFixture {
protected:
    std::shared_ptr<AgreementWindow> open()
    {
        // Made directly from a code and the result of a check, here kToken on world 2, so no test
        // of this window goes through /api/c. The account answer on kTokenPath has to be set
        // before this call.
        WindowManager::createWindow<AgreementWindow>(nullptr, std::string(kCode),
                                                     jqv::authentication::revcode::ExistenceInfo{kToken, 2});
        harness().step(2);
        return WindowManager::searchWindow<AgreementWindow>();
    }
};

TEST_F(AgreementWindowTest, AFailedHandOverLeavesTheWindowOpenAndCancelSwitchesBackToTheSavedWorld)
{
    answerExistingCode();
    answer("/api/u", 404, "");
    // The saved world has to differ from world 2 of the checked code, or the switch back on cancel
    // could not be seen.
    jqv::authentication::SaveWorldID(1);
    const std::shared_ptr<AgreementWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    // Opening the window is enough to move the host to the code's world, so closing it without a
    // hand-over has to undo that.
    EXPECT_EQ("w2", jqv::HostEntry::getCurrentHostName());

    pWindow->onTapDecideButton(nullptr, nullptr);
    EXPECT_EQ(AgreementWindow::kState_Waiting, pWindow->getState());
    ASSERT_TRUE(runUntil([] { return systemPopUp() != nullptr; }));
    EXPECT_EQ(resultText(MessageCategory::UseRevCode, RequestResult::NotFound), systemPopUpText());
    EXPECT_TRUE(pWindow->getDecideButton()->isEnabled());
    pressSystemOK();
    EXPECT_EQ(0, m_hostSelectors);

    pWindow->onTapCancelButton(nullptr, nullptr);
    harness().runFor(0.5);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<AgreementWindow>());
    EXPECT_EQ("w1", jqv::HostEntry::getCurrentHostName());
    expectNoSecretsLogged();
}

TEST_F(AgreementWindowTest, WithoutASavedWorldClosingLeavesTheHostAsItIs)
{
    answerExistingCode();
    const std::shared_ptr<AgreementWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);

    pWindow->onTapCancelButton(nullptr, nullptr);
    harness().runFor(0.5);

    EXPECT_EQ(nullptr, WindowManager::searchWindow<AgreementWindow>());
    // With no saved world there is nothing to switch back to, so the host stays on world 2, where
    // opening the window put it.
    EXPECT_EQ("w2", jqv::HostEntry::getCurrentHostName());
}

TEST_F(AgreementWindowTest, AnAcceptedHandOverSavesTheWorldAndRestartsAtTheHostSelector)
{
    answerExistingCode();
    answer("/api/u", 200, "NEW-ACCOUNT-TOKEN");
    const std::shared_ptr<AgreementWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);

    pWindow->onTapDecideButton(nullptr, nullptr);
    ASSERT_TRUE(runUntil([] { return systemPopUp() != nullptr; }));
    // The world is saved before the notice is closed, while the host selector is reached only
    // after OK.
    EXPECT_EQ(2, jqv::authentication::GetSavedWorldID());
    pressSystemOK();
    EXPECT_EQ(1, m_hostSelectors);
}

TEST_F(AgreementWindowTest, AnUnusableAccountAnswerIsLoggedAndKeepsTheLayoutsTexts)
{
    answer(kTokenPath, 200, "{oops");
    const std::shared_ptr<AgreementWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    // A broken answer changes nothing in the window, so the log line is the only sign that it has
    // arrived.
    ASSERT_TRUE(runUntil([&] { return log().contains("Failed to AgreementWindow::onReceiveAccountInfo."); }));

    // The dash is the layout's own text, still in place because no name was set.
    EXPECT_EQ("-", pWindow->getNameLabel()->getText());
    expectNoSecretsLogged();
}

TEST_F(InputWindowTest, ALayoutWithoutOneOfItsPartsMakesNoWindowAndSaysSo)
{
    for (const char* part : {"revcode_input", "revcode_input_button", "revcode_decide_button",
                             "revcode_close_button", "warning_text"}) {
        SCOPED_TRACE(part);
        log().clear();
        std::string layout = fixtureText("handover_input");
        // The quotes are part of the search, so "revcode_input" does not match the start of
        // "revcode_input_button". If the fixture lacked a part, find() would give npos and
        // replace() would throw, so the round could not pass unnoticed.
        const std::string quoted = std::string("\"") + part + "\"";
        layout.replace(layout.find(quoted), quoted.size(), "\"renamed\"");
        // The altered text is registered under the window's own layout name, so the open() below
        // builds from it.
        jqv::gui::WindowFactory::getInstance()->createWindowFromText(InputWindow::kLayoutFile, layout);
        EXPECT_EQ(nullptr, open());
        EXPECT_TRUE(log().contains("Failed to initialize handover::InputWindow."));
    }
}

TEST_F(InputWindowTest, TheTutorialsCloseButtonAsksTheServerToDropTheFlagAndLeavesTheWindow)
{
    testkit::LoggedInGame game{harness()};
    game.login();
    m_flags = {InputWindow::kDeviceChangeFlag};
    const std::shared_ptr<InputWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);

    pWindow->onTapCloseButton(nullptr, nullptr);
    // The request is the second procedure the peer receives, so the test waits for two and reads
    // index 1.
    ASSERT_TRUE(runUntil([&] { return game.peer().receivedGameProcedures().size() >= 2; }));
    testkit::GameProcedureReader request(game.peer().receivedGameProcedures()[1]);
    EXPECT_EQ(0x0d6f1782U, request.procedureId());
    // The reader moves forward through the arguments, so they must be read in this order: the
    // number first, then the boolean.
    EXPECT_EQ(77U, request.u32());
    EXPECT_FALSE(request.boolean());
    // m_flags still holds the flag, and the window stays for as long as it does; asking the server
    // does not close it.
    EXPECT_EQ(pWindow, WindowManager::searchWindow<InputWindow>());
}

} // namespace
