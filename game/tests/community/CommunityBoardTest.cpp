/*
 * Tests the community board through its tabs, its message and its event handlers, with the list
 * answers coming from the test's web server. Opening a tab greys the tabs and creates that tab's
 * list view; the view's report to callbackListViewUpdate() enables them again and decides the
 * message. The tests either let a real list report or call that callback themselves with chosen
 * values. A board on the stage also tells the game server that it was entered and, once removed,
 * left, so the tests take their boards off the stage before the fixture goes.
 */
#include "CommunityBoardFixture.h"

#include "community/CommunityBoard.h"
#include "community/FriendList.h"
#include "community/PartyList.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Tab.h"
#include "hud/port/FeatureWindowsPort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using communitytest::answered;
using communitytest::CommunityBoardFixture;
using communitytest::record;
using jqv::CommunityBoard;
using jqv::FeatureWindow;

// Sent by the board both when it enters the stage and when it leaves; the last field tells the two
// apart.
constexpr std::uint32_t kObjectStateRequest = 0x1ec76ca1;

// Takes the place of the HUD's windows and records what the board asks to close, in order. The
// vector belongs to the test and must be declared before the port, since it is held by reference.
class RecordedWindows : public jqv::FeatureWindowsPort {
public:
    explicit RecordedWindows(std::vector<FeatureWindow>& closed) : m_closed(closed) {}
    bool closeWindow(FeatureWindow window) override
    {
        m_closed.push_back(window);
        return true;
    }

private:
    std::vector<FeatureWindow>& m_closed;
};

// Counts the board's back-key notices.
class BackKeyListener : public engine::Ref {
public:
    static BackKeyListener* create() { return engine::finishCreate(new BackKeyListener(), true); }
    void onBack(jqv::gui::Component* /*pSender*/, jqv::gui::EventArgs* /*pArgs*/) { ++count; }
    int count = 0;

protected:
    BackKeyListener() = default;
    ~BackKeyListener() override = default;
};

class CommunityBoardTest : public CommunityBoardFixture {
protected:
    // Joining the stage is what makes the board enter, so a null board from create() is handed
    // back without being added, for the caller's ASSERT.
    engine::RefPtr<CommunityBoard> openBoard()
    {
        engine::RefPtr<CommunityBoard> pBoard(CommunityBoard::create(kRect));
        if (pBoard) {
            m_pStage->addChildComponent(pBoard.get());
        }
        return pBoard;
    }

    // One character per board type, in enum order: "+" touchable, "-" grey. "+++-+" thus means
    // that of the five tabs the fourth, type 3, is grey.
    static std::string tabStates(const CommunityBoard& board)
    {
        std::string states;
        for (int type = 0; type < CommunityBoard::kBoardType_Count; ++type) {
            states +=
                board.getTab(static_cast<CommunityBoard::BoardType>(type))->isTouchEnabled() ? "+" : "-";
        }
        return states;
    }

    // Bypasses the lists, so a test can report values of its choice, even a type with no tab such
    // as 7.
    static void report(CommunityBoard& board, int type, int count, int status, bool plain, int filter = 0)
    {
        board.callbackListViewUpdate(CommunityBoard::ListViewUpdateParam::create(
            static_cast<CommunityBoard::BoardType>(type), count, status, plain, filter));
    }

    // A test puts its board into m_boards right after opening it, so the board leaves the stage
    // here even when a later ASSERT ends the test early.
    void TearDown() override
    {
        for (const auto& pBoard : m_boards) {
            pBoard->removeFromParent();
        }
    }

    std::vector<engine::RefPtr<CommunityBoard>> m_boards;
};

TEST_F(CommunityBoardTest, ALayoutWithoutOneOfItsPartsMakesNoBoard)
{
    m_layouts[CommunityBoard::kLayoutPath] = communitytest::layouts::board({"tabArea"});
    startViews();
    EXPECT_EQ(CommunityBoard::create(kRect), nullptr);
}

TEST_F(CommunityBoardTest, OpensOnTheFriendsWithGreyTabsUntilTheFriendListReportsAndKeepsTheClanTabGrey)
{
    startViews();
    m_web.answer("/api/list",
                 answered(200, friendsAnswer({{record(101, 900), "{}"}, {record(102, 800), "{}"}})));
    const engine::RefPtr<CommunityBoard> pBoard = openBoard();
    ASSERT_TRUE(pBoard);
    m_boards.push_back(pBoard);
    EXPECT_EQ(pBoard->getBoardType(), CommunityBoard::kBoardType_Friend);
    // No frame has run since the board opened, so the friend list has not reported and the five
    // tabs are still grey.
    EXPECT_EQ(tabStates(*pBoard), "-----");
    EXPECT_TRUE(pBoard->getRoot()->findChildComponentByName("btnEnd")->isTouchEnabled());
    ASSERT_NE(pBoard->getFriendList(), nullptr);
    EXPECT_EQ(pBoard->getFriendList()->getGUIRoot()->getParentComponent(), pBoard->getGroupList());

    ASSERT_TRUE(runUntil([&] { return tabStates(*pBoard) == "+++-+"; }));
    EXPECT_FALSE(pBoard->getInfoMessage()->isVisible());

    jqv::FriendList* pFriends = pBoard->getFriendList();
    pBoard->callbackBtnFriend(nullptr, nullptr);
    EXPECT_EQ(pBoard->getFriendList(), pFriends) << "the open tab is not rebuilt";
    EXPECT_EQ(tabStates(*pBoard), "+++-+");
}

