// The direct chat panel over a running chat system: which log and target a choice gives, the bar's
// parts, the badge of unread conversations, and the selection windows it opens.
#include "../DirectChatFixture.h"

#include "base/object/CCCapsule.h"
#include "chat/chatlog/DirectChatLogPanel.h"
#include "chat/chatlog/DirectChatSummaryLog.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/LabelEdge.h"
#include "gui/Scroller.h"

#include <gtest/gtest.h>

namespace {

using jqv::chat::Channel;
using jqv::chat::ChatSystem;
using jqv::chat::DirectChatLogPanel;
using jqv::chat::Group;

// Puts one panel on a stage root, calls the handlers that its buttons and selection windows would
// call, and reads back the shown log, the target and the badge. A group of just 1 stands for the
// summary and a group of 1 and an id for one conversation. Conversations and their unread state
// live in the chat system, which panel and tests share, so a message received there reaches the
// panel without a direct call. The two callbacks only count, which lets a test tell one change
// from two.
const Group kSummary({1});

class DirectChatLogPanelTest : public DirectChatFixture {
protected:
    DirectChatLogPanelTest()
    {
        m_pPanel = jqv::cc_make_shared(DirectChatLogPanel::create(
            Channel::Direct, ChatSystem::getCharInfoBox(), ChatSystem::getWebApiRequester(),
            [this] { ++m_logChanges; }, [this] { ++m_targetChanges; }));
        // With the anchor in the lower left corner the panel's position names that corner, not its
        // centre.
        m_pPanel->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pPanel->setContentSize(engine::Size(612.0f, 700.0f));
        m_pRoot->addChildComponent(m_pPanel.get());
        // Zeroed after the set-up, so that a count holds only what the test's own choices caused,
        // whatever creation and staging have already reported.
        m_logChanges = 0;
        m_targetChanges = 0;
    }

    ~DirectChatLogPanelTest() override
    {
        // This body runs before any member is destroyed, so a callback fired while the panel
        // leaves the stage still finds the counters it captured through `this`.
        m_pPanel->removeFromParent();
        m_pPanel->terminate();
    }

    // Hands the id over as a selection window does, inside a capsule. The parameter's type fixes
    // the capsule's type: a plain 0 also travels as a 64-bit id, which the handlers take as the
    // choice of the summary.
    void choose(void (DirectChatLogPanel::*pChoice)(engine::Ref*), std::uint64_t cuid)
    {
        (m_pPanel.get()->*pChoice)(jqv::cc_make_capsule(cuid));
    }

