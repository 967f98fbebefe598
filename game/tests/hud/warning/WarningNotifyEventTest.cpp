/*
 * Follows warnings from the server's message to the closed window. For kinds 1 and 2 receive()
 * sends the warning and waits for its window, a tap on the close button after a two-second lock
 * sends a confirmation, and the server's answer either closes the window or gives the button back.
 * Kinds 3 and 4 are opened directly with a callback and close without that exchange. Other tests
 * cover repeated, lost and unbuildable warnings, the text area, and the front HUD's bar while a
 * window shows.
 */
#include "WarningStages.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

using jqv::gui::WindowManager;
using testkit::GameProcedureWriter;

using WarningNotifyEventTest = WarningStage;

TEST_F(WarningNotifyEventTest, TheCloseButtonConfirmsOnlyAfterTwoSecondsAndResultOneCloses)
{
    const std::shared_ptr<jqv::WarningWindow> pWindow = receive(41, 1, "You broke a rule.");
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(part<jqv::gui::Label>(*pWindow, "characterNameLabel")->getText(), "Ariadne");
    EXPECT_EQ(part<jqv::gui::Label>(*pWindow, "mainTextLabel")->getText(), "You broke a rule.");

    // Taps at 0 and 1.0 seconds fall inside the lock and must send nothing; the one after 2.1
    // seconds goes through.
    tapClose(*pWindow);
    harness().runFor(1.0);
    tapClose(*pWindow);
    harness().runFor(1.1);
    EXPECT_TRUE(m_server.sent(kConfirmWarning).empty());

    tapClose(*pWindow);
    ASSERT_TRUE(m_server.awaitSent(kConfirmWarning, 1));
    testkit::GameProcedureReader confirm = m_server.sent(kConfirmWarning).front();
    // The confirmation holds the warning's id, its kind and a true flag, and atEnd() shows that
    // nothing follows.
    EXPECT_EQ(confirm.u32(), 41u);
    EXPECT_EQ(confirm.i32(), 1);
    EXPECT_TRUE(confirm.boolean());
    EXPECT_TRUE(confirm.atEnd());
    // The button is off while the answer is awaited, so a warning cannot be confirmed twice in the
    // meantime.
    EXPECT_FALSE(pWindow->getContents()->getCloseButton()->isEnabled());

    answer(41, 1);
    ASSERT_TRUE(
        harness().runUntil([] { return WindowManager::searchWindow<jqv::WarningWindow>() == nullptr; }, 600));
    harness().step(2);
    EXPECT_EQ(jqv::WarningNotifyEvent::getInstance()->getPendingCount(), 0u);
    EXPECT_FALSE(jqv::FieldEffectController::isExistPlayingTask());
}

TEST_F(WarningNotifyEventTest, ResultZeroGivesTheButtonBackAndResultTwoCloses)
{
    const std::shared_ptr<jqv::WarningWindow> pWindow = receive(7, 2, "Chat is restricted.", "For a day.");
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(part<jqv::gui::Label>(*pWindow, "subMessageLabel")->getText(), "For a day.");
    EXPECT_TRUE(part<jqv::gui::Group>(*pWindow, "subMessageAreaFrame")->isVisible());
    harness().runFor(2.1);
    tapClose(*pWindow);
    ASSERT_TRUE(m_server.awaitSent(kConfirmWarning, 1));
    testkit::GameProcedureReader confirm = m_server.sent(kConfirmWarning).front();
    EXPECT_EQ(confirm.u32(), 7u);
    EXPECT_EQ(confirm.i32(), 2);

    // Result 0 keeps the window and switches the button back on, and the next tap needs no second
    // wait.
    answer(7, 0);
    ASSERT_TRUE(
        harness().runUntil([&] { return pWindow->getContents()->getCloseButton()->isEnabled(); }, 600));
    EXPECT_NE(WindowManager::searchWindow<jqv::WarningWindow>(), nullptr);

    tapClose(*pWindow);
    ASSERT_TRUE(m_server.awaitSent(kConfirmWarning, 2));
    answer(7, 2);
    EXPECT_TRUE(
        harness().runUntil([] { return WindowManager::searchWindow<jqv::WarningWindow>() == nullptr; }, 600));
}

TEST_F(WarningNotifyEventTest, TheSameRequestTwiceShowsOneWindowAndKindZeroIsOnlyLogged)
{
    m_server.peer().sendGameProcedure(warning(9, 0, "unknown"));
    const std::shared_ptr<jqv::WarningWindow> pWindow = receive(5, 1, "first");
    ASSERT_NE(pWindow, nullptr);
    m_server.peer().sendGameProcedure(warning(5, 1, "again"));
    // A later warning marks the point at which the repeat has been handled.
    m_server.peer().sendGameProcedure(warning(6, 1, "later"));
    ASSERT_TRUE(harness().runUntil(
        [] { return jqv::WarningNotifyEvent::getInstance()->getPendingCount() == 2; }, 600));

    // Pending are 5 and 6. The task of 5 is already running, so only 6 waits, and the repeat of 5
    // has added nothing.
    EXPECT_EQ(jqv::FieldEffectController::getWaitingTaskCount(), 1u);
    EXPECT_EQ(countOf("undefined WarningWindowType."), 1);
    EXPECT_EQ(part<jqv::gui::Label>(*pWindow, "mainTextLabel")->getText(), "first");
}

