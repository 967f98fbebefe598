/*
 * Checks how the current selection of a sixth-sense list becomes views in a grid. Entries go from
 * the shared item container into a List, a ListViewContainer exposes that list by index, and a
 * factory turns an index into a view, either directly in a test or through ListViewLayout. The
 * list arrives by callback, so tests that need one pump frames before they build a container on
 * it. The tests cover how few views a long list builds, what an expired list or a null argument
 * yields, the reuse of a view, and whether a reused selection index gives the same result as a
 * fresh one.
 */
#include "SixthSenseViewFixture.h"

#include "protocol/item_fusion_garage.h"

#include "sixth_sense/CreatedTimeSort.h"
#include "sixth_sense/ItemContainer.h"
#include "sixth_sense/List.h"
#include "sixth_sense/SixthSense.h"
#include "sixth_sense/SrcCache.h"
#include "sixth_sense/ui/layout/BasicListViewItemFactory.h"
#include "sixth_sense/ui/layout/ConfirmListViewItemFactory.h"
#include "sixth_sense/ui/layout/ListViewContainer.h"
#include "sixth_sense/ui/layout/ListViewItemLayout.h"
#include "sixth_sense/ui/layout/ListViewLayout.h"

#include "base/object/CCMakeShared.h"
#include "gui/GridView.h"

#include <gtest/gtest.h>

namespace {

using jqv::sixth_sense::BasicListViewItemFactory;
using jqv::sixth_sense::ConfirmListViewItemFactory;
using jqv::sixth_sense::List;
using jqv::sixth_sense::ListViewContainer;
using jqv::sixth_sense::ListViewItemLayout;
using jqv::sixth_sense::ListViewLayout;

// A grid of 5 columns and 3 rows of the 100 x 100 icons over a list of the sixth senses 1 to n, made
// without a connection (so without sources).
class ListViewLayoutTest : public sixthsenseview::SixthSenseViewFixture {
protected:
    void SetUp() override
    {
        // The view environment comes up before the model, the same order as in the page fixture.
        startViews();
        jqv::sixth_sense::initialize();
    }

    // This body runs before the members are destroyed and before the base fixture's teardown, so
    // the layout and grid still exist while the model is terminated.
    ~ListViewLayoutTest() override { jqv::sixth_sense::terminate(); }

    std::shared_ptr<List> makeList(std::uint32_t count)
    {
        // Ids start at 1, so with no sort or filter set the entry at index i has the id i + 1. The
        // id is also passed as the last two arguments, which gives them values that rise with the
        // id. A second call touches the same ids in the same shared container, so two lists made
        // in one test draw on the same entries.
        for (std::uint32_t id = 1; id <= count; ++id) {
            jqv::sixth_sense::getItemContainer().touch(id, 1, id, id)->visit({});
        }
        std::shared_ptr<List> pList;
        List::create("", jqv::sixth_sense::getItemContainer(), jqv::sixth_sense::getSrcCache(), 0,
                     [&pList](std::shared_ptr<List> pMade) {
                         if (pMade) {
                             // A null result leaves pList empty, so the wait below runs to its
                             // limit and the caller gets null.
                             pList = std::move(pMade);
                         }
                     });
        // The list may be delivered some frames after create returns. At most 100 steps are spent
        // waiting, and callers that need the list must check for null.
        harness().runUntil([&pList] { return pList != nullptr; }, 100);
        return pList;
    }

    ListViewLayout& makeLayout(const std::shared_ptr<jqv::sixth_sense::ListViewItemFactory>& pFactory)
    {
        m_pGrid = jqv::cc_make_shared(jqv::gui::GridView::create());
        // At a height of 300 three rows of 100-high icons fit, and with five columns that makes 15
        // entries in sight.
        m_pGrid->setContentSize(engine::Size(540.0f, 300.0f));
        m_pGrid->setColumnMax(5);
        m_pRoot->addChildComponent(m_pGrid.get());
        m_pLayout = std::make_unique<ListViewLayout>(engine::RefPtr<jqv::gui::GridView>(m_pGrid.get()));
        m_pLayout->setFactory(pFactory);
        return *m_pLayout;
    }

