/*
 * Exercises the garage item list window and its accomplished variant through probe subclasses. A
 * test starts the windows, open() creates one through WindowManager and looks it up again, and
 * most input is given by calling the window's own handlers directly. The results are read from the
 * current category's settings, the drop-down entries, the boards and the selection. Replacement
 * layouts go in before startWindows(), and garage items before open().
 */
#include "../GarageListWindowFixture.h"

#include "garage/accomplished/gui/list/ItemListWindow.h"
#include "garage/gui/list/GarageItemListWindow.h"
#include "gui/DropDownList.h"
#include "gui/Image.h"
#include "gui/Scroller.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "gui/ToggleButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace garagetest {
namespace {

using jqv::garage::GarageItemFilterTable;
using jqv::garage::GarageItemID;
using jqv::garage::GarageItemSortTable;
using jqv::gui::WindowManager;

// A list window that only counts the selection changes it is told of.
template <class Base> class ProbeWindow : public Base {
public:
    // Refreshes and animates only after init succeeded, since a window that failed may lack the
    // parts those calls use. The flag goes on to finishCreate, and the layout tests below expect
    // null for a failed init.
    static ProbeWindow* create(const engine::Rect& rect)
    {
        auto* pWindow = new ProbeWindow();
        const bool made = pWindow->init(rect);
        if (made) {
            pWindow->refresh();
            pWindow->startAnimation();
        }
        return engine::finishCreate(pWindow, made);
    }
    void onChangedSelectedItem() override { ++changes; }

    // May already be above zero once the window is open, so a test compares it with a value taken
    // beforehand.
    int changes = 0;
};

using GarageProbe = ProbeWindow<jqv::garage::GarageItemListWindow>;
using AccomplishedProbe = ProbeWindow<jqv::accomplished_item_garage::ItemListWindow>;

GarageItemID kind(unsigned itemId)
{
    return GarageItemID(jqv::MultiID(itemId), 0);
}

class GarageItemListWindowTest : public GarageListWindowFixture {
protected:
    // Looks the window up by its type, so a garage probe and an accomplished probe can be open
    // together. The result can be null, which is why tests assert on it before use.
    template <class Window = GarageProbe> std::shared_ptr<Window> open()
    {
        WindowManager::createWindow<Window>(nullptr, engine::Rect(0, 0, 720, 1104));
        harness().step();
        return WindowManager::searchWindow<Window>();
    }

    template <class Window> static std::vector<std::string> entryTexts(const Window& window)
    {
        std::vector<std::string> texts;
        for (const auto& entry : window.getDropDownList()->getEntries()) {
            texts.push_back(entry.text);
        }
        return texts;
    }

