/*
 * Checks how the content view of a box gacha screen places, greys and animates its group icons and
 * pickup prizes. Most tests call startBox, build a view from group records through the fixture
 * class, and then hand the view its items with receivePickupItemInfo, so both answers arrive when
 * the test chooses. The view and the test share one group list: a test changes the list, calls
 * updateView and looks at the components. The last two tests do without that path and call the
 * view's static arrow update and its create function directly.
 */
#include "../../BoxGachaFixture.h"

#include "base/object/CCMakeShared.h"
#include "gacha/gui/boxgacha/BoxGachaContentView.h"
#include "gacha/gui/boxgacha/BoxGachaGroupIcon.h"
#include "gacha/gui/boxgacha/BoxGachaPickupItemCountView.h"
#include "gacha/gui/boxgacha/BoxGachaPickupItemIcon.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"

#include <gtest/gtest.h>

namespace gachatest {
namespace {

using jqv::BoxGachaContentView;

// Expected red channel of a greyed component; one left at full colour reads 255. The tests compare
// red alone.
constexpr std::uint32_t kGrey = 120;

// Makes an item that carries nothing but its ID. The ID ties it to a prize: an item of 0x01000101
// belongs to the group record whose last argument is 0x01000101.
std::shared_ptr<jqv::ItemOne> itemOf(std::uint32_t masterID)
{
    auto pSrc = std::make_shared<jqv::ItemSrcOne>();
    pSrc->id = jqv::MultiID(masterID);
    return std::make_shared<jqv::ItemOne>(pSrc);
}

// A component may give a null child list, which counts as 0 here, so an empty holder compares the
// same whether or not it has a list.
std::size_t childCount(const jqv::gui::Component& component)
{
    const auto* pChildren = component.getChildComponents();
    return pChildren ? pChildren->size() : 0;
}

// Keeps the group list as a member, so that a test can lower a count after the view has received
// the list.
class BoxGachaContentViewTest : public BoxGachaFixture {
protected:
    // A view on the stage for the record, given the groups as the table's answer.
    std::shared_ptr<BoxGachaContentView> view(const BoxSetup& setup,
                                              const std::vector<GmClProto::box_gacha_item_group_t>& records)
    {
        // A failed create is passed on as null, so each caller asserts on the result before it
        // uses the view.
        BoxGachaContentView* pMade = BoxGachaContentView::create(boxGacha(setup));
        if (pMade == nullptr) {
            return nullptr;
        }
        // The caller gets its own handle besides the stage's, as the tests still hold the view
        // when they take it off the stage.
        auto pView = jqv::cc_make_shared(pMade);
        m_pWindowRoot->addChildComponent(pMade);
        m_pList = std::shared_ptr<jqv::BoxGachaItemGroupList>(
            jqv::BoxGachaItemGroupList::create(9, groups(records)));
        // The list is delivered by a direct call, so the group icons can be read as soon as this
        // function returns, with no frame stepped.
        pView->receiveBoxGachaItemGroupList(m_pList);
        return pView;
    }

