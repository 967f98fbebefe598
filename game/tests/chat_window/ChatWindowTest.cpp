/*
 * Checks the chat window's behaviour on a running chat system without a game server: size and
 * resizing, the input's condition on each page, the world cool-down, channel locks, the versus
 * match's team chat, direct chats and the calls made after the window has ended. The tests mix
 * touches with direct calls of the window's handlers, let the harness run for the length of an
 * animation or timer, and then read the window, the HUD's input and the pop-ups.
 */
#include "../system/LogCapture.h"
#include "ChatWindowFixture.h"

#include "chat/ChatLog.h"
#include "chat/ChatMessageBox.h"
#include "chat/NormalMessageOne.h"
#include "chat/Range.h"
#include "chat/chatlog/ChatLogPanel.h"
#include "chat/chatlog/DirectChatLogPanel.h"
#include "chat_window/ResizeButton.h"
#include "gui/Image.h"
#include "gui/Pager.h"
#include "gui/TabGroup.h"

#include "engine/loop/Director.h"

#include <gtest/gtest.h>

namespace {

using jqv::chat::Channel;
using jqv::chat::ChatWindow;
using jqv::chat::Group;

class ChatWindowTest : public ChatWindowFixture {
protected:
    void SetUp() override { ASSERT_TRUE(startChat()); }

    static float height() { return window()->getContentSize().height; }
    // Computed afresh at each call from the current world scale, so a test that changes the upper
    // space has to ask again.
    static float limit() { return window()->calcWindowHeightLimit(window()->calcWorldScale()); }

    // A touch up on the resize button (which the back HUD's footer covers once the window is
    // collapsed here, with no home bar below it), then the 0.3 s resize.
    void tapResize()
    {
        window()->onTapResizeButton(window()->getResizeButtonPart(), nullptr);
        harness().runFor(ChatWindow::kResizeSeconds + 0.05);
    }

    void lock(Channel channel, int seconds)
    {
        // The lock manager takes the end of the lock as an absolute Unix time, hence the current
        // time plus the seconds.
        jqv::chat::ChatInputLockManager::getInstance()->lockNotify(
            channel, static_cast<long>(jqv::GameTimer::getImmediateUnixTime() + seconds));
    }
};

TEST_F(ChatWindowTest, StartsOnTheAreaPageAtItsDesignWidthAndTwoHundredHigh)
{
    EXPECT_EQ(engine::Size(720, 200), window()->getContentSize());
    EXPECT_EQ(1U, window()->getPager()->getCurrentPageIndex());
    EXPECT_EQ(window()->getTabs()[1].get(), window()->getTabGroup()->getActivateTab());
    ASSERT_EQ(5U, window()->getPanels().size());
    for (const auto& pPanel : window()->getPanels()) {
        EXPECT_EQ(engine::Size(612, 190), pPanel->getContentSize());
    }
    // The world and area tabs carry no icon for new messages; the group, party and direct tabs do.
    const std::vector<bool> marks{false, false, true, true, true};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const jqv::chat::ChannelTab& tab = *window()->getTabs()[i];
        EXPECT_EQ(marks[i], tab.getNotifyIcon() != nullptr) << i;
        // The five tabs share 94 percent of the window's width: 720 * 0.94 / 5 is 135.36 points.
        EXPECT_FLOAT_EQ(720 * 0.94f / 5, tab.getContentSize().width) << i;
    }
    using Tab = jqv::chat::ChannelTab;
    EXPECT_EQ("gui/Chat/chat_tab06_on.png", Tab::getTextFilePath(Tab::kType_World, Tab::kState_Active));
    EXPECT_EQ("gui/Chat/chat_tab06_off.png", Tab::getTextFilePath(Tab::kType_World, Tab::kState_Normal));
    // The highlighted state shares the "_on" picture with the active one.
    EXPECT_EQ("gui/Chat/chat_tab08_on.png", Tab::getTextFilePath(Tab::kType_Team, Tab::kState_Highlighted));
    // The world type is 6 and its active picture is 20 + 6 wide and 20 + 0 high in the test
    // package.
    EXPECT_EQ(engine::Size(26, 20), window()->getTabs()[0]->getIcon(Tab::kState_Active)->getContentSize());
}

