/*
 * Covers the path from a GroupList to the rows on screen: the container sorts the groups, the
 * layout fills a scroller with views made by the factory, and a click on a view reports its group
 * through the select callback. The fixture wires the scroller, the layout and the factory
 * together, while each test supplies its own groups. Rows appear only after a container has been
 * set and the harness has stepped, so tests read the shown views after that.
 */
#include "SixthSenseViewFixture.h"

#include "sixth_sense/GroupList.h"
#include "sixth_sense/ui/layout/BasicGroupListViewItemFactory.h"
#include "sixth_sense/ui/layout/GroupBanner.h"
#include "sixth_sense/ui/layout/GroupListViewContainer.h"
#include "sixth_sense/ui/layout/GroupListViewItemLayout.h"
#include "sixth_sense/ui/layout/GroupListViewLayout.h"

#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/Scroller.h"

#include <gtest/gtest.h>

namespace {

using jqv::MultiID;
using jqv::sixth_sense::BasicGroupListViewItemFactory;
using jqv::sixth_sense::Group;
using jqv::sixth_sense::GroupList;
using jqv::sixth_sense::GroupListViewContainer;
using jqv::sixth_sense::GroupListViewItemLayout;
using jqv::sixth_sense::GroupListViewLayout;

// Groups 1 to n; group i has the order i % 3 and the icon (1, 2, 3).
void fill(GroupList& groups, std::uint32_t count)
{
    // With six groups the orders are 1, 2, 0, 1, 2, 0, so each order occurs twice and ties can be
    // checked.
    for (std::uint32_t id = 1; id <= count; ++id) {
        groups.add(Group(MultiID(id), id % 3, MultiID(1, 2, 3), MultiID()));
    }
}

class GroupListViewLayoutTest : public sixthsenseview::SixthSenseViewFixture {
protected:
    void SetUp() override { startViews(); }

    // Builds an empty list 600 wide and 300 high. The caller must still set a container and step
    // the harness before shownViews() has rows to return.
    GroupListViewLayout& makeLayout()
    {
        m_pScroller = jqv::cc_make_shared(jqv::gui::Scroller::create());
        m_pScroller->setContentSize(engine::Size(600.0f, 300.0f));
        m_pRoot->addChildComponent(m_pScroller.get());
        m_pLayout =
            std::make_unique<GroupListViewLayout>(engine::RefPtr<jqv::gui::Scroller>(m_pScroller.get()));
        m_pLayout->setFactory(std::make_shared<BasicGroupListViewItemFactory>());
        return *m_pLayout;
    }

    // Returns non-owning pointers taken from the scroller's current rows. An entry is null if a
    // row is not a GroupListViewItemLayout.
    std::vector<GroupListViewItemLayout*> shownViews() const
    {
        std::vector<GroupListViewItemLayout*> views;
        for (const auto& row : m_pScroller->getRows()) {
            views.push_back(dynamic_cast<GroupListViewItemLayout*>(row.second.get()));
        }
        return views;
    }

