/*
 * Drives the accomplished and the plain garage board lists through a scroller and checks what they
 * keep and what they draw. Kinds go into setDisplayItems, refresh() turns them into board models,
 * and the scroller holds row views for the boards on screen. The tests therefore read two layers:
 * findModelByID for the state of a board, shown or not, and viewOf for its picture. New display
 * items need a refresh() before the boards are read. The last tests build views from altered
 * layouts and expect null plus a log line.
 */
#include "../../GarageListWindowFixture.h"

#include "garage/FilterByFunction.h"
#include "garage/WorkingGarageItemBox.h"
#include "garage/accomplished/gui/list/board/ItemBoardList.h"
#include "garage/gui/list/board/GarageItemBoardList.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/EventArgs.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Scroller.h"
#include "item/SkillOne.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace garagetest {
namespace {

using jqv::accomplished_item_garage::AccomplishedItem;
using jqv::accomplished_item_garage::AccomplishedItemID;
using jqv::accomplished_item_garage::ItemBoardList;
using jqv::accomplished_item_garage::ItemBoardOne;
using jqv::accomplished_item_garage::ItemBoardOneView;
using jqv::garage::GarageItemBoardList;
using jqv::garage::GarageItemBoardOneView;

// The uids are itemId * 100 + at, so kinds with up to 100 uids do not share one: kind 12 with
// three gets 1200, 1201 and 1202. Their number is what the board shows as its stock count.
std::shared_ptr<AccomplishedItem> accomplishedKind(unsigned itemId, std::size_t uids)
{
    std::vector<jqv::uidItemUID> list;
    for (std::size_t at = 0; at < uids; ++at) {
        list.push_back(itemId * 100 + at);
    }
    return std::make_shared<AccomplishedItem>(AccomplishedItemID(jqv::MultiID(itemId), 0),
                                              equipmenttest::item(itemId, 101, 1, 2), list);
}

AccomplishedItemID keyOf(unsigned itemId)
{
    return AccomplishedItemID(jqv::MultiID(itemId), 0);
}

class GarageItemBoardListTest : public GarageListWindowFixture {
protected:
    // A scroller that shows four rows, bound to an accomplished board list of `kinds` kinds.
    void bindKinds(std::size_t kinds)
    {
        startWindows();
        m_pScroller = jqv::cc_make_shared(jqv::gui::Scroller::create());
        // 472 is four rows of 118, so kinds 10 to 13 are visible and kinds 14 and 15 start off
        // screen. Changing either number changes which viewOf calls return null.
        m_pScroller->setContentSize(engine::Size(592.0f, 472.0f));
        m_pWindowRoot->addChildComponent(m_pScroller.get());
        m_pList = ItemBoardList::create();
        m_pList->bindScroller(m_pScroller);
        for (std::size_t at = 0; at < kinds; ++at) {
            // Index, id and stock are tied: index 0 is kind 10 with one uid, index 5 is kind 15
            // with six.
            m_kinds.push_back(accomplishedKind(static_cast<unsigned>(10 + at), at + 1));
        }
        m_pList->setDisplayItems(m_kinds);
        m_pList->setCallbackSelected([this](const std::shared_ptr<ItemBoardOne>& pBoard) {
            m_taps.push_back("tap " + pBoard->getItemID().getItemID().toString());
        });
        m_pList->setCallbackHold([this](const std::shared_ptr<ItemBoardOne>& pBoard) {
            m_taps.push_back("hold " + pBoard->getItemID().getItemID().toString());
        });
        m_pList->refresh();
    }

    // Skips rows of another type. The pointers are borrowed from the scroller's rows, so fetch
    // them again after a refresh or a scroll.
    std::vector<ItemBoardOneView*> visibleViews() const
    {
        std::vector<ItemBoardOneView*> views;
        for (const auto& row : m_pScroller->getRows()) {
            if (auto* pView = dynamic_cast<ItemBoardOneView*>(row.second.get())) {
                views.push_back(pView);
            }
        }
        return views;
    }

    // Gives null both for a kind that is not listed and for one that is listed but off screen, so
    // null alone does not show that a board is gone.
    ItemBoardOneView* viewOf(unsigned itemId) const
    {
        for (ItemBoardOneView* pView : visibleViews()) {
            if (pView->getModel()->getItemID() == keyOf(itemId)) {
                return pView;
            }
        }
        return nullptr;
    }

