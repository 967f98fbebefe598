// The log panel over a party log on the recording device: rows sized once, following new messages
// unless the finger drags the list, the surrounding scroll locked while it does, and the taps.
#include "../ChatViewFixture.h"

#include "chat/ChatMessageBox.h"
#include "chat/PartyChatLog.h"
#include "chat/Range.h"
#include "chat/chatlog/ChatLogPanel.h"
#include "chat/port/ChatCommunityPort.h"
#include "gui/Scroll.h"
#include "gui/Scroller.h"

#include "engine/loop/Director.h"
#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::chat::Channel;
using jqv::chat::ChatLogPanel;
using jqv::chat::ChatLogView;
using jqv::chat::ChatMessageBox;
using jqv::chat::Group;
using jqv::chat::MessageOne;

const engine::Size kPanelSize(612.0f, 600.0f);

// The arguments of one openCharacterPopup call, kept for the test to inspect.
struct Popup {
    engine::Rect rect;
    std::uint64_t cuid;
    int communityType;
    unsigned disableMask;
};

// Takes the place of the community port and appends each call to a vector it does not own, so that
// vector has to outlive it.
class RecordingCommunity : public jqv::ChatCommunityPort {
public:
    explicit RecordingCommunity(std::vector<Popup>& popups) : m_popups(popups) {}
    void openCharacterPopup(const engine::Rect& rect, std::uint64_t cuid, int communityType,
                            unsigned disableMask) override
    {
        m_popups.push_back({rect, cuid, communityType, disableMask});
    }

private:
    std::vector<Popup>& m_popups;
};

class ChatLogPanelTest : public ChatViewFixture {
protected:
    // The panel is nested in an outer scroll because the lock test watches that scroll. It starts
    // on m_pLog, with no message delivered yet.
    ChatLogPanelTest()
    {
        m_pScroll = jqv::cc_make_shared(jqv::gui::Scroll::create());
        m_pRoot->addChildComponent(m_pScroll.get());
        m_pPanel = jqv::cc_make_shared(ChatLogPanel::create(Channel::Party, m_pLog, m_pInfoBox));
        m_pPanel->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pPanel->setPosition(engine::Vec2(0.0f, 0.0f));
        m_pPanel->setContentSize(kPanelSize);
        m_pScroll->addChildComponent(m_pPanel.get());
    }

    // The panel may still be showing m_pLog when a test ends, so it is terminated before the logs.
    ~ChatLogPanelTest() override
    {
        m_pPanel->terminate();
        m_pLog->terminate();
        m_pOtherLog->terminate();
    }

    // Messages from Bob to the party log, ids after the ones delivered before.
    void deliver(std::size_t count, const std::string& text = "Hello")
    {
        std::vector<std::shared_ptr<MessageOne>> messages;
        for (std::size_t i = 0; i < count; ++i) {
            // Raised before use, so the first message carries kNow + 1 and no number repeats
            // across calls.
            ++m_lastId;
            messages.push_back(normal(kBob, Group({9}), text, m_lastId));
        }
        m_pBox->onRequestShow(Group(), jqv::chat::Range(), messages);
    }

    jqv::gui::Scroller& scroller() const { return *m_pPanel->getScroller(); }
    float scrollY() const { return scroller().getScrollPosition().y; }
    // The scroll position at which the end of the list meets the lower edge: the full height less
    // the visible height.
    float bottomY() { return scroller().getScrollableSize().height - scroller().getContentSize().height; }

    std::shared_ptr<ChatMessageBox> m_pBox = ChatMessageBox::create(kOwn, nullptr);
    std::shared_ptr<jqv::chat::ChatLog> m_pLog = jqv::chat::PartyChatLog::create(m_pBox, nullptr);
    // A different object from m_pLog, but the same kind of log over the same box.
    std::shared_ptr<jqv::chat::ChatLog> m_pOtherLog = jqv::chat::PartyChatLog::create(m_pBox, nullptr);
    std::shared_ptr<jqv::gui::Scroll> m_pScroll;
    std::shared_ptr<ChatLogPanel> m_pPanel;
    std::uint64_t m_lastId = kNow;
    // Declared before m_community, whose recorder refers to it, so that it is destroyed after the
    // recorder.
    std::vector<Popup> m_popups;
    testkit::ScopedPort<jqv::ChatCommunityPort> m_community{std::make_unique<RecordingCommunity>(m_popups)};
};