    std::shared_ptr<DirectChatLogPanel> m_pPanel;
    int m_logChanges = 0;
    int m_targetChanges = 0;
};

TEST_F(DirectChatLogPanelTest, ThePanelStartsOnTheSummaryWithoutTarget)
{
    EXPECT_EQ(m_pPanel->getLogGroup(), kSummary);
    EXPECT_EQ(m_pPanel->getLog(), ChatSystem::getDirectChatSummaryLog());
    EXPECT_FALSE(m_pPanel->getTargetGroup().isValid());
    EXPECT_FALSE(m_pPanel->getSendTargetGroup().isValid());
    EXPECT_FALSE(m_pPanel->getTargetFaceIcon()->isVisible());
    EXPECT_FALSE(m_pPanel->getTargetNameLabel()->isVisible());
}

TEST_F(DirectChatLogPanelTest, TheListSitsAboveTheBarAndTheButtonsEndWhereTheBarSays)
{
    EXPECT_EQ(m_pPanel->getScroller()->getPosition(), engine::Vec2(0.0f, 80.0f));
    // The list gets what the 80 high bar leaves: 700 - 80 = 620.
    EXPECT_EQ(m_pPanel->getScroller()->getContentSize(), engine::Size(612.0f, 620.0f));
    // Lower than the bar: 50 - 80 would be -30, and the list's height has to stop at 0. The width
    // stays 612, so the sums for the buttons below still hold.
    m_pPanel->setContentSize(engine::Size(612.0f, 50.0f));
    EXPECT_EQ(m_pPanel->getScroller()->getContentSize().height, 0.0f);
    // The log button's picture ends 64 from the bar's right edge and starts 2 above its bottom.
    const jqv::gui::Button* pLogButton = m_pPanel->getLogSelectButton();
    // The position is the picture's centre, 30 from its edges: 518, with the right edge at 548,
    // which is 64 short of 612.
    EXPECT_FLOAT_EQ(pLogButton->getPositionX(), 612.0f - 64.0f - 30.0f);
    EXPECT_FLOAT_EQ(pLogButton->getPositionY(), 2.0f + 30.0f);
    // The target button spans from 64 to 16 short of the log button's picture.
    const jqv::gui::Button* pTarget = m_pPanel->getTargetBase();
    EXPECT_FLOAT_EQ(pTarget->getPositionX(), 64.0f);
    // The log button's picture starts at 518 - 30 = 488. The target button ends 16 before that, at
    // 472, and starts at 64, which leaves 408; the 80 is 64 + 16.
    EXPECT_FLOAT_EQ(pTarget->getContentSize().width, pLogButton->getPositionX() - 30.0f - 80.0f);
    EXPECT_FLOAT_EQ(pTarget->getContentSize().height, 76.0f);
}

TEST_F(DirectChatLogPanelTest, AConversationChosenOnTheSummaryBecomesLogAndTargetWithOneLookUp)
{
    choose(&DirectChatLogPanel::onTapLogSelectRecord, kBob);
    EXPECT_EQ(m_pPanel->getLogGroup(), Group({1, kBob}));
    EXPECT_EQ(m_pPanel->getSendTargetGroup(), Group({1, kBob}));
    EXPECT_EQ(m_pPanel->getLog(), conversation(kBob));
    // Log and target both change with this choice, yet the target callback may run only once.
    EXPECT_EQ(m_targetChanges, 1);
    EXPECT_TRUE(m_pPanel->getTargetFaceIcon()->isVisible());
    EXPECT_EQ(m_pPanel->getTargetNameLabel()->getText(), "Bob");

    // The target follows into another conversation while one is shown.
    choose(&DirectChatLogPanel::onTapTargetSelectRecord, kCarol);
    EXPECT_EQ(m_pPanel->getLogGroup(), Group({1, kCarol}));
    EXPECT_EQ(m_pPanel->getTargetNameLabel()->getText(), "Carol");

    // The all button shows the summary and keeps the target.
    choose(&DirectChatLogPanel::onTapLogSelectRecord, 0);
    EXPECT_EQ(m_pPanel->getLogGroup(), kSummary);
    EXPECT_EQ(m_pPanel->getTargetGroup(), Group({1, kCarol}));

    // While the summary shows, the target changes alone.
    choose(&DirectChatLogPanel::onTapTargetSelectRecord, kBob);
    EXPECT_EQ(m_pPanel->getLogGroup(), kSummary);
    EXPECT_EQ(m_pPanel->getTargetGroup(), Group({1, kBob}));

    // Anything but a capsule of an id changes nothing.
    const int before = m_logChanges;
    // A capsule of the wrong type and a null pointer are the two kinds of bad data. The count is
    // compared as well, because showing the same log again would not be seen in the group.
    m_pPanel->onTapLogSelectRecord(jqv::cc_make_capsule(std::string("202")));
    m_pPanel->onTapTargetSelectRecord(nullptr);
    EXPECT_EQ(m_logChanges, before);
    EXPECT_EQ(m_pPanel->getTargetGroup(), Group({1, kBob}));
}

TEST_F(DirectChatLogPanelTest, TheSummaryReadsEveryConversationAndOneConversationOnlyItself)
{
    // Messages that arrive while the summary is already showing stay unread; it is the act of
    // choosing a log that reads it.
    receiveFrom(kBob, "hi");
    receiveFrom(kCarol, "yo");
    ASSERT_TRUE(conversation(kBob)->hasUnreadMessage());
    ASSERT_TRUE(conversation(kCarol)->hasUnreadMessage());
    EXPECT_TRUE(m_pPanel->isBadgeShown());

    choose(&DirectChatLogPanel::onTapLogSelectRecord, kBob);
    EXPECT_FALSE(conversation(kBob)->hasUnreadMessage());
    EXPECT_TRUE(conversation(kCarol)->hasUnreadMessage());
    // Carol's message alone keeps the badge up, although the conversation now shown is read.
    EXPECT_TRUE(m_pPanel->isBadgeShown());

    choose(&DirectChatLogPanel::onTapLogSelectRecord, 0);
    EXPECT_FALSE(conversation(kCarol)->hasUnreadMessage());
    // The summary log has an unread state of its own, which must go together with that of the
    // conversations.
    EXPECT_FALSE(ChatSystem::getDirectChatSummaryLog()->hasUnreadMessage());
    EXPECT_FALSE(m_pPanel->isBadgeShown());
}

TEST_F(DirectChatLogPanelTest, TheBadgeFollowsNewMessagesAlsoAfterThePanelCameBackOnStage)
{
    choose(&DirectChatLogPanel::onTapLogSelectRecord, kBob);
    receiveFrom(kCarol, "yo");
    EXPECT_TRUE(m_pPanel->isBadgeShown());
    choose(&DirectChatLogPanel::onTapLogSelectRecord, kCarol);
    EXPECT_FALSE(m_pPanel->isBadgeShown());

    // Holds a reference of the test's own while no parent has the panel; the release comes only
    // after the root has taken it back.
    m_pPanel->retain();
    m_pPanel->removeFromParent();
    m_pRoot->addChildComponent(m_pPanel.get());
    m_pPanel->release();
    choose(&DirectChatLogPanel::onTapLogSelectRecord, kBob);
    // The badge has to be down here, or the check after the next message would pass without the
    // panel having followed anything.
    ASSERT_FALSE(m_pPanel->isBadgeShown());
    receiveFrom(kCarol, "again");
    EXPECT_TRUE(m_pPanel->isBadgeShown());

    // Off stage the panel does not follow the box.
    choose(&DirectChatLogPanel::onTapLogSelectRecord, 0);
    ASSERT_FALSE(m_pPanel->isBadgeShown());
    m_pPanel->retain();
    m_pPanel->removeFromParent();
    // The conversation becomes unread in the chat system, but the badge keeps the state it had
    // when the panel left the stage.
    receiveFrom(kCarol, "unseen");
    EXPECT_FALSE(m_pPanel->isBadgeShown());
    m_pRoot->addChildComponent(m_pPanel.get());
    m_pPanel->release();
}

TEST_F(DirectChatLogPanelTest, TheTwoButtonsOpenTheirSelectionWindowsOnce)
{
    m_pPanel->getLogSelectButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // No frame runs between the two taps, so the second one must be held back even before the
    // first window has had a frame.
    m_pPanel->getLogSelectButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().step(2);
    EXPECT_NE(jqv::gui::WindowManager::searchWindow<jqv::DirectChatLogSelectWindow>(), nullptr);
    EXPECT_EQ(jqv::gui::WindowManager::countDisplayWindows(), 1u);
    // Nothing has closed the log window, so the target window has to open while that one is still
    // up.
    m_pPanel->getTargetBase()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().step(2);
    EXPECT_NE(jqv::gui::WindowManager::searchWindow<jqv::DirectChatTargetSelectWindow>(), nullptr);
}

} // namespace