    std::shared_ptr<jqv::gui::Scroller> m_pScroller;
    engine::RefPtr<ItemBoardList> m_pList;
    std::vector<std::shared_ptr<AccomplishedItem>> m_kinds;
    std::vector<std::string> m_taps;
};

// Right after refresh() the four visible rows are transparent with one action running. Kind 15
// comes into view later by scrolling and must appear without that action, already showing its
// stock of 6.
TEST_F(GarageItemBoardListTest, LaysRowsOf592By118AndStagesInOnlyTheBoardsShownAtTheRefresh)
{
    bindKinds(6);
    ASSERT_EQ(m_pScroller->getItemRects().size(), 6u);
    for (const engine::Rect& rect : m_pScroller->getItemRects()) {
        EXPECT_EQ(rect.size.width, 592.0f);
        EXPECT_EQ(rect.size.height, 118.0f);
    }
    const std::vector<ItemBoardOneView*> shown = visibleViews();
    ASSERT_EQ(shown.size(), 4u);
    for (ItemBoardOneView* pView : shown) {
        EXPECT_EQ(pView->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
        EXPECT_FALSE(pView->getAnchor().hasAny(jqv::EnumFlags<jqv::gui::Anchor>(
            static_cast<int>(jqv::gui::Anchor::kTop) | static_cast<int>(jqv::gui::Anchor::kBottom) |
            static_cast<int>(jqv::gui::Anchor::kVerticalCenter))));
        EXPECT_EQ(pView->getRoot()->getNumberOfRunningActions(), 1u);
        EXPECT_EQ(pView->getRoot()->getOpacity(), 0);
    }
    harness().step(30);
    m_pScroller->setFocusIndex(5, 0.0f);
    harness().step();
    ItemBoardOneView* pLater = viewOf(15);
    ASSERT_NE(pLater, nullptr);
    EXPECT_EQ(pLater->getRoot()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(pLater->getLabelStockCount()->getNumber(), 6);
}

TEST_F(GarageItemBoardListTest, KeepsSelectionAcrossRefreshesAndRedrawsOnlyAVisibleKey)
{
    bindKinds(6);
    m_pList->setSelectedItem({keyOf(11), true, 2});
    m_pList->refresh(keyOf(11));
    ASSERT_NE(viewOf(11), nullptr);
    EXPECT_TRUE(viewOf(11)->getImageSelected()->isVisible());
    EXPECT_EQ(viewOf(11)->getLabelSelectedCount()->getNumber(), 2);

    // Kind 15 lies below the four visible rows, so there is no view to redraw. The call must cope
    // with that and still leave the count of 4 in the model, where it also has to survive the next
    // full refresh.
    m_pList->setSelectedItem({keyOf(15), true, 4});
    m_pList->refresh(keyOf(15));
    EXPECT_EQ(viewOf(15), nullptr);

    m_pList->refresh();
    EXPECT_TRUE(m_pList->findModelByID(keyOf(11))->selected);
    EXPECT_EQ(m_pList->findModelByID(keyOf(15))->selectedCount, 4u);
    // Clearing drops the selected flag and leaves selectedCount at 2, so code that uses the count
    // has to test the flag first.
    m_pList->clearSelected();
    EXPECT_FALSE(m_pList->findModelByID(keyOf(11))->selected);
    EXPECT_EQ(m_pList->findModelByID(keyOf(11))->selectedCount, 2u);
    EXPECT_EQ(m_pList->findModelByID(keyOf(99)), nullptr);
}

TEST_F(GarageItemBoardListTest, FindsEachBoardByItsKeyAfterTheRowsChange)
{
    bindKinds(6);
    m_pList->setSelectedItem({keyOf(13), true, 3});
    const auto pKept = m_pList->findModelByID(keyOf(13));
    // The rows reversed, two dropped and a new kind first.
    std::vector<std::shared_ptr<AccomplishedItem>> rows = {accomplishedKind(40, 1)};
    // rend() - 2 stops before the last two reversed entries, kinds 11 and 10. The new rows are 40,
    // 15, 14, 13 and 12. Kind 13 happens to stay at index 3 while 12, 14 and 15 move, so the loop
    // below would catch a position left over from the earlier refresh.
    for (auto at = m_kinds.rbegin(); at != m_kinds.rend() - 2; ++at) {
        rows.push_back(*at);
    }
    m_pList->setDisplayItems(rows);
    m_pList->refresh();
    ASSERT_EQ(m_pList->getBoards().size(), 5u);
    for (std::size_t at = 0; at < rows.size(); ++at) {
        EXPECT_EQ(m_pList->findModelByID(rows[at]->id), m_pList->getBoards()[at]) << at;
    }
    // Pointer equality shows that the board object was reused, which is how its selection outlives
    // new display items.
    EXPECT_EQ(m_pList->findModelByID(keyOf(13)), pKept);
    EXPECT_EQ(pKept->selectedCount, 3u);
    for (const unsigned dropped : {10u, 11u}) {
        EXPECT_EQ(m_pList->findModelByID(keyOf(dropped)), nullptr) << dropped;
    }
    m_pList->setSelectedItem({keyOf(40), true, 1});
    EXPECT_TRUE(m_pList->getBoards().front()->selected);
}

TEST_F(GarageItemBoardListTest, AKindDroppedForOneRefreshComesBackOnAFreshBoard)
{
    bindKinds(3);
    m_pList->setSelectedItem({keyOf(11), true, 2});
    // Holding the old board keeps its memory in use, so a new board cannot get the same address
    // and the EXPECT_NE below means something.
    const auto pDropped = m_pList->findModelByID(keyOf(11));
    m_pList->setDisplayItems({m_kinds[0], m_kinds[2]});
    m_pList->refresh();
    m_pList->setDisplayItems({m_kinds[0], m_kinds[1], m_kinds[2]});
    m_pList->refresh();

    const auto pBack = m_pList->findModelByID(keyOf(11));
    ASSERT_NE(pBack, nullptr);
    EXPECT_NE(pBack, pDropped);
    // Missing a single refresh is enough to lose a board together with its selection; the kind
    // starts again unselected with a count of 0.
    EXPECT_FALSE(pBack->selected);
    EXPECT_EQ(pBack->selectedCount, 0u);
    EXPECT_EQ(m_pList->getBoards()[1], pBack);
    EXPECT_EQ(m_pList->findModelByID(keyOf(12)), m_pList->getBoards()[2]);
}

TEST_F(GarageItemBoardListTest, AKindListedTwiceSharesItsKeptBoardAndANewOneGetsTwoBoards)
{
    bindKinds(2);
    const auto pKept = m_pList->findModelByID(keyOf(10));
    const auto pNew = accomplishedKind(50, 1);
    // Both entries of kind 10 match the one board kept from the previous refresh. Kind 50 has no
    // earlier board, so its two entries get a new one each, and the lookup by key gives the first
    // of them.
    m_pList->setDisplayItems({m_kinds[0], pNew, m_kinds[0], pNew});
    m_pList->refresh();
    const auto& boards = m_pList->getBoards();
    ASSERT_EQ(boards.size(), 4u);
    EXPECT_EQ(boards[0], pKept);
    EXPECT_EQ(boards[2], pKept);
    EXPECT_NE(boards[1], boards[3]);
    EXPECT_EQ(m_pList->findModelByID(keyOf(50)), boards[1]);
    EXPECT_EQ(m_pList->findModelByID(keyOf(11)), nullptr);
}

TEST_F(GarageItemBoardListTest, DrawsGrayBoardsInTheNamedColourAndStillReportsTheirTapsAndHolds)
{
    bindKinds(3);
    // The filter names the kinds that stay normal: it returns false for kind 11 alone, and false
    // turns a board gray.
    m_pList->setGrayScaleFilter(std::make_shared<jqv::garage::FilterByFunction>(
        nullptr, [](const std::shared_ptr<AccomplishedItem>& pKind) { return pKind->id != keyOf(11); }));
    m_pList->refresh();
    ASSERT_NE(viewOf(11), nullptr);
    EXPECT_TRUE(m_pList->findModelByID(keyOf(11))->gray);
    EXPECT_EQ(viewOf(11)->getRoot()->getColor(), engine::Color3B(128, 128, 128));
    EXPECT_EQ(viewOf(10)->getRoot()->getColor(), jqv::JQVColor::kDefaultColor);

    auto* pUp = jqv::gui::EventArgs::create(jqv::gui::kEvent_TouchUpInside);
    auto* pHold = jqv::gui::EventArgs::create(jqv::gui::kEvent_TouchHold);
    // The handlers are called directly, without a touch on screen. The tap on gray kind 11 must
    // still arrive, so turning down a gray board is left to the receiver of the callback.
    viewOf(11)->onSelectBoard(nullptr, pUp);
    viewOf(10)->onSelectBoard(nullptr, pHold);
    EXPECT_THAT(m_taps, testing::ElementsAre("tap 000_000_00011", "hold 000_000_00010"));
}

TEST_F(GarageItemBoardListTest, ShowsTheFirstSkillOfEachListOnly)
{
    startWindows();
    const auto skill = [](const std::string& name, int level) {
        jqv::SkillOne one;
        one.name = name;
        one.level = level;
        return one;
    };
    const struct {
        std::vector<jqv::SkillOne> skills;
        std::string name;
        std::string level;
    } cases[] = {
        {{}, "------", ""},
        {{skill("Slash", 3), skill("Guard", 5), skill("Heal", 7)}, "Slash", "Lv.3"},
        {{skill("Top", 2147483647)}, "Top", "Lv.2147483647"},
    };
    const auto pView = jqv::cc_make_shared(ItemBoardOneView::create());
    ASSERT_NE(pView, nullptr);
    // One view serves the three cases in turn, so an update has to overwrite both labels left by
    // the case before. With several skills the first in the list wins, not the one with the
    // highest level.
    for (const auto& one : cases) {
        ItemBoardOneView::updateSkillView(pView->getGroupNativeSkill(), one.skills);
        EXPECT_EQ(pView->getGroupNativeSkill()
                      ->findChildComponentByName<jqv::gui::Label>("labelSkillName")
                      ->getText(),
                  one.name);
        EXPECT_EQ(pView->getGroupNativeSkill()
                      ->findChildComponentByName<jqv::gui::Label>("labelSkillLevel")
                      ->getText(),
                  one.level);
    }
}

// Item ids appear in the names as decimals: 0x01020003 is 16908291. The garage is filled before
// the box selects its items, since the list displays what that call returns.
TEST_F(GarageItemBoardListTest, GarageBoardsShowTheStoredCountOfTheirKind)
{
    startWindows();
    login();
    fillGarage({{0x01020003, 5}, {0x01020004, 1}});
    jqv::garage::WorkingGarageItemBox box;
    const auto pScroller = jqv::cc_make_shared(jqv::gui::Scroller::create());
    pScroller->setContentSize(engine::Size(592.0f, 472.0f));
    m_pWindowRoot->addChildComponent(pScroller.get());
    const engine::RefPtr<GarageItemBoardList> pList = GarageItemBoardList::create();
    pList->bindScroller(pScroller);
    pList->setDisplayItems(box.selectItems());
    pList->refresh();
    std::vector<int> stocks;
    std::vector<std::string> names;
    for (const auto& row : pScroller->getRows()) {
        auto* pView = dynamic_cast<GarageItemBoardOneView*>(row.second.get());
        ASSERT_NE(pView, nullptr);
        stocks.push_back(pView->getLabelStockCount()->getNumber());
        names.push_back(pView->getLabelItemName()->getText());
    }
    EXPECT_THAT(stocks, testing::UnorderedElementsAre(5, 1));
    EXPECT_THAT(names, testing::UnorderedElementsAre("Kind16908291", "Kind16908292"));
}

class GarageItemBoardViewPartTest : public GarageListWindowFixture,
                                    public testing::WithParamInterface<const char*> {};

// Runs once per part name. Both view classes get a layout made for the same missing part, and each
// must return null and log under its own name, so one failure cannot stand in for the other.
TEST_P(GarageItemBoardViewPartTest, FailsWithoutAPartOfItsLayout)
{
    useLayout(GarageItemBoardOneView::kLayoutFile, boardLayout(GetParam()));
    useLayout(ItemBoardOneView::kLayoutFile, boardLayout(GetParam()));
    startWindows();
    EXPECT_EQ(GarageItemBoardOneView::create(), nullptr);
    EXPECT_EQ(ItemBoardOneView::create(), nullptr);
    EXPECT_TRUE(log().contains("Failed to get component [garage item board one view]."));
    EXPECT_TRUE(log().contains("Failed to get component [accomplished_item item board one view]."));
}

INSTANTIATE_TEST_SUITE_P(EveryPart, GarageItemBoardViewPartTest,
                         testing::Values("buttonBoard", "imageBackground", "imageBackgroundBelt",
                                         "groupEquipmentIcon", "imageCategoryIcon", "labelItemName",
                                         "groupNativeSkill", "groupDistributableSkill", "imageSelected",
                                         "bmfontLabelSelectedCount", "bmfontLabelStockCount"));

// A layout that fails to load is logged with the path of its file, under another message than a
// missing part. create() returns null in both cases, so the log is what tells them apart.
TEST_F(GarageItemBoardListTest, LogsAMissingBoardLayout)
{
    useLayout(GarageItemBoardOneView::kLayoutFile, "");
    startWindows();
    EXPECT_EQ(GarageItemBoardOneView::create(), nullptr);
    EXPECT_TRUE(
        log().contains("Failed to load [garage item board one view] file. gui/garage/garage_item_board.lua"));
}

} // namespace
} // namespace garagetest