TEST_F(ChatLogPanelTest, EachRowIsMeasuredOnceAndKeepsItsSizeThroughResizesAndRebuilds)
{
    deliver(40);
    harness().step();
    // Forty rows cost forty measurements. The results are stored in the log's elements, which is
    // why later layouts leave the counter alone.
    EXPECT_EQ(m_limitedMeasureCalls, 40);
    const jqv::chat::ChatLogElement* pFirst = m_pLog->getChatLogElement(0);
    ASSERT_TRUE(pFirst->sizeKnown);
    // "Hello" measures 60 x 28; the sides add 167 and the padding 32, giving 227 x 60.
    EXPECT_EQ(pFirst->width, 227.0f);
    EXPECT_EQ(pFirst->height, 60.0f);
    // Rows lie 8 apart.
    const auto& rects = scroller().getItemRects();
    ASSERT_GE(rects.size(), 2u);
    EXPECT_FLOAT_EQ(rects[1].origin.y - rects[0].origin.y, 60.0f + 8.0f);

    // A narrower panel and a rebuild could each cause a new measurement. Neither does: the rows
    // keep the size they got at width 612.
    m_pPanel->setContentSize(engine::Size(400.0f, 500.0f));
    m_pPanel->onUpdateLog();
    harness().step(2);
    EXPECT_EQ(m_limitedMeasureCalls, 40);
    EXPECT_EQ(m_pLog->getChatLogElement(0)->width, 227.0f);

    deliver(1);
    harness().step();
    EXPECT_EQ(m_limitedMeasureCalls, 41);
}

TEST_F(ChatLogPanelTest, AShortLogSitsAtTheBottomAndTheScrollerHasNoBar)
{
    // Two rows of 60 and a gap of 8 take 128 of the panel's 600, so the list cannot fill it.
    deliver(2);
    harness().step();
    EXPECT_EQ(scroller().getScrollingStartLocation(), jqv::gui::Scroller::kStartLocationBottom);
    EXPECT_EQ(scroller().getScrollBarViewMode(), jqv::gui::ScrollBar::kViewMode_Invisible);
    EXPECT_EQ(scroller().getGap(), 8.0f);
    ASSERT_EQ(scroller().getRows().size(), 2u);
    EXPECT_NE(dynamic_cast<ChatLogView*>(scroller().getRows()[0].second.get()), nullptr);
}

TEST_F(ChatLogPanelTest, ANewMessageGlidesTheListToItUnlessTheFingerDragsIt)
{
    // Thirty rows need 30 x 60 + 29 x 8 = 2032, far more than the panel's 600. The two seconds let
    // the list come to rest first; a glide still running could carry it away from the top position
    // set next.
    deliver(30);
    harness().runFor(2.0);
    scroller().setScrollPosition(engine::Vec2(0.0f, 0.0f));
    harness().step();
    ASSERT_LT(scrollY(), 1.0f);
    deliver(1);
    harness().step();
    // One step after the delivery the glide is still under way, so the state is checked here and
    // the final position only after two more seconds.
    EXPECT_EQ(scroller().getState(), jqv::gui::Scroller::kState_Focusing) << scrollY();
    harness().runFor(2.0);
    EXPECT_NEAR(scrollY(), bottomY(), 1.0f);

    // A drag holds the list where the finger has it.
    harness().touchDown(0, engine::Vec2(300.0f, 300.0f));
    harness().step();
    harness().touchMove(0, engine::Vec2(300.0f, 260.0f));
    harness().step();
    harness().touchMove(0, engine::Vec2(300.0f, 200.0f));
    harness().step();
    // The touch needs several frames to become a drag. Unless it is one before the message
    // arrives, the checks below would say nothing about dragging.
    ASSERT_TRUE(scroller().isScrolling());
    const float held = scrollY();
    deliver(1);
    harness().step();
    EXPECT_EQ(scroller().getState(), jqv::gui::Scroller::kState_Dragging);
    EXPECT_FLOAT_EQ(scrollY(), held);
    harness().touchUp(0, engine::Vec2(300.0f, 200.0f));
    harness().step();
}

TEST_F(ChatLogPanelTest, TheSurroundingScrollIsLockedWhileTheListIsScrolled)
{
    deliver(30);
    harness().step();
    EXPECT_FALSE(m_pScroll->isScrollLock());
    harness().touchDown(0, engine::Vec2(300.0f, 300.0f));
    harness().step();
    harness().touchMove(0, engine::Vec2(300.0f, 200.0f));
    harness().step();
    harness().touchMove(0, engine::Vec2(300.0f, 150.0f));
    harness().step();
    EXPECT_TRUE(m_pScroll->isScrollLock());
    harness().touchUp(0, engine::Vec2(300.0f, 150.0f));
    // The list may go on moving after the finger lifts, so the unlock is checked after three
    // seconds, not in the next frame.
    harness().runFor(3.0);
    EXPECT_FALSE(m_pScroll->isScrollLock());
}

