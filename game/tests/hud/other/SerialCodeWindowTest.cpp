/*
 * Exercises the campaign code window from typing to the server's answer. Text set on the label
 * input is cut to sixteen digits and spread over four labels, and a full code enables the decide
 * button. Deciding sends a game procedure to a scripted peer, whose scripted result comes back as
 * a pop-up text. While a request is in flight the window refuses to close or send again; an answer
 * or the deadline frees it. Tests that need the peer call `logIn` first, and the others run
 * without a game server.
 */
#include "hud/other/SerialCodeWindow.h"

#include "OtherWindowsFixture.h"

#include "game/testing/login/LoggedInGame.h"
#include "network/NetworkManager.h"
#include "network/NetworkObject.h"
#include "network/ReceiveEventType.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

namespace {

using jqv::SerialCodeWindow;
using jqv::gui::WindowManager;

constexpr std::uint32_t kUseCampaignCode = 0x8aaf7739;
constexpr std::uint32_t kUseCampaignCodeResponse = 0xc30256f4;
const engine::Rect kRect(0.0f, 0.0f, 720.0f, 1104.0f);

// Each result has its own wording, so comparing the pop-up's text identifies the key that was
// looked up.
const char* const kSerialTexts = R"({"serialText":{"code_succeed":"Redeemed.",
    "code_failed_BAD_REQUEST":"Bad request.","code_failed_NOT_FOUND":"No such code.",
    "code_failed_FORBIDDEN":"Not allowed.","code_failed_INTERNAL_SERVER_ERROR":"Server error.",
    "code_failed_NOT_READY":"Not yet.","code_failed_USED_CODE":"Already used.",
    "code_failed_USED_CAMPAIGN":"Campaign already used.","code_failed_UNKNOWN":"Unknown error."}})";

class SerialCodeWindowTest : public OtherWindowsFixture {
protected:
    SerialCodeWindowTest()
    {
        addTable("serial_text", kSerialTexts);
        startWindows();
    }

    std::shared_ptr<SerialCodeWindow> open()
    {
        WindowManager::createWindow<SerialCodeWindow>(nullptr, kRect);
        harness().step(2);
        return WindowManager::searchWindow<SerialCodeWindow>();
    }

    // Kept out of the constructor because one test needs a window that has no game server to send
    // to.
    void logIn() { m_game.login(); }

    // Types the text as the player would into the label's input.
    void type(SerialCodeWindow& window, const std::string& text)
    {
        // Setting the text skips the keyboard; the frame that follows lets the window take it
        // over.
        window.getLabelInput()->setText(text);
        harness().step();
    }

    // Plays the server's part: a zero u32, then the signed result that selects the text.
    void answer(int result)
    {
        m_game.peer().sendGameProcedure(
            testkit::GameProcedureWriter(kUseCampaignCodeResponse).u32(0).i32(result).bytes());
    }

    testkit::LoggedInGame m_game{harness()};
};

TEST_F(SerialCodeWindowTest, ACodeKeepsItsFirstSixteenDigitsFourByFour)
{
    const std::shared_ptr<SerialCodeWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);

    // Twenty digits go in and the last four are dropped. The label at index 3 starts at offset 12
    // and so shows "3456".
    type(*pWindow, "12345678901234567890");
    EXPECT_EQ("1234567890123456", pWindow->getCode());
    EXPECT_EQ("1234", pWindow->getLabel(0)->getText());
    EXPECT_EQ("3456", pWindow->getLabel(3)->getText());
    EXPECT_EQ("1234567890123456", pWindow->getButtonInput()->getText());
    EXPECT_TRUE(pWindow->getDecideButton()->isEnabled());

    // With fifteen digits the last label holds only "345", and one missing digit is enough to
    // disable the button.
    type(*pWindow, "123456789012345");
    EXPECT_EQ("345", pWindow->getLabel(3)->getText());
    EXPECT_FALSE(pWindow->getDecideButton()->isEnabled());
}

