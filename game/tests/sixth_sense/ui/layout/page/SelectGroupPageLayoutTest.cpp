/*
 * Drives the page that lists the groups, frame by frame through the window manager, and checks its
 * entrance fade, its ways of closing and its hand-over to the item page. Six groups go into the
 * global group list before each test. open() creates the page or reopens the one on the stack, and
 * each code the page answers is appended to m_results, so a test sees both the answer and how
 * often it came. Fades are read from the banners in the scroller, and a rebuilt list shows as a
 * new address of the scroller's data container.
 */
#include "../SixthSensePageFixture.h"

#include "sixth_sense/GroupList.h"
#include "sixth_sense/ui/layout/GroupListViewItemLayout.h"
#include "sixth_sense/ui/layout/GroupListViewLayout.h"

#include "gui/Scroller.h"
#include "gui/WindowManager.h"

#include <gtest/gtest.h>

namespace {

using jqv::sixth_sense::SelectGroupPageLayout;
using jqv::sixth_sense::SelectItemPageLayout;
using jqv::sixth_sense::WorkbenchFlags;

const engine::Rect kContent(0, 100, 720, 1000);

class SelectGroupPageLayoutTest : public sixthsensepage::SixthSensePageFixture {
protected:
    void SetUp() override
    {
        startPages();
        // Orders 1 to 6: the group of order 6 comes first.
        for (std::uint32_t id = 1; id <= 6; ++id) {
            // The number serves as both group id and order, so a banner's place gives its id: the
            // first is group 6, the second group 5.
            jqv::sixth_sense::getGroupList().add(
                jqv::sixth_sense::Group(jqv::MultiID(id), id, jqv::MultiID(1, 2, 3), jqv::MultiID()));
        }
        m_pWorkbench = makeWorkbench();
        log().captureEverySeverity();
    }

    // The page is looked up by type after one frame, so the caller gets whichever page the window
    // manager holds. Tests compare this pointer with an earlier one to tell a reopened page from a
    // new one. The result is null when no such page exists.
    std::shared_ptr<SelectGroupPageLayout>
    open(const std::shared_ptr<jqv::sixth_sense::Workbench>& pWorkbench)
    {
        SelectGroupPageLayout::createOrOpen(
            {kContent, pWorkbench,
             [this](const SelectGroupPageLayout::Result& result) { m_results.push_back(result.code); }});
        frames(1);
        return jqv::gui::WindowManager::searchWindow<SelectGroupPageLayout>();
    }

    // Collects the banners in the order of the scroller's rows. The page must have a list view,
    // since it is dereferenced unchecked. The pointers do not own the banners, so they hold only
    // as long as the rows do.
    std::vector<jqv::sixth_sense::GroupListViewItemLayout*>
    shownBanners(const SelectGroupPageLayout& page) const
    {
        std::vector<jqv::sixth_sense::GroupListViewItemLayout*> banners;
        for (const auto& row : page.getGroupListView()->getScroller()->getRows()) {
            // The cast gives null for a row without a view or with a view of another type, and
            // such rows are skipped.
            if (auto* pBanner = dynamic_cast<jqv::sixth_sense::GroupListViewItemLayout*>(row.second.get())) {
                banners.push_back(pBanner);
            }
        }
        return banners;
    }