TEST_F(ChatLogPanelTest, SettingTheShownLogChangesNothingAnotherOneShowsItsNewestRowAtOnce)
{
    deliver(30);
    harness().runFor(2.0);
    scroller().setScrollPosition(engine::Vec2(0.0f, 40.0f));
    // Although it is another object, this is again a party log over the same box, so the panel
    // treats it as the shown one: it keeps m_pLog and stays at 40.
    m_pPanel->setLog(m_pOtherLog);
    harness().step();
    EXPECT_EQ(m_pPanel->getLog(), m_pLog);
    EXPECT_FLOAT_EQ(scrollY(), 40.0f);

    // Having no log is a legal state. The queries give an invalid group and no unread mark,
    // notified can still be called, and the rows are gone after the next step.
    m_pPanel->setLog(nullptr);
    EXPECT_EQ(m_pPanel->getLog(), nullptr);
    EXPECT_FALSE(m_pPanel->getSendTargetGroup().isValid());
    EXPECT_FALSE(m_pPanel->needToUpdateNotify());
    m_pPanel->notified();
    harness().step();
    EXPECT_TRUE(scroller().getRows().empty());

    // Coming from no log this is a real change. The list is at the bottom within two steps,
    // without the seconds a glide is given elsewhere, and the send target is again the group used
    // in deliver.
    m_pPanel->setLog(m_pLog);
    harness().step(2);
    EXPECT_NEAR(scrollY(), bottomY(), 1.0f);
    EXPECT_EQ(m_pPanel->getSendTargetGroup(), Group({9}));
}

TEST_F(ChatLogPanelTest, TheUnreadMarkIsTheLogsAndNotifiedReadsIt)
{
    deliver(1);
    deliver(1);
    EXPECT_TRUE(m_pPanel->needToUpdateNotify());
    m_pPanel->notified();
    EXPECT_FALSE(m_pPanel->needToUpdateNotify());
}

TEST_F(ChatLogPanelTest, AnotherCharactersFaceOpensThePopupTheOwnOpensNothing)
{
    // The handler is called directly. No message has been delivered, so it works from the cuid
    // alone, without a row behind it.
    m_pPanel->onTapFaceIcon(kOwn);
    EXPECT_TRUE(m_popups.empty());
    m_pPanel->onTapFaceIcon(kBob);
    ASSERT_EQ(m_popups.size(), 1u);
    EXPECT_EQ(m_popups[0].cuid, kBob);
    EXPECT_EQ(m_popups[0].communityType, 0);
    EXPECT_EQ(m_popups[0].disableMask, 0u);
    // Without the front HUD the popup covers the window.
    EXPECT_EQ(m_popups[0].rect.size, engine::Director::getInstance().getWinSize());
}

TEST_F(ChatLogPanelTest, WithoutAServerConnectionATappedAnswerIsDropped)
{
    const auto pDialog = dialog(kBob, R"(["Yes","No"])");
    m_pPanel->onTapCandidateButton(pDialog, 1);
    // The dialog stays in kRequestNone, where its buttons are open, and is not left in
    // kRequestSending waiting for a reply that cannot come. The box keeps no pending answer
    // either.
    EXPECT_EQ(pDialog->requestState, jqv::chat::DialogMessageOne::kRequestNone);
    EXPECT_EQ(m_pBox->getPendingAnswerCount(), 0u);
}

TEST_F(ChatLogPanelTest, ARowBeyondTheLogHasAnEmptyRectangleAndNoComponent)
{
    deliver(1);
    std::shared_ptr<jqv::ScrollDataContainer> pSource = m_pLog;
    std::shared_ptr<jqv::gui::Component> pNone;
    // With one row delivered, index 5 is out of range. The origin comes back unchanged, so a
    // position calculated by the caller is not disturbed.
    const engine::Rect rect = m_pPanel->calcComponentSizeFunc(engine::Vec2(3.0f, 4.0f), pSource, 5);
    EXPECT_EQ(rect.origin, engine::Vec2(3.0f, 4.0f));
    EXPECT_EQ(rect.size.width, 0.0f);
    EXPECT_EQ(m_pPanel->createComponentFunc(pNone, pSource, 5), nullptr);
}

} // namespace
