// The chat views against the scripted game server and a local chat API on 127.0.0.1: an area
// message reaches its row, the server's stamps fill the stamp list the back HUD opens, and a direct
// message reaches the direct panel, whose conversation window chooses its partner. The session's
// chat and stamp ports are the start-up's.
#include "ChatEndToEndFixture.h"

#include "../DirectChatFixture.h"

#include "chat/chatlog/ChatLogPanel.h"
#include "chat/chatlog/DirectChatLogPanel.h"
#include "chat/stamp/gui/StampIcon.h"
#include "chat/stamp/gui/StampListWindow.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "gui/Scroller.h"

#include "testing/port/NotWiredLines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using chate2e::chatNotice;
using chate2e::Procedures;
using jqv::chat::Channel;
using jqv::chat::ChatLogView;
using jqv::chat::ChatSystem;
using jqv::chat::Group;
using jqv::gui::WindowManager;
using testkit::GameProcedureWriter;

// Only handed to openStampList; the tests check no position derived from it.
const engine::Rect kTargetRect(0.0f, 0.0f, 720.0f, 1104.0f);

// The base fixture supplies the scripted peer, the web API and the root component; this class adds
// panels and their clean-up. Rows are read from live panels, so the tests wait on what is shown
// and not only on the log's count.
class ChatViewsEndToEndTest : public chate2e::ChatEndToEndFixture {
protected:
    ChatViewsEndToEndTest()
        : ChatEndToEndFixture([](resourcetest::StorageContents& package) {
              DirectChatFixture::addLayouts(package, DirectChatLayouts());
          })
    {
        // Chat is already running when a test calls login(), so a panel can be created straight
        // after login with its log and info box at hand.
        startChat();
    }

    // The chat's views reach no port's default.
    void TearDown() override { EXPECT_EQ(testkit::notWiredLines(log().lines()), std::vector<std::string>()); }

    // Runs after TearDown, so the log check there does not cover lines written during this
    // clean-up. The body still finds the root and m_panels alive, because members and the base are
    // destroyed only after it.
    ~ChatViewsEndToEndTest() override
    {
        // A failed ASSERT leaves the test body early, possibly with a window still open, so
        // windows are closed here, ahead of the panels they may have been opened from.
        WindowManager::terminateAllWindowSync();
        // The pointers in m_panels still hold the panels after removal from the parent, which
        // terminate() relies on.
        for (const auto& pPanel : m_panels) {
            pPanel->removeFromParent();
            pPanel->terminate();
        }
    }

    // Panel must derive from ChatLogPanel, since m_panels keeps it as that base. The caller gets
    // its own type back and so can still reach members such as getLogSelectButton().
    template <class Panel> Panel* onStage(Panel* pPanel)
    {
        pPanel->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pPanel->setContentSize(engine::Size(612.0f, 700.0f));
        m_pRoot->addChildComponent(pPanel);
        m_panels.push_back(jqv::cc_make_shared<jqv::chat::ChatLogPanel>(pPanel));
        return pPanel;
    }

    // Null while the scroller has no rows, or when the front row is not a ChatLogView. Wait
    // conditions call it afresh on each check, since the row may not exist yet.
    static ChatLogView* firstRow(jqv::chat::ChatLogPanel& panel)
    {
        const auto& rows = panel.getScroller()->getRows();
        return rows.empty() ? nullptr : dynamic_cast<ChatLogView*>(rows.front().second.get());
    }

    std::vector<std::shared_ptr<jqv::chat::ChatLogPanel>> m_panels;
};