    std::vector<ListViewItemLayout*> shownViews() const
    {
        std::vector<ListViewItemLayout*> views;
        for (const auto& row : m_pGrid->getRows()) {
            // Rows whose component is not an item view are skipped, so the result counts item
            // views only.
            if (auto* pView = dynamic_cast<ListViewItemLayout*>(row.second.get())) {
                views.push_back(pView);
            }
        }
        return views;
    }

    std::shared_ptr<jqv::gui::GridView> m_pGrid;
    // Declared after the grid, so it is destroyed first and the grid outlives the layout that was
    // built on it.
    std::unique_ptr<ListViewLayout> m_pLayout;
};

TEST_F(ListViewLayoutTest, AGridOf2000EntriesBuildsOnlyTheViewsItShows)
{
    const std::shared_ptr<List> pList = makeList(2000);
    ASSERT_TRUE(pList);
    const auto pContainer = std::make_shared<ListViewContainer>(pList);
    EXPECT_EQ(pContainer->getDataCount(), 2000U);
    EXPECT_FALSE(pContainer->isEmpty());
    makeLayout(std::make_shared<BasicListViewItemFactory>()).setContainer(pContainer);
    harness().step(2);
    const std::size_t shown = shownViews().size();
    // The 15 entries in sight are the least that can be built. The upper bound of 25 leaves room
    // for two more rows of five outside the visible area, far below the 2000 entries.
    EXPECT_GE(shown, 15U);
    EXPECT_LE(shown, 25U);
    // Unlike the views, the rectangles exist for the whole list, because the grid needs the full
    // extent to scroll.
    EXPECT_EQ(m_pGrid->getItemRects().size(), 2000U);
    EXPECT_EQ(m_pGrid->getItemRects()[7].size, engine::Size(100, 100));
}

TEST_F(ListViewLayoutTest, AListThatIsGoneShowsNoViewsAndReportsEmpty)
{
    std::shared_ptr<List> pList = makeList(10);
    const auto pContainer = std::make_shared<ListViewContainer>(pList);
    // This releases the test's own pointer to the list. The container must not keep the list
    // alive, so it has to report 0 entries here and not the former 10.
    pList.reset();
    EXPECT_TRUE(pContainer->isEmpty());
    EXPECT_EQ(pContainer->getDataCount(), 0U);
    makeLayout(std::make_shared<BasicListViewItemFactory>()).setContainer(pContainer);
    harness().step(2);
    EXPECT_TRUE(shownViews().empty());
}

TEST_F(ListViewLayoutTest, TheFactoryAnswersNullAtTheEndOfTheSelectionAndTheConfirmViewsAreNeverGreyed)
{
    const std::shared_ptr<List> pList = makeList(3);
    const auto pContainer = std::make_shared<ListViewContainer>(pList);
    BasicListViewItemFactory basic;
    // Three entries have the indices 0 to 2, so index 3 is the first one past the end.
    EXPECT_EQ(basic.createView(nullptr, pContainer, 3), nullptr);
    EXPECT_EQ(basic.createView(nullptr, nullptr, 0), nullptr);
    const auto pView = basic.createView(nullptr, pContainer, 2);
    ASSERT_TRUE(pView);
    EXPECT_EQ(pView->getListItem().getItemSet()->getId(), 3U);
    EXPECT_EQ(pView->getDisabledColor(), engine::Color3B(100, 110, 120));
    // Passing an existing view makes the factory refill it: the same pointer comes back, and its
    // entry changes from id 3 (index 2) to id 1 (index 0).
    EXPECT_EQ(basic.createView(pView, pContainer, 0), pView);
    EXPECT_EQ(pView->getListItem().getItemSet()->getId(), 1U);
    ConfirmListViewItemFactory confirm;
    EXPECT_EQ(confirm.createView(nullptr, pContainer, 0)->getDisabledColor(), engine::Color3B(255, 255, 255));
    // The given position becomes the origin of the rectangle unchanged, and the size is that of
    // one icon.
    EXPECT_EQ(confirm.calculateViewSize(engine::Vec2(5, 6), pContainer, 0), engine::Rect(5, 6, 100, 100));
}

// What a view shows of its entry: the set, its level and whether it is greyed.
struct ViewLook {
    jqv::sixth_sense::ID id;
    jqv::sixth_sense::Level level;
    bool enabled;
    // Needed so that EXPECT_EQ can compare whole vectors of looks, order included.
    bool operator==(const ViewLook& other) const
    {
        return id == other.id && level == other.level && enabled == other.enabled;
    }
};

std::vector<ViewLook> buildViews(const std::shared_ptr<ListViewContainer>& pContainer)
{
    BasicListViewItemFactory factory;
    std::vector<ViewLook> looks;
    for (std::uint32_t index = 0; index < pContainer->getDataCount(); ++index) {
        // With no view to reuse, each entry gets a new one, so nothing shown can be left over from
        // the entry before.
        const auto pView = factory.createView(nullptr, pContainer, index);
        const auto& pSet = pView->getListItem().getItemSet();
        looks.push_back({pSet->getId(), pSet->getLevel(), pView->getTouchButton()->isEnabled()});
    }
    return looks;
}

TEST_F(ListViewLayoutTest, ViewsBuiltFromAWarmSelectionIndexMatchThoseOfAFreshList)
{
    const auto keepOdd = [](const jqv::sixth_sense::ListItem& item) {
        return item.getItemSet()->getId() % 2 == 1;
    };
    const std::shared_ptr<List> pCold = makeList(40);
    const std::shared_ptr<List> pWarm = makeList(40);
    // Both lists get the same sort, mode and filter, so a difference between them can only come
    // from what a list has kept since its last use.
    for (const auto& pList : {pCold, pWarm}) {
        pList->setSort(std::make_shared<jqv::sixth_sense::CreatedTimeSort>());
        pList->setSortMode(List::Mode::Greater);
        pList->setAdditionalFilter(keepOdd);
    }
    const auto pWarmContainer = std::make_shared<ListViewContainer>(pWarm);
    // This first walk is what warms the index of pWarm. pCold is not read until the last
    // comparison of this block, so its selection is then worked out for the first time.
    const std::vector<ViewLook> first = buildViews(pWarmContainer);
    ASSERT_EQ(first.size(), 20U);
    // The filter keeps the odd ids 1, 3, up to 39, which are 20 of the 40, and Greater puts the
    // latest of them first.
    EXPECT_EQ(first.front().id, 39U);
    EXPECT_EQ(buildViews(pWarmContainer), first);
    EXPECT_EQ(buildViews(std::make_shared<ListViewContainer>(pCold)), first);

    // Changing the mode must drop the order kept from the walks above. If it stayed, the front
    // would still be 39 and not 1, while the count of 20 would look right either way.
    pWarm->setSortMode(List::Mode::Less);
    pCold->setSortMode(List::Mode::Less);
    const std::vector<ViewLook> reordered = buildViews(pWarmContainer);
    ASSERT_EQ(reordered.size(), 20U);
    EXPECT_EQ(reordered.front().id, 1U);
    EXPECT_EQ(buildViews(std::make_shared<ListViewContainer>(pCold)), reordered);
}

TEST_F(ListViewLayoutTest, ANullGridOrFactoryIsReportedAndShowsNothing)
{
    // With neither a grid nor a factory, the setters must still return normally, and the two
    // missing objects are reported through the log.
    ListViewLayout layout{engine::RefPtr<jqv::gui::GridView>()};
    layout.setFactory(nullptr);
    layout.setContainer(nullptr);
    layout.setSelectCallback(nullptr);
    EXPECT_TRUE(log().contains("Assert failed: gridView is null."));
    EXPECT_TRUE(log().contains("Assert failed: factory is null."));
}

} // namespace