TEST_F(ChatWindowTest, ThreeTapsOnTheResizeButtonGoToFullHeightThenNothingThenTheRememberedHeight)
{
    // Each step builds on the one before. The last returns to 200, the starting height, because no
    // drag has set another remembered height.
    const std::vector<std::pair<int, float>> steps{{ChatWindow::kResize_Full, limit()},
                                                   {ChatWindow::kResize_Collapsed, 0.0f},
                                                   {ChatWindow::kResize_Remembered, 200.0f}};
    for (const auto& [state, expected] : steps) {
        tapResize();
        EXPECT_EQ(state, window()->getResizeState());
        EXPECT_FLOAT_EQ(expected, height()) << state;
    }
}

TEST_F(ChatWindowTest, ResizingTakesThreeTenthsOfASecondEasedOut)
{
    tapOn(window()->getResizeButtonPart());
    harness().runFor(0.1);
    const float early = height();
    // After a third of the time a linear resize would have covered a third of the way; being
    // further along shows the easing out.
    EXPECT_GT(early, 200.0f + (limit() - 200.0f) / 3);
    EXPECT_LT(early, limit());
    // Brings the total to 0.35 s, past the 0.3 s of the resize, so the height must be exactly the
    // limit.
    harness().runFor(0.25);
    EXPECT_FLOAT_EQ(limit(), height());
}

TEST_F(ChatWindowTest, ADragThatLeavesTheButtonFollowsTheFingerAndBecomesTheRememberedHeight)
{
    ChatWindow& chat = *window();
    // The drag begins when the touch leaves the button, not when it goes down on it.
    chat.onDragExitResizeButton(nullptr, nullptr);
    EXPECT_TRUE(chat.isDragging());
    const engine::RefPtr<engine::Touch> pTouch(engine::Touch::create(0, engine::Vec2(10, 100), 1280));
    // The finger rises from 100 to 130, and these 30 points are added to the height of 200.
    pTouch->moveTo(engine::Vec2(10, 130));
    chat.onTouchMovedResizeButton(pTouch.get());
    EXPECT_FLOAT_EQ(230.0f, height());
    // The release ends the drag and stores 230 as the remembered height; it does not count as a
    // tap that would go on to the full height.
    chat.onTapResizeButton(nullptr, nullptr);
    EXPECT_FALSE(chat.isDragging());
    EXPECT_FLOAT_EQ(230.0f, chat.getRememberedSize().height);

    // Never above the limit, and a finger that moves without a drag moves nothing.
    chat.onDragExitResizeButton(nullptr, nullptr);
    pTouch->moveTo(engine::Vec2(10, 100000));
    chat.onTouchMovedResizeButton(pTouch.get());
    EXPECT_FLOAT_EQ(limit(), height());
    chat.onTapResizeButton(nullptr, nullptr);
    // The drag has ended, so this long way down must leave the height at the limit.
    pTouch->moveTo(engine::Vec2(10, 0));
    chat.onTouchMovedResizeButton(pTouch.get());
    EXPECT_FLOAT_EQ(limit(), height());
}

TEST_F(ChatWindowTest, AnUpperSpaceShrinksOnlyAWindowTallerThanTheNewLimit)
{
    const float screen = engine::Director::getInstance().getWinSize().height;
    struct Case {
        float space;
        float startHeight;
        float expected;
    };
    // The limit is the screen height less 85 and the upper space. With a space of screen - 385 it
    // is 300, which cuts 400 down to 300 and leaves 250 alone; with ten times the screen height it
    // would be negative and is held at 0.
    const Case cases[] = {
        {screen - 85 - 300, 400, 300}, // taller than the limit of 300
        {screen - 85 - 300, 250, 250}, // shorter: untouched
        {screen * 10, 250, 0},         // bars above the screen: the limit stays at 0
    };
    for (const Case& item : cases) {
        // Takes the space of the previous case away first, so that the starting height is set
        // under the wide limit.
        ChatWindow::setUpperSpace(0);
        window()->setContentSize(engine::Size(720, item.startHeight));
        ChatWindow::setUpperSpace(item.space);
        EXPECT_FLOAT_EQ(item.expected, height()) << item.space;
        EXPECT_GE(limit(), 0.0f);
    }
}

TEST_F(ChatWindowTest, AWorldScaleOfNothingKeepsTheSizeAndIgnoresDrags)
{
    // A scale of 0 on the parent makes the window's world scale 0, which leaves no usable factor
    // between screen and window points.
    window()->getParent()->setScale(0.0f);
    window()->setContentSize(engine::Size(720, 120));
    window()->onDragExitResizeButton(nullptr, nullptr);
    const engine::RefPtr<engine::Touch> pTouch(engine::Touch::create(0, engine::Vec2(10, 100), 1280));
    pTouch->moveTo(engine::Vec2(10, 160));
    window()->onTouchMovedResizeButton(pTouch.get());
    // The scale is restored before the check: neither the requested 120 nor the drag by 60 points
    // has changed the height of 200.
    window()->getParent()->setScale(1.0f);
    EXPECT_FLOAT_EQ(200.0f, height());
}

