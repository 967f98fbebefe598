/*
 * Drives the page on which an item of the selected group is chosen, together with the detail
 * window and the group page around it. The fixture starts one piece of music, makes a workbench
 * and selects a group with other music, so the tests can tell which side last set the music. A
 * choice equips at once but answers 1 only after its effect has run, while leaving without a
 * choice answers 0. The detail window reports back to the page, which then closes or carries out
 * the choice.
 */
#include "../SixthSensePageFixture.h"

#include "sixth_sense/GroupList.h"
#include "sixth_sense/ItemSet.h"
#include "sixth_sense/List.h"
#include "sixth_sense/ui/layout/DropDownListLayout.h"
#include "sixth_sense/ui/layout/DropDownListLayoutImpl.h"
#include "sixth_sense/ui/layout/GroupListViewItemLayout.h"
#include "sixth_sense/ui/layout/ListViewItemLayout.h"

#include "base/object/CCMakeShared.h"
#include "gui/DropDownList.h"
#include "gui/Image.h"
#include "gui/WindowManager.h"

#include <gtest/gtest.h>

namespace {

using jqv::sixth_sense::ItemDetailWindowLayout;
using jqv::sixth_sense::SelectGroupPageLayout;
using jqv::sixth_sense::SelectItemPageLayout;
using jqv::sixth_sense::WorkbenchFlags;

const engine::Rect kContent(0, 100, 720, 1000);
// The two ids have to differ, since the tests recognise a change of music by the id that is
// playing.
const jqv::MultiID kHomeMusic(1, 1, 1);
const jqv::MultiID kGroupMusic(2, 2, 2);

class SelectItemPageLayoutTest : public sixthsensepage::SixthSensePageFixture {
protected:
    void SetUp() override
    {
        startPages();
        jqv::sixth_sense::getGroupList().add(
            jqv::sixth_sense::Group(jqv::MultiID(4U), 1, jqv::MultiID(1, 2, 3), kGroupMusic));
        for (jqv::sixth_sense::ID id : {5U, 8U}) {
            jqv::sixth_sense::getItemContainer().touch(id, 3, 0, 0)->visit({});
        }
        // Has to come before makeWorkbench(): the workbench notes the music playing at that time,
        // and closing the page brings it back.
        jqv::SoundManager::playMusicAfterFade(kHomeMusic, 0.5f, true);
        m_pWorkbench = makeWorkbench();
        m_pWorkbench->setSelectedGroupID(jqv::MultiID(4U));
        frames(1);
        log().captureEverySeverity();
    }

    std::shared_ptr<SelectItemPageLayout> open(const std::shared_ptr<jqv::sixth_sense::Workbench>& pWorkbench)
    {
        SelectItemPageLayout::createOrOpen(
            {kContent, pWorkbench,
             [this](const SelectItemPageLayout::Result& result) { m_results.push_back(result.code); }});
        frames(1);
        return jqv::gui::WindowManager::searchWindow<SelectItemPageLayout>();
    }

    // The body runs before the members and the base class are destroyed, so the views can still be
    // taken off the root while m_views holds them.
    ~SelectItemPageLayoutTest() override
    {
        for (const auto& pView : m_views) {
            pView->removeFromParent();
        }
    }

    // A shown view of the entry, as the grid would hold it.
    engine::RefPtr<jqv::sixth_sense::ListViewItemLayout> view(jqv::sixth_sense::ID id)
    {
        engine::RefPtr<jqv::sixth_sense::ListViewItemLayout> pView(
            jqv::sixth_sense::ListViewItemLayout::create());
        pView->refresh(sixthsenseview::entry(id, 3, sixthsenseview::shared(3, 4)));
        m_pRoot->addChildComponent(pView.get());
        // The extra reference keeps the view alive after the caller's temporary pointer is gone,
        // through the frames of the effect, and lets the destructor detach it.
        m_views.push_back(pView);
        return pView;
    }

