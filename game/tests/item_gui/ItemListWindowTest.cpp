/*
 * Tests the item list window from opening to closing: tabs, menus, stored settings, selection, the
 * return from the detail window and the protect round with the server. A test fills the item boxes
 * with own(), then calls open() and works on the window through its named parts. Choices go into
 * the window's setting, and the board list shows the outcome. The selection lives in two places,
 * the window's selected items and the marks on the boards, so the tests compare both. A changed
 * protection flag has to be sent and answered, or given up, before the window leaves the stack.
 */
#include "item_gui/ItemListWindow.h"

#include "../item_change/ChangeWindowFixture.h"
#include "ItemListLayout.h"

#include "base/object/CCCapsule.h"
#include "character/OwnManager.h"
#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/GUIEvent.h"
#include "gui/Label.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "item/FilterItemState.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemSortInfoTable.h"
#include "item/ItemSrcOne.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/equipment/port/EquipmentGrowPort.h"
#include "network/NetworkManager.h"
#include "system/localize/LocalizeText.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "../item/ItemProcedures.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include "game/testing/login/LoggedInGame.h"
#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace jqv {
namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

constexpr item::category::ID kSword = 101;
constexpr item::category::ID kArmour = 201;
constexpr item::category::ID kGreaves = 202;
constexpr item::category::ID kRing = 301;
constexpr item::category::ID kGrow = 901;
constexpr item::category::ID kOther = 950;
// openInfo() hands this category and kKey to the window, and stored() reads with the same two, so
// the tests look exactly where the window stores its settings.
constexpr auto kCategory = static_cast<LocalStorageUserDataCategory>(5);
constexpr const char* kKey = "garage_deposit";
constexpr const char* kProtectError = "Protect failed before deposit";

// The defaults give an unprotected sword in the inventory box, so {1} is enough where only the ID
// matters.
struct Owned {
    uidItemUID uid;
    item::category::ID category = kSword;
    e_ItemBoxType box = ITEM_BOX_TYPE_INVENTORY;
    int rarity = 1;
    bool isProtected = false;
};

// The grow selections opened.
class GrowRecorder : public EquipmentGrowPort {
public:
    explicit GrowRecorder(std::vector<uidItemUID>& opened) : m_opened(opened) {}
    void openGrowMaterialSelect(const engine::Rect& /*rect*/, const uidItemUID& uid,
                                const std::shared_ptr<WorkingItemInventory>& inventory) override
    {
        // Records 0 when no inventory is passed, so comparing the IDs also proves that the
        // inventory came along.
        m_opened.push_back(inventory ? uid : 0);
    }

private:
    // Held by reference, so the vector must outlive the port; the test declares it first for that
    // reason.
    std::vector<uidItemUID>& m_opened;
};

class ItemListWindowTest : public changetest::ChangeWindowFixture {
protected:
    ItemListWindowTest()
    {
        // The files go into the package before startChange(), and the storage is initialised and
        // its account loaded before a window is opened.
        m_extra.file(ItemListWindow::kLayoutFile, itemlisttest::itemListLayout());
        m_extra.file("json_resource/garage_texts.json",
                     std::string(R"({"garage_texts": {"deposit": {"protect_error": ")") + kProtectError +
                         "\"}}}");
        // The storage lies in a temporary directory of this fixture, so a sort type or view mode
        // stored by one test cannot reach another.
        LocalStorageUserAccessor::configure(m_data.path(), "1");
        LocalStorageUserAccessor::initialize();
        LocalStorageUserAccessor::loadAccount("A");
        OwnManager::initialize();
        startChange();
        LocalizeText::initialize(
            {"./json_resource/equipment_texts.json", "./json_resource/garage_texts.json"});
    }

    ~ItemListWindowTest() override
    {
        // The windows go first, because they listen to the boxes and store their settings, and
        // both are torn down below.
        gui::WindowManager::terminateAllWindowSync();
        ItemBoxManager::terminate();
        OwnManager::terminate();
        LocalStorageUserAccessor::clear();
    }

    static void own(const std::vector<Owned>& items)
    {
        ItemBoxManager::initialize();
        // Exactly these four boxes exist afterwards. The listening test depends on that, since it
        // also names a box that is not among them.
        ItemBoxManager::receiveItemBoxInfo(1, {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_WEAPON,
                                               ITEM_BOX_TYPE_PROTECTOR, ITEM_BOX_TYPE_OPTION_RETRY_RESULT});
        std::map<e_ItemBoxType, std::vector<std::shared_ptr<ItemOne>>> boxes;
        for (const Owned& owned : items) {
            auto pItem = equipmenttest::item(owned.uid, owned.category, 1002003 + static_cast<int>(owned.uid),
                                             owned.rarity);
            pItem->isProtected = owned.isProtected;
            boxes[owned.box].push_back(pItem);
        }
        // The items are grouped by box first, so each box gets its whole content in one call.
        for (auto& box : boxes) {
            ItemBoxManager::getItemBox(box.first)->receiveInfo(std::move(box.second));
        }
    }

    static ItemListWindow::OpenInfo openInfo(bool refreshAndAnimate = true)
    {
        ItemListWindow::OpenInfo info;
        info.refreshAndAnimate = refreshAndAnimate;
        info.storageCategory = kCategory;
        info.settingKey = kKey;
        info.canReleaseOption = true;
        return info;
    }