TEST_F(ChatWindowTest, TheBattleMovesTheResizeButtonInAQuarterOfASecond)
{
    jqv::gui::Button* pButton = ChatWindow::getResizeButton();
    ASSERT_NE(nullptr, pButton);
    const float x = pButton->getPositionX();
    ChatWindow::setHeightFixInBattle(140);
    // Looks once during the movement and once after 0.3 s in total, when the quarter of a second
    // is over.
    harness().runFor(0.1);
    EXPECT_LT(pButton->getPositionY(), 140.0f);
    harness().runFor(0.2);
    EXPECT_EQ(engine::Vec2(x, 140), pButton->getPosition());
    // The reported position is the world position of the point (0, 20) in the resize container,
    // not the button's own position within its parent.
    EXPECT_EQ(window()->getResizeContainer()->convertToWorldSpace(engine::Vec2(0, 20)),
              ChatWindow::getResizeButtonPosition());
}

TEST_F(ChatWindowTest, EachPageEnablesTheInputByItsOwnCondition)
{
    struct Case {
        int page;
        bool input;
        bool stamp;
        const char* text;
    };
    const Case cases[] = {
        {0, true, false, ""},              // the world page never takes stamps
        {1, true, true, ""},               // the area page always takes both
        {2, false, false, "Join a group"}, // no group chosen
        {3, false, false, "Join a party"}, // no party
        {4, false, false, "Choose someone"},
    };
    for (const Case& item : cases) {
        showPage(item.page);
        EXPECT_EQ(item.input, isInputEnabled()) << item.page;
        EXPECT_EQ(item.stamp, isStampEnabled()) << item.page;
        EXPECT_EQ("Say something", hud().getChatInput()->getPlaceholder());
        // Only a disabled input shows a reason when touched, so the two open pages have no text to
        // compare.
        if (!item.input) {
            EXPECT_EQ(item.text, disabledText()) << item.page;
        }
    }
}

TEST_F(ChatWindowTest, TheWorldCoolDownDisablesTheInputUntilItsOneShotHasRun)
{
    showPage(0);
    // The cool-down starts only for the world log's own group, which is why the group is fetched
    // from that log.
    ChatWindow::resetTimeLimit(jqv::chat::ChatSystem::getChatLog(Channel::World)->getGroup());
    EXPECT_FALSE(isInputEnabled());
    harness().runFor(0.9);
    EXPECT_EQ("Wait 9 s", disabledText());
    // With the 0.9 s above and the 0.5 s inside disabledText, at least 10.3 s have now passed. The
    // 10 s are over, yet the input stays off until the timer has run within the next 0.9 s.
    harness().runFor(8.9);
    EXPECT_FALSE(isInputEnabled());
    harness().runFor(0.9);
    EXPECT_TRUE(isInputEnabled());
    // The end of the cool-down gives back the text input alone; the world page still takes no
    // stamps.
    EXPECT_FALSE(isStampEnabled());
}

// The world page's wait text as the downloaded table writes it, and what a touch then shows.
struct WorldWaitText {
    const char* format;
    const char* shown;
};

class ChatWindowWorldWaitTextTest : public ChatWindowFixture,
                                    public ::testing::WithParamInterface<WorldWaitText> {
protected:
    ChatWindowWorldWaitTextTest()
    {
        // Runs after the base fixture's constructor has added its texts and before SetUp starts
        // the chat, so the format under test is in place when the window needs it.
        addTable("chat_text", std::string(R"({"chatText": {"error_popup": {"world_time_limit": ")") +
                                  GetParam().format + R"("}}})");
    }

    void SetUp() override { ASSERT_TRUE(startChat()); }
};

TEST_P(ChatWindowWorldWaitTextTest, TheSecondsLeftFillOnlyAnIntegerConversion)
{
    const LogCapture log;
    showPage(0);
    ChatWindow::resetTimeLimit(jqv::chat::ChatSystem::getChatLog(Channel::World)->getGroup());
    harness().runFor(0.9);
    EXPECT_EQ(GetParam().shown, disabledText());
    // A refused format is shown exactly as written, so equal strings mean a refusal, and only then
    // is the log line expected. "Wait %d s" becomes "Wait 9 s", which differs, so nothing may be
    // logged.
    const bool refused = std::string(GetParam().format) == GetParam().shown;
    EXPECT_EQ(refused, log.contains("[chat] the text of chatText.error_popup.world_time_limit does not fit"));
}