TEST_F(ChatViewsEndToEndTest, AnAreaMessageFromTheServerBecomesARowOfTheAreaPanel)
{
    login();
    auto* pPanel = onStage(jqv::chat::ChatLogPanel::create(
        Channel::Area, ChatSystem::getChatLog(Channel::Area), ChatSystem::getCharInfoBox()));
    // The message has to be at the chat API before the notice goes out: the notice only makes the
    // log poll, and the row's content comes from the fetch that follows.
    post({"8.101"}, "1700000005",
         R"({"id":"1700000005.1","from":"1.202","to":"8.101","time":"1700000005",)"
         R"("body":{"type":"message","text":"Hello"}})");
    m_peer.sendGameProcedure(chatNotice(8, kOwn, 202, "Bob", "Hello"));
    ASSERT_TRUE(
        harness().runUntil([&] { return ChatSystem::getChatLog(Channel::Area)->getDataCount() == 1; }, 600));
    // A count of 1 in the log does not mean the row is on screen, so this waits separately until
    // it exists, is visible and is fully opaque.
    ASSERT_TRUE(harness().runUntil(
        [&] {
            ChatLogView* pRow = firstRow(*pPanel);
            return pRow && pRow->isVisible() && pRow->getOpacity() == 255;
        },
        600));
    ChatLogView* pRow = firstRow(*pPanel);
    EXPECT_EQ(pRow->getActiveBalloon(), ChatLogView::kBalloon_Area);
    EXPECT_EQ(pRow->getNameLabel()->getText(), "Bob");
    // 1700000005 is 2023-11-14 22:13:25 UTC; the label drops the year and breaks the line between
    // date and time.
    EXPECT_EQ(pRow->getTimeLabel()->getText(), "11-14\n22:13:25");
    EXPECT_FALSE(ChatSystem::getChatLog(Channel::Area)->hasUnreadMessage());
    EXPECT_TRUE(asked("u 8.101"));
    EXPECT_TRUE(asked("s 8.101"));
    bool lookedUp = false;
    for (const std::string& line : m_web.requestLines()) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test
        // and whatever follows the id is ignored.
        lookedUp = lookedUp || line.rfind("GET /character/detail/202", 0) == 0;
    }
    EXPECT_TRUE(lookedUp);
}

TEST_F(ChatViewsEndToEndTest, TheServersStampsFillTheListTheBackHudOpensAndAPickClosesIt)
{
    login();
    // The leading 2 is the number of entries. Stamp 1 follows with true and stamp 2 with false,
    // which is why the first icon below is enabled and the second is not.
    GameProcedureWriter writer(Procedures::FUNCTION_ID_S_GMCL_UPDATE_STAMP_AVAILABILITY);
    writer.u32(2).u32(1).u32(0).boolean(true).u32(2).u32(0).boolean(false);
    m_peer.sendGameProcedure(writer.bytes());
    ASSERT_TRUE(harness().runUntil(
        [] { return jqv::stamp::StampManager::getInstance()->getInfoList().size() == 2; }));

    ASSERT_TRUE((*m_features).openStampList(kTargetRect));
    harness().step();
    const auto pList = WindowManager::searchWindow<jqv::stamp::StampListWindow>();
    ASSERT_NE(pList, nullptr);
    const auto* pIcons = pList->getScrollArea()->getChildComponents();
    ASSERT_NE(pIcons, nullptr);
    ASSERT_EQ(pIcons->size(), 2u);
    auto* pFirst = dynamic_cast<jqv::stamp::StampIcon*>(pIcons->at(0).get());
    auto* pSecond = dynamic_cast<jqv::stamp::StampIcon*>(pIcons->at(1).get());
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    EXPECT_TRUE(pFirst->getIconButton()->isEnabled());
    EXPECT_FALSE(pSecond->getIconButton()->isEnabled());
    // Handlers are called directly, without a simulated touch. The sent stamp is checked before
    // any further step, so the handler has to send within this call; the window gets three steps
    // to go away.
    pFirst->getIconButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(m_sentStamps, (std::vector<std::uint32_t>{1}));
    harness().step(3);
    EXPECT_EQ(WindowManager::searchWindow<jqv::stamp::StampListWindow>(), nullptr);
}