    // Imitates a tab press: the active flags are set first so that exactly one tab is on, then the
    // handler runs. The comparison is by text, and a name outside these four would leave every tab
    // in the loop inactive.
    template <class Window> static void chooseTab(Window& window, const std::string& name)
    {
        auto* pTab = window.getTab(name);
        for (const char* other : {"tab_all", "tab_weapon", "tab_protector", "tab_accessory"}) {
            window.getTab(other)->setTabActivate(other == name);
        }
        window.onSelectTabItemType(pTab, nullptr);
    }
};

TEST_F(GarageItemListWindowTest, AFreshDeviceShowsAllAndRarityUpOnEveryTab)
{
    startWindows();
    const auto pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    for (const char* tab : {"tab_all", "tab_weapon", "tab_protector", "tab_accessory"}) {
        pWindow->getSetting()->selectCategory(tab);
        const auto* pInfo = pWindow->getSetting()->getCurrentCategoryInfo();
        EXPECT_EQ(pInfo->filter, GarageItemFilterTable::kAll) << tab;
        EXPECT_EQ(pInfo->sort, GarageItemSortTable::kRarityLess) << tab;
    }
    // The loop left the setting on tab_accessory, but the widgets still show the state from
    // opening, with tab_all active.
    EXPECT_TRUE(pWindow->getTab("tab_all")->isTabActivate());
    EXPECT_FALSE(pWindow->getToggleButtonSortChange()->isSelected());
    EXPECT_EQ(pWindow->getButtonFilter()->getNormalLabel()->getText(), "All items");
    EXPECT_EQ(pWindow->getButtonSort()->getNormalLabel()->getText(), "Rarity +");
}

TEST_F(GarageItemListWindowTest, ReopensOnTheAllTabWithEachTabsStoredChoices)
{
    startWindows();
    {
        // This scope releases its handle before the second open(), so the later checks see a new
        // window that took its choices from storage.
        const auto pWindow = open();
        ASSERT_NE(pWindow, nullptr);
        chooseTab(*pWindow, "tab_weapon");
        // "Skill down" is offered only while the toggle is selected, so the toggle is set before
        // that sort is chosen.
        pWindow->getToggleButtonSortChange()->setSelected(true);
        pWindow->onSelectDropDownListSort("Skill down");
        // kItemCategory needs the category id, here 101, to say which items pass; the
        // kElementWater filter used further down passes 0.
        pWindow->onSelectDropDownListFilter("Sword", GarageItemFilterTable::kItemCategory, 101);
        WindowManager::closeWindow(pWindow);
        harness().step(5);
        // Closing needs a few steps to finish. Without this check the next open() might find the
        // old window and prove nothing about stored choices.
        ASSERT_EQ(WindowManager::searchWindow<GarageProbe>(), nullptr);
    }
    const auto pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getSetting()->getCurrentCategoryInfo()->name, "tab_all");
    // The weapon tab's sort must not leak into the all tab, which keeps its default.
    EXPECT_EQ(pWindow->getSetting()->getCurrentCategoryInfo()->sort, GarageItemSortTable::kRarityLess);
    chooseTab(*pWindow, "tab_weapon");
    // Fetched after the tab change, because the current category is a different one from then on.
    const auto* pWeapon = pWindow->getSetting()->getCurrentCategoryInfo();
    EXPECT_EQ(pWeapon->sort, GarageItemSortTable::kSkillIDGreater);
    EXPECT_EQ(pWeapon->filter, GarageItemFilterTable::kItemCategory);
    EXPECT_EQ(pWeapon->filterCategoryId, 101u);
    EXPECT_EQ(pWindow->getButtonFilter()->getNormalLabel()->getText(), "Sword");
    // The toggle is not stored by name in these checks; it has to agree with the restored sort,
    // and kSkillIDGreater is a descending one.
    EXPECT_TRUE(pWindow->getToggleButtonSortChange()->isSelected());
}

TEST_F(GarageItemListWindowTest, TheSortListOffersOneDirectionAndTheToggleReversesTheSort)
{
    startWindows();
    const auto pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    pWindow->onSelectButtonSort(nullptr, nullptr);
    EXPECT_THAT(entryTexts(*pWindow), testing::ElementsAre("Rarity up", "Skill up"));

    pWindow->getToggleButtonSortChange()->setSelected(true);
    // The state is set before the handler runs because the new direction follows it: selected
    // turns kRarityLess into kRarityGreater, and clearing it below turns it back.
    pWindow->onSelectToggleButtonSortChange(nullptr, nullptr);
    EXPECT_EQ(pWindow->getSetting()->getCurrentCategoryInfo()->sort, GarageItemSortTable::kRarityGreater);
    pWindow->onSelectButtonSort(nullptr, nullptr);
    EXPECT_THAT(entryTexts(*pWindow), testing::ElementsAre("Rarity down", "Skill down"));

    pWindow->getToggleButtonSortChange()->setSelected(false);
    pWindow->onSelectToggleButtonSortChange(nullptr, nullptr);
    EXPECT_EQ(pWindow->getSetting()->getCurrentCategoryInfo()->sort, GarageItemSortTable::kRarityLess);
    EXPECT_FALSE(pWindow->getToggleButtonSortChange()->isSelected());
}

TEST_F(GarageItemListWindowTest, TheFilterListOffersEachEquipableCategoryAndRefusesAnUnsafeIconPath)
{
    startWindows();
    const auto pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    pWindow->onSelectButtonFilter(nullptr, nullptr);
    // ElementsAre also fixes the order: "All", the elements, "Job" and "Material", then the item
    // categories.
    EXPECT_THAT(entryTexts(*pWindow),
                testing::ElementsAre("All", "Fire", "Water", "Wind", "Earth", "Dark", "Light", "Job",
                                     "Material", "Sword", "Armour", "Greaves", "Ring", "Other"));
    const auto& entries = pWindow->getDropDownList()->getEntries();
    EXPECT_EQ(entries[0].iconPath, "gui/garage/filter/all.png");
    // A refused icon path costs only the icon: "Fire" stays in the list with an empty path, and
    // the log names the table it came from.
    EXPECT_EQ(entries[1].iconPath, "");
    EXPECT_TRUE(
        log().contains("[ garage ][ error ] refused label icon path. table:garage_filter_type_labels"));
    // The list opens focused on the filter in force. value_or turns a missing focus into a failed
    // comparison instead of a read of an empty optional.
    EXPECT_EQ(pWindow->getDropDownList()->getFocusText().value_or(""), "All");
}