// The first three formats hold a single integer conversion, with length modifiers or zero padding
// allowed: %03lu turns 9 into 009. Two integer conversions, %s and %n do not fit the one number
// and stay unfilled.
INSTANTIATE_TEST_SUITE_P(Formats, ChatWindowWorldWaitTextTest,
                         ::testing::Values(WorldWaitText{"Wait %d s", "Wait 9 s"},
                                           WorldWaitText{"Wait %lld s", "Wait 9 s"},
                                           WorldWaitText{"Wait %03lu s", "Wait 009 s"},
                                           WorldWaitText{"%d%% of %d s", "%d%% of %d s"},
                                           WorldWaitText{"Wait %s", "Wait %s"},
                                           WorldWaitText{"Wait %n", "Wait %n"}));

TEST_F(ChatWindowTest, OtherGroupsStartNoCoolDown)
{
    showPage(0);
    // This is the area's address for character 101; the cool-down belongs to the world chat, so
    // the allowed time stays 0 and the input stays open.
    ChatWindow::resetTimeLimit(Group({8, 101}));
    EXPECT_EQ(0, window()->getWorldAllowedFrom());
    EXPECT_TRUE(isInputEnabled());
}

TEST_F(ChatWindowTest, ALockedChannelTellsHowLongItStaysLocked)
{
    // The largest unit that fits is used and rounded down: 150 s is 2 min, 86399 s is 23 h, and
    // 90000 s is 1 d. Less than a minute still counts as 1 min, as 59 s shows.
    const std::vector<std::pair<int, std::string>> cases{{150, "Locked 2 min"},
                                                         {59, "Locked 1 min"},
                                                         {3600, "Locked 1 h"},
                                                         {86399, "Locked 23 h"},
                                                         {90000, "Locked 1 d"}};
    for (const auto& [seconds, text] : cases) {
        // The earlier lock is still on at each step, so the new end must replace it even when it
        // is sooner, as from 150 s to 59 s.
        lock(Channel::Area, seconds);
        EXPECT_EQ(text, jqv::chat::getLockChannelMessage(Channel::Area)) << seconds;
        EXPECT_FALSE(isInputEnabled()) << seconds;
    }
    EXPECT_EQ("Locked 1 d", disabledText());
    jqv::chat::ChatInputLockManager::getInstance()->unlockNotify(Channel::Area, 0);
    // Unlocking enables the input at once through the notification, with no frame in between.
    EXPECT_TRUE(isInputEnabled());
}

TEST_F(ChatWindowTest, AStampOnTheWorldPageOnlyTellsThatStampsCannotGoThere)
{
    showPage(0);
    ChatWindow::sendStamp(5);
    harness().runFor(0.5);
    EXPECT_EQ("No stamps here", popUpText());
    // The refused stamp must not use up a request number.
    EXPECT_EQ(0U, window()->getStampRequestCounter());
}

TEST_F(ChatWindowTest, AWorldLineWaitsForTheYesOfItsConfirmation)
{
    showPage(0);
    ChatWindow::sendMessage("Hi all");
    harness().runFor(0.5);
    EXPECT_EQ("Send to everyone?", popUpText());
    // Declining closes the confirmation, and no further pop-up takes its place.
    pressPopUp("BtnNo");
    EXPECT_EQ(0U, popUpCount());
}

TEST_F(ChatWindowTest, AVersusMatchPutsTheTeamChatOnTheAreaTabUntilItEnds)
{
    jqv::OwnManager::getInstance()->receivePvPInfo(10, 0, 55, 1);
    // The match information alone is not relied on to change the tab; this call reads it and
    // switches the area page to the team channel, its tab type and its log.
    ChatWindow::updateAreaChat();
    EXPECT_EQ(Channel::Team, window()->getAreaChannel());
    EXPECT_EQ(jqv::chat::ChannelTab::kType_Team, window()->getTabs()[1]->getType());
    EXPECT_EQ(jqv::chat::ChatSystem::getChatLog(Channel::Team), window()->getPanel(1)->getLog());
    EXPECT_EQ(1, window()->channelToIndex(Channel::Team));

    // Repeating the update during the match must leave the team tab as it is.
    ChatWindow::updateAreaChat();
    EXPECT_EQ(jqv::chat::ChannelTab::kType_Team, window()->getTabs()[1]->getType());

    // A warp ends the match for this character, and the next update brings the area channel and
    // its log back.
    jqv::OwnManager::getInstance()->onWarpBegan();
    ChatWindow::updateAreaChat();
    EXPECT_EQ(Channel::Area, window()->getAreaChannel());
    EXPECT_EQ(jqv::chat::ChannelTab::kType_Area, window()->getTabs()[1]->getType());
    EXPECT_EQ(jqv::chat::ChatSystem::getChatLog(Channel::Area), window()->getPanel(1)->getLog());
}

