/*
 * Checks the icon of a box category and the pop-up that lists the category's prizes. A test makes
 * the group list first, since icons and pop-ups both take their groups from it, and then opens the
 * pop-up by tapping an icon or through the window manager. The cells wait for two events, the end
 * of the pop-up's own animation and the arrival of the items, and the tests bring these about in
 * both orders. The rest covers the delayed close and the failure of each component when its layout
 * is incomplete.
 */
#include "../../BoxGachaFixture.h"

#include "base/object/CCMakeShared.h"
#include "gacha/gui/boxgacha/BoxGachaGroupIcon.h"
#include "gacha/gui/boxgacha/BoxGachaGroupItemIcon.h"
#include "gacha/gui/boxgacha/BoxGachaGroupItemListWindow.h"
#include "gacha/gui/boxgacha/BoxGachaPickupItemCountView.h"
#include "gui/GridView.h"
#include "gui/Group.h"
#include "gui/Image.h"

#include <gtest/gtest.h>

namespace gachatest {
namespace {

using jqv::BoxGachaGroupItemListWindow;

// Expected red channel of a greyed icon or cell; an available one reads 255.
constexpr std::uint8_t kListGrey = 120;

// Collects the grid's rows that are prize cells and passes over rows of another type. An empty
// result means that no cell has been made yet.
std::vector<jqv::BoxGachaGroupItemIcon*> cellsOf(const jqv::gui::GridView& grid)
{
    std::vector<jqv::BoxGachaGroupItemIcon*> cells;
    for (const auto& row : grid.getRows()) {
        if (auto* pCell = dynamic_cast<jqv::BoxGachaGroupItemIcon*>(row.second.get())) {
            cells.push_back(pCell);
        }
    }
    return cells;
}

class BoxGachaGroupItemListWindowTest : public BoxGachaFixture {
protected:
    // Needs makeList first, because the icon takes its counts from that list. Returns null if the
    // icon cannot be made.
    std::shared_ptr<jqv::BoxGachaGroupIcon> iconOf(std::uint32_t category)
    {
        jqv::BoxGachaGroupIcon* pIcon =
            jqv::BoxGachaGroupIcon::create(jqv::BoxGachaGroupIconInfo(category, "grp_c"), m_pList);
        if (pIcon == nullptr) {
            return nullptr;
        }
        m_pWindowRoot->addChildComponent(pIcon);
        return jqv::cc_make_shared(pIcon);
    }

    void makeList(const std::vector<GmClProto::box_gacha_item_group_t>& records)
    {
        m_pList = std::shared_ptr<jqv::BoxGachaItemGroupList>(
            jqv::BoxGachaItemGroupList::create(9, groups(records)));
    }

    // Taps the category's icon and waits for its pop-up.
    std::shared_ptr<BoxGachaGroupItemListWindow> openFrom(jqv::BoxGachaGroupIcon& icon)
    {
        auto* pButton = part<jqv::gui::Button>(*icon.getLayout(), "buttonIcon");
        pButton->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
        // The outcome of the wait is not checked here. If the pop-up never opens, the search
        // returns null and the caller's assertion fails.
        harness().runUntil(
            [] { return jqv::gui::WindowManager::searchWindow<BoxGachaGroupItemListWindow>() != nullptr; });
        return jqv::gui::WindowManager::searchWindow<BoxGachaGroupItemListWindow>();
    }