    // Members are destroyed in reverse order, so the layout goes before the fixture's hold on the
    // scroller.
    std::shared_ptr<jqv::gui::Scroller> m_pScroller;
    std::unique_ptr<GroupListViewLayout> m_pLayout;
};

TEST_F(GroupListViewLayoutTest, GroupsComeByDescendingOrderAndEqualOrdersKeepTheListsOrder)
{
    GroupList groups;
    fill(groups, 6);
    const GroupListViewContainer container(groups);
    std::vector<std::uint32_t> ids;
    for (const Group& group : container.getGroups()) {
        ids.push_back(group.getId().getValue());
    }
    // Order 2 holds groups 2 and 5, order 1 holds 1 and 4, and order 0 holds 3 and 6; within each
    // pair the order of insertion stays.
    EXPECT_EQ(ids, std::vector<std::uint32_t>({2, 5, 1, 4, 3, 6}));
    EXPECT_EQ(container.getDataCount(), 6U);
    EXPECT_TRUE(GroupListViewContainer(GroupList()).isEmpty());
}

TEST_F(GroupListViewLayoutTest, ACallbackSetLaterReachesTheShownViewsAndTheViewsMadeAfterwards)
{
    GroupList groups;
    fill(groups, 30);
    GroupListViewLayout& layout = makeLayout();
    layout.setContainer(std::make_shared<GroupListViewContainer>(groups));
    harness().step(2);
    const std::vector<GroupListViewItemLayout*> first = shownViews();
    // Rows are 120 high, so a height of 300 covers two and a half of them: three or four views
    // exist although the list has 30 groups.
    ASSERT_GE(first.size(), 3U);
    EXPECT_LE(first.size(), 4U);
    std::vector<std::uint32_t> chosen;
    // The views in first were made before this call, so their clicks prove that the callback is
    // passed on to existing views.
    layout.setSelectCallback([&chosen](const engine::RefPtr<GroupListViewItemLayout>& pView) {
        chosen.push_back(pView->getGroupID().getValue());
    });
    const std::uint32_t firstGroup = first.front()->getGroupID().getValue();
    first.front()->onClicked(nullptr, nullptr);
    // A taller view needs more rows than the pool holds: the factory makes new views.
    m_pScroller->setContentSize(engine::Size(600.0f, 900.0f));
    harness().step(2);
    GroupListViewItemLayout* pLater = nullptr;
    // A view that was not among the first ones must have been made after the callback was set; the
    // last such view is kept.
    for (GroupListViewItemLayout* pView : shownViews()) {
        if (std::find(first.begin(), first.end(), pView) == first.end()) {
            pLater = pView;
        }
    }
    ASSERT_NE(pLater, nullptr);
    pLater->onClicked(nullptr, nullptr);
    ASSERT_EQ(chosen.size(), 2U);
    EXPECT_EQ(chosen[0], firstGroup);
    EXPECT_EQ(chosen[1], pLater->getGroupID().getValue());
}

TEST_F(GroupListViewLayoutTest, TheViewIsABannerButtonAndARefreshWithItsOwnGroupChangesNothing)
{
    const auto pView = jqv::cc_make_shared(GroupListViewItemLayout::create());
    ASSERT_TRUE(pView);
    EXPECT_EQ(pView->getContentSize(), engine::Size(600, 120));
    EXPECT_EQ(pView->getAnchor().value(), 16);
    EXPECT_EQ(pView->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_TRUE(pView->getTouchButton()->isEnabledContentSize());
    EXPECT_FLOAT_EQ(pView->getHighlightedBanner()->getScale(), 0.9f);
    const Group group(MultiID(4U), 1, MultiID(1, 2, 3), MultiID());
    pView->refresh(group);
    EXPECT_EQ(pView->getOpacity(), 255);
    // The opacity of 40 is a marker. A refresh that does its work sets 255, so a surviving 40
    // shows that refreshing with the same group returned early.
    pView->setOpacity(40);
    pView->refresh(group);
    EXPECT_EQ(pView->getOpacity(), 40);
    // Only the group id differs from the earlier group, which is enough to make the refresh run
    // again.
    pView->refresh(Group(MultiID(5U), 1, MultiID(1, 2, 3), MultiID()));
    EXPECT_EQ(pView->getOpacity(), 255);
}

TEST_F(GroupListViewLayoutTest, ANullScrollerIsReportedAndTheFactoryAnswersNullPastTheEnd)
{
    GroupListViewLayout layout{engine::RefPtr<jqv::gui::Scroller>()};
    layout.setFactory(std::make_shared<BasicGroupListViewItemFactory>());
    layout.setContainer(nullptr);
    EXPECT_TRUE(log().contains("Assert failed: scroller is null."));
    GroupList groups;
    // Two groups have the indices 0 and 1, so index 2 is the first one past the end.
    fill(groups, 2);
    const auto pContainer = std::make_shared<GroupListViewContainer>(groups);
    BasicGroupListViewItemFactory factory;
    EXPECT_EQ(factory.createView(nullptr, pContainer, 2), nullptr);
    // The size does not depend on a group being there: even past the end the answer is 600 by 120
    // at the given position.
    EXPECT_EQ(factory.calculateViewSize(engine::Vec2(0, 240), pContainer, 2), engine::Rect(0, 240, 600, 120));
}

} // namespace
