// The two direct chat selection windows: their rows from the conversation list and the friend
// record, the tips, the unread badges, and the close that runs once.
#include "../DirectChatFixture.h"

#include "base/object/CCCapsule.h"
#include "chat/port/ChatCommunityPort.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"

#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using jqv::DirectChatLogSelectWindow;
using jqv::DirectChatTargetSelectWindow;
using jqv::chat::ChatWebApiRequester;
using jqv::chat::Group;
using jqv::gui::WindowManager;

// Opens the windows through the window manager, gives them their lists and taps their buttons,
// then checks the rows, the tip and the id that was chosen. Conversation lists are handed straight
// to the log window's answer method, while friend rows come through the community port or the
// target window's own answer method. A choice travels as a capsule to the recorder, which collects
// the ids in the fixture. Closing takes some time, so the tests let the harness run before they
// expect a window to be gone.
const engine::Rect kTargetRect(0.0f, 0.0f, 720.0f, 1104.0f);

// The friend record the test sets, answered at once.
class FriendRecord : public jqv::ChatCommunityPort {
public:
    // Calls back before it returns, so the fields must be filled in before a window is opened.
    void requestOwnFriendRows(const FriendRowsCallback& callback) override
    {
        callback(status, hasRecord, rows);
    }

    int status = 200;
    bool hasRecord = true;
    std::vector<FriendRow> rows;
};

class DirectChatSelectWindowTest : public DirectChatFixture {
protected:
    // The default leaves the layouts whole; a derived fixture names the parts to leave out.
    explicit DirectChatSelectWindowTest(const DirectChatLayouts& layouts = DirectChatLayouts())
        : DirectChatFixture(layouts)
    {
    }

    // Makes the callback given to the windows. It captures the fixture, which therefore has to
    // outlive every window that may still call it.
    jqv::DirectChatSelectWindow::Callback recorder()
    {
        return [this](engine::Ref* pData) {
            auto* pCapsule = dynamic_cast<jqv::CCCapsule<std::uint64_t>*>(pData);
            // Data of another type is recorded as the highest 64-bit value, so that it fails the
            // comparison instead of vanishing. Zero could not mark it, since the all button hands
            // over 0.
            m_chosen.push_back(pCapsule ? pCapsule->getValue() : ~std::uint64_t{0});
        };
    }

    // The requester is empty, so each test plays the server's answer itself through
    // `callbackRequestDirectGroupList`. The result is null when no window came up.
    std::shared_ptr<DirectChatLogSelectWindow> openLogWindow(engine::Ref* pTarget)
    {
        WindowManager::createWindow<DirectChatLogSelectWindow>(
            nullptr, kTargetRect, std::shared_ptr<ChatWebApiRequester>(), pTarget, recorder());
        harness().step();
        return WindowManager::searchWindow<DirectChatLogSelectWindow>();
    }

    // Takes no requester: this window asks the community port for its rows, so a test that wants
    // friends installs the port first.
    std::shared_ptr<DirectChatTargetSelectWindow> openTargetWindow()
    {
        WindowManager::createWindow<DirectChatTargetSelectWindow>(nullptr, kTargetRect, m_pTarget.get(),
                                                                  recorder());
        harness().step();
        return WindowManager::searchWindow<DirectChatTargetSelectWindow>();
    }

    // Each id becomes the group of 1 and that id. All entries carry the same time, so only their
    // place in the list can give the rows their order.
    static std::vector<ChatWebApiRequester::GroupListElement>
    conversations(const std::vector<std::uint64_t>& ids)
    {
        std::vector<ChatWebApiRequester::GroupListElement> list;
        list.reserve(ids.size());
        for (std::uint64_t id : ids) {
            list.push_back({Group({1, id}), kNow});
        }
        return list;
    }

    // The names in row order, so one comparison checks the number of rows, their order and their
    // text.
    static std::vector<std::string> names(const jqv::DirectChatSelectWindow& window)
    {
        std::vector<std::string> found;
        for (const auto& pRecord : window.getRecords()) {
            found.push_back(pRecord->getNameLabel()->getText());
        }
        return found;
    }

    static void tap(jqv::gui::Button* pButton)
    {
        // A fatal assertion needs a function that returns nothing. It ends only this tap, and the
        // calling test goes on.
        ASSERT_NE(pButton, nullptr);
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }

    // The object the choice is called back on. The fixture's reference keeps it alive for as long
    // as a test may tap.
    engine::RefPtr<jqv::gui::Component> m_pTarget = jqv::gui::Component::create();
    std::vector<std::uint64_t> m_chosen;
};