TEST_F(ChatWindowTest, MovingToADirectChatShowsTheConversationOnTheDirectPage)
{
    EXPECT_TRUE(ChatWindow::moveToDirectChat(303));
    harness().runFor(0.5);
    EXPECT_EQ(4U, window()->getPager()->getCurrentPageIndex());
    EXPECT_EQ(window()->getTabs()[4].get(), window()->getTabGroup()->getActivateTab());
    auto* pDirect = dynamic_cast<jqv::chat::DirectChatLogPanel*>(window()->getPanel(4));
    ASSERT_NE(nullptr, pDirect);
    // Both the log shown and the address for sending are the partner's, {1, 303}, and having such
    // a target is what enables the input and the stamps below.
    EXPECT_EQ(Group({1, 303}), pDirect->getLogGroup());
    EXPECT_EQ(Group({1, 303}), pDirect->getTargetGroup());
    EXPECT_TRUE(isInputEnabled());
    EXPECT_TRUE(isStampEnabled());
}

TEST_F(ChatWindowTest, AChannelWithoutAPageIsALogicErrorAndGivesTheFirstPage)
{
    const LogCapture log;
    // The error is logged and page 0 is returned, so the result can still be used as a page index.
    EXPECT_EQ(0, window()->channelToIndex(Channel::Reserved4));
    EXPECT_TRUE(log.contains("Assert failed: [ChatWindow] Logic Error"));
}

TEST_F(ChatWindowTest, ANewDirectMessageMarksItsTabUntilTheTabIsTapped)
{
    // The message is addressed to the own character, {1, 101}, but its conversation is filed under
    // the sender, {1, 202}.
    jqv::chat::ChatSystem::S_GMCL_CHAT(Group({1, kOwn}), 202, "", "hey");
    auto pLog = jqv::chat::ChatSystem::getGroupChatLog(Group({1, 202}));
    ASSERT_NE(nullptr, pLog);
    std::vector<std::shared_ptr<jqv::chat::MessageOne>> messages{
        std::make_shared<jqv::chat::NormalMessageOne>(jqv::chat::MessageID(kNow, 1), Group({1, 202}),
                                                      Group({1, kOwn}), kNow, "hey")};
    // Delivers the message for display, which is when the direct tab is expected to be marked; the
    // group tab must stay unmarked.
    jqv::chat::ChatSystem::getMessageBox()->onRequestShow(Group(), jqv::chat::Range(), messages);
    harness().step(1);
    EXPECT_TRUE(window()->getTabs()[4]->isNotifyShown());
    EXPECT_FALSE(window()->getTabs()[2]->isNotifyShown());

    // Opening the page by its tab clears the mark and also marks the conversation as read.
    showPage(4);
    EXPECT_FALSE(window()->getTabs()[4]->isNotifyShown());
    EXPECT_FALSE(pLog->hasUnreadMessage());
}

TEST_F(ChatWindowTest, TheEndedWindowNeitherHearsTheLocksNorAnswersTheDisabledInputBox)
{
    // The direct page without a partner leaves the input disabled, so the later checks start from
    // a disabled box.
    showPage(4);
    ChatWindow::terminate();
    EXPECT_EQ(nullptr, window());
    // The locks change after the window has ended, so their notifications must not reach it.
    lock(Channel::Direct, 150);
    lock(Channel::Area, 150);
    EXPECT_FALSE(isInputEnabled());
    EXPECT_EQ("", disabledText());
    // The static calls have to cope with there being no window: they do nothing, or return false,
    // the zero position or null.
    ChatWindow::sendMessage("nobody");
    ChatWindow::setUpperSpace(10);
    EXPECT_FALSE(ChatWindow::moveToDirectChat(303));
    EXPECT_EQ(engine::Vec2(), ChatWindow::getResizeButtonPosition());
    EXPECT_EQ(nullptr, ChatWindow::getResizeButton());
}

} // namespace