    std::shared_ptr<ItemListWindow> open(const ItemListWindow::OpenInfo& info = openInfo())
    {
        // The window comes through the callback once settle() has run. The further second lets the
        // opening animation pass, during which parts are less than opaque.
        std::shared_ptr<ItemListWindow> pWindow;
        gui::WindowManager::createWindow<ItemListWindow>(
            [&](const std::shared_ptr<ItemListWindow>& pMade) { pWindow = pMade; },
            engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F), info);
        settle();
        harness().runFor(1.0);
        return pWindow;
    }

    static void tap(gui::Component* pPart) { pPart->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr); }

    // An event sent by hand is not a real touch, so the active tab of the tab bar is set first and
    // the event follows.
    static void tabTo(ItemListWindow& window, const char* tab)
    {
        static_cast<gui::TabBar*>(window.getPart("tabBarItemType"))
            ->setActivateTab(static_cast<gui::Tab*>(window.getPart(tab)));
        tap(window.getPart(tab));
    }

    // The IDs come in display order; a test that cares only about the content has to sort them.
    static std::vector<uidItemUID> rows(const ItemListWindow& window)
    {
        std::vector<uidItemUID> uids;
        for (const auto& pInfo : window.getBoardList()->getDisplayItems()) {
            uids.push_back(pInfo->uid);
        }
        return uids;
    }

    // Reads the marks on the boards and not the window's own selection. Sorting by ID makes the
    // result comparable with selected(), whatever the display order.
    static std::vector<uidItemUID> marked(const ItemListWindow& window)
    {
        std::vector<uidItemUID> uids;
        for (const auto& pBoard : window.getBoardList()->getBoards()) {
            if (pBoard->m_isSelected) {
                uids.push_back(pBoard->getItemUID());
            }
        }
        std::sort(uids.begin(), uids.end());
        return uids;
    }

    static std::vector<uidItemUID> selected(const ItemListWindow& window)
    {
        std::vector<uidItemUID> uids;
        for (const auto& entry : window.getSelectedItems()) {
            uids.push_back(entry.first);
        }
        std::sort(uids.begin(), uids.end());
        return uids;
    }

    // Calls the window's handler with the board packed in a capsule, since the handler takes an
    // engine object and not a shared pointer; hold chooses the long press. An ID without a board
    // fails the test and calls nothing.
    static void board(ItemListWindow& window, uidItemUID uid, bool hold = false)
    {
        for (const auto& pBoard : window.getBoardList()->getBoards()) {
            if (pBoard->getItemUID() == uid) {
                engine::RefPtr<CCCapsule<std::shared_ptr<EquipmentBoardOne>>> pCapsule(
                    CCCapsule<std::shared_ptr<EquipmentBoardOne>>::create(pBoard));
                hold ? window.onHoldSelectEquipmentBoardOne(pCapsule.get())
                     : window.onSelectEquipmentBoardOne(pCapsule.get());
                // Leaves the loop at once, so a board list changed by the handler is not walked
                // any further.
                return;
            }
        }
        ADD_FAILURE() << "no row " << uid;
    }

    static std::string label(const ItemListWindow& window, const char* button)
    {
        return static_cast<gui::Button*>(window.getPart(button))->getNormalLabel()->getText();
    }

    // Goes straight to the storage without a window. The text stays empty when nothing is stored
    // under the path, key and tab, which the tests use to show that a tab does not exist.
    static std::string stored(const char* key, int tab, const std::string& path = kKey)
    {
        std::string text;
        LocalStorageUserAccessor::get(kCategory, {path, key, "tab" + std::to_string(tab)}, text);
        return text;
    }

    // Selection up to `max` of unprotected items, counting the change callbacks.
    void enableSelection(ItemListWindow& window, int max)
    {
        ItemListWindow::SettingForSelect setting;
        setting.isEnabled = true;
        setting.maxCount = max;
        setting.selectableFilter = std::make_shared<FilterUnProtected>();
        // The callback writes to a counter in the fixture, so no window may outlive it; the
        // fixture's destructor ends the windows before the members go.
        setting.onChanged = [this] { ++m_changes; };
        window.setSettingForSelect(setting);
    }

    testkit::TemporaryDirectory m_data{"item-list-window"};
    int m_changes = 0;
};

TEST_F(ItemListWindowTest, OpensWithItsDefaultsOverTheEquipmentBoxes)
{
    // Items 1, 2 and 3 lie in the three boxes that are listed, 4 lies in a box that is left out,
    // and 5 and 6 have categories that are not shown even from the inventory box.
    own({{1, kSword, ITEM_BOX_TYPE_INVENTORY},
         {2, kArmour, ITEM_BOX_TYPE_PROTECTOR},
         {3, kSword, ITEM_BOX_TYPE_WEAPON},
         {4, kSword, ITEM_BOX_TYPE_OPTION_RETRY_RESULT},
         {5, kGrow},
         {6, kOther}});
    const std::shared_ptr<ItemListWindow> pWindow = open();
    ASSERT_TRUE(pWindow);
    EXPECT_TRUE(pWindow->hasAttribute(0x10030));
    EXPECT_EQ(pWindow->getSetting()->getSortType(), 3);
    EXPECT_EQ(pWindow->getSetting()->getFilterType(), 0);
    EXPECT_EQ(pWindow->getSetting()->getVecMode().viewMode, 0);
    EXPECT_EQ(pWindow->getSetting()->getPathKey(), kKey);
    // openInfo() does not ask for the box count, so its group stays hidden.
    EXPECT_FALSE(pWindow->getPart("groupItemBoxCount")->isVisible());
    std::vector<uidItemUID> shown = rows(*pWindow);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<uidItemUID>{1, 2, 3}));
    // A selected toggle stands for descending order, and sort type 3 is descending; the sort menu
    // test turns both over.
    EXPECT_TRUE(pWindow->getSortToggle()->isSelected());
}

TEST_F(ItemListWindowTest, WithoutRefreshAtOnceNothingIsListedUntilTheOwnerRefreshes)
{
    own({{1}});
    ItemListWindow::OpenInfo info = openInfo(false);
    info.showItemBoxCount = true;
    const std::shared_ptr<ItemListWindow> pWindow = open(info);
    ASSERT_TRUE(pWindow);
    EXPECT_TRUE(rows(*pWindow).empty());
    pWindow->refresh();
    EXPECT_EQ(rows(*pWindow), (std::vector<uidItemUID>{1}));
    EXPECT_TRUE(pWindow->getPart("groupItemBoxCount")->isVisible());
    EXPECT_EQ(static_cast<gui::Label*>(pWindow->getPart("labelItemBoxCount"))->getText(), "1 / 0");
}