TEST_F(DirectChatSelectWindowTest, AnEmptyConversationListShowsTheTipAndTheAllButtonChoosesTheSummary)
{
    const auto pWindow = openLogWindow(m_pTarget.get());
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getAttributes() & jqv::gui::kWindowAttribute_Opaque, 0u);
    EXPECT_NE(pWindow->getAttributes() & 0x8000u, 0u);
    pWindow->callbackRequestDirectGroupList(Group({1}), {});
    EXPECT_TRUE(pWindow->getRecords().empty());
    EXPECT_TRUE(pWindow->getTipsBackground()->isVisible());
    EXPECT_EQ(pWindow->getTipsLabel()->getText(), "No one yet");

    auto* pAll = pWindow->getContents()->findChildComponentByName<jqv::gui::Button>("btnAll");
    tap(pAll);
    // The first tap has already started the close, so this one must not add a second 0.
    tap(pAll);
    EXPECT_EQ(m_chosen, (std::vector<std::uint64_t>{0}));
    EXPECT_TRUE(pWindow->isClosing());
    harness().runFor(0.1);
    // The close is still running after 0.1 s and over after 0.3 s in all. The manager is asked
    // because `pWindow` keeps the object alive even after the window has left the display.
    EXPECT_NE(WindowManager::searchWindow<DirectChatLogSelectWindow>(), nullptr);
    harness().runFor(0.2);
    EXPECT_EQ(WindowManager::searchWindow<DirectChatLogSelectWindow>(), nullptr);
}

TEST_F(DirectChatSelectWindowTest, ConversationRowsFollowTheListAndCarryABadgeOnlyForAnUnreadLog)
{
    // Carol's message comes before the list, so her log is already unread when the rows are built.
    receiveFrom(kCarol, "yo");
    ASSERT_TRUE(conversation(kCarol)->hasUnreadMessage());
    const auto pWindow = openLogWindow(m_pTarget.get());
    ASSERT_NE(pWindow, nullptr);
    pWindow->callbackRequestDirectGroupList(Group({1}), conversations({kCarol, kBob}));
    EXPECT_EQ(names(*pWindow), (std::vector<std::string>{"Carol", "Bob"}));
    EXPECT_FALSE(pWindow->getTipsBackground()->isVisible());
    const auto& records = pWindow->getRecords();
    ASSERT_NE(records[0]->getBadge(), nullptr);
    EXPECT_EQ(records[0]->getBadge()->getPosition(), engine::Vec2(590.0f, 118.0f));
    EXPECT_EQ(records[1]->getBadge(), nullptr);
    // Looking at the rows makes no log.
    EXPECT_FALSE(jqv::chat::ChatSystem::hasGroupChatLog(Group({1, kBob})));

    // A second answer replaces the rows.
    pWindow->callbackRequestDirectGroupList(Group({1}), conversations({kBob}));
    EXPECT_EQ(names(*pWindow), (std::vector<std::string>{"Bob"}));
    // The row is fetched anew, because the second answer has replaced those looked at before.
    tap(pWindow->getRecords()[0]->getRecordButton());
    EXPECT_EQ(m_chosen, (std::vector<std::uint64_t>{kBob}));
}

TEST_F(DirectChatSelectWindowTest, ATappedRowClosesTheWindowAlsoWithoutACallbackTarget)
{
    // Without a target the recorder is not called, though it was handed over; the tap still has to
    // close the window.
    const auto pWindow = openLogWindow(nullptr);
    ASSERT_NE(pWindow, nullptr);
    pWindow->callbackRequestDirectGroupList(Group({1}), conversations({kBob}));
    tap(pWindow->getRecords()[0]->getRecordButton());
    EXPECT_TRUE(m_chosen.empty());
    harness().runFor(0.3);
    EXPECT_EQ(WindowManager::searchWindow<DirectChatLogSelectWindow>(), nullptr);
}

TEST_F(DirectChatSelectWindowTest, TheCloseButtonClosesOnceAndTheWindowPopsUpOnOpening)
{
    const auto pWindow = openLogWindow(m_pTarget.get());
    ASSERT_NE(pWindow, nullptr);
    // One frame after opening the contents are still fading in; half a second later they are fully
    // opaque.
    EXPECT_LT(pWindow->getContents()->getOpacity(), 255);
    harness().runFor(0.5);
    EXPECT_EQ(pWindow->getContents()->getOpacity(), 255);
    tap(pWindow->getCloseButton());
    tap(pWindow->getCloseButton());
    // A list that arrives during the close still makes rows, so a row can be tapped, but the
    // choice no longer counts.
    pWindow->callbackRequestDirectGroupList(Group({1}), conversations({kBob}));
    tap(pWindow->getRecords()[0]->getRecordButton());
    EXPECT_TRUE(m_chosen.empty());
    harness().runFor(0.3);
    EXPECT_EQ(WindowManager::searchWindow<DirectChatLogSelectWindow>(), nullptr);
}