TEST_F(SerialCodeWindowTest, CutCodeTakesUpToFourCharactersFromTheOffset)
{
    EXPECT_EQ("", SerialCodeWindow::cutCode("123", 4));
    // An offset equal to the length gives an empty string, just like one beyond it; with six
    // characters and offset 4, the two that remain are returned.
    EXPECT_EQ("", SerialCodeWindow::cutCode("1234", 4));
    EXPECT_EQ("56", SerialCodeWindow::cutCode("123456", 4));
    EXPECT_EQ(1234567890123456ULL, SerialCodeWindow::codeValue("1234567890123456"));
    // Reading stops at the first character that is not a digit, so "12x4" gives 12. The result is
    // 64 bits wide because sixteen digits do not fit in 32.
    EXPECT_EQ(12ULL, SerialCodeWindow::codeValue("12x4"));
}

TEST_F(SerialCodeWindowTest, WithoutTheGameServerTheCodeFailsAtOnceAndTheWindowStaysUsable)
{
    const std::shared_ptr<SerialCodeWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    type(*pWindow, "1234567890123456");

    // Nobody has logged in, so there is nothing to wait for: the failure shows within one frame,
    // and the input and the back button work again at once.
    pWindow->touchButton_Decide(nullptr, nullptr);
    harness().step();

    EXPECT_EQ("Unknown error.", popUpText());
    EXPECT_FALSE(pWindow->isRequestInFlight());
    EXPECT_TRUE(pWindow->getLabelInput()->isEnabled());
    pWindow->touchButton_Back(nullptr, nullptr);
    harness().step(2);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<SerialCodeWindow>());
}

TEST_F(SerialCodeWindowTest, TheCodeGoesToTheServerAndEachAnswerShowsItsText)
{
    logIn();
    const std::shared_ptr<SerialCodeWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    // Only result 0 clears the typed code; after a failure it stays, so the player can correct or
    // resend it.
    const struct {
        int result;
        const char* text;
        bool cleared;
    } cases[] = {
        {0, "Redeemed.", true},      {1, "Bad request.", false},           {2, "No such code.", false},
        {3, "Not allowed.", false},  {4, "Server error.", false},          {5, "Not yet.", false},
        {6, "Already used.", false}, {7, "Campaign already used.", false},
    };
    // One procedure has already arrived from the login, so the first code is at index 1. `sent`
    // moves on with each request read and then equals the number expected so far.
    std::size_t sent = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        type(*pWindow, "9876543210987654");
        tapOn(pWindow->getDecideButton());
        ASSERT_TRUE(runUntil([&] { return m_game.peer().receivedGameProcedures().size() > sent; }));
        testkit::GameProcedureReader request(m_game.peer().receivedGameProcedures()[sent++]);
        EXPECT_EQ(kUseCampaignCode, request.procedureId());
        EXPECT_EQ(0U, request.u32());
        EXPECT_EQ(1, request.i32());
        // The code travels as two 32-bit halves, high half first: 9876543210987654 becomes 2299561
        // and 3920830598.
        EXPECT_EQ(9876543210987654ULL >> 32U, request.u32());
        EXPECT_EQ(9876543210987654ULL & 0xffffffffULL, request.u32());
        EXPECT_TRUE(pWindow->isRequestInFlight());
        EXPECT_FALSE(pWindow->getLabelInput()->isEnabled());

        // Both calls must be ignored during a request. The checks after the answer prove it: the
        // same window is still open, and the peer has received nothing more.
        pWindow->touchButton_Back(nullptr, nullptr);
        pWindow->touchButton_Decide(nullptr, nullptr);
        answer(c.result);
        ASSERT_TRUE(runUntil([&] { return !pWindow->isRequestInFlight(); }));
        harness().step();

        EXPECT_EQ(c.text, popUpText());
        EXPECT_EQ(c.cleared ? "" : "9876543210987654", pWindow->getCode());
        EXPECT_TRUE(pWindow->getLabelInput()->isEnabled());
        EXPECT_EQ(pWindow, WindowManager::searchWindow<SerialCodeWindow>());
        EXPECT_EQ(sent, m_game.peer().receivedGameProcedures().size());
        // Removes this answer's pop-up, so the next pass cannot read its text by mistake.
        NotifyWindow::clearSelectLayerWindow(NotifyWindow::kNotifyWindowType_Normal);
    }
}