TEST_F(WarningNotifyEventTest, AWarningWhoseWaitingTaskARelogInThrewAwayIsShownWhenTheServerSendsItAgain)
{
    // While the controller is stopped the task stays in the queue. clear() then throws it away
    // without the event being told through deleteEvent(), and id 9, sent once more, must be shown
    // and not dropped as a repeat.
    jqv::FieldEffectController::setStateFlg(jqv::FieldEffectController::kState_Stopped);
    m_server.peer().sendGameProcedure(warning(9, 1, "waiting"));
    ASSERT_TRUE(
        harness().runUntil([] { return jqv::FieldEffectController::getWaitingTaskCount() == 1; }, 600));
    jqv::FieldEffectController::clear();
    jqv::FieldEffectController::setStateFlg(jqv::FieldEffectController::kState_Running);

    const std::shared_ptr<jqv::WarningWindow> pWindow = receive(9, 1, "waiting");
    ASSERT_NE(pWindow, nullptr);
    // One entry, so the second message did not add to the first.
    EXPECT_EQ(jqv::WarningNotifyEvent::getInstance()->getPendingCount(), 1u);
}

TEST_F(WarningNotifyEventTest, TheBackKeyLeavesTheWarningOpen)
{
    const std::shared_ptr<jqv::WarningWindow> pWindow = receive(3, 1, "stay");
    ASSERT_NE(pWindow, nullptr);
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    // Handed straight to the window, so the test does not depend on which window the dispatcher
    // would pick.
    pWindow->onKeypadClicked(&back);
    harness().step(3);
    EXPECT_NE(WindowManager::searchWindow<jqv::WarningWindow>(), nullptr);
}

TEST_F(WarningNotifyEventTest, AChatWarningWithoutAnAuxiliaryMessageHidesItsSubMessageArea)
{
    const std::shared_ptr<jqv::WarningWindow> pWindow = receive(8, 2, "Chat is restricted.");
    ASSERT_NE(pWindow, nullptr);
    EXPECT_FALSE(part<jqv::gui::Group>(*pWindow, "subMessageAreaFrame")->isVisible());
    auto* pScroll = part<jqv::gui::ScrollArea>(*pWindow, "mainTextScroll");
    EXPECT_LE(pScroll->getContentSize().height, jqv::BaseWarningContentsWindow::kMaxTextHeight);
    EXPECT_EQ(pScroll->getScrollBarType(), jqv::gui::ScrollArea::kScrollBar_Invisible);
}

TEST_F(WarningNotifyEventTest, ALongTextScrollsInAnAreaOfAtMost154WithItsBarShown)
{
    // Twenty additions make 21 lines, more than the area can show at its full height, so it stops
    // growing there and the bar appears.
    std::string text = "line";
    for (int line = 0; line < 20; ++line) {
        text += "\nline";
    }
    const std::shared_ptr<jqv::WarningWindow> pWindow = receive(12, 1, text);
    ASSERT_NE(pWindow, nullptr);
    auto* pScroll = part<jqv::gui::ScrollArea>(*pWindow, "mainTextScroll");
    EXPECT_FLOAT_EQ(pScroll->getContentSize().height, jqv::BaseWarningContentsWindow::kMaxTextHeight);
    EXPECT_EQ(pScroll->getScrollBarType(), jqv::gui::ScrollArea::kScrollBar_Visible);
}

class WarningWithoutLayoutTest : public WarningStage {
protected:
    WarningWithoutLayoutTest() : WarningStage(false) {}
};

TEST_F(WarningWithoutLayoutTest, AWarningWhoseWindowCannotBeBuiltEndsItsTask)
{
    // Kind 1 has no layout to load here. Its task must still end, since one left running would
    // hold up the warnings behind it, and its pending entry must go too.
    m_server.peer().sendGameProcedure(warning(21, 1, "lost"));
    ASSERT_TRUE(harness().runUntil(
        [&] { return countOf("The warning window of type 1 could not be built.") == 1; }, 600));
    harness().step(2);
    EXPECT_EQ(countOf("Failed to load [WarningContents] file. gui/warning/characterWarningWindow.lua"), 1);
    EXPECT_EQ(jqv::WarningNotifyEvent::getInstance()->getPendingCount(), 0u);
    EXPECT_FALSE(jqv::FieldEffectController::isExistPlayingTask());
    EXPECT_EQ(WindowManager::searchWindow<jqv::WarningWindow>(), nullptr);
}