TEST_F(GarageItemListWindowTest, TheAccomplishedListOffersNoMaterialFilterAndOnlyEquipableCategories)
{
    startWindows();
    const auto pGarage = open();
    const auto pAccomplished = open<AccomplishedProbe>();
    ASSERT_NE(pGarage, nullptr);
    ASSERT_NE(pAccomplished, nullptr);
    pAccomplished->onSelectButtonFilter(nullptr, nullptr);
    EXPECT_THAT(entryTexts(*pAccomplished), testing::Not(testing::Contains("Material")));
    // Category 901 belongs to the garage's all tab but is absent from the accomplished window's
    // five, which are compared without regard to order.
    EXPECT_THAT(pGarage->getSetting()->getCurrentCategoryInfo()->tabCategories, testing::Contains(901u));
    EXPECT_THAT(pAccomplished->getSetting()->getCurrentCategoryInfo()->tabCategories,
                testing::UnorderedElementsAre(101u, 201u, 202u, 301u, 950u));
}

TEST_F(GarageItemListWindowTest, KeepsTheSelectionInOrderAndEveryRefreshEmptiesIt)
{
    startWindows();
    login();
    fillGarage({{0x01020003, 5, 1}, {0x01020004, 1, 2}, {0x01020005, 2, 3}});
    const auto pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    ASSERT_EQ(pWindow->getBoardList()->getBoards().size(), 3u);
    const int before = pWindow->changes;
    // Deselecting an item that was never selected changes nothing in the list, yet the window is
    // still told once.
    pWindow->setSelectedItem(kind(0x01020004), false, 0, true);
    EXPECT_TRUE(pWindow->getSelectedInfos().empty());
    EXPECT_EQ(pWindow->changes, before + 1);

    pWindow->setSelectedItem(kind(0x01020005), true, 2, true);
    pWindow->setSelectedItem(kind(0x01020003), true, 1, true);
    // Selecting an item again replaces its count and keeps its place. The list goes from 05 with
    // 2, then 03 with 1, to 05 with 1 and 03 with 1: two ids, and 1 + 1 = 2 items in total.
    pWindow->setSelectedItem(kind(0x01020005), true, 1, true);
    ASSERT_EQ(pWindow->getSelectedItemIDCount(), 2u);
    EXPECT_EQ(pWindow->getSelectedInfos()[0].id, kind(0x01020005));
    EXPECT_EQ(pWindow->getSelectedInfos()[0].count, 1u);
    EXPECT_EQ(pWindow->getSelectedItemCount(), 2u);
    // The board's model carries its own selected flag, which must stay in step with the selection
    // list.
    EXPECT_TRUE(pWindow->getBoardList()->findModelByID(kind(0x01020003))->selected);

    // Choosing a filter rebuilds the list, so the selection is dropped and the scroll position
    // returns to the top.
    pWindow->onSelectDropDownListFilter("Water", GarageItemFilterTable::kElementWater, 0);
    EXPECT_TRUE(pWindow->getSelectedInfos().empty());
    EXPECT_EQ(pWindow->getScroller()->getScrollPosition().y, 0.0f);
}

TEST_F(GarageItemListWindowTest, TheBoardsFollowTheRarityWithEqualRaritiesInKeyOrderBothWays)
{
    startWindows();
    login();
    // The last number of each entry is the rarity. The keys are given out of order, so a list left
    // in insertion order would fail.
    fillGarage(
        {{0x01020009, 1, 3}, {0x01020003, 1, 1}, {0x01020007, 1, 3}, {0x01020005, 1, 2}, {0x01020004, 1, 1}});
    const auto pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    const auto boardKinds = [&] {
        std::vector<unsigned> kinds;
        for (const auto& pBoard : pWindow->getBoardList()->getBoards()) {
            // Only the low byte is kept to make the expectations short: 0x01020009 becomes 9.
            kinds.push_back(pBoard->getGarageItemID().getItemID().getValue() & 0xffU);
        }
        return kinds;
    };
    // Rarity 1 holds 3 and 4, rarity 2 holds 5, rarity 3 holds 7 and 9; within one rarity the
    // lower key comes first.
    EXPECT_THAT(boardKinds(), testing::ElementsAre(3u, 4u, 5u, 7u, 9u));

    pWindow->getToggleButtonSortChange()->setSelected(true);
    pWindow->onSelectToggleButtonSortChange(nullptr, nullptr);
    // The descending order is the exact mirror, so ties turn round as well: 9 now stands before 7.
    EXPECT_THAT(boardKinds(), testing::ElementsAre(9u, 7u, 5u, 4u, 3u));
}

