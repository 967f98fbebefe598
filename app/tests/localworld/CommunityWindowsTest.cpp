/*
 * Opens the community board from the packaged layouts and pictures and checks its tab bar and the
 * view switch of its friend list. openWorldBoard() supplies the files, starts the views, creates
 * the board and puts it on the stage; each test removes the board again at its end. Overlap is
 * judged with screenRect(), which brings components with different parents into one space.
 */
#include "localworld/CommunityWindows.h"
#include "localworld/Pictures.h"

#include "game/tests/community/CommunityBoardFixture.h"

#include "community/CommunityBoard.h"
#include "community/FriendList.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"

#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace {

using jqv::CommunityBoard;

// The board the game opens on the local world's own layouts and pictures.
class LocalWorldCommunityWindowsTest : public communitytest::CommunityBoardFixture {
protected:
    // The files are supplied before startViews() and CommunityBoard::create(). A board that could
    // not be created comes back as null, which the tests check before using it.
    engine::RefPtr<CommunityBoard> openWorldBoard()
    {
        for (const auto& [path, text] : vardel::localworld::communityWindows()) {
            m_layouts[path] = text;
        }
        for (const auto& [path, bytes] : vardel::localworld::pictures()) {
            package().file(path, bytes);
        }
        startViews();
        engine::RefPtr<CommunityBoard> pBoard(CommunityBoard::create(kRect));
        if (pBoard) {
            m_pStage->addChildComponent(pBoard.get());
        }
        return pBoard;
    }

    // The component's rectangle in the space of the screen.
    static engine::Rect screenRect(const jqv::gui::Component& component)
    {
        // Both corners are converted, so the size includes scaling: an unrotated component 100
        // wide at scale 0.5 gives a width of 50.
        const engine::Size& size = component.getContentSize();
        const engine::Vec2 lowerLeft = component.convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
        const engine::Vec2 upperRight = component.convertToWorldSpace(engine::Vec2(size.width, size.height));
        return {lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
    }
};

TEST_F(LocalWorldCommunityWindowsTest, TheFiveTabsShareOneBarWhichShowsTheFriendsTheBoardOpensOnAsChosen)
{
    const engine::RefPtr<CommunityBoard> pBoard = openWorldBoard();
    ASSERT_NE(pBoard, nullptr);

    // The friend tab's bar serves as the reference that the other tabs are compared with in the
    // loop.
    jqv::gui::TabBar* pBar = pBoard->getTab(CommunityBoard::kBoardType_Friend)->getTabBar();
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->getTabCount(), 5);
    // No tab has been chosen by the test so far, so this is the state the board opens in.
    EXPECT_EQ(pBar->getActivateTab(), pBoard->getTab(CommunityBoard::kBoardType_Friend));
    for (const CommunityBoard::BoardType type :
         {CommunityBoard::kBoardType_PlatformFriend, CommunityBoard::kBoardType_Friend,
          CommunityBoard::kBoardType_Party, CommunityBoard::kBoardType_Clan,
          CommunityBoard::kBoardType_Area}) {
        SCOPED_TRACE(type);
        jqv::gui::Tab* pTab = pBoard->getTab(type);
        EXPECT_EQ(pTab->getTabBar(), pBar);
        // A tab can be on the bar and still have hardly any size, so a minimum width is asked for
        // as well.
        EXPECT_GT(pTab->getContentSize().width, 40.0f);
        EXPECT_NE(pTab->getOnComponent(), nullptr);
    }
    // The stage lets go of the board here, while pBoard still holds it until the test ends.
    pBoard->removeFromParent();
}

TEST_F(LocalWorldCommunityWindowsTest, TheFriendListsViewWordsStandBesideItsViewButtonAndLeaveItsWordFree)
{
    const engine::RefPtr<CommunityBoard> pBoard = openWorldBoard();
    ASSERT_NE(pBoard, nullptr);
    const jqv::gui::Component* pList = pBoard->getFriendList()->getGUIRoot();
    ASSERT_NE(pList, nullptr);

    // The typed lookups are checked for null before use, since both parts are found by name in the
    // layout.
    const auto* pView = pList->findChildComponentByName<jqv::gui::Image>("imageViewState");
    const auto* pButton = pList->findChildComponentByName<jqv::gui::Button>("btnChange");
    ASSERT_NE(pView, nullptr);
    ASSERT_NE(pButton, nullptr);
    ASSERT_NE(pButton->getNormalLabel(), nullptr);
    EXPECT_EQ(pButton->getNormalLabel()->getText(), "View");
    const engine::Rect words = screenRect(*pView);
    // A picture without width could miss the button while showing nothing, so the width is checked
    // along with the overlap.
    EXPECT_GT(words.size.width, 40.0f);
    // The whole button's rectangle is used, which keeps the picture off the button's face and not
    // just off its label.
    EXPECT_FALSE(words.intersectsRect(screenRect(*pButton)));
    pBoard->removeFromParent();
}

} // namespace