TEST_F(ItemListWindowTest, EachTabListsTheEquipmentOfItsCategories)
{
    own({{1, kSword}, {2, kArmour}, {3, kGreaves}, {4, kRing}, {5, kGrow}, {6, kOther}});
    const std::shared_ptr<ItemListWindow> pWindow = open();
    ASSERT_TRUE(pWindow);
    // tabAll comes last, so the case also shows that leaving a narrower tab brings the other items
    // back.
    const std::pair<const char*, std::vector<uidItemUID>> kCases[] = {
        {"tabWeapon", {1}}, {"tabProtector", {2, 3}}, {"tabAccessory", {4}}, {"tabAll", {1, 2, 3, 4}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.first);
        tabTo(*pWindow, c.first);
        std::vector<uidItemUID> shown = rows(*pWindow);
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.second);
    }
    // Category 4 is unknown: both category lists are emptied and a line is logged, but the window
    // goes on working.
    pWindow->setupCategory(4);
    EXPECT_TRUE(pWindow->getCategoryIds().empty());
    EXPECT_TRUE(pWindow->getSetting()->getItemCategoryIdTable().empty());
    EXPECT_TRUE(log().contains("Assert failed: unknown filter category."));
}

TEST_F(ItemListWindowTest, TheFilterTableOfTheOpenInformationDecidesTheTabsAndTheirFilters)
{
    own({{1}});
    struct Case {
        std::vector<std::vector<int>> table;
        std::size_t tabs;
        std::vector<int> firstTab;
    };
    // An empty table gives five built-in tabs. A table with three lists gives three tabs, and the
    // first of them shows its own 0 and 18 followed by 10.
    const Case kCases[] = {
        {{}, 5, {0, 10, 11, 12, 13, 14, 15, 16, 7, 17, 18, 42, 19}},
        {{{0, 18}, {10}, {19}}, 3, {0, 18, 10}},
    };
    const auto types = [](const std::vector<int>& codes) {
        std::vector<ItemFilterInfoTable::FilterType> list;
        list.reserve(codes.size());
        for (const int code : codes) {
            list.push_back(static_cast<ItemFilterInfoTable::FilterType>(code));
        }
        return list;
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.tabs);
        ItemListWindow::OpenInfo info = openInfo();
        // Each case has its own key, "tabs5" and "tabs3", so what the first case stored cannot
        // pass for the result of the second.
        info.settingKey = "tabs" + std::to_string(c.tabs);
        for (const std::vector<int>& list : c.table) {
            info.filterTable.push_back(types(list));
        }
        std::shared_ptr<ItemListWindow> pWindow = open(info);
        ASSERT_TRUE(pWindow);
        EXPECT_EQ(pWindow->getSetting()->getFilterTable(), types(c.firstTab));
        // The window is closed and the last reference dropped before the storage is read, so
        // whatever is written at the end of its life is there.
        gui::WindowManager::closeWindow(pWindow);
        pWindow.reset();
        settle(4);
        // The number of tabs is read off the storage: the last index has a sort type and the one
        // after it has nothing. With three tabs these are tab2 and tab3.
        EXPECT_EQ(stored("sort", static_cast<int>(c.tabs) - 1, info.settingKey), "3");
        EXPECT_EQ(stored("sort", static_cast<int>(c.tabs), info.settingKey), "");
    }
}

TEST_F(ItemListWindowTest, TheFilterMenuListsTheKnownCategoriesOfTheTabAndFiltersByTheChosenOne)
{
    own({{1, kSword}, {2, kArmour}, {3, kGreaves}, {4, kRing}});
    const std::shared_ptr<ItemListWindow> pWindow = open();
    ASSERT_TRUE(pWindow);
    // Asks the window for its list on each call, because a tap on the filter button can put a new
    // one in place.
    const auto categoryEntries = [&] {
        std::vector<std::string> texts;
        for (const auto& entry : pWindow->getDropDownList()->getEntries()) {
            texts.push_back(entry.text);
        }
        // The menu begins with 12 entries that are not categories. They are skipped, so the menu
        // must hold at least 12 for this range to be valid.
        return std::vector<std::string>(texts.begin() + 12, texts.end());
    };
    tabTo(*pWindow, "tabWeapon");
    tap(pWindow->getPart("buttonFilter"));
    ASSERT_TRUE(pWindow->getDropDownList());
    EXPECT_EQ(pWindow->getDropDownList()->getParent(), pWindow->getPart("groupPopupLayer"));
    EXPECT_EQ(categoryEntries(), (std::vector<std::string>{"Sword"}));
    tabTo(*pWindow, "tabAll");
    tap(pWindow->getPart("buttonFilter"));
    EXPECT_EQ(categoryEntries(), (std::vector<std::string>{"Sword", "Armour", "Greaves", "Ring"}));
    // Copied, so the iterator found below stays valid while the callback runs.
    const auto entries = pWindow->getDropDownList()->getEntries();
    const auto armour = std::find_if(entries.begin(), entries.end(),
                                     [](const auto& entry) { return entry.text == "Armour"; });
    ASSERT_NE(armour, entries.end());
    armour->callback(armour->text);
    EXPECT_EQ(pWindow->getSetting()->getFilterType(), ItemFilterInfoTable::kItemCategory);
    EXPECT_EQ(pWindow->getSetting()->getItemCategoryId(), kArmour);
    // Greaves share the protector tab with Armour, so seeing item 2 alone shows that the single
    // category filters and not the group.
    EXPECT_EQ(rows(*pWindow), (std::vector<uidItemUID>{2}));
    EXPECT_EQ(label(*pWindow, "buttonFilter"),
              ItemFilterInfoTable::getNameSelectedFromType(ItemFilterInfoTable::kItemCategory, kArmour));
}