    std::shared_ptr<jqv::sixth_sense::Workbench> m_pWorkbench;
    std::vector<std::int32_t> m_results;
    std::vector<engine::RefPtr<jqv::sixth_sense::ListViewItemLayout>> m_views;
};

TEST_F(SelectItemPageLayoutTest, TheGroupsMusicPlaysOnceAndClosingBringsBackTheWorkbenchsMusic)
{
    // A precondition of the test: without the home music noted here, the last music check would
    // say nothing about the page.
    ASSERT_EQ(m_pWorkbench->getMusicId(), kHomeMusic);
    const auto pPage = open(m_pWorkbench);
    ASSERT_NE(pPage, nullptr);
    EXPECT_TRUE(pPage->hasAttribute(0x10030));
    EXPECT_EQ(jqv::SoundManager::getCurrentPlayingBGM(), kGroupMusic);
    EXPECT_TRUE(log().contains("Change music. ID:002_002_00002"));

    // The opening has already logged a change, so the log is emptied to leave only what refresh()
    // writes. With the group's music already playing, it must not start it again.
    log().clear();
    pPage->refresh();
    EXPECT_FALSE(log().contains("Change music."));

    pPage->onTapBack(nullptr, nullptr);
    EXPECT_EQ(m_results, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(jqv::SoundManager::getCurrentPlayingBGM(), kHomeMusic);
    EXPECT_EQ(pPage->getParameter().workbench, nullptr);
}

TEST_F(SelectItemPageLayoutTest, AnUnknownGroupLogsAndTheEmptyListShowsTheEmptyText)
{
    // Group 9 was never added to the group list. The page still opens and, having no group music
    // to change to, leaves the home music playing.
    m_pWorkbench->setSelectedGroupID(jqv::MultiID(9U));
    const auto pPage = open(m_pWorkbench);
    EXPECT_TRUE(log().contains("Not found selected group info. id:000_000_00009"));
    EXPECT_EQ(jqv::SoundManager::getCurrentPlayingBGM(), kHomeMusic);
    ASSERT_NE(pPage->getEmptyText(), nullptr);
    EXPECT_TRUE(pPage->getEmptyText()->isVisible());
}

TEST_F(SelectItemPageLayoutTest, TheFilterAndSortButtonsFollowTheWorkbenchOfEachOpening)
{
    const auto pPage = open(m_pWorkbench);
    ASSERT_NE(pPage->getDropDownListLayout(), nullptr);
    // The reference is used again after the page is closed and reopened, which works because the
    // page and its drop-down are kept between openings.
    const jqv::gui::DropDownList& list = *pPage->getDropDownListLayout()->getImpl()->getList();
    EXPECT_FALSE(list.isVisible()) << "hidden until a button opens it";
    EXPECT_EQ(pPage->getDropDownListLayout()->getWorkbench(), m_pWorkbench);
    // Closing also unbinds the drop-down; otherwise it would hold on to the old workbench and act
    // on it in the next opening.
    pPage->close({0});
    EXPECT_EQ(pPage->getDropDownListLayout()->getWorkbench(), nullptr);

    const auto pOther = makeWorkbench(0, "other_region");
    EXPECT_EQ(open(pOther), pPage);
    EXPECT_EQ(pPage->getDropDownListLayout()->getWorkbench(), pOther);
    pPage->getDropDownListLayout()->onTapFilterButton(nullptr, nullptr);
    EXPECT_TRUE(list.isVisible());
    // The drop-down's entries run the chosen filter on the bound workbench only.
    pOther->setFilter(jqv::sixth_sense::getFilterFunctions().at("equipable")());
    // Each workbench has a list with its own filter, so the change on one leaves the other at its
    // \"anything\" filter.
    EXPECT_EQ(pOther->getList()->getFilter()->getName(), "equipable");
    EXPECT_EQ(m_pWorkbench->getList()->getFilter()->getName(), "anything");
    frames(1);
    EXPECT_TRUE(pPage->getEmptyText()->isVisible());
}

// Checks the two halves of a choice: the equipping, which happens inside the call, and the answer,
// which waits for the effect.
TEST_F(SelectItemPageLayoutTest,
       AChoiceEquipsRunsTheEffectAndClosesThirtySixFramesLaterAndAReopenedPageTakesTouches)
{
    const auto pPage = open(m_pWorkbench);
    pPage->onSelectItem(view(8));
    EXPECT_EQ(m_pWorkbench->getEquippedSixthSense(), 8U);
    // Touches are off while the effect runs, so a second tap cannot make another choice before the
    // page closes.
    EXPECT_FALSE(pPage->isTouchEnabled());
    // Pins the exact frame: after 35 frames there is no answer yet, and the 36th brings it.
    frames(35);
    EXPECT_TRUE(m_results.empty());
    frames(1);
    EXPECT_EQ(m_results, (std::vector<std::int32_t>{1}));

    EXPECT_EQ(open(m_pWorkbench), pPage);
    // The same page object comes back, so opening it has to undo the touch lock that the choice
    // left behind.
    EXPECT_TRUE(pPage->isTouchEnabled());
}

TEST_F(SelectItemPageLayoutTest, DetachInTheDetailClosesTheItemPageAndTheGroupPage)
{
    std::vector<std::int32_t> groupResults;
    // Opens a real group page underneath, because the item page must then answer to it and not to
    // m_results. The callback writes to a local vector, which therefore has to outlive the page's
    // answer.
    SelectGroupPageLayout::createOrOpen(
        {kContent, m_pWorkbench, [&groupResults](const SelectGroupPageLayout::Result& result) {
             groupResults.push_back(result.code);
         }});
    frames(1);
    const auto pGroups = jqv::gui::WindowManager::searchWindow<SelectGroupPageLayout>();
    // A banner made by hand stands in for a tap on the list; it only needs to be refreshed with
    // the group it represents.
    engine::RefPtr<jqv::sixth_sense::GroupListViewItemLayout> pBanner(
        jqv::sixth_sense::GroupListViewItemLayout::create());
    pBanner->refresh(jqv::sixth_sense::getGroupList().getGroups().front());
    pGroups->onSelectGroup(pBanner);
    frames(1);
    const auto pPage = jqv::gui::WindowManager::searchWindow<SelectItemPageLayout>();
    ASSERT_NE(pPage, nullptr);

    // The entry shown in the detail must be the equipped one, or the detach button would stay
    // hidden.
    m_pWorkbench->setEquippedSixthSense(5);
    pPage->onSelectItemDetail(view(5));
    frames(1);
    const auto pDetail = jqv::gui::WindowManager::searchWindow<ItemDetailWindowLayout>();
    ASSERT_NE(pDetail, nullptr);
    EXPECT_TRUE(pDetail->getDetachButton()->isVisible());
    pDetail->onTapDetach(nullptr, nullptr);
    // Fifteen frames cover the pop-down of the detail, which answers only at its end. The answer
    // then closes the item page, and that closes the group page.
    frames(15);
    EXPECT_EQ(m_pWorkbench->getEquippedSixthSense(), 0U);
    EXPECT_EQ(groupResults, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(pPage->getParameter().workbench, nullptr);
    EXPECT_EQ(pGroups->getParameter().workbench, nullptr);
}

TEST_F(SelectItemPageLayoutTest, TheChangeButtonSelectsTheEntryAsATapWould)
{
    const auto pPage = open(m_pWorkbench);
    pPage->onSelectItemDetail(view(8));
    frames(1);
    const auto pDetail = jqv::gui::WindowManager::searchWindow<ItemDetailWindowLayout>();
    ASSERT_NE(pDetail, nullptr);
    pDetail->onTapChange(nullptr, nullptr);
    // The change takes effect only when the detail has gone down and answered, so the equipped id
    // is read after these frames.
    frames(15);
    EXPECT_EQ(m_pWorkbench->getEquippedSixthSense(), 8U);
    // From then on it runs like a tap, with 36 frames until the answer; 40 leave a small margin.
    frames(40);
    EXPECT_EQ(m_results, (std::vector<std::int32_t>{1}));
}

TEST_F(SelectItemPageLayoutTest, ClosingThePageThroughTheWindowManagerClosesAnOpenDetail)
{
    const auto pPage = open(m_pWorkbench);
    pPage->onSelectItemDetail(view(8));
    frames(1);
    ASSERT_NE(jqv::gui::WindowManager::searchWindow<ItemDetailWindowLayout>(), nullptr);
    // Goes past the page's own close(), so the detail must be taken down by the page's removal and
    // not by a result.
    jqv::gui::WindowManager::closeWindow(pPage);
    frames(5);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<ItemDetailWindowLayout>(), nullptr);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<SelectItemPageLayout>(), nullptr);
}

TEST_F(SelectItemPageLayoutTest, ALayoutWithoutTheListSettingOrBannerStillChoosesAndCloses)
{
    jqv::gui::WindowManager::terminateAllWindowSync();
    m_ownLayouts.insert(SelectItemPageLayout::kLayoutFile);
    resourcetest::StorageContents package;
    package.file(SelectItemPageLayout::kLayoutFile,
                 sixthsensepage::itemPageLayout({"list_setting", "group_banner_frame", "list_view"}));
    startPages(package);
    // Id 8 is put in again after the second start, since the choice below equips it.
    jqv::sixth_sense::getItemContainer().touch(8, 3, 0, 0)->visit({});
    const auto pPage = open(makeWorkbench());
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->getDropDownListLayout(), nullptr);
    EXPECT_EQ(pPage->getGroupBanner(), nullptr);
    pPage->onSelectItem(view(8));
    // The choice has to finish without the drop-down, the banner or the grid; 40 frames cover the
    // 36 of the effect.
    frames(40);
    EXPECT_EQ(m_results, (std::vector<std::int32_t>{1}));
}

} // namespace