    std::shared_ptr<jqv::BoxGachaItemGroupList> m_pList;
};

// What decides between the two containers is the number of icons made, not the number of
// categories in the list. The page arrows follow the same choice: they show with the scroll area
// and are hidden with the plain group.
TEST_F(BoxGachaContentViewTest, PutsUpToThreeGroupIconsInThePlainGroupAndFourOrMoreInTheScrollArea)
{
    startBox();
    // The icons are the category and name pairs set up for the box, and categories gives one group
    // record per entry. The shown field is the expected order of the icons made.
    struct Case {
        std::vector<std::pair<std::uint32_t, std::string>> icons;
        std::vector<std::uint32_t> categories;
        bool scrolled;
        std::vector<std::uint32_t> shown;
    };
    // The first case has four categories but no icon for category 0, so three icons remain and the
    // plain group is used. The second sets its icons up as 4, 1, 2, 3 and still expects 1, 2, 3,
    // 4, so the setup order does not decide the display order.
    const Case cases[] = {
        {{{1, "a"}, {2, "b"}, {3, "c"}}, {0, 1, 2, 3}, false, {1, 2, 3}},
        {{{4, "d"}, {1, "a"}, {2, "b"}, {3, "c"}}, {1, 2, 3, 4}, true, {1, 2, 3, 4}},
        // A category without an icon of its own gets none; the others keep their order.
        {{{3, "c"}, {1, "a"}}, {1, 2, 3}, false, {1, 3}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.categories.size());
        BoxSetup setup;
        setup.icons = one.icons;
        std::vector<GmClProto::box_gacha_item_group_t> records;
        for (const std::uint32_t category : one.categories) {
            // The size before the push serves as the group's index, giving 0, 1, 2 and so on
            // without a second counter.
            records.push_back(
                group(static_cast<std::uint32_t>(records.size()), 2, 1, category, 0, 0x01000000 + category));
        }
        const auto pView = view(setup, records);
        ASSERT_NE(pView, nullptr);
        std::vector<std::uint32_t> shown;
        for (const jqv::BoxGachaGroupIcon* pIcon : pView->getGroupIcons()) {
            shown.push_back(pIcon->getCategory());
        }
        EXPECT_EQ(shown, one.shown);
        auto* pArea = part<jqv::gui::ScrollArea>(*pView->getLayout(), "scrollAreaGroupIcon");
        EXPECT_EQ(pArea->isVisible(), one.scrolled);
        EXPECT_EQ(part<jqv::gui::Image>(*pView->getLayout(), "imagePrevPage")->isVisible(), one.scrolled);
        EXPECT_EQ(part<jqv::gui::Image>(*pView->getLayout(), "imageNextPage")->isVisible(), one.scrolled);
        // The icons must sit in one container while the other stays empty: the second case expects
        // 0 children here and 4 in the scroll area.
        EXPECT_EQ(childCount(*part<jqv::gui::Group>(*pView->getLayout(), "groupGroupIcon")),
                  one.scrolled ? 0u : one.shown.size());
        EXPECT_EQ(childCount(*pArea->getGroup()), one.scrolled ? one.shown.size() : 0u);
        // Takes this case's view off the stage before the next case adds its own to the same root.
        pView->removeFromParent();
    }
}

// Of the counts tried, 3 has a numbered layout, while 2 and 4, one below and one above it, fall
// back to the scrolling layout.
TEST_F(BoxGachaContentViewTest, LaysThePickupPrizesOutInTheNumberedLayoutWhenItExistsElseInTheScrollingOne)
{
    startBox();
    struct Case {
        std::uint32_t pickups;
        bool numbered;
    };
    for (const Case one : {Case{3, true}, Case{2, false}, Case{4, false}}) {
        SCOPED_TRACE(one.pickups);
        std::vector<GmClProto::box_gacha_item_group_t> records;
        std::vector<std::shared_ptr<jqv::ItemOne>> items;
        for (std::uint32_t at = 0; at < one.pickups; ++at) {
            records.push_back(group(at, 5, 5, 0, 0, 0x01000100 + at));
            // Each item gets the same ID as the group record pushed with it, which is how the view
            // can pair the two.
            items.push_back(itemOf(0x01000100 + at));
        }
        const auto pView = view(BoxSetup(), records);
        ASSERT_NE(pView, nullptr);
        pView->receivePickupItemInfo(items);
        ASSERT_NE(pView->getPickupLayout(), nullptr);
        ASSERT_EQ(pView->getPickupIcons().size(), one.pickups);
        // Whether the scroll area is found tells which of the two layouts was loaded.
        auto* pArea = part<jqv::gui::ScrollArea>(*pView->getPickupLayout(), "scrollAreaItemIcon");
        EXPECT_EQ(pArea != nullptr, !one.numbered);
        for (std::uint32_t at = 0; at < one.pickups; ++at) {
            // Counters are looked up by group index, whereas getPickupIcons is a list in display
            // order whose pairs hold the group index first. The indices here run from 0 without
            // gaps, so one loop variable covers both.
            EXPECT_NE(pView->getCountView(at), nullptr);
            const auto* pIconParent =
                dynamic_cast<const jqv::gui::Component*>(pView->getPickupIcons()[at].second->getParent());
            if (one.numbered) {
                // The slot number is the display position, not the group index. With three groups
                // of equal order the highest index comes first, so item_0 holds the prize of group
                // 2.
                EXPECT_EQ(pIconParent,
                          part<jqv::gui::Component>(*pView->getPickupLayout(), "item_" + std::to_string(at)));
            } else {
                EXPECT_EQ(pIconParent->getName(), "groupItemIcon");
            }
        }
        pView->removeFromParent();
    }
}

// Runs once with three prizes and once with two, because the two layouts take the touch on
// different buttons.
TEST_F(BoxGachaContentViewTest, OpensThePrizesDetailWithoutCommandButtonsOnATouch)
{
    startBox();
    for (const std::uint32_t pickups : {3u, 2u}) {
        SCOPED_TRACE(pickups);
        std::vector<GmClProto::box_gacha_item_group_t> records;
        std::vector<std::shared_ptr<jqv::ItemOne>> items;
        for (std::uint32_t at = 0; at < pickups; ++at) {
            // The order grows with the index here, so the last group made is the first prize
            // shown.
            records.push_back(group(at, 5, 5, 0, at, 0x01000100 + at));
            items.push_back(itemOf(0x01000100 + at));
        }
        const auto pView = view(BoxSetup(), records);
        ASSERT_NE(pView, nullptr);
        pView->receivePickupItemInfo(items);
        // Forgets earlier detail requests, so the count of one below belongs to this touch alone.
        m_pView->details.clear();
        jqv::gui::Component* pIcon = pView->getPickupIcons()[0].second.get();
        jqv::gui::Button* pTouch = m_pView->getTouchButton(*pIcon);
        if (pickups == 2) {
            // The scrolling layout's prize takes the touch on its own button.
            auto* pPrize = dynamic_cast<jqv::gui::Component*>(pIcon->getParent()->getParent());
            pTouch = part<jqv::gui::Button>(*pPrize, "buttonIcon");
        }
        ASSERT_NE(pTouch, nullptr);
        pTouch->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        ASSERT_EQ(m_pView->details.size(), 1u);
        // The expected ID is worked out from the group index stored with the icon. If the first
        // prize is group 2, its item must be 0x01000102.
        EXPECT_EQ(m_pView->details[0].item.itemID,
                  jqv::MultiID(0x01000100 + pView->getPickupIcons()[0].first));
        EXPECT_EQ(m_pView->details[0].buttonViewFlags, 0u);
        EXPECT_EQ(m_pView->details[0].viewMode, 1);
        pView->removeFromParent();
    }
}

// Three groups but two items: the layout is still the numbered one for three. The middle prize,
// group 1, leaves item_1 empty, and the others do not move up to fill the gap.
TEST_F(BoxGachaContentViewTest, LeavesOutAPickupPrizeTheItemCacheDidNotReturn)
{
    startBox();
    const auto pView = view(BoxSetup(), {group(0, 5, 5, 0, 0, 0x01000100), group(1, 5, 5, 0, 0, 0x01000101),
                                         group(2, 5, 5, 0, 0, 0x01000102)});
    ASSERT_NE(pView, nullptr);
    pView->receivePickupItemInfo({itemOf(0x01000100), itemOf(0x01000102)});
    ASSERT_EQ(pView->getPickupIcons().size(), 2u);
    EXPECT_EQ(pView->getCountView(1), nullptr);
    EXPECT_EQ(childCount(*part<jqv::gui::Component>(*pView->getPickupLayout(), "item_1")), 0u);
}

TEST_F(BoxGachaContentViewTest, GreysAnEmptiedPrizeAndMakesItsAcquiredMarkOnce)
{
    startBox();
    // Group 0 has one of its two left, so a single acquisition empties it, while groups 1 and 2
    // stay full as the comparison.
    const auto pView = view(BoxSetup(), {group(0, 2, 1, 0, 0, 0x01000100), group(1, 2, 2, 0, 0, 0x01000101),
                                         group(2, 2, 2, 0, 0, 0x01000102)});
    ASSERT_NE(pView, nullptr);
    pView->receivePickupItemInfo({itemOf(0x01000100), itemOf(0x01000101), itemOf(0x01000102)});
    // The holder is there from the start, but the mark inside it is made when the prize runs out.
    jqv::gui::Component* pHolder = pView->getAcquiredMarkHolder(0);
    ASSERT_NE(pHolder, nullptr);
    EXPECT_EQ(childCount(*pHolder), 0u);

    m_pList->acquiredItemGroup(0);
    pView->updateView();
    // The second update must find the mark already made; if it added another, the count below
    // would be 2.
    pView->updateView();
    ASSERT_EQ(childCount(*pHolder), 1u);
    auto* pMark = part<jqv::gui::Image>(*pHolder, BoxGachaContentView::kAcquiredMarkName);
    ASSERT_NE(pMark, nullptr);
    EXPECT_TRUE(pMark->isVisible());
    EXPECT_EQ(pView->getCountView(0)->getLayout()->getColor().r, kGrey);
    // The pickup order is by order, then index, higher first: group 0 is the last prize.
    ASSERT_EQ(pView->getPickupIcons()[2].first, 0u);
    EXPECT_EQ(pView->getPickupIcons()[2].second->getColor().r, kGrey);
    // The counter is looked up by group index and the icon by display position, so these two lines
    // check group 1 and then group 2.
    EXPECT_EQ(pView->getCountView(1)->getLayout()->getColor().r, 255u);
    EXPECT_EQ(pView->getPickupIcons()[0].second->getColor().r, 255u);
    EXPECT_EQ(childCount(*pView->getAcquiredMarkHolder(1)), 0u);
}

TEST_F(BoxGachaContentViewTest, PopsThePrizesAndTheirCountersInOneAfterAnother)
{
    startBox();
    const auto pView = view(BoxSetup(), {group(0, 2, 2, 0, 0, 0x01000100), group(1, 2, 2, 0, 0, 0x01000101),
                                         group(2, 2, 2, 0, 0, 0x01000102)});
    ASSERT_NE(pView, nullptr);
    pView->receivePickupItemInfo({itemOf(0x01000100), itemOf(0x01000101), itemOf(0x01000102)});
    // Icon and counter alternate in display order, matching the order of the expected times
    // further down.
    std::vector<jqv::gui::Component*> nodes;
    for (std::uint32_t at = 0; at < 3; ++at) {
        nodes.push_back(pView->getPickupIcons()[at].second.get());
        nodes.push_back(pView->getCountView(pView->getPickupIcons()[at].first));
    }
    for (const jqv::gui::Component* pNode : nodes) {
        EXPECT_EQ(pNode->getOpacity(), 0);
    }
    // Icon k pops after 0.16 + 0.05 k s, counter k after 0.18 + 0.05 k s: each shows within a frame of it.
    const double frame = harness().frameInterval();
    // A time of -1 means not shown yet. A node that never appears keeps it and fails the
    // comparison at the end.
    std::vector<double> shownAt(nodes.size(), -1.0);
    // The time starts at one frame because the check follows the step. The half second outlasts
    // the last pop at 0.28 s.
    for (double elapsed = frame; elapsed < 0.5; elapsed += frame) {
        harness().step();
        for (std::size_t at = 0; at < nodes.size(); ++at) {
            if (shownAt[at] < 0.0 && nodes[at]->getOpacity() == 255) {
                shownAt[at] = elapsed;
            }
        }
    }
    // For the third prize, k is 2: the icon is due at 0.16 + 0.10 = 0.26 s and its counter at 0.18
    // + 0.10 = 0.28 s.
    const std::vector<double> expected = {0.16, 0.18, 0.21, 0.23, 0.26, 0.28};
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        EXPECT_NEAR(shownAt[at], expected[at], frame * 1.5) << at;
    }
}

TEST_F(BoxGachaContentViewTest, GreysTheArrowsByTheScrollPosition)
{
    startBox();
    auto* pArea = jqv::gui::ScrollArea::create();
    auto pKept = jqv::cc_make_shared(pArea);
    pArea->setScrollDirection(jqv::gui::ScrollArea::kScrollHorizontal);
    pArea->setContentSize(engine::Size(200.0f, 100.0f));
    jqv::gui::Image* pPrevious = jqv::gui::Image::create();
    jqv::gui::Image* pNext = jqv::gui::Image::create();
    auto pPreviousKept = jqv::cc_make_shared(pPrevious);
    auto pNextKept = jqv::cc_make_shared(pNext);
    // Reads both colours anew at each call, so the same lambda serves after each update.
    const auto arrows = [&] { return std::make_pair(pPrevious->getColor().r, pNext->getColor().r); };
    using Arrows = std::pair<std::uint8_t, std::uint8_t>;

    // Content that fits: both grey.
    BoxGachaContentView::updateScrollArea(pArea, pPrevious, pNext);
    EXPECT_EQ(arrows(), Arrows(kGrey, kGrey));

    jqv::gui::Component* pWide = jqv::gui::Component::create();
    // At 600 wide in an area of 200, the content overflows by 400, which gives the area two
    // distinct ends.
    pWide->setContentSize(engine::Size(600.0f, 100.0f));
    pArea->addChildComponent(pWide);
    float min = 0.0f;
    float max = 0.0f;
    // The test does not assume which limit is the start. It moves to both and lets the scroll
    // position, 0 or 1, decide which arrow must be grey.
    pArea->calcLimitArea(min, max);
    for (const float at : {min, max}) {
        pArea->updateGroupCurrentPosition(engine::Vec2(at, 0.0f));
        BoxGachaContentView::updateScrollArea(pArea, pPrevious, pNext);
        if (pArea->getScrollPosition() <= 0.0f) {
            EXPECT_EQ(arrows(), Arrows(kGrey, 255));
        } else {
            EXPECT_FLOAT_EQ(pArea->getScrollPosition(), 1.0f);
            EXPECT_EQ(arrows(), Arrows(255, kGrey));
        }
    }
}

TEST_F(BoxGachaContentViewTest, FailsWithoutAPartOfItsLayout)
{
    // Swaps in a copy of the content layout that lacks the scroll area; the view must then refuse
    // to be made and return null.
    startBox({{"gui/gacha/boxgacha/content_layout/box_gacha_content.lua",
               without("box_gacha_content.lua", "scrollAreaGroupIcon")}});
    log().clear();
    EXPECT_EQ(BoxGachaContentView::create(boxGacha(BoxSetup())), nullptr);
    EXPECT_TRUE(log().contains("Failed to get component [box gacha content view]."));
}

} // namespace
} // namespace gachatest