TEST_F(ItemListWindowTest, TheSortMenuOffersTheToggledDirectionAndTheListFollowsTheChoice)
{
    // The rarities run 1, 3, 2 against the IDs 1, 2, 3, so an order by rarity and an order by ID
    // give different rows.
    own({{1, kSword, ITEM_BOX_TYPE_INVENTORY, 1},
         {2, kSword, ITEM_BOX_TYPE_INVENTORY, 3},
         {3, kSword, ITEM_BOX_TYPE_INVENTORY, 2}});
    const std::shared_ptr<ItemListWindow> pWindow = open();
    ASSERT_TRUE(pWindow);
    // Lets the sort table's own comparison judge the shown items, so the test needs no fixed list
    // of IDs and does not depend on how ties fall.
    const auto sortedBy = [&](ItemSortInfoTable::SortType type) {
        const auto& items = pWindow->getBoardList()->getDisplayItems();
        return std::is_sorted(items.begin(), items.end(), ItemSortInfoTable::getFunc(type));
    };
    EXPECT_TRUE(sortedBy(3));
    const std::vector<uidItemUID> before = rows(*pWindow);
    // Opens the menu and turns each entry's text back into a sort type to learn its direction, as
    // the text is what an entry is known by.
    const auto offered = [&] {
        tap(pWindow->getPart("buttonSort"));
        std::vector<bool> ascending;
        for (const auto& entry : pWindow->getDropDownList()->getEntries()) {
            ascending.push_back(ItemSortInfoTable::isLess(ItemSortInfoTable::getTypeFromName(entry.text)));
        }
        return ascending;
    };
    const std::vector<bool> descending = offered();
    // none_of also holds for an empty list, so the menu is first shown to have entries.
    EXPECT_FALSE(descending.empty());
    EXPECT_TRUE(std::none_of(descending.begin(), descending.end(), [](bool less) { return less; }));
    // The toggle's state is set by hand before the event is sent, as with the tabs. Unselected
    // means ascending, and type 3 gives way to type 2.
    pWindow->getSortToggle()->setSelected(false);
    tap(pWindow->getSortToggle());
    EXPECT_EQ(pWindow->getSetting()->getSortType(), 2);
    EXPECT_TRUE(sortedBy(2));
    EXPECT_NE(rows(*pWindow), before);
    EXPECT_EQ(label(*pWindow, "buttonSort"), ItemSortInfoTable::getNameSelectedFromType(2));
    const std::vector<bool> ascending = offered();
    // Equal sizes also rule out an empty second menu, for which the all_of check below would hold.
    EXPECT_EQ(ascending.size(), descending.size());
    EXPECT_TRUE(std::all_of(ascending.begin(), ascending.end(), [](bool less) { return less; }));
    const auto& entry = pWindow->getDropDownList()->getEntries().front();
    entry.callback(entry.text);
    EXPECT_EQ(pWindow->getSetting()->getSortType(), ItemSortInfoTable::getTypeFromName(entry.text));
    // The chosen entry is an ascending one, so the toggle has to stay unselected.
    EXPECT_FALSE(pWindow->getSortToggle()->isSelected());
}

TEST_F(ItemListWindowTest, TheViewModeSwitchIsStoredAtOnce)
{
    own({{1}});
    std::shared_ptr<ItemListWindow> pWindow = open();
    ASSERT_TRUE(pWindow);
    const EquipmentBoardOneView::ViewMode before = pWindow->getSetting()->getVecMode().viewMode;
    tap(pWindow->getPart("buttonViewModeSwitch"));
    const EquipmentBoardOneView::ViewMode after = pWindow->getSetting()->getVecMode().viewMode;
    EXPECT_NE(after, before);
    // The first window is closed and another opened under the same key, so the new one can know
    // the view mode only from the storage.
    gui::WindowManager::closeWindow(pWindow);
    settle(4);
    EXPECT_FALSE(stored("status", 0).empty());
    const std::shared_ptr<ItemListWindow> pReopened = open();
    ASSERT_TRUE(pReopened);
    EXPECT_EQ(pReopened->getSetting()->getVecMode().viewMode, after);
}

TEST_F(ItemListWindowTest, TapsSelectUpToTheMaximumOfWhatTheFilterAcceptsAndDeselectAlways)
{
    own({{1}, {2}, {3}, {4, kSword, ITEM_BOX_TYPE_INVENTORY, 1, true}});
    const std::shared_ptr<ItemListWindow> pWindow = open();
    ASSERT_TRUE(pWindow);
    // Selection is not enabled yet, so this tap must select nothing.
    board(*pWindow, 1);
    EXPECT_TRUE(pWindow->getSelectedItems().empty());
    enableSelection(*pWindow, 2);
    // Item 1 is taken, 4 is protected and refused by the filter, 2 takes the second place, and 3
    // finds no room. Refused taps do not call the change callback, so the count is 2.
    for (const uidItemUID uid : {1, 4, 2, 3}) {
        board(*pWindow, uid);
    }
    EXPECT_EQ(selected(*pWindow), (std::vector<uidItemUID>{1, 2}));
    EXPECT_EQ(marked(*pWindow), (std::vector<uidItemUID>{1, 2}));
    EXPECT_EQ(m_changes, 2);
    board(*pWindow, 1);
    EXPECT_EQ(selected(*pWindow), (std::vector<uidItemUID>{2}));
    EXPECT_EQ(marked(*pWindow), (std::vector<uidItemUID>{2}));
    EXPECT_EQ(m_changes, 3);
    // Without a selectable filter nothing changes, not even a deselection.
    ItemListWindow::SettingForSelect unfiltered;
    unfiltered.isEnabled = true;
    unfiltered.maxCount = 2;
    // The new setting leaves the existing selection as it is. One of the two places is free, so it
    // is the missing filter and not the maximum that refuses item 3.
    pWindow->setSettingForSelect(unfiltered);
    board(*pWindow, 2);
    board(*pWindow, 3);
    EXPECT_EQ(selected(*pWindow), (std::vector<uidItemUID>{2}));
    // A refresh starts the selection over.
    pWindow->refresh();
    EXPECT_TRUE(pWindow->getSelectedItems().empty());
    EXPECT_TRUE(marked(*pWindow).empty());
}