TEST_F(SerialCodeWindowTest, AnUnansweredCodeFreesTheWindowAtTheDeadlineWithTheUnknownText)
{
    logIn();
    const std::shared_ptr<SerialCodeWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    type(*pWindow, "1111222233334444");
    tapOn(pWindow->getDecideButton());
    // More than one, because the login's own procedure is counted too.
    ASSERT_TRUE(runUntil([&] { return m_game.peer().receivedGameProcedures().size() > 1; }));
    // The deadline is enclosed from both sides: at 880 frames after the peer had the code the
    // request is still waiting, and 30 frames later it has been given up.
    harness().step(880);
    EXPECT_TRUE(pWindow->isRequestInFlight());
    EXPECT_EQ(0U, popUpCount());

    harness().step(30);
    EXPECT_FALSE(pWindow->isRequestInFlight());
    EXPECT_EQ("Unknown error.", popUpText());
    EXPECT_TRUE(pWindow->getLabelInput()->isEnabled());
    // A request without an answer says nothing about the code, so it is kept for another try.
    EXPECT_EQ("1111222233334444", pWindow->getCode());
    pWindow->touchButton_Back(nullptr, nullptr);
    harness().step(2);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<SerialCodeWindow>());
}

TEST_F(SerialCodeWindowTest, AResultTheTableDoesNotKnowShowsTheUnknownText)
{
    const std::shared_ptr<SerialCodeWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);

    // The known results run from 0 to 7, so these lie just below, just above and far beyond them.
    // The handler is called directly and needs no server.
    for (int result : {-1, 8, 42}) {
        pWindow->responseSerialCodeResult(result);
        harness().step();
        EXPECT_EQ("Unknown error.", popUpText()) << result;
        NotifyWindow::clearSelectLayerWindow(NotifyWindow::kNotifyWindowType_Normal);
    }
}

TEST_F(SerialCodeWindowTest, AnAnswerAfterTheWindowClosedIsNotHandled)
{
    int answers = 0;
    // A listener of the test's own, registered under `this`, tells when the answer has really
    // reached the client.
    jqv::NetworkManager::event[jqv::C_GMCL_USE_CAMPAIGN_CODE_Response].addEventListener(
        this, [&answers](jqv::NetworkObject*) { ++answers; });
    logIn();
    const std::shared_ptr<SerialCodeWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);
    type(*pWindow, "1111222233334444");
    pWindow->touchButton_Decide(nullptr, nullptr);
    WindowManager::terminateAllWindowSync();
    harness().step();

    answer(0);
    // Without this wait, the missing pop-up could simply mean that the answer had not arrived yet.
    ASSERT_TRUE(runUntil([&] { return answers == 1; }));
    harness().step();

    EXPECT_EQ(0U, popUpCount());
    // Result 0 would have cleared the code, so the unchanged text shows that the closed window did
    // not handle it. `pWindow` keeps the object readable.
    EXPECT_EQ("1111222233334444", pWindow->getCode());
    // The listener refers to the local `answers`, so it must be gone before the test returns.
    jqv::NetworkManager::event[jqv::C_GMCL_USE_CAMPAIGN_CODE_Response].removeEventListener(this);
}

TEST_F(SerialCodeWindowTest, AHostEntryWithoutCampaignCodesMakesNoWindow)
{
    // The constructor has already loaded the default entry, so it is cleared and replaced by one
    // that turns campaign codes off.
    jqv::HostEntry::clear();
    ASSERT_TRUE(jqv::HostEntry::loadHostEntryFromText(
        R"({"version_information":{"serial_code":false},"world":[{"name":"w1"}]})", "w1"));

    EXPECT_EQ(nullptr, open());
}

} // namespace