    // Held by the fixture so that the groups passed to icons and pop-ups outlast the statements
    // that create them.
    std::shared_ptr<jqv::BoxGachaItemGroupList> m_pList;
};

TEST_F(BoxGachaGroupItemListWindowTest, GreysAnEmptyCategoryWithItsMarkAndEveryCellOfItsPopUp)
{
    startBox();
    logIn();
    // Category 1 has two groups with nothing left, so its icon is greyed. Category 2 still has 2
    // of 4 and stays in full colour.
    makeList({group(0, 2, 0, 1, 0, 0x01000201), group(1, 3, 0, 1, 1, 0x01000202),
              group(2, 4, 2, 2, 0, 0x01000203)});
    const auto pEmpty = iconOf(1);
    const auto pFull = iconOf(2);
    ASSERT_NE(pEmpty, nullptr);
    ASSERT_NE(pFull, nullptr);
    EXPECT_EQ(part<jqv::gui::Group>(*pEmpty->getLayout(), "groupContent")->getColor().r, kListGrey);
    EXPECT_TRUE(part<jqv::gui::Image>(*pEmpty->getLayout(), "imageAllItemAcquired")->isVisible());
    EXPECT_EQ(part<jqv::gui::Group>(*pFull->getLayout(), "groupContent")->getColor().r, 255);
    EXPECT_FALSE(part<jqv::gui::Image>(*pFull->getLayout(), "imageAllItemAcquired")->isVisible());
    EXPECT_EQ(pEmpty->getIconImagePath(), "gui/gacha/boxgacha/group/grp_c.png");

    const auto pWindow = openFrom(*pEmpty);
    ASSERT_NE(pWindow, nullptr);
    ASSERT_EQ(pWindow->getContainer()->data.size(), 2u);
    // The category's display order: order, then index, higher first.
    EXPECT_EQ(pWindow->getContainer()->data[0]->group->getIndex(), 1u);
    // The IDs are answered in record order, yet the first cell must still be group 1 with item
    // 0x01000202, as checked below.
    answerItems({0x01000201, 0x01000202});
    harness().runFor(0.1);
    const auto cells = cellsOf(*pWindow->getGrid());
    ASSERT_EQ(cells.size(), 2u);
    for (const jqv::BoxGachaGroupItemIcon* pCell : cells) {
        EXPECT_EQ(pCell->getLayout()->getColor().r, kListGrey);
        EXPECT_NE(pCell->getItem(), nullptr);
    }
    // A cell's touch opens its item's detail without command buttons.
    m_pView->details.clear();
    part<jqv::gui::Button>(*cells[0]->getLayout(), "buttonIcon")
        ->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    ASSERT_EQ(m_pView->details.size(), 1u);
    EXPECT_EQ(m_pView->details[0].item.itemID, jqv::MultiID(0x01000202));
    EXPECT_EQ(m_pView->details[0].buttonViewFlags, 0u);
}

TEST_F(BoxGachaGroupItemListWindowTest,
       PopsTheCellsInOnlyAfterBothThePopUpAndTheItemsAndFreesTheGridAfterTheLast)
{
    startBox();
    logIn();
    std::vector<GmClProto::box_gacha_item_group_t> records;
    std::vector<std::uint32_t> ids;
    for (std::uint32_t at = 0; at < 5; ++at) {
        // The order falls from 4 to 0 as the index rises. Higher orders come first, so the cells
        // appear in the order of the records.
        records.push_back(group(at, 2, 1, 3, 4 - at, 0x01000300 + at));
        ids.push_back(0x01000300 + at);
    }
    makeList(records);
    const auto pIcon = iconOf(3);
    ASSERT_NE(pIcon, nullptr);
    const auto pWindow = openFrom(*pIcon);
    ASSERT_NE(pWindow, nullptr);
    // The pop-up ends after 0.2 s; the items come later, and only then do the cells pop in.
    harness().runFor(0.5);
    EXPECT_TRUE(cellsOf(*pWindow->getGrid()).empty());
    answerItems(ids);
    // The cells exist as soon as the items are answered, but the grid takes no touch until the
    // last one has popped in.
    const auto cells = cellsOf(*pWindow->getGrid());
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_FALSE(pWindow->getGrid()->isTouchEnabled());
    const double frame = harness().frameInterval();
    std::vector<double> shownAt(cells.size(), -1.0);
    double touchableAt = -1.0;
    for (double elapsed = frame; elapsed < 1.0; elapsed += frame) {
        harness().step();
        for (std::size_t at = 0; at < cells.size(); ++at) {
            if (shownAt[at] < 0.0 && cells[at]->getGroupContent()->getOpacity() == 255) {
                shownAt[at] = elapsed;
            }
        }
        if (touchableAt < 0.0 && pWindow->getGrid()->isTouchEnabled()) {
            touchableAt = elapsed;
        }
    }
    // Cell k is due 0.30 + 0.05 k s after the items arrive, so the fifth comes at 0.30 + 0.20 =
    // 0.50 s. The grid becomes touchable once that cell's own animation has ended.
    const std::vector<double> expected = {0.30, 0.35, 0.40, 0.45, 0.50};
    for (std::size_t at = 0; at < cells.size(); ++at) {
        EXPECT_NEAR(shownAt[at], expected[at], frame * 1.5) << at;
    }
    EXPECT_NEAR(touchableAt, 0.50 + BoxGachaGroupItemListWindow::kCellPopUpSeconds, frame * 1.5);
}

TEST_F(BoxGachaGroupItemListWindowTest, PopsTheCellsInOnceThePopUpEndsWhenTheItemsCameFirst)
{
    startBox();
    makeList({group(0, 2, 1, 3, 0, 0x01000401)});
    std::shared_ptr<BoxGachaGroupItemListWindow> pWindow;
    // The window is handed over through a callback, so the test waits below until the pointer is
    // set.
    ASSERT_TRUE(jqv::gui::WindowManager::createWindow<BoxGachaGroupItemListWindow>(
        [&](const std::shared_ptr<BoxGachaGroupItemListWindow>& pMade) { pWindow = pMade; },
        engine::Rect(0.0f, 0.0f, 720.0f, 1104.0f), std::string("gui/gacha/boxgacha/group/grp_c.png"),
        m_pList->getItemGroupListByCategory(3)->get()));
    ASSERT_TRUE(harness().runUntil([&] { return pWindow != nullptr; }));
    // Without a connection the item request is bound to complete empty; the test answers first.
    pWindow->receiveItemInfo({});
    const auto cells = cellsOf(*pWindow->getGrid());
    ASSERT_EQ(cells.size(), 1u);
    // At 0.15 s the 0.2 s pop-up is still running, so the cell is there but invisible.
    harness().runFor(0.15);
    EXPECT_EQ(cells[0]->getGroupContent()->getOpacity(), 0);
    // The total is now 0.70 s. The cell was due 0.3 s after the pop-up's end, at about 0.50 s.
    harness().runFor(0.2 + 0.3 + 0.05);
    EXPECT_EQ(cells[0]->getGroupContent()->getOpacity(), 255);
    // An empty answer leaves the cell without an item, but does not keep it from popping in.
    EXPECT_EQ(cells[0]->getItem(), nullptr);
}

TEST_F(BoxGachaGroupItemListWindowTest, ClosesAfterItsAnimationAndAShortDelayWithTheBackButtonOffAtOnce)
{
    startBox();
    makeList({group(0, 2, 1, 3, 0, 0x01000401)});
    std::shared_ptr<BoxGachaGroupItemListWindow> pWindow;
    ASSERT_TRUE(jqv::gui::WindowManager::createWindow<BoxGachaGroupItemListWindow>(
        [&](const std::shared_ptr<BoxGachaGroupItemListWindow>& pMade) { pWindow = pMade; },
        engine::Rect(0.0f, 0.0f, 720.0f, 1104.0f), std::string(),
        m_pList->getItemGroupListByCategory(3)->get()));
    ASSERT_TRUE(harness().runUntil([&] { return pWindow != nullptr; }));
    pWindow->receiveItemInfo({});
    // Lets the opening animation of 0.2 s finish before the back button is touched.
    harness().runFor(0.3);
    pWindow->getBackButton()->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    // Two frames are enough for the button to be off while the window is still open, so a second
    // touch cannot start another close.
    harness().step(2);
    EXPECT_FALSE(pWindow->getBackButton()->isTouchEnabled());
    EXPECT_NE(jqv::gui::WindowManager::searchWindow<BoxGachaGroupItemListWindow>(), nullptr);
    // The closing animation is over by now, but the window stays for the close delay and goes
    // within the next wait.
    harness().runFor(BoxGachaGroupItemListWindow::kPopUpSeconds);
    EXPECT_NE(jqv::gui::WindowManager::searchWindow<BoxGachaGroupItemListWindow>(), nullptr);
    harness().runFor(BoxGachaGroupItemListWindow::kCloseDelaySeconds + 0.1);
    EXPECT_EQ(jqv::gui::WindowManager::searchWindow<BoxGachaGroupItemListWindow>(), nullptr);
}

TEST_F(BoxGachaGroupItemListWindowTest, FailsEachBoxComponentWithoutAPartOfItsLayout)
{
    // All four layouts are replaced at once. Each component logs its own name, so the checks can
    // share one log without being confused.
    startBox({{"gui/gacha/box_gacha_group_icon.lua", without("box_gacha_group_icon.lua", "groupCountInfo")},
              {"gui/gacha/box_gacha_group_item_list.lua",
               without("box_gacha_group_item_list.lua", "buttonBlackCurtain")},
              {"gui/gacha/box_gacha_pickup_item_count.lua",
               without("box_gacha_pickup_item_count.lua", "bmfontLabelMaxCount")},
              {"gui/gacha/box_gacha_group_item_icon.lua", ""}});
    makeList({group(0, 2, 1, 3, 0, 0x01000401)});
    log().clear();
    EXPECT_EQ(jqv::BoxGachaGroupIcon::create(jqv::BoxGachaGroupIconInfo(3, "grp_c"), m_pList), nullptr);
    EXPECT_TRUE(log().contains("Failed to get component [box gacha group icon]."));
    // Called directly instead of through the window manager, so the failed creation is seen as a
    // null return.
    EXPECT_EQ(BoxGachaGroupItemListWindow::create(engine::Rect(0, 0, 720, 1104), "",
                                                  m_pList->getItemGroupListByCategory(3)->get()),
              nullptr);
    EXPECT_TRUE(log().contains("Failed to get component [box gacha group item list window]."));
    EXPECT_EQ(jqv::BoxGachaPickupItemCountView::create(1, 2), nullptr);
    EXPECT_TRUE(log().contains("Failed to get component [box gacha pickup item count view]."));
    EXPECT_EQ(jqv::BoxGachaGroupItemIcon::create(), nullptr);
    EXPECT_TRUE(log().contains(
        "Failed to load [box gacha group item icon] file. gui/gacha/box_gacha_group_item_icon.lua"));
}

} // namespace
} // namespace gachatest