TEST_F(ItemListWindowTest, AutomaticSelectionFillsTheRoomInListOrderAndPutsTheSelectedFirst)
{
    own({{1}, {2}, {3, kSword, ITEM_BOX_TYPE_INVENTORY, 1, true}, {4}, {5}, {6}, {8}});
    const std::shared_ptr<ItemListWindow> pWindow = open();
    ASSERT_TRUE(pWindow);
    // The order of the rows comes from the sort, so the expected result is worked out from the
    // rows and not from the IDs.
    const std::vector<uidItemUID> listed = rows(*pWindow);
    enableSelection(*pWindow, 3);
    board(*pWindow, 5);
    // The first two even items of the list join the tapped one, in list order, ahead of the rest.
    std::vector<uidItemUID> evens;
    std::vector<uidItemUID> first;
    std::vector<uidItemUID> rest;
    for (const uidItemUID uid : listed) {
        // Item 5 already holds one of three places, so two even items fit. If the list ran 1, 2,
        // 3, 4, 5, 6, 8, then 2 and 4 would join, and the new order would be 2, 4, 5, 1, 3, 6, 8.
        const bool taken = uid == 5 || (uid % 2 == 0 && evens.size() < 2);
        if (uid % 2 == 0 && taken) {
            evens.push_back(uid);
        }
        (taken ? first : rest).push_back(uid);
    }
    first.insert(first.end(), rest.begin(), rest.end());
    const auto evenUid = [](const std::shared_ptr<ShallowItemInfo>& pInfo) { return pInfo->uid % 2 == 0; };
    std::vector<uidItemUID> announced;
    const auto announce = [&](const std::shared_ptr<ShallowItemInfo>& pInfo) {
        announced.push_back(pInfo->uid);
    };
    // The tap on item 5 has already counted, so the counter starts over here.
    m_changes = 0;
    EXPECT_TRUE(pWindow->selectItem(evenUid, announce));
    EXPECT_EQ(announced, evens);
    std::vector<uidItemUID> expected = {5, evens[0], evens[1]};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(selected(*pWindow), expected);
    EXPECT_EQ(rows(*pWindow), first);
    EXPECT_EQ(marked(*pWindow), expected);
    // The change callback comes once for the whole batch, while announce was called for each item
    // that joined.
    EXPECT_EQ(m_changes, 1);
    // Full: nothing more, whatever the predicate.
    EXPECT_FALSE(pWindow->selectItem([](const auto&) { return true; }, announce));
    // Taking one item out of the full selection makes room for exactly one.
    board(*pWindow, evens[0]);
    announced.clear();
    // One more joins, never the protected item 3.
    EXPECT_TRUE(pWindow->selectItem([](const auto& pInfo) { return pInfo->uid <= 3 || pInfo->uid % 2 == 0; },
                                    announce));
    EXPECT_EQ(announced.size(), 1U);
    EXPECT_NE(announced[0], 3U);
    EXPECT_FALSE(pWindow->selectItem(evenUid, announce));
    // The batch, the tap that deselected and the single item that joined make 3; the calls that
    // returned false add nothing.
    EXPECT_EQ(m_changes, 3);
}

TEST_F(ItemListWindowTest, AutomaticSelectionDropsASelectedItemNoRowShowsAnyMore)
{
    own({{1}, {2}, {4}, {5}, {6}});
    const std::shared_ptr<ItemListWindow> pWindow = open();
    ASSERT_TRUE(pWindow);
    enableSelection(*pWindow, 3);
    board(*pWindow, 5);
    board(*pWindow, 1);
    // Takes the row away under the selection: the tap had selected item 5, but no row shows it any
    // more.
    pWindow->getBoardList()->removeItem(5);
    std::vector<uidItemUID> expected;
    std::vector<uidItemUID> rest;
    // The selected items 1 and 2 are expected in front and 4 and 6 behind them, with each group in
    // list order.
    for (const uidItemUID uid : rows(*pWindow)) {
        (uid <= 2 ? expected : rest).push_back(uid);
    }
    expected.insert(expected.end(), rest.begin(), rest.end());
    // Three places would hold 1, 2 and 5, so the result of 1 and 2 shows that item 5 was dropped
    // and not pushed out. The second callback may be null.
    EXPECT_TRUE(pWindow->selectItem([](const auto& pInfo) { return pInfo->uid == 2; }, nullptr));
    EXPECT_EQ(selected(*pWindow), (std::vector<uidItemUID>{1, 2}));
    EXPECT_EQ(marked(*pWindow), (std::vector<uidItemUID>{1, 2}));
    EXPECT_EQ(rows(*pWindow), expected);
}