    std::shared_ptr<jqv::sixth_sense::Workbench> m_pWorkbench;
    std::vector<std::int32_t> m_results;
};

TEST_F(SelectGroupPageLayoutTest, SixBannersStageInFourHundredthsOfASecondApartHighestOrderFirst)
{
    const auto pPage = open(m_pWorkbench);
    ASSERT_NE(pPage, nullptr);
    EXPECT_TRUE(pPage->hasAttribute(0x10030));
    // Banner n waits n * 0.04 seconds, so the sixth waits 5 * 0.04 = 0.2. The comparison has a
    // tolerance because these fractions have no exact float value.
    const std::vector<float> expected = {0.0f, 0.04f, 0.08f, 0.12f, 0.16f, 0.2f};
    ASSERT_EQ(pPage->getStageInDelays().size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        EXPECT_NEAR(pPage->getStageInDelays()[index], expected[index], 1e-6f);
    }
    const auto banners = shownBanners(*pPage);
    ASSERT_EQ(banners.size(), 6U);
    EXPECT_EQ(banners.front()->getGroupID(), jqv::MultiID(6U));
    // open() has run a single frame, and even the banner without a delay is still fully
    // transparent.
    EXPECT_EQ(banners.front()->getOpacity(), 0);
    // Thirty frames cover the longest delay and the fade after it, which is why the last banner is
    // the one checked.
    frames(30);
    EXPECT_EQ(banners.back()->getOpacity(), 255);
}

TEST_F(SelectGroupPageLayoutTest, OpeningTwiceKeepsOnePageWithTheNewParameterAndReplaysTheEntrance)
{
    const auto pPage = open(m_pWorkbench);
    // Lets the first entrance finish, so that a lower opacity after the second open() can only
    // come from a replay.
    frames(30);
    const auto pOther = makeWorkbench();
    EXPECT_EQ(open(pOther), pPage);
    EXPECT_EQ(pPage->getParameter().workbench, pOther);
    // One frame into the replayed fade.
    EXPECT_LT(shownBanners(*pPage).front()->getOpacity(), 255);
    // The delays are built anew for each entrance; appending to the old ones would give twelve.
    EXPECT_EQ(pPage->getStageInDelays().size(), 6U);
    EXPECT_EQ(jqv::gui::WindowManager::countDisplayWindows(), 1U);
}

TEST_F(SelectGroupPageLayoutTest, BackKeyAndBackButtonCloseOnceWithZeroAndLetTheWorkbenchGo)
{
    const auto pPage = open(m_pWorkbench);
    jqv::KeypadEventDispatcher::EventInfo menu{jqv::KeypadEventDispatcher::kKeyMenu};
    pPage->onKeypadClicked(&menu);
    EXPECT_TRUE(m_results.empty());
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    pPage->onKeypadClicked(&back);
    // No frame runs between the key and this check: the page answers within the handler itself.
    EXPECT_EQ(m_results, (std::vector<std::int32_t>{0}));
    // Closing drops the page's reference to the workbench, while the page object stays on the
    // stack for the next opening.
    EXPECT_EQ(pPage->getParameter().workbench, nullptr);
    EXPECT_TRUE(jqv::gui::WindowManager::isOnStack(pPage));

    // The second opening is closed by the button and adds one more zero, so each opening has
    // answered once.
    open(m_pWorkbench)->onTapBack(nullptr, nullptr);
    EXPECT_EQ(m_results, (std::vector<std::int32_t>{0, 0}));
    // A closed page no longer follows the workbench.
    m_pWorkbench->updateFlags(WorkbenchFlags::ListReady);
    const auto* pContainer = pPage->getGroupListView()->getScroller()->getDataContainer().get();
    // Gives a pending update one frame to reach the list before the container is compared again.
    frames(1);
    EXPECT_EQ(pPage->getGroupListView()->getScroller()->getDataContainer().get(), pContainer);
}

TEST_F(SelectGroupPageLayoutTest, OnlyListAndInventoryChangesRebuildTheGroupList)
{
    const auto pPage = open(m_pWorkbench);
    frames(2);
    jqv::gui::Scroller& scroller = *pPage->getGroupListView()->getScroller();
    // A rebuild gives the scroller another container, so comparing the address is enough to notice
    // one.
    const auto* pContainer = scroller.getDataContainer().get();
    pPage->onUpdateWorkbench(*m_pWorkbench, {WorkbenchFlags::EquippedChanged, WorkbenchFlags::GroupChanged,
                                             WorkbenchFlags::SettingChanged});
    EXPECT_EQ(scroller.getDataContainer().get(), pContainer);
    pPage->onUpdateWorkbench(*m_pWorkbench, {WorkbenchFlags::InventoryChanged});
    EXPECT_EQ(scroller.getDataContainer().get(), pContainer);
    pPage->onUpdateWorkbench(*m_pWorkbench, {WorkbenchFlags::ListReady});
    EXPECT_NE(scroller.getDataContainer().get(), pContainer);
}

TEST_F(SelectGroupPageLayoutTest, AGroupOpensTheItemPageAndAChoiceThereClosesThisPageToo)
{
    const auto pPage = open(m_pWorkbench);
    const auto banners = shownBanners(*pPage);
    // With the highest order first, banners[1] is group 5, the id expected on the workbench below.
    pPage->onSelectGroup(engine::RefPtr<jqv::sixth_sense::GroupListViewItemLayout>(banners[1]));
    frames(1);
    EXPECT_EQ(m_pWorkbench->getSelectedGroupID(), jqv::MultiID(5U));
    const auto pItems = jqv::gui::WindowManager::searchWindow<SelectItemPageLayout>();
    ASSERT_NE(pItems, nullptr);
    EXPECT_EQ(pItems->getParameter().workbench, m_pWorkbench);
    EXPECT_EQ(jqv::gui::WindowManager::getFrontWindow(), pItems);

    // Back without a choice: the groups come in again.
    frames(30);
    // The fade must be complete here, or the zero opacity after closing would not prove a new
    // entrance.
    ASSERT_EQ(shownBanners(*pPage).front()->getOpacity(), 255);
    // Code 0 from the item page means that nothing was chosen: this page stays open, answers
    // nothing and starts its fade again at once.
    pItems->close({0});
    EXPECT_TRUE(m_results.empty());
    EXPECT_EQ(shownBanners(*pPage).front()->getOpacity(), 0);

    pPage->onSelectGroup(engine::RefPtr<jqv::sixth_sense::GroupListViewItemLayout>(banners[0]));
    frames(1);
    // Code 1 reports a choice and closes this page as well, yet its own callback still receives 0.
    // The pointer from the first opening still serves because the item page is reused.
    pItems->close({1});
    EXPECT_EQ(m_results, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(pPage->getParameter().workbench, nullptr);
}

TEST_F(SelectGroupPageLayoutTest, ALayoutWithoutTheListStillOpensAndCloses)
{
    // The set-up has already started the pages with its own layouts, so all windows are ended
    // before the second start with the reduced one.
    jqv::gui::WindowManager::terminateAllWindowSync();
    m_ownLayouts.insert(SelectGroupPageLayout::kLayoutFile);
    resourcetest::StorageContents package;
    package.file(SelectGroupPageLayout::kLayoutFile,
                 sixthsensepage::groupPageLayout({"list_view", "button_back"}));
    startPages(package);
    const auto pPage = open(makeWorkbench());
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->getGroupListView(), nullptr);
    EXPECT_TRUE(log().contains("target is NULL, could not be added"));
    EXPECT_TRUE(pPage->getStageInDelays().empty());
    // The layout has no back button to tap, so the handler is called directly; closing must not
    // depend on the button or the list.
    pPage->onTapBack(nullptr, nullptr);
    EXPECT_EQ(m_results, (std::vector<std::int32_t>{0}));
}

} // namespace
