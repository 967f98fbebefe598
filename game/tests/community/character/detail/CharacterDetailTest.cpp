/*
 * Builds the character detail view through a fixture and checks it from the outside: what is on
 * screen, what is logged and which requests go out. Tests first adjust the fixture's layouts if
 * they need to, then call createDetail(), which starts the fixture and creates the view under
 * m_pParent. From there they drive it by changePage(), by tab activation or by visitDetail(), and
 * read the result back from the pages and the avatar view. Creation is also tested for failure,
 * where the parent must be left without children.
 */
#include "DetailFixture.h"

#include "character/widget/ChatBalloon.h"
#include "community/character/detail/CharacterDetailEquipmentIcon.h"
#include "community/character/detail/CharacterDetailGiftNotifyIcon.h"
#include "community/character/detail/CharacterDetailProfileComment.h"
#include "community_model/CommunityCharInfo.h"
#include "gui/Group.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "network/shop/GiftUpdateInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using jqv::CharacterDetail;
using jqv::CharacterDetailRankingPage;

class CharacterDetailTest : public chardetailtest::DetailFixture {
protected:
    // Starts the fixture before creating the view, so a change to m_layouts has to be made before
    // this call. Gives null when the view can't be built, so tests that go on to use the result
    // assert it first.
    std::shared_ptr<CharacterDetail> createDetail()
    {
        startDetail();
        return CharacterDetail::create(m_pParent);
    }