TEST_F(CommunityBoardTest, TheMessageFollowsTheReportAndFadesInOverAThirdOfASecond)
{
    startViews();
    m_web.answer("/api/list", answered(200, friendsAnswer({{record(101, 900), "{}"}})));
    const engine::RefPtr<CommunityBoard> pBoard = openBoard();
    ASSERT_TRUE(pBoard);
    m_boards.push_back(pBoard);
    ASSERT_TRUE(runUntil([&] { return tabStates(*pBoard) == "+++-+"; }));
    struct Case {
        int type, count, status;
        bool plain;
        int filter;
        bool shown;
        std::string text;
    };
    // A failed status wins over the count and the type: three friends with status 500 still show
    // "List failed". Without plain, status 0 is no failure and the filter picks the text, as 2
    // does for "No favourites". With two friends the message hides, but its label still gets the
    // friends' text.
    const Case cases[] = {
        {1, 3, 500, true, 0, true, "List failed"},
        {1, 0, 200, true, 0, true, "No friends"},
        {1, 2, 200, true, 0, false, "No friends"},
        {1, 0, 0, false, 2, true, "No favourites"},
        {4, 0, 0, false, 1, true, "Nobody near"},
        {4, 0, 200, true, 0, true, "Nobody here"},
        {4, 0, -1, true, 0, true, "List failed"},
        {2, 0, 0, false, 1, true, ""},
        {3, 0, 0, false, 0, true, ""},
        {7, 0, 200, true, 0, true, ""},
        {3, 0, -1000, true, 0, true, "List failed"},
    };
    for (const Case& c : cases) {
        report(*pBoard, c.type, c.count, c.status, c.plain, c.filter);
        EXPECT_EQ(pBoard->getInfoMessage()->isVisible(), c.shown) << c.type << "/" << c.status;
        EXPECT_EQ(pBoard->getLabelMessage()->getText(), c.text) << c.type << "/" << c.status;
    }

    // This report restarts the fade at opacity 0. At 60 frames a second 18 frames are 0.3 s, so
    // frame 17 is still below 255 and frame 18 reaches it.
    report(*pBoard, 1, 0, 200, true);
    EXPECT_EQ(static_cast<int>(pBoard->getInfoMessage()->getOpacity()), 0);
    harness().step(17);
    EXPECT_LT(static_cast<int>(pBoard->getInfoMessage()->getOpacity()), 255);
    harness().step(1);
    EXPECT_EQ(static_cast<int>(pBoard->getInfoMessage()->getOpacity()), 255) << "18 frames of 1/60 s";
}

TEST_F(CommunityBoardTest, AnyReportReenablesTheTabsButOnlyAnUpdateRecordChangesTheMessage)
{
    startViews();
    const engine::RefPtr<CommunityBoard> pBoard = openBoard();
    ASSERT_TRUE(pBoard);
    m_boards.push_back(pBoard);
    EXPECT_EQ(tabStates(*pBoard), "-----");
    // Without a parameter object the tabs come back, but there is no count or status to build a
    // message from.
    pBoard->callbackListViewUpdate(nullptr);
    EXPECT_EQ(tabStates(*pBoard), "+++-+");
    EXPECT_FALSE(pBoard->getInfoMessage()->isVisible());
}