TEST_F(GarageItemListWindowTest, OpensWithTheTitleAndTabsAnimatedAndClosesByBackWithReasonOne)
{
    startWindows();
    const auto pWindow = open();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->getImageTitle()->getOpacity(), 0);
    EXPECT_EQ(pWindow->getTab("tab_weapon")->getOpacity(), 0);
    // The checks depend on step counts: the title is running its one action 20 steps after open()
    // returns, and the weapon tab is looked at after 32. Changing the animation timing means
    // adjusting these numbers.
    harness().step(20);
    EXPECT_EQ(pWindow->getImageTitle()->getNumberOfRunningActions(), 1u);
    harness().step(12);
    EXPECT_EQ(pWindow->getTab("tab_weapon")->getNumberOfRunningActions(), 1u);

    harness().key(engine::KeyCode::Back);
    harness().step(5);
    EXPECT_EQ(WindowManager::searchWindow<GarageProbe>(), nullptr);
    // The manager no longer finds the window, but this shared handle keeps it alive so that its
    // close reason can be read.
    EXPECT_EQ(pWindow->getCloseReason(), 1);

    const auto pAgain = open();
    ASSERT_NE(pAgain, nullptr);
    // The on-screen button has to end with the same reason as the Back key.
    press(pAgain->getButtonBack());
    harness().step(5);
    EXPECT_EQ(WindowManager::searchWindow<GarageProbe>(), nullptr);
    EXPECT_EQ(pAgain->getCloseReason(), 1);
}

class GarageItemListWindowPartTest : public GarageListWindowFixture,
                                     public testing::WithParamInterface<const char*> {};

TEST_P(GarageItemListWindowPartTest, FailsWithoutAPartOfItsLayout)
{
    // One parameter covers both windows, since each gets the same reduced layout under its own
    // path. Both are set before startWindows().
    useLayout("gui/garage/garage_item_list.lua", itemListLayout(GetParam()));
    useLayout("gui/garage/accomplished_item/garage_item_list.lua", itemListLayout(GetParam()));
    startWindows();
    // create is called directly rather than through WindowManager, so the null result itself can
    // be checked.
    EXPECT_EQ(GarageProbe::create(engine::Rect(0, 0, 720, 1104)), nullptr);
    EXPECT_EQ(AccomplishedProbe::create(engine::Rect(0, 0, 720, 1104)), nullptr);
    EXPECT_TRUE(log().contains("Failed to get component [garage item list window]."));
    EXPECT_TRUE(log().contains("Failed to get component [accomplished_item item list window]."));
}

// Each name becomes a test run of its own, so a failure points at the part concerned. A part that
// both windows come to require belongs in this list too.
INSTANTIATE_TEST_SUITE_P(EveryPart, GarageItemListWindowPartTest,
                         testing::Values("buttonBack", "buttonFilter", "buttonSort", "imageTitle",
                                         "scrollerItemList", "tabBarItemType", "groupPopupLayer",
                                         "groupFrontLayer", "groupBackLayer", "groupTitleLayer",
                                         "groupSortChange", "groupItemBoxCount", "labelItemBoxCount"));

TEST_F(GarageItemListWindowTest, LogsAMissingListLayout)
{
    useLayout("gui/garage/accomplished_item/garage_item_list.lua", "");
    startWindows();
    EXPECT_EQ(AccomplishedProbe::create(engine::Rect(0, 0, 720, 1104)), nullptr);
    // A layout that cannot be loaded is reported with its path and "Failed to load", which sets it
    // apart from the "Failed to get component" of a layout lacking a part.
    EXPECT_TRUE(log().contains("Failed to load [accomplished_item item list window] file. "
                               "gui/garage/accomplished_item/garage_item_list.lua"));
}

} // namespace
} // namespace garagetest