    // Counts log lines that contain the text anywhere. A line holding it twice still counts once,
    // which lets the tests tell "logged once" from "logged again".
    int lines(const std::string& text)
    {
        const std::vector<std::string> all = log().lines();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&text](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    // Counts from the start of the test and doesn't reset, so a test keeps an earlier value and
    // compares against it.
    std::size_t summaryRequests() const { return targets(chardetailtest::kOverallSummaryPath).size(); }

    // A null root counts as not shown, so a page without a root passes the same check as one with
    // a hidden root.
    static bool shown(const std::shared_ptr<jqv::gui::Component>& pRoot)
    {
        return pRoot && pRoot->isVisible();
    }
};

// A layout replaced (or left out, when empty) before the view is built, and the page's own line.
struct MissingPart {
    const char* layoutPath;
    // An empty string removes the layout altogether, while other text takes the place of the one
    // at layoutPath.
    std::string layout;
    // Null when the case makes no claim about a further line; the line of CharacterDetail itself
    // is checked in every case.
    const char* ownLine;
};

class CharacterDetailMissingPartTest : public CharacterDetailTest,
                                       public ::testing::WithParamInterface<MissingPart> {};

TEST_P(CharacterDetailMissingPartTest, FailsTheViewWithOneLine)
{
    const MissingPart& part = GetParam();
    if (part.layout.empty()) {
        m_layouts.erase(part.layoutPath);
    } else {
        m_layouts[part.layoutPath] = part.layout;
    }
    // Whichever part is missing, the failure has to travel up to CharacterDetail::create(), which
    // then gives null and logs its line exactly once.
    EXPECT_FALSE(createDetail());
    EXPECT_EQ(lines("[CharacterDetail] Failed to create Gui."), 1);
    if (part.ownLine) {
        EXPECT_EQ(lines(part.ownLine), 1);
    }
    // A create that fails halfway must not leave a partly built root attached to the parent.
    EXPECT_TRUE(m_pParent->getChildren().empty());
}

constexpr const char* kMainPageLine = "[CharacterDetailMainPage] Failed to create Gui.";

// Covers the layouts of the view itself, the avatar view and the three pages, some absent as a
// whole and some built with a part named. Only two cases expect a page's own line, both when a
// whole layout is absent.
INSTANTIATE_TEST_SUITE_P(
    Layouts, CharacterDetailMissingPartTest,
    ::testing::Values(
        MissingPart{CharacterDetail::kLayoutPath, chardetailtest::detailLayout({"content_frame"}), nullptr},
        MissingPart{CharacterDetail::kLayoutPath, chardetailtest::detailLayout({"page_layout"}), nullptr},
        MissingPart{CharacterDetail::kLayoutPath, chardetailtest::detailLayout({"SwitchTabBar"}), nullptr},
        MissingPart{CharacterDetail::kLayoutPath, chardetailtest::detailLayout({"MainTab"}), nullptr},
        MissingPart{CharacterDetail::kLayoutPath, chardetailtest::detailLayout({"StatusTab"}), nullptr},
        MissingPart{CharacterDetail::kLayoutPath, chardetailtest::detailLayout({"RankingTab"}), nullptr},
        MissingPart{CharacterDetail::kLayoutPath, "", nullptr},
        MissingPart{jqv::CharacterDetailAvatarView::kLayoutPath, "", nullptr},
        MissingPart{jqv::CharacterDetailAvatarView::kLayoutPath,
                    chardetailtest::avatarLayout({"EquipmentIconContent"}), nullptr},
        MissingPart{jqv::CharacterDetailMainPage::kLayoutPath, "", kMainPageLine},
        MissingPart{jqv::CharacterDetailMainPage::kLayoutPath, chardetailtest::mainLayout({"gift"}), nullptr},
        MissingPart{jqv::CharacterDetailMainPage::kLayoutPath, chardetailtest::mainLayout({"infomation"}),
                    nullptr},
        MissingPart{jqv::CharacterDetailMainPage::kLayoutPath,
                    chardetailtest::mainLayout({"allover_status_rank"}), nullptr},
        // The status page shares the main page's line.
        MissingPart{jqv::CharacterDetailStatusPage::kLayoutPath, "", kMainPageLine},
        MissingPart{CharacterDetailRankingPage::kLayoutPath, "", nullptr}));

TEST_F(CharacterDetailTest, NoParentMakesNoView)
{
    // Calls the steps of createDetail() by hand, since that helper passes m_pParent and this case
    // needs a null parent.
    startDetail();
    EXPECT_FALSE(CharacterDetail::create(nullptr));
}

TEST_F(CharacterDetailTest, EachPageShowsItsPartsAndTheRankingPageRefreshesOnlyWhenChosen)
{
    std::shared_ptr<CharacterDetail> pDetail = createDetail();
    ASSERT_TRUE(pDetail);
    EXPECT_EQ(pDetail->getPageState(), CharacterDetail::kPageState_Main);
    EXPECT_EQ(pDetail->getRankingBtn(), pDetail->getRoot()->findChildComponentByName("RankingTab"));
    EXPECT_TRUE(pDetail->getRankingBtn()->isEnabled());
    const auto& pAvatar = pDetail->getAvatarView();
    struct Case {
        CharacterDetail::PageState page;
        bool main;
        bool status;
        bool ranking;
        bool avatar;
        bool avatarParts;
    };
    // One row per page, giving the visibility expected after switching to it. The avatar view
    // stays up beside the main and status pages and is hidden for the ranking page. In the ranking
    // row avatar is false but avatarParts is true: the icon view and balloon keep their own
    // visible flag while the root of the avatar view is hidden.
    const Case cases[] = {
        {CharacterDetail::kPageState_Main, true, false, false, true, false},
        {CharacterDetail::kPageState_Status, false, true, false, true, true},
        {CharacterDetail::kPageState_Ranking, false, false, true, false, true},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.page);
        pDetail->changePage(item.page);
        EXPECT_EQ(shown(pDetail->getMainPage()->getRoot()), item.main);
        EXPECT_EQ(shown(pDetail->getStatusPage()->getRoot()), item.status);
        EXPECT_EQ(pDetail->getRankingPage()->getRoot()->isVisible(), item.ranking);
        EXPECT_EQ(shown(pAvatar->getRoot()), item.avatar);
        EXPECT_EQ(pAvatar->getEquipmentIconView()->isVisible(), item.avatarParts);
        EXPECT_EQ(pAvatar->getProfileComment()->getBalloon()->isVisible(), item.avatarParts);
    }
    // The loop ends on the ranking page, whose requests may still be under way. Waiting until it
    // is idle gives a settled count, so that a late request isn't mistaken for one caused by
    // refresh(false).
    ASSERT_TRUE(runUntil([&] { return !pDetail->getRankingPage()->isBusy(); }));
    const std::size_t chosen = summaryRequests();
    EXPECT_GE(chosen, 1u);
    pDetail->refresh(false);
    // Steps several frames, so that a request sent a little later than the call would still be
    // counted.
    harness().step(5);
    EXPECT_EQ(summaryRequests(), chosen);
    EXPECT_TRUE(pDetail->getRankingPage()->getRoot()->isVisible());
    // Choosing the page already shown refreshes it again.
    pDetail->changePage(CharacterDetail::kPageState_Ranking);
    ASSERT_TRUE(runUntil([&] { return summaryRequests() == chosen + 1; }));
}