TEST_F(ChatViewsEndToEndTest, ADirectMessageReachesTheDirectPanelWhoseConversationWindowChoosesThePartner)
{
    login();
    // No log is passed in, unlike the area panel: the partner's log does not exist until the
    // notice arrives.
    auto* pPanel = onStage(jqv::chat::DirectChatLogPanel::create(
        Channel::Direct, ChatSystem::getCharInfoBox(), ChatSystem::getWebApiRequester(), nullptr, nullptr));
    // Posted under the partner's address and under the summary's address "1", which the
    // conversation list is asked for.
    post({"1.303", "1"}, "1700000050",
         R"({"id":"1700000050.2","from":"1.303","to":"1.101","time":"1700000050",)"
         R"("body":{"type":"message","text":"psst"}})");
    m_peer.sendGameProcedure(chatNotice(1, kOwn, 303, "Carol", "psst"));
    // hasGroupChatLog comes first so that getGroupChatLog is asked only for a log that exists.
    ASSERT_TRUE(harness().runUntil(
        [] {
            return ChatSystem::hasGroupChatLog(Group({1, 303})) &&
                   ChatSystem::getGroupChatLog(Group({1, 303}))->getDataCount() == 1;
        },
        600));
    EXPECT_TRUE(pPanel->isBadgeShown());
    ASSERT_TRUE(harness().runUntil([&] { return firstRow(*pPanel) && firstRow(*pPanel)->isVisible(); }, 600));
    EXPECT_EQ(firstRow(*pPanel)->getActiveBalloon(), ChatLogView::kBalloon_Direct);

    pPanel->getLogSelectButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    harness().step();
    const auto pWindow = WindowManager::searchWindow<jqv::DirectChatLogSelectWindow>();
    ASSERT_NE(pWindow, nullptr);
    // Records arrive with the answer to the list question, and the name may follow later, hence a
    // second wait for "Carol" before the record is picked.
    ASSERT_TRUE(harness().runUntil([&] { return !pWindow->getRecords().empty(); }, 600));
    ASSERT_EQ(pWindow->getRecords().size(), 1u);
    ASSERT_TRUE(harness().runUntil([&] { return pWindow->getRecords()[0]->getName() == "Carol"; }, 600));
    pWindow->getRecords()[0]->getRecordButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // Picking sets both the log shown and the target for sending, and does so at once: no step
    // runs between the click and these checks.
    EXPECT_EQ(pPanel->getLogGroup(), Group({1, 303}));
    EXPECT_EQ(pPanel->getSendTargetGroup(), Group({1, 303}));
    harness().runFor(0.3);
    EXPECT_EQ(WindowManager::searchWindow<jqv::DirectChatLogSelectWindow>(), nullptr);
    EXPECT_TRUE(asked("l 1"));
    EXPECT_TRUE(asked("s 1.303"));
}

TEST_F(ChatViewsEndToEndTest, ASenderWhoseLookUpFailsStillGetsARowWithAnEmptyName)
{
    // Registered before login, so even the first look-up of 606 gets the 500.
    m_web.answerWith("/character/detail/606", [](const testkit::HttpRecordedRequest&) {
        testkit::HttpAnswer failure;
        failure.status = 500;
        return failure;
    });
    login();
    auto* pPanel = onStage(jqv::chat::ChatLogPanel::create(
        Channel::Area, ChatSystem::getChatLog(Channel::Area), ChatSystem::getCharInfoBox()));
    post({"8.101"}, "1700000007",
         R"({"id":"1700000007.1","from":"1.606","to":"8.101","time":"1700000007",)"
         R"("body":{"type":"message","text":"Who?"}})");
    m_peer.sendGameProcedure(chatNotice(8, kOwn, 606, "Zed", "Who?"));
    ASSERT_TRUE(harness().runUntil(
        [&] {
            ChatLogView* pRow = firstRow(*pPanel);
            return pRow && pRow->isVisible() && pRow->getOpacity() == 255;
        },
        600));
    // One more second gives a late name the chance to appear. The label must stay empty, so the
    // "Zed" carried by the notice is not used as a substitute.
    harness().runFor(1.0);
    ChatLogView* pRow = firstRow(*pPanel);
    EXPECT_EQ(pRow->getActiveBalloon(), ChatLogView::kBalloon_Area);
    EXPECT_EQ(pRow->getNameLabel()->getText(), "");
    std::size_t lookUps = 0;
    for (const std::string& line : m_web.requestLines()) {
        lookUps += line.rfind("GET /character/detail/606", 0) == 0 ? 1 : 0;
    }
    // Shows that the name is empty after a look-up was really tried; repeated attempts are
    // allowed.
    EXPECT_GE(lookUps, 1U);
}

} // namespace