TEST_F(ItemListWindowTest, AProtectionChangedInTheDetailWindowRegreysAndDeselectsTheItem)
{
    std::vector<uidItemUID> grown;
    testkit::ScopedPort<EquipmentGrowPort> growPort{std::make_unique<GrowRecorder>(grown)};
    own({{1}, {2}});
    const std::shared_ptr<ItemListWindow> pWindow = open();
    ASSERT_TRUE(pWindow);
    enableSelection(*pWindow, 5);
    board(*pWindow, 1);
    // The long press opens the detail window for the item that the tap before it selected.
    board(*pWindow, 1, true);
    settle();
    harness().runFor(0.5);
    const std::shared_ptr<EquipmentDetailWindow> pDetail = stacked<EquipmentDetailWindow>();
    ASSERT_TRUE(pDetail);
    EXPECT_EQ(pDetail->getBeforeItemUID(), 1U);
    // There is no second item, so the window shows one item and not a comparison.
    EXPECT_EQ(pDetail->getAfterItemUID(), 0U);
    EXPECT_EQ(pDetail->getButtonViewFlg(), 14);
    const EquipmentDetailWindow::Parameter& shown = pDetail->getParameter();
    EXPECT_EQ(shown.viewMode, EquipmentDetailWindow::kViewMode_Single);
    // Compared by pointer: the detail window has to work with the list's own calculator and not
    // with an equal one.
    EXPECT_EQ(shown.calculator, pWindow->getCalculator());
    EXPECT_TRUE(shown.canReleaseOption);
    EXPECT_FALSE(shown.showEquipCost);
    EXPECT_FALSE(shown.canReleaseOptionSecondary || shown.isEquipCostOver);
    // The result of the detail window is built by hand and given to the close handler, so the
    // detail window itself need not be operated.
    auto pEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
    pEvent->itemUID = 1;
    pEvent->isProtected = true;
    m_changes = 0;
    pWindow->onCloseEquipmentDetailWindow(pEvent.get());
    // The flag is written to the working inventory, where FilterUnProtected no longer accepts the
    // item. That is why it leaves the selection and its board turns grey.
    EXPECT_TRUE(pWindow->getShallowItemFromWorkingInventory(1)->isProtected);
    EXPECT_TRUE(pWindow->getSelectedItems().empty());
    EXPECT_EQ(m_changes, 1);
    const auto& boards = pWindow->getBoardList()->getBoards();
    const auto pBoard = *std::find_if(boards.begin(), boards.end(),
                                      [](const auto& pEach) { return pEach->getItemUID() == 1; });
    EXPECT_TRUE(pBoard->m_isGrayScaled);
    EXPECT_FALSE(pBoard->m_isSelected);
    // The grow command closes the list and opens the grow selection for the item.
    pEvent->itemUID = 2;
    pEvent->command = EquipmentDetailWindow::kCommand_GrowFusion;
    pWindow->onCloseEquipmentDetailWindow(pEvent.get());
    EXPECT_EQ(grown, (std::vector<uidItemUID>{2}));
    settle(4);
    EXPECT_FALSE(gui::WindowManager::isOnStack(pWindow));
    // ID 0 belongs to no item, and the search for it gives null.
    EXPECT_FALSE(pWindow->getShallowItemFromWorkingInventory(0));
}

TEST_F(ItemListWindowTest, TheBackButtonAndTheBackKeyCloseWithReasonOne)
{
    own({{1}});
    for (const bool key : {false, true}) {
        SCOPED_TRACE(key);
        const std::shared_ptr<ItemListWindow> pWindow = open();
        ASSERT_TRUE(pWindow);
        int backEvents = 0;
        // Handlers are registered as an engine object with a member function, so the counter has
        // to be such an object and cannot be a lambda.
        struct Counter : engine::Ref {
            int* pCount = nullptr;
            void onBack(gui::Component*, gui::EventArgs*) { ++*pCount; }
        };
        engine::RefPtr<Counter> pCounter(new Counter());
        // Gives up the reference that came with new; pCounter's own reference then keeps the
        // object alive for the round.
        pCounter->autorelease();
        pCounter->pCount = &backEvents;
        pWindow->addEventHandlers(pCounter.get(), static_cast<gui::Component::EventAction>(&Counter::onBack),
                                  gui::kEvent_KeypadBack, nullptr);
        if (key) {
            KeypadEventDispatcher::EventInfo info{KeypadEventDispatcher::kKeyBack};
            pWindow->onKeypadClicked(&info);
        } else {
            tap(pWindow->getPart("buttonBack"));
        }
        // Only the back key sends the keypad event. The button closes without it, yet both ways
        // leave the same close reason.
        EXPECT_EQ(backEvents, key ? 1 : 0);
        settle(4);
        EXPECT_EQ(pWindow->getCloseReason(), ItemListWindow::kCloseReasonBack);
        EXPECT_FALSE(gui::WindowManager::isOnStack(pWindow));
        // The window was given a plain pointer to the counter, so the handler is taken out before
        // the counter goes at the end of the round.
        pWindow->removeEventHandlers(pCounter.get(), nullptr, gui::kEvent_KeypadBack);
    }
}

TEST_F(ItemListWindowTest, ARideContentFillsTheLayersAndTheWindowListensOnlyToBoxesThatExist)
{
    own({{1}});
    const std::shared_ptr<ItemListWindow> pWindow = open();
    ASSERT_TRUE(pWindow);
    engine::RefPtr<gui::Component> pRide(
        gui::WindowFactory::getInstance()->createWindowFromText("ride.lua", itemlisttest::rideLayout()));
    ASSERT_TRUE(pRide);
    // Null has to be accepted and must not stand in the way of the real content that follows.
    pWindow->replaceRideContentComponent(nullptr);
    pWindow->replaceRideContentComponent(pRide.get());
    const gui::Component* pBack = pWindow->getPart("rideBack");
    ASSERT_TRUE(pBack);
    // Two steps up: the part sits in the ride's own layer group, and that group now hangs in the
    // window's layer of the same name.
    EXPECT_EQ(pBack->getParent()->getParent(), pWindow->getPart("groupBackLayer"));
    ASSERT_TRUE(pWindow->getPart("buttonDecide"));
    EXPECT_EQ(pWindow->getPart("buttonDecide")->getParent()->getParent(),
              pWindow->getPart("groupFrontLayer"));

    // own() set up no ITEM_BOX_TYPE_SHAPE box, so that type is skipped while the others are
    // listened to in the given order.
    pWindow->startItemBoxEventHandling({ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_SHAPE, ITEM_BOX_TYPE_WEAPON});
    EXPECT_EQ(pWindow->getListenedBoxTypes(),
              (std::vector<e_ItemBoxType>{ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_WEAPON}));
    // A second start replaces the listened boxes and does not add to them.
    pWindow->startItemBoxEventHandling({ITEM_BOX_TYPE_PROTECTOR});
    EXPECT_EQ(pWindow->getListenedBoxTypes(), (std::vector<e_ItemBoxType>{ITEM_BOX_TYPE_PROTECTOR}));
    pWindow->stopItemBoxEventHandling();
    EXPECT_TRUE(pWindow->getListenedBoxTypes().empty());
    // A window gone while listening leaves no handler behind in the box.
    pWindow->startItemBoxEventHandling({ITEM_BOX_TYPE_INVENTORY});
}