TEST_F(WarningNotifyEventTest, AnAccountBanClosesAtOnceOnItsCloseButtonAndReportsTheClose)
{
    // Counts the calls of the close callback. It is captured by reference, so the test waits for
    // the window to go before it returns.
    int closed = 0;
    jqv::WarningReceiveInfo info;
    info.kind = 3;
    info.message = "This account is banned.";
    ASSERT_TRUE(jqv::WarningWindow::requestOpen(
        3, [&closed] { ++closed; }, jqv::WarningWindowParam::fromReceiveInfo(info)));
    harness().step();
    const std::shared_ptr<jqv::WarningWindow> pWindow = WindowManager::searchWindow<jqv::WarningWindow>();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(part<jqv::gui::Label>(*pWindow, "mainTextLabel")->getText(), "This account is banned.");
    harness().runFor(2.1);
    tapClose(*pWindow);
    EXPECT_TRUE(
        harness().runUntil([] { return WindowManager::searchWindow<jqv::WarningWindow>() == nullptr; }, 600));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(m_server.sent(kConfirmWarning).empty());
}

using WarningOverFrontHudTest = WarningOverFrontHudStage;

TEST_F(WarningOverFrontHudTest, AViolationOrChatWarningHidesTheBarsCommunityAndShopButtonsWhileItShows)
{
    ASSERT_TRUE(jqv::DefaultFrontHUD::isInitialize());
    ASSERT_EQ(barButtonsShown(), std::optional<bool>(true));
    for (const int kind : {1, 2}) {
        // Gives 41 and 42, which the stage's m_ids holds so that its destructor clears them from
        // the pending list.
        const std::uint32_t id = 40 + static_cast<std::uint32_t>(kind);
        const std::shared_ptr<jqv::WarningWindow> pWindow = receive(id, kind, "Mind the rules.");
        ASSERT_NE(pWindow, nullptr) << kind;
        // barButtonsShown() gives no value while an opacity is between 0 and 255, so the change
        // gets 0.2 seconds to finish. Together with the 2.0 below this also outlasts the button's
        // lock.
        harness().runFor(0.2);
        EXPECT_EQ(barButtonsShown(), std::optional<bool>(false)) << kind;

        harness().runFor(2.0);
        tapClose(*pWindow);
        // The kind doubles as the running total of confirmations: 1 after the first window, 2
        // after the second.
        ASSERT_TRUE(m_server.awaitSent(kConfirmWarning, static_cast<std::size_t>(kind))) << kind;
        answer(id, 1);
        ASSERT_TRUE(harness().runUntil(
            [] { return WindowManager::searchWindow<jqv::WarningWindow>() == nullptr; }, 600))
            << kind;
        harness().runFor(0.2);
        EXPECT_EQ(barButtonsShown(), std::optional<bool>(true)) << kind;
    }
}

TEST_F(WarningOverFrontHudTest, ABanOrAllowedLoginNoticeNamesTheAccountsCharacterAndLeavesTheBarAlone)
{
    testkit::HttpAnswer character;
    character.status = 200;
    character.body = R"([{"name":"Brannoc","level":"31"}])";
    // The saved token ACCOUNT/7 goes into the path with its slash escaped as %2F, so it stays one
    // path segment.
    m_web.answer("/api/character/ACCOUNT%2F7", character);
    for (const jqv::WarningWindowType type : {3U, 4U}) {
        jqv::WarningReceiveInfo info;
        info.kind = type;
        info.message = "Notice " + std::to_string(type);
        int closed = 0;
        ASSERT_TRUE(jqv::WarningWindow::requestOpen(
            type, [&closed] { ++closed; }, jqv::WarningWindowParam::fromReceiveInfo(info)));
        harness().step();
        const std::shared_ptr<jqv::WarningWindow> pWindow = WindowManager::searchWindow<jqv::WarningWindow>();
        ASSERT_NE(pWindow, nullptr) << type;
        auto* pName = part<jqv::gui::Label>(*pWindow, "characterNameLabel");
        // The name arrives over a real local connection, which the frames do not pace, so the
        // limit is far above the 600 used for the windows.
        EXPECT_TRUE(harness().runUntil([pName] { return pName->getText() == "Brannoc"; }, 100000)) << type;
        EXPECT_EQ(part<jqv::gui::Label>(*pWindow, "mainTextLabel")->getText(), info.message);
        EXPECT_EQ(barButtonsShown(), std::optional<bool>(true)) << type;

        harness().runFor(2.1);
        tapClose(*pWindow);
        ASSERT_TRUE(harness().runUntil(
            [] { return WindowManager::searchWindow<jqv::WarningWindow>() == nullptr; }, 600))
            << type;
        EXPECT_EQ(closed, 1) << type;
    }
    // One request for each of the two windows, so the name is not carried over from the first to
    // the second.
    EXPECT_EQ(m_web.requestCount(), 2U);
    // The account token must not reach the log, although it is part of the request's path.
    EXPECT_FALSE(log().contains("ACCOUNT"));
}

} // namespace