TEST_F(CharacterDetailTest, TheTabsSwitchThePages)
{
    std::shared_ptr<CharacterDetail> pDetail = createDetail();
    ASSERT_TRUE(pDetail);
    auto* pBar = pDetail->getRoot()->findChildComponentByName<jqv::gui::TabBar>("SwitchTabBar");
    // The view opens on the main page, so MainTab comes last: activated first, it would pass
    // without any switch taking place.
    const std::pair<const char*, CharacterDetail::PageState> tabs[] = {
        {"StatusTab", CharacterDetail::kPageState_Status},
        {"RankingTab", CharacterDetail::kPageState_Ranking},
        {"MainTab", CharacterDetail::kPageState_Main}};
    for (const auto& [name, page] : tabs) {
        // Goes through the tab bar and not changePage(), so the link from a tab to the page state
        // is what gets tested.
        pBar->setActivateTab(pDetail->getRoot()->findChildComponentByName<jqv::gui::Tab>(name));
        EXPECT_EQ(pDetail->getPageState(), page) << name;
    }
}

TEST_F(CharacterDetailTest, VisitsReachTheMainPageTheStatusPageAndTheAvatarView)
{
    std::shared_ptr<CharacterDetail> pDetail = createDetail();
    ASSERT_TRUE(pDetail);
    jqv::ICharacterDetailVisitor::CharacterUpdateInfo own = ownUpdate();
    pDetail->visitDetail(own);
    pDetail->visitDetail(jqv::GiftUpdateInfo(0, 1));
    // The power of the player's own character is computed from the status in the update. For
    // another character, further down, it is taken as given from m_overallPower.
    EXPECT_EQ(pDetail->getMainPage()->getOverallPower(), own.status.calcOverallPower());
    EXPECT_TRUE(pDetail->getMainPage()->getGiftIcon()->hasNews());
    EXPECT_EQ(pDetail->getAvatarView()->getProfileComment()->getComment(), "Hello");
    EXPECT_EQ(pDetail->getAvatarView()->getEquipmentIconView()->getTargetCUID(), chardetailtest::kOwnCUID);

    // Visits the same view again with another character. The new values must replace those of the
    // first visit, and the comment must no longer be editable.
    jqv::CommunityCharInfo other;
    other.m_bodyInfo.m_cuid = chardetailtest::kOtherCUID;
    other.m_bodyInfo.m_overallPower = 4321;
    other.m_bodyInfo.m_profile = "Other";
    pDetail->visitDetail(other);
    EXPECT_EQ(pDetail->getMainPage()->getOverallPower(), 4321);
    EXPECT_EQ(pDetail->getAvatarView()->getProfileComment()->getComment(), "Other");
    EXPECT_FALSE(pDetail->getAvatarView()->getProfileComment()->isEditable());
}

TEST_F(CharacterDetailTest, DestructionRemovesTheRootFromTheParent)
{
    std::shared_ptr<CharacterDetail> pDetail = createDetail();
    ASSERT_TRUE(pDetail);
    EXPECT_EQ(m_pParent->getChildren().size(), 1u);
    // Drops the reference held by the test. The child count going from 1 to 0 shows that the
    // parent doesn't keep the root after the view is gone.
    pDetail.reset();
    EXPECT_TRUE(m_pParent->getChildren().empty());
}

} // namespace
