/*
 * Tests the account link window: its pop-up, its close handler, the return to the title, the
 * notice window and the result messages. Handlers are called directly and the outcome is read from
 * the window manager, the pop-up text and a counter of ended games. Frames are stepped or run
 * between an action and its check, because windows and pop-ups change over frames.
 */
#include "hud/other/AccountLinkWindow.h"

#include "OtherWindowsFixture.h"

#include "hud/other/AccountLinkNoticeWindow.h"
#include "network/port/GameSessionPort.h"

#include <gtest/gtest.h>

namespace {

using jqv::AccountLinkWindow;
using jqv::gui::WindowManager;

const engine::Rect kRect(0.0f, 0.0f, 720.0f, 1104.0f);

// Replaces ending the game with a count, so a test can tell not at all from exactly once.
class CountedSession : public jqv::GameSessionPort {
public:
    explicit CountedSession(int& ended) : m_ended(ended) {}
    void endGame() override { ++m_ended; }

private:
    int& m_ended;
};

class AccountLinkWindowTest : public OtherWindowsFixture {
protected:
    AccountLinkWindowTest()
    {
        addTable("account_link_text", R"({"titleBackConfirmMessage":"Back to the title?",
            "accountLinkSuccess":"Linked.","accountLinkFailure":"Not linked."})");
        startWindows();
    }

    // Calling this while the window is open returns the same window with its close handler
    // replaced.
    std::shared_ptr<AccountLinkWindow> open(const std::function<void()>& onTapClose = {})
    {
        AccountLinkWindow::createOrOpen(kRect, onTapClose);
        harness().step(2);
        return WindowManager::searchWindow<AccountLinkWindow>();
    }

    // Declared before the port that refers to it, so it is destroyed after that port.
    int m_ended = 0;
    testkit::ScopedPort<jqv::GameSessionPort> m_session{std::make_unique<CountedSession>(m_ended)};
};

TEST_F(AccountLinkWindowTest, ThePanelPopsUpOverTheWindowsBelow)
{
    const std::shared_ptr<AccountLinkWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);

    EXPECT_FALSE(pWindow->hasAttribute(jqv::gui::kWindowAttribute_Opaque));
    // Masking and comparing with the same value requires all three bits to be set and ignores any
    // others.
    EXPECT_EQ(0x10030U, pWindow->getAttributes() & 0x10030U);
    // Long enough for the pop-up scaling to settle at full size.
    harness().runFor(0.5);
    EXPECT_FLOAT_EQ(1.0f, pWindow->getBaseGroup()->getScale());
}

TEST_F(AccountLinkWindowTest, CloseRunsTheHandlerAndASecondOpenReplacesIt)
{
    int first = 0;
    int second = 0;
    const std::shared_ptr<AccountLinkWindow> pWindow = open([&first] { ++first; });
    ASSERT_NE(nullptr, pWindow);
    EXPECT_EQ(pWindow, open([&second] { ++second; }));

    pWindow->onTapClose(nullptr, nullptr);
    harness().runFor(0.5);

    // The replaced handler must not run at all, neither on the second open nor on close.
    EXPECT_EQ(0, first);
    EXPECT_EQ(1, second);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<AccountLinkWindow>());
}

TEST_F(AccountLinkWindowTest, TheReturnToTheTitleEndsTheGameOnlyOnYes)
{
    const std::shared_ptr<AccountLinkWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);

    pWindow->onTapTitleBack(nullptr, nullptr);
    harness().step();
    EXPECT_EQ("Back to the title?", popUpText());
    pressPopUp("BtnNo");
    // Checked before the second round, so the later count of one can only come from answering yes.
    EXPECT_EQ(0, m_ended);

    pWindow->onTapTitleBack(nullptr, nullptr);
    harness().step();
    pressPopUp("BtnYes");
    EXPECT_EQ(1, m_ended);
}

TEST_F(AccountLinkWindowTest, TheNoticeOpensOnceAndClosesWithItsButton)
{
    const std::shared_ptr<AccountLinkWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);

    pWindow->onTapNotice(nullptr, nullptr);
    // Both taps fall before any frame runs, as a quick double tap would; a single notice must
    // result.
    pWindow->onTapNotice(nullptr, nullptr);
    harness().runFor(0.5);
    const auto pNotice = WindowManager::searchWindow<jqv::AccountLinkNoticeWindow>();
    ASSERT_NE(nullptr, pNotice);
    EXPECT_EQ(pNotice, WindowManager::getFrontWindow());

    tapOn(pNotice->getCloseButton());
    harness().runFor(0.5);
    EXPECT_EQ(nullptr, WindowManager::searchWindow<jqv::AccountLinkNoticeWindow>());
    EXPECT_EQ(pWindow, WindowManager::searchWindow<AccountLinkWindow>());
}

TEST_F(AccountLinkWindowTest, TheResultsShowTheirNotices)
{
    const std::shared_ptr<AccountLinkWindow> pWindow = open();
    ASSERT_NE(nullptr, pWindow);

    pWindow->onFailure(17);
    harness().step();
    // The failure code is appended on its own line, so 17 becomes E(17).
    EXPECT_EQ("Not linked.\nE(17)", popUpText());
    pressPopUp("BtnClose");
    EXPECT_EQ(0, m_ended);

    pWindow->onSuccess();
    harness().step();
    EXPECT_EQ("Linked.", popUpText());
    pressPopUp("BtnClose");
    // Dismissing the success notice ends the game, while dismissing the failure notice above left
    // the count at zero.
    EXPECT_EQ(1, m_ended);
}

} // namespace