TEST_F(ItemListWindowTest, TheOpeningShowsTheTitleThenTheTabsThenTheBoxCount)
{
    own({{1}});
    ItemListWindow::OpenInfo info = openInfo();
    info.showItemBoxCount = true;
    std::shared_ptr<ItemListWindow> pWindow;
    // open() would run past the animation before the test could watch it, so the window is created
    // here and given just one settling step.
    gui::WindowManager::createWindow<ItemListWindow>(
        [&](const std::shared_ptr<ItemListWindow>& pMade) { pWindow = pMade; },
        engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F), info);
    settle(1);
    ASSERT_TRUE(pWindow);
    const std::vector<const char*> kParts = {"imageTitle", "tabAll", "tabAccessory", "groupItemBoxCount"};
    std::vector<double> hidden(kParts.size(), -1.0);
    double now = 0.0;
    constexpr double kFrame = 1.0 / 60.0;
    while (now < 1.5) {
        harness().runFor(kFrame);
        now += kFrame;
        for (std::size_t at = 0; at < kParts.size(); ++at) {
            // Keeps the moment at which a part is first seen less than opaque, with -1 for not
            // yet. A part stays opaque until its turn, so that first drop marks the start of its
            // own animation.
            if (hidden[at] < 0 && pWindow->getPart(kParts[at])->getOpacity() < 255) {
                hidden[at] = now;
            }
        }
    }
    // The margin of 0.04 seconds lies between two and three frames of 1/60 second. Both tabs start
    // together, between the title and the box count.
    EXPECT_NEAR(hidden[0], 0.3, 0.04);
    EXPECT_NEAR(hidden[1], 0.5, 0.04);
    EXPECT_NEAR(hidden[2], 0.5, 0.04);
    EXPECT_NEAR(hidden[3], 0.65, 0.04);
    for (const char* part : kParts) {
        EXPECT_EQ(pWindow->getPart(part)->getOpacity(), 255) << part;
    }
}

// Derives from the base fixture directly, because the constructor of ItemListWindowTest already
// adds the complete layout and starts, which leaves no moment to put in a broken one.
class ItemListLayoutTest : public changetest::ChangeWindowFixture,
                           public ::testing::WithParamInterface<std::string> {};

TEST_P(ItemListLayoutTest, AMissingPartMakesNoWindow)
{
    m_extra.file(ItemListWindow::kLayoutFile, itemlisttest::itemListLayout(itemlisttest::Layout(GetParam())));
    startChange();
    // create() is called directly, so the null result is seen without a window manager in between.
    EXPECT_EQ(ItemListWindow::create(engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F), ItemListWindow::OpenInfo()),
              nullptr);
    EXPECT_TRUE(log().contains("Failed to get component [item list window]."));
}

// The list of required parts drives this suite, so a name added there is tested here without
// further work.
INSTANTIATE_TEST_SUITE_P(EveryPart, ItemListLayoutTest, ::testing::ValuesIn(itemlisttest::requiredParts()));

// Shares the parameterised fixture but runs once and without a parameter, so GetParam() must not
// be used in it.
TEST_F(ItemListLayoutTest, AMissingFileMakesNoWindow)
{
    startChange();
    EXPECT_EQ(ItemListWindow::create(engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F), ItemListWindow::OpenInfo()),
              nullptr);
    EXPECT_TRUE(log().contains("Failed to load [item list window] file. gui/garage/item_list.lua"));
}

// The protect round before the window closes, at the scripted game server.
class ItemListProtectTest : public ItemListWindowTest {
protected:
    ItemListProtectTest() { own({{1}, {2}}); }

    std::shared_ptr<ItemListWindow> openLoggedIn()
    {
        // The login comes before the window, so that a protect request can reach the scripted
        // server.
        m_game.login();
        std::shared_ptr<ItemListWindow> pWindow = open();
        if (pWindow) {
            auto pEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
            // Item 2 is unprotected in its box and gets the flag here, which leaves exactly one
            // change to send at the close.
            pEvent->itemUID = 2;
            pEvent->isProtected = true;
            pWindow->onCloseEquipmentDetailWindow(pEvent.get());
        }
        return pWindow;
    }

    using Protect = std::tuple<std::uint32_t, std::uint32_t, std::vector<std::pair<uidItemUID, bool>>>;

    // The (request id, box, [(uid, flag)]) of each protect request the peer has read.
    std::vector<Protect> protects() const
    {
        std::vector<Protect> found;
        for (const std::string& bytes :
             m_game.peer().receivedGameProcedures(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ)) {
            testkit::GameProcedureReader reader(bytes);
            const std::uint32_t id = reader.u32();
            const std::uint32_t box = reader.u32();
            const std::uint32_t count = reader.u32();
            std::vector<std::pair<uidItemUID, bool>> states;
            for (std::uint32_t at = 0; at < count; ++at) {
                // The ID comes as two 32-bit halves, high first: 1 and 2 make 4294967298. The
                // halves are read as signed numbers and made unsigned before joining, or a
                // negative low half would spread its sign over the high one.
                const auto high = static_cast<std::uint32_t>(reader.i32());
                const auto low = static_cast<std::uint32_t>(reader.i32());
                states.emplace_back((static_cast<uidItemUID>(high) << 32) | low, reader.boolean());
            }
            found.emplace_back(id, box, states);
        }
        return found;
    }