TEST_F(CommunityBoardTest, ATabChangeLoadsItsTitleReleasesTheOldViewAndGreysTheTabsAgain)
{
    startViews();
    m_web.answer("/api/list", answered(200, friendsAnswer({})));
    const engine::RefPtr<CommunityBoard> pBoard = openBoard();
    ASSERT_TRUE(pBoard);
    m_boards.push_back(pBoard);
    ASSERT_TRUE(runUntil([&] { return tabStates(*pBoard) == "+++-+"; }));
    EXPECT_EQ(pBoard->getLabelMessage()->getText(), "No friends");
    const auto* pTitle = pBoard->getRoot()->findChildComponentByName<jqv::gui::Image>("imageTitleName");
    // The sprites are compared by pointer: a new title replaces the sprite, a failed one leaves
    // the same object in place.
    const jqv::Sprite* pLayoutTitle = pTitle->getSprite();

    m_web.answer("/api/members/", answered(200, R"({"list":{"body":[]}})"));
    pBoard->callbackBtnParty(nullptr, nullptr);
    EXPECT_EQ(pBoard->getBoardType(), CommunityBoard::kBoardType_Party);
    EXPECT_NE(pTitle->getSprite(), pLayoutTitle);
    EXPECT_EQ(tabStates(*pBoard), "-----");
    EXPECT_FALSE(pBoard->getInfoMessage()->isVisible());
    ASSERT_NE(pBoard->getPartyList(), nullptr);
    EXPECT_EQ(pBoard->getGroupList()->getChildren().size(), 1u)
        << "the friend root went, the party root came";
    EXPECT_EQ(pBoard->getPartyList()->getRoot()->getParentComponent(), pBoard->getGroupList());
    ASSERT_TRUE(runUntil([&] { return tabStates(*pBoard) == "+++-+"; }));

    const jqv::Sprite* pPartyTitle = pTitle->getSprite();
    // No view is created here, so nobody reports and the tabs stay grey, yet the party view is
    // released all the same.
    pBoard->callbackBtnPlatformFriend(nullptr, nullptr);
    EXPECT_EQ(pTitle->getSprite(), pPartyTitle) << "a title picture that cannot be made leaves the image";
    EXPECT_TRUE(pBoard->getGroupList()->getChildren().empty())
        << "a view that cannot be created leaves the area empty";
    harness().step(5);
    EXPECT_EQ(tabStates(*pBoard), "-----");
}

TEST_F(CommunityBoardTest, TheGameServerHearsOfTheBoardOnEnteringAndLeavingAndTheWindowsItOpenedAreClosed)
{
    std::vector<FeatureWindow> closed;
    testkit::ScopedPort<jqv::FeatureWindowsPort> windows{std::make_unique<RecordedWindows>(closed)};
    startViews();
    logIn();
    // Requests sent before the board opens are counted out, so the two new ones are the enter and
    // the leave.
    const std::size_t before = received(kObjectStateRequest).size();
    const engine::RefPtr<CommunityBoard> pBoard = openBoard();
    ASSERT_TRUE(pBoard);
    ASSERT_TRUE(waitFor(kObjectStateRequest, before + 1));
    // This board is not in m_boards, because the test itself removes it to provoke the leave
    // notice.
    pBoard->removeFromParent();
    ASSERT_TRUE(waitFor(kObjectStateRequest, before + 2));
    const auto sent = received(kObjectStateRequest);
    for (std::size_t i = before; i < before + 2; ++i) {
        // The fields are read in wire order: upper half of the own id, lower half, the flag, then
        // on or off.
        testkit::GameProcedureReader reader = sent[i];
        EXPECT_EQ(reader.i32(), communitytest::halves(communitytest::kOwnCUID).first);
        EXPECT_EQ(reader.i32(), communitytest::halves(communitytest::kOwnCUID).second);
        EXPECT_EQ(reader.u32(), CommunityBoard::kObjectStateFlag);
        EXPECT_EQ(reader.boolean(), i == before) << "on when entering, off when leaving";
    }
    const std::vector<FeatureWindow> expected{FeatureWindow::HunterSearch, FeatureWindow::HunterNameSearch,
                                              FeatureWindow::CommunityJoin};
    // The vectors compare element by element, so the order of the three closes counts as well.
    EXPECT_EQ(closed, expected);
}

} // namespace

namespace {

TEST_F(CommunityBoardTest, TheBackKeyIsAnnouncedToTheBoardsHandlersAndOtherKeysAreNot)
{
    startViews();
    const engine::RefPtr<CommunityBoard> pBoard = openBoard();
    ASSERT_TRUE(pBoard);
    m_boards.push_back(pBoard);
    engine::RefPtr<BackKeyListener> pListener(BackKeyListener::create());
    pBoard->addEventHandlers(pListener.get(),
                             static_cast<jqv::gui::Component::EventAction>(&BackKeyListener::onBack),
                             jqv::gui::kEvent_KeypadBack, nullptr);
    jqv::KeypadEventDispatcher::EventInfo menu{jqv::KeypadEventDispatcher::kKeyMenu};
    pBoard->onKeypadClicked(&menu);
    EXPECT_EQ(pListener->count, 0);
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    pBoard->onKeypadClicked(&back);
    EXPECT_EQ(pListener->count, 1);
    // The board stays in m_boards until TearDown() and outlives this local listener, so the
    // handler comes off first.
    pBoard->removeEventHandlers(pListener.get(),
                                static_cast<jqv::gui::Component::EventAction>(&BackKeyListener::onBack),
                                jqv::gui::kEvent_KeypadBack);
}

} // namespace