TEST_F(DirectChatSelectWindowTest, WithoutTheCommunityTheTargetWindowShowsTheRequestErrorTip)
{
    // No community port is installed here. The window treats that like a failed request, and the
    // log names the port.
    const auto pWindow = openTargetWindow();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(pWindow->getRecords().empty());
    EXPECT_TRUE(pWindow->getTipsBackground()->isVisible());
    EXPECT_EQ(pWindow->getTipsLabel()->getText(), "Try again");
    EXPECT_TRUE(log().contains("ChatCommunityPort"));
}

TEST_F(DirectChatSelectWindowTest, TheTargetWindowListsTheFriendsAndKeepsThemWhenALaterRequestFails)
{
    auto pRecord = std::make_unique<FriendRecord>();
    // Taken before the pointer is moved into the port; the object itself stays where it is, so the
    // reference remains good.
    FriendRecord& record = *pRecord;
    // "Bobby" differs from the "Bob" of the conversation rows, which shows that the name comes
    // from the friend record.
    record.rows = {{kCarol, "Carol", jqv::ShapeInfo()}, {kBob, "Bobby", jqv::ShapeInfo()}};
    testkit::ScopedPort<jqv::ChatCommunityPort> community(std::move(pRecord));
    const auto pWindow = openTargetWindow();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(names(*pWindow), (std::vector<std::string>{"Carol", "Bobby"}));
    EXPECT_FALSE(pWindow->getTipsBackground()->isVisible());
    EXPECT_EQ(pWindow->getContents()->findChildComponentByName<jqv::gui::Button>("btnAll"), nullptr);

    // Statuses outside 200 to 299 fail, with 199 just below the range, and so does a 200 that
    // brings no record.
    const struct {
        int status;
        bool hasRecord;
    } failures[] = {{500, true}, {199, true}, {0, false}, {200, false}};
    for (const auto& failure : failures) {
        // The list passed is empty, so a failure wrongly taken as an answer would clear the rows.
        pWindow->callbackResponseFriendInfo(failure.status, failure.hasRecord, {});
        EXPECT_EQ(names(*pWindow), (std::vector<std::string>{"Carol", "Bobby"})) << failure.status;
        EXPECT_EQ(pWindow->getTipsLabel()->getText(), "Try again");
    }
    // The highest status that still succeeds: its empty list does replace the rows, and the tip
    // changes from the error to the empty text.
    pWindow->callbackResponseFriendInfo(299, true, {});
    EXPECT_TRUE(pWindow->getRecords().empty());
    EXPECT_EQ(pWindow->getTipsLabel()->getText(), "No one yet");
}

class DirectChatSelectWindowWithoutPartsTest : public DirectChatSelectWindowTest {
protected:
    // Takes one part each from the layouts, so that windows and rows meet a layout they cannot be
    // built from.
    DirectChatSelectWindowWithoutPartsTest()
        : DirectChatSelectWindowTest(DirectChatLayouts{"labelTips", "btnClose", "groupIcon"})
    {
    }
};

TEST_F(DirectChatSelectWindowWithoutPartsTest, LayoutsWithoutAPartMakeNoWindowAndNoRow)
{
    EXPECT_EQ(DirectChatLogSelectWindow::create(kTargetRect, nullptr, nullptr, recorder()), nullptr);
    EXPECT_EQ(DirectChatTargetSelectWindow::create(kTargetRect, nullptr, recorder()), nullptr);
    // The same failure by way of the manager: after a frame there is no window to be found.
    EXPECT_TRUE(openLogWindow(nullptr) == nullptr);
    // A real parent, so that the missing part alone can be why the first row below is not made.
    engine::RefPtr<jqv::gui::Component> pList = jqv::gui::Component::create();
    EXPECT_EQ(jqv::DirectChatListRecord::create(pList.get(), {kBob, "Bob", jqv::ShapeInfo()}), nullptr);
    EXPECT_EQ(jqv::DirectChatListRecord::create(nullptr, {kBob, "Bob", jqv::ShapeInfo()}), nullptr);
}

} // namespace