    std::uint32_t awaitRequest()
    {
        // Waits for a first request and then a little longer, so that an unwanted second one would
        // be seen as well. Requests of an earlier round end the wait at once. The result is the
        // latest ID, or 0 if none came.
        EXPECT_TRUE(harness().runUntil([&] { return !protects().empty(); }, 600));
        harness().runFor(0.3);
        return protects().empty() ? 0 : std::get<0>(protects().back());
    }

    // The result goes out as it is given: the tests use 0 for success and 1 for a failure that
    // brings up the error notice.
    void answer(std::uint32_t requestId, int result)
    {
        GmClProto::protect_result code;
        code.value = result;
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, requestId, code));
        harness().runFor(0.3);
    }

    static bool isOperable(const ItemListWindow& window)
    {
        return window.getPart("tabBarItemType")->isTouchEnabled() &&
               window.getPart("buttonSort")->isEnabled() &&
               window.getPart("scrollerItemList")->isTouchEnabled() &&
               window.getSortToggle()->isTouchEnabled();
    }

    testkit::LoggedInGame m_game{harness()};
};

TEST_F(ItemListProtectTest, TheCloseWaitsForEveryAnswerAndASecondCloseSendsNothing)
{
    const std::shared_ptr<ItemListWindow> pWindow = openLoggedIn();
    ASSERT_TRUE(pWindow);
    gui::WindowManager::closeWindow(pWindow);
    settle();
    const std::uint32_t id = awaitRequest();
    ASSERT_EQ(protects().size(), 1U);
    EXPECT_EQ(std::get<1>(protects()[0]), 100U);
    // Only the changed item is sent; item 1 kept its flag and is left out.
    EXPECT_EQ(std::get<2>(protects()[0]), (std::vector<std::pair<uidItemUID, bool>>{{2, true}}));
    // Closing has been asked for, but the window stays on the stack and reports busy until the
    // answer is in.
    EXPECT_TRUE(gui::WindowManager::isOnStack(pWindow));
    EXPECT_EQ(pWindow->shutdown(), gui::Window::kShutdownBusy);
    EXPECT_FALSE(isOperable(*pWindow));
    // The second close falls into the wait, and half a second later there is still just one
    // request.
    pWindow->onClose();
    harness().runFor(0.5);
    EXPECT_EQ(protects().size(), 1U);
    // An answer with another request ID must not release the close.
    answer(id + 1, 0);
    EXPECT_TRUE(gui::WindowManager::isOnStack(pWindow));
    answer(id, 0);
    settle(4);
    EXPECT_FALSE(gui::WindowManager::isOnStack(pWindow));
    EXPECT_TRUE(m_shown.empty());
}

TEST_F(ItemListProtectTest, AFailingOrMissingAnswerReleasesTheCloseWithTheErrorNotice)
{
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered);
        const std::shared_ptr<ItemListWindow> pWindow = openLoggedIn();
        ASSERT_TRUE(pWindow);
        m_shown.clear();
        // protects() gathers the requests of both rounds, so this round waits for the count to
        // rise and not just for a request to exist.
        const std::size_t before = protects().size();
        gui::WindowManager::closeWindow(pWindow);
        settle();
        ASSERT_TRUE(harness().runUntil([&] { return protects().size() > before; }, 600));
        if (answered) {
            answer(std::get<0>(protects().back()), 1);
        } else {
            // Without an answer the window is still there after 14 seconds, with no notice, and
            // has gone after 1.2 more and the settling. The wait has to end by itself, or the
            // window could not be closed.
            harness().runFor(14.0);
            EXPECT_TRUE(gui::WindowManager::isOnStack(pWindow));
            EXPECT_TRUE(m_shown.empty());
            harness().runFor(1.2);
        }
        settle(4);
        EXPECT_FALSE(gui::WindowManager::isOnStack(pWindow));
        EXPECT_TRUE(pWindow->getProtectRequests().empty());
        EXPECT_EQ(m_shown, (std::vector<std::string>{kProtectError}));
        // Prepares the next round: the windows are ended, the network is started again for a new
        // login, and the items return unprotected. With item 2 still protected, the close would
        // have no change to send.
        gui::WindowManager::terminateAllWindowSync();
        settle();
        m_game.network().terminate();
        EXPECT_TRUE(m_game.network().initialize());
        own({{1}, {2}});
    }
}

TEST_F(ItemListProtectTest, AnOwnersRoundEndsWithTheOperationsEnabledAgain)
{
    const std::shared_ptr<ItemListWindow> pWindow = openLoggedIn();
    ASSERT_TRUE(pWindow);
    EXPECT_TRUE(pWindow->requestItemProtect());
    EXPECT_FALSE(isOperable(*pWindow));
    // A second call during the round also returns true but sends nothing, as the single request
    // below shows.
    EXPECT_TRUE(pWindow->requestItemProtect());
    const std::uint32_t id = awaitRequest();
    EXPECT_EQ(protects().size(), 1U);
    answer(id, 0);
    // The answer gives the controls back and leaves the window on the stack, because here the
    // round was asked for without a close.
    EXPECT_TRUE(isOperable(*pWindow));
    EXPECT_TRUE(pWindow->getProtectRequests().empty());
    EXPECT_TRUE(gui::WindowManager::isOnStack(pWindow));
}

} // namespace
} // namespace jqv
