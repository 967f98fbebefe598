/*
 * Tests the window that lists the player's items so that one can be chosen as the base of a grow
 * fusion, from its tabs and menus to the protection changes it sends on closing. A test prepares
 * layouts and tables with startWindow(), fills the item boxes with ownItems(), and lets open()
 * create the window and play its entrance; taps are then played by calling handlers or raising
 * events on parts. A derived fixture adds a scripted game server, whose answers decide when the
 * closing window may shut down. Files and items have to be in place before the window is made.
 */
#include "item_fusion/grow/FusionGrowBaseSelect.h"

#include "../../item/ImaginaryFixture.h"
#include "../../item/ItemProcedures.h"
#include "../FusionFixture.h"
#include "BaseSelectLayout.h"
#include "GrowMaterialLayout.h"

#include "base/object/CCCapsule.h"
#include "character/OwnManager.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/DropDownList.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowManager.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemSrcOne.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item_fusion/FusionRules.h"
#include "item_fusion/grow/FusionGrowMaterialSelect.h"
#include "item_gui/ItemPopUp.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"
#include "quest/tutorial/TutorialManager.h"
#include "system/input/KeypadEventDispatcher.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "game/testing/login/LoggedInGame.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/files/TemporaryDirectory.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace jqv {
namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using fusiontest::Layout;

// These ids repeat those in kCategories, so the two have to change together.
constexpr item::category::ID kSword = 101;
constexpr item::category::ID kArmour = 201;
constexpr item::category::ID kLegs = 202;
constexpr item::category::ID kRing = 301;

// The last entry is a protector too, but it is not equipable. The filter menu test expects just
// Armour and Legs on the protector tab, so this entry has to stay out of the menu.
constexpr const char* kCategories = R"([
    {"id": 101, "attributes": ["weapon", "equipable"], "caption": "Sword"},
    {"id": 201, "attributes": ["protector", "upper", "equipable"], "caption": "Armour"},
    {"id": 202, "attributes": ["protector", "lower", "equipable"], "caption": "Legs"},
    {"id": 301, "attributes": ["accessory", "head", "equipable"], "caption": "Ring"},
    {"id": 904, "attributes": ["protector", "fusion_material_extend"], "caption": "Extend"}
])";

// The rect the tests create the window with. A material select opened from the detail window takes
// over the same rect, while one opened by a tap on a row gets the pop-up's target rect.
const engine::Rect kRect(0.0F, 0.0F, 720.0F, 1104.0F);

// The parts without which create() returns null. The equipment_scroller is not among them, because
// the window opens without it and merely has no list.
std::vector<std::string> requiredParts()
{
    return {"btnReturn", "tabWeapon",     "tabProtector",      "tabAuxiliary", "btnSort",
            "btnFilter", "imageViewMode", "btnViewModeSwitch", "imageTitle",   "groupSortChange"};
}

// One item for ownItems(). The defaults describe a grown sword that the weapon tab lists, so a
// test names only the fields in which its item differs.
struct Owned {
    uidItemUID uid;
    // Decides the tab: in these tests 9 goes to the weapon tab, 2 and 5 to the protector tab, 0
    // and 10 to the auxiliary tab, while 11 and 31 are listed nowhere.
    std::uint32_t region = 9;
    int rarity = 1;
    item::category::ID category = kSword;
    e_ItemBoxType box = ITEM_BOX_TYPE_INVENTORY;
    bool available = true;
    // An item with no job bit set is not listed.
    std::uint32_t jobs = 1;
    // Level 1 counts as ungrown for the filter, so the default of 12 keeps an item out of that
    // choice.
    int level = 12;
};

// Takes the place of the fusion tutorial player and notes the steps it is asked to start. It
// writes through a reference into the fixture's vector, so it must not outlive the fixture; the
// destructor there terminates the tutorial manager while the vector still exists.
class HintRecorder : public TutorialPlayer {
public:
    explicit HintRecorder(std::vector<int>& steps) : m_steps(steps) {}
    void startStep(int step, engine::Node* /*target*/) override { m_steps.push_back(step); }

private:
    std::vector<int>& m_steps;
};

class FusionGrowBaseSelectTest : public fusiontest::FusionFixture {
protected:
    FusionGrowBaseSelectTest()
    {
        // The storage is pointed at a temporary directory, so the sort and filter choices a window
        // stores are not carried over from one test to the next.
        LocalStorageUserAccessor::configure(m_data.path(), "1");
        LocalStorageUserAccessor::initialize();
        LocalStorageUserAccessor::loadAccount("A");
        OwnManager::initialize();
        // Set before initialize(), so that the manager is built with the recorder as its fusion
        // player.
        TutorialManager::setPartsFactory([this] {
            TutorialManager::Parts parts;
            parts.players[TutorialManager::kFusion] = std::make_unique<HintRecorder>(m_hints);
            return parts;
        });
        TutorialManager::initialize();
    }

    ~FusionGrowBaseSelectTest() override
    {
        // The windows go first, while the managers they use still exist.
        gui::WindowManager::terminateAllWindowSync();
        TutorialManager::terminate();
        // The factory captures this fixture, so it must not stay behind once the fixture is
        // destroyed.
        TutorialManager::setPartsFactory(nullptr);
        OwnManager::terminate();
        LocalStorageUserAccessor::clear();
    }

    // Makes no window yet: it registers the files, starts the fusion and reads the category table.
    // A test passes its own layout to leave out a part.
    void startWindow(const std::string& layout = growtest::baseSelectLayout())
    {
        m_extra.file(FusionGrowBaseSelect::kLayoutFile, layout);
        // Choosing an item opens the material select, so its layout is needed as well.
        m_extra.file(FusionGrowMaterialSelect::kLayoutFile, growtest::materialSelect());
        m_extra.file("gui/common_base/dropdown/DropDownList.lua",
                     Layout::script(Layout().sized("kGUI_Group", "root", 640, 900)));
        for (const char* mode : {"01", "03", "04", "05"}) {
            m_extra.file(std::string("gui/Equipment/soubi_cange_name") + mode + ".png",
                         png(6, 6, engine::Color4B(20, 20, 120, 255)));
        }
        addNoticeFiles();
        startFusion();
        startNotices();
        // Supplies the categories from which the filter menu takes its last entries.
        item::category::CategoryTable::readJson(kCategories);
        item::category::CategoryTable::disposeCallbacks(item::category::Ready);
    }

    // Replaces the player's items with the given ones. They are sorted by box first, because a box
    // receives its items in a single call.
    static void ownItems(const std::vector<Owned>& items)
    {
        ItemBoxManager::initialize();
        ItemBoxManager::receiveItemBoxInfo(1, {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_WEAPON});
        std::map<e_ItemBoxType, std::vector<std::shared_ptr<ItemOne>>> boxes;
        for (const Owned& owned : items) {
            // The source number is derived from the uid, for example 1002004 for uid 1, so that
            // items with different uids get different sources.
            auto pItem = equipmenttest::item(owned.uid, owned.category, 1002003 + static_cast<int>(owned.uid),
                                             owned.rarity);
            pItem->src->equipRegion = owned.region;
            // Equal to the rarity, so that the order expected of a rarity sort can be read
            // straight from the rarity column of the test data.
            pItem->src->raritySortPriority = owned.rarity;
            pItem->src->job = owned.jobs;
            pItem->availableForFusionTarget = owned.available;
            pItem->level = owned.level;
            boxes[owned.box].push_back(pItem);
        }
        for (auto& box : boxes) {
            ItemBoxManager::getItemBox(box.first)->receiveInfo(std::move(box.second));
        }
    }

    // Returns null when the window could not be made, which the callers assert. The second of
    // running time lets the entrance finish, so the tests start from a window whose title and tabs
    // are fully shown.
    std::shared_ptr<FusionGrowBaseSelect> open()
    {
        std::shared_ptr<FusionGrowBaseSelect> pWindow;
        gui::WindowManager::createWindow<FusionGrowBaseSelect>(
            [&](const std::shared_ptr<FusionGrowBaseSelect>& pMade) { pWindow = pMade; }, kRect);
        settle();
        harness().runFor(1.0);
        return pWindow;
    }

    // The raised event only reaches the handlers and does not select anything itself, so the
    // selected state of the three tabs is set first for the handler to read.
    static void tabTo(FusionGrowBaseSelect& window, const char* tab)
    {
        for (const char* each : {"tabWeapon", "tabProtector", "tabAuxiliary"}) {
            window.getPart(each)->setSelected(std::string(each) == tab);
        }
        tap(window.getPart(tab));
    }

    // Goes straight to the handlers, without a touch position, so it does not matter where the
    // part lies or whether something covers it.
    static void tap(gui::Component* pPart) { pPart->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr); }

    // The uids in display order, so comparing them checks the sorting along with the filtering.
    static std::vector<uidItemUID> rows(const FusionGrowBaseSelect& window)
    {
        std::vector<uidItemUID> uids;
        for (const auto& pInfo : window.getBoardList()->getDisplayItems()) {
            uids.push_back(pInfo->uid);
        }
        return uids;
    }

    // Wraps the row's board in the capsule that the window's row handlers take as their sender. An
    // unlisted uid is reported as a failure and gives an empty pointer.
    static engine::RefPtr<engine::Ref> cell(const FusionGrowBaseSelect& window, uidItemUID uid)
    {
        for (const auto& pBoard : window.getBoardList()->getBoards()) {
            if (pBoard->getItemUID() == uid) {
                return engine::RefPtr<engine::Ref>(
                    CCCapsule<std::shared_ptr<EquipmentBoardOne>>::create(pBoard));
            }
        }
        ADD_FAILURE() << "no row " << uid;
        return engine::RefPtr<engine::Ref>();
    }

    // The menu has to be open, because the drop-down list is dereferenced; the tests call the sort
    // or filter button's handler first.
    static std::vector<std::string> entries(const FusionGrowBaseSelect& window)
    {
        std::vector<std::string> texts;
        for (const auto& entry : window.getDropDownList()->getEntries()) {
            texts.push_back(entry.text);
        }
        return texts;
    }

    // Chooses the drop-down entry of the text as a tap on it would.
    static void choose(const FusionGrowBaseSelect& window, const std::string& text)
    {
        for (const auto& entry : window.getDropDownList()->getEntries()) {
            if (entry.text == text) {
                // Returns right after the callback, so the loop does not touch the entries again
                // once the choice has been handled.
                entry.callback(entry.text);
                return;
            }
        }
        ADD_FAILURE() << "no entry " << text;
    }

    // Works for btnSort and btnFilter, the two buttons that the test layout gives a normal label.
    static std::string label(const FusionGrowBaseSelect& window, const char* button)
    {
        return static_cast<gui::Button*>(window.getPart(button))->getNormalLabel()->getText();
    }

    testkit::TemporaryDirectory m_data{"fusion-grow-base"};
    // The tutorial steps started so far, in order. A test that opens several windows clears it
    // before each.
    std::vector<int> m_hints;
};

// 1-5 one per tab region, 6 not offered for fusion, 7 region 11, 8 no job, 9 equipped (weapon box),
// 10 region 31, 11 ungrown.
std::vector<Owned> everyKind()
{
    // The four items that must not be listed, 6, 7, 8 and 10, have rarity 5, above all the others.
    // If one slipped through, it would stand first in its tab and not go unnoticed at the end.
    return {{1, 9, 2},
            {2, 2, 1, kArmour},
            {3, 5, 3, kLegs},
            {4, 0, 1, kRing},
            {5, 10, 4, kRing},
            {6, 9, 5, kSword, ITEM_BOX_TYPE_INVENTORY, false},
            {7, 11, 5, kRing},
            {8, 9, 5, kSword, ITEM_BOX_TYPE_INVENTORY, true, 0},
            {9, 9, 3, kSword, ITEM_BOX_TYPE_WEAPON},
            {10, 31, 5, kRing},
            {11, 9, 1, kSword, ITEM_BOX_TYPE_INVENTORY, true, 1, 1}};
}

TEST_F(FusionGrowBaseSelectTest, EachTabListsTheGrowableItemsOfItsRegionsHighestRarityFirst)
{
    startWindow();
    ownItems(everyKind());
    const std::shared_ptr<FusionGrowBaseSelect> pWindow = open();
    ASSERT_TRUE(pWindow);
    // The fixture layout selects no tab: nothing is listed.
    EXPECT_TRUE(rows(*pWindow).empty());
    EXPECT_EQ(pWindow->getSetting()->getPathKey(), "FusionGrowBaseSelect_itemlist_setting");
    // Type 3 is rarity from high to low, the order a window has before anything is chosen; type 2
    // is the same key from low to high.
    EXPECT_EQ(pWindow->getSetting()->getSortType(), 3);
    struct Case {
        const char* tab;
        std::uint32_t settingTab;
        std::vector<uidItemUID> listed;
    };
    // By rarity the weapon tab has 9 (3), 1 (2) and 11 (1), the protector tab 3 (3) and 2 (1), and
    // the auxiliary tab 5 (4) and 4 (1).
    const Case kCases[] = {
        {"tabWeapon", 0, {9, 1, 11}}, {"tabProtector", 1, {3, 2}}, {"tabAuxiliary", 2, {5, 4}}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.tab);
        tabTo(*pWindow, c.tab);
        EXPECT_EQ(rows(*pWindow), c.listed);
        EXPECT_EQ(pWindow->getSetting()->getSelectCategory(), c.settingTab);
        // Mask 0 takes the selected tab.
        pWindow->setupItemList(0);
        EXPECT_EQ(rows(*pWindow), c.listed);
    }
    for (const char* each : {"tabWeapon", "tabProtector", "tabAuxiliary"}) {
        pWindow->getPart(each)->setSelected(false);
    }
    // Cleared so that the message found below can only come from the call with no tab selected.
    log().clear();
    pWindow->setupItemList(0);
    EXPECT_TRUE(rows(*pWindow).empty());
    EXPECT_EQ(pWindow->getSetting()->getSelectCategory(), 2U) << "the settings keep their tab";
    EXPECT_TRUE(log().contains("no tab selected"));
}

TEST_F(FusionGrowBaseSelectTest,
       TheFilterMenuOffersTheCommonFiltersThenTheTabsCategoriesAndEachChoiceRebuilds)
{
    startWindow();
    ownItems(everyKind());
    const std::shared_ptr<FusionGrowBaseSelect> pWindow = open();
    ASSERT_TRUE(pWindow);
    tabTo(*pWindow, "tabProtector");
    pWindow->onSelectFilterButton(nullptr, nullptr);
    ASSERT_TRUE(pWindow->getDropDownList());
    std::vector<std::string> offered = entries(*pWindow);
    ASSERT_EQ(offered.size(), 12U) << "ten common filters, then the two protector categories";
    EXPECT_EQ(std::vector<std::string>(offered.end() - 2, offered.end()),
              (std::vector<std::string>{"Armour", "Legs"}));

    // Of the two protectors only item 3 has the category Legs, so the row of item 2 has to go.
    choose(*pWindow, "Legs");
    EXPECT_EQ(pWindow->getSetting()->getFilterType(), ItemFilterInfoTable::kItemCategory);
    EXPECT_EQ(pWindow->getSetting()->getItemCategoryId(), kLegs);
    EXPECT_EQ(rows(*pWindow), (std::vector<uidItemUID>{3}));
    EXPECT_EQ(label(*pWindow, "btnFilter"),
              ItemFilterInfoTable::getNameSelectedFromType(ItemFilterInfoTable::kItemCategory, kLegs));

    tabTo(*pWindow, "tabWeapon");
    struct Case {
        ItemFilterInfoTable::FilterType type;
        std::vector<uidItemUID> listed;
    };
    // Item 9 is the one in the weapon box and item 11 the one at level 1. Choosing all afterwards
    // has to bring the full tab back in its old order.
    const Case kCases[] = {{ItemFilterInfoTable::kEquiped, {9}},
                           {ItemFilterInfoTable::kUnGrowth, {11}},
                           {ItemFilterInfoTable::kAll, {9, 1, 11}}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        pWindow->onSelectFilterButton(nullptr, nullptr);
        offered = entries(*pWindow);
        // The same ten common filters as before, and then Sword, the only weapon category.
        ASSERT_EQ(offered.size(), 11U);
        choose(*pWindow, ItemFilterInfoTable::getNameFromType(c.type, 0));
        EXPECT_EQ(rows(*pWindow), c.listed);
    }
}

TEST_F(FusionGrowBaseSelectTest, TheSortMenuOffersTheTogglesDirectionAndTheChoicesAreStored)
{
    startWindow();
    ownItems(everyKind());
    std::shared_ptr<FusionGrowBaseSelect> pWindow = open();
    ASSERT_TRUE(pWindow);
    tabTo(*pWindow, "tabWeapon");
    EXPECT_TRUE(pWindow->getSortToggle()->isSelected()) << "rarity_greater is descending";
    EXPECT_EQ(label(*pWindow, "btnSort"), ItemSortInfoTable::getNameSelectedFromType(3));

    pWindow->onSelectSortButton(nullptr, nullptr);
    const std::vector<std::string> descending = entries(*pWindow);
    // Each name is turned back into its type to ask for its direction, so the check does not
    // depend on which sorts the menu holds.
    for (const std::string& name : descending) {
        EXPECT_FALSE(ItemSortInfoTable::isLess(ItemSortInfoTable::getTypeFromName(name))) << name;
    }
    // The toggle flips the direction of the current sort and rebuilds.
    pWindow->getSortToggle()->setSelected(false);
    tap(pWindow->getSortToggle());
    EXPECT_EQ(pWindow->getSetting()->getSortType(), 2);
    EXPECT_EQ(rows(*pWindow), (std::vector<uidItemUID>{11, 1, 9}));
    pWindow->onSelectSortButton(nullptr, nullptr);
    const std::vector<std::string> ascending = entries(*pWindow);
    EXPECT_EQ(ascending.size(), descending.size());
    for (const std::string& name : ascending) {
        EXPECT_TRUE(ItemSortInfoTable::isLess(ItemSortInfoTable::getTypeFromName(name))) << name;
    }
    // Type 4 sorts by level from low to high. Item 11 is at level 1 and the other two at 12, so
    // only the first row is certain and only that is compared.
    choose(*pWindow, ItemSortInfoTable::getNameFromType(4));
    EXPECT_EQ(pWindow->getSetting()->getSortType(), 4);
    EXPECT_FALSE(pWindow->getSortToggle()->isSelected());
    EXPECT_EQ(rows(*pWindow).front(), 11U) << "the level 1 item first";

    // The view mode steps on; its picture follows.
    const EquipmentBoardOneView::ViewMode before = pWindow->getSetting()->getVecMode().viewMode;
    tap(pWindow->getPart("btnViewModeSwitch"));
    EXPECT_NE(pWindow->getSetting()->getVecMode().viewMode, before);
    EXPECT_EQ(pictureOf(*pWindow->getRoot(), "imageViewMode"), pWindow->getSetting()->getVecMode().imagePath);

    // The choices outlive the window.
    pWindow.reset();
    gui::WindowManager::terminateAllWindowSync();
    settle();
    pWindow = open();
    ASSERT_TRUE(pWindow);
    pWindow->getPart("tabWeapon")->setSelected(true);
    pWindow->setupItemList(0);
    EXPECT_EQ(pWindow->getSetting()->getSortType(), 4);
}

TEST_F(FusionGrowBaseSelectTest, ATapOpensTheMaterialSelectForTheItemHidesTheListAndComesBackToIt)
{
    startWindow();
    std::vector<Owned> items;
    // Thirty rows make the list long enough for the row at index 20 to lie well below the top.
    for (uidItemUID uid = 1; uid <= 30; ++uid) {
        items.push_back({uid, 9, static_cast<int>(uid % 5) + 1});
    }
    ownItems(items);
    struct Case {
        std::set<int> flags;
        std::vector<int> hints;
    };
    // The hint is shown only when flag 64 is on and flag 65 is still off; the other three
    // combinations start no step.
    const Case kCases[] = {
        {{}, {}}, {{64}, {TutorialManager::kFusionChooseElemEquip}}, {{64, 65}, {}}, {{65}, {}}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.flags.size());
        for (const int flag : c.flags) {
            OwnManager::getInstance()->locallyOnFlag(static_cast<e_EventFlagsType>(flag));
        }
        m_hints.clear();
        const std::shared_ptr<FusionGrowBaseSelect> pWindow = open();
        ASSERT_TRUE(pWindow);
        tabTo(*pWindow, "tabWeapon");
        const uidItemUID chosen = rows(*pWindow)[20];
        pWindow->onSelectBoardOne(cell(*pWindow, chosen).get());
        EXPECT_EQ(pWindow->getChosenUID(), chosen);
        settle();
        const std::shared_ptr<FusionGrowMaterialSelect> pMaterials = stacked<FusionGrowMaterialSelect>();
        ASSERT_TRUE(pMaterials);
        EXPECT_EQ(pMaterials->getBaseUID(), chosen);
        EXPECT_EQ(pMaterials->getInventory(), pWindow->getInventory());
        EXPECT_EQ(pMaterials->getLayoutRect(), item::popup::getTargetRect());
        EXPECT_FALSE(pWindow->getRoot()->isVisible());
        EXPECT_EQ(m_hints, c.hints);

        // Coming back shows the list again with the chosen item as its top row. Since that item
        // was far down, this proves that the list was scrolled to it and not just made visible.
        pWindow->refresh();
        EXPECT_TRUE(pWindow->getRoot()->isVisible());
        ASSERT_TRUE(pWindow->getBoardList()->getTopBoard());
        EXPECT_EQ(pWindow->getBoardList()->getTopBoard()->getItemUID(), chosen);
        // A call without an event comes first and has to be harmless; the back key after it is
        // what closes the window.
        pWindow->onKeypadClicked(nullptr);
        KeypadEventDispatcher::EventInfo back{KeypadEventDispatcher::kKeyBack};
        pWindow->onKeypadClicked(&back);
        settle(3);
        EXPECT_FALSE(stacked<FusionGrowBaseSelect>());
        EXPECT_FALSE(stacked<FusionGrowMaterialSelect>()) << "the material select closes with it";
        // Restarting the manager drops the flags switched on in this round, so the next case
        // begins with none.
        OwnManager::terminate();
        OwnManager::initialize();
    }
}

TEST_F(FusionGrowBaseSelectTest, TheDetailWindowsCloseKeepsProtectionOpensAGrowAndRemovesADeposit)
{
    startWindow();
    ownItems({{1, 9, 2}, {2, 9, 1}});
    const std::shared_ptr<FusionGrowBaseSelect> pWindow = open();
    ASSERT_TRUE(pWindow);
    tabTo(*pWindow, "tabWeapon");
    pWindow->onReqBoardDetailOne(cell(*pWindow, 2).get());
    settle();
    const std::shared_ptr<EquipmentDetailWindow> pDetail = stacked<EquipmentDetailWindow>();
    ASSERT_TRUE(pDetail);
    EXPECT_EQ(pDetail->getButtonViewFlg(), FusionGrowBaseSelect::kDetailButtons);
    EXPECT_EQ(pDetail->getParameter().viewMode, EquipmentDetailWindow::kViewMode_Single);
    EXPECT_EQ(pDetail->getParameter().workingItemInventory, pWindow->getInventory());

    // Builds the event with which a detail window reports its closing: the item, the button that
    // closed it, and the protection state left in it.
    auto closing = [](uidItemUID uid, int command, bool isProtected) {
        auto pEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
        pEvent->itemUID = uid;
        pEvent->command = command;
        pEvent->isProtected = isProtected;
        return pEvent;
    };
    const auto& types = fusion::getSearchBoxTypes();
    // Even a cancelled detail window hands over the protection state. The change goes into the
    // window's working inventory, and no material select is opened.
    pWindow->onCloseDetailWindow(closing(2, EquipmentDetailWindow::kCommand_Cancel, true).get());
    EXPECT_TRUE(pWindow->getInventory()->findItemInfo(types, 2)->isProtected);
    EXPECT_FALSE(stacked<FusionGrowMaterialSelect>());

    // With this flag alone a tap on a row would start the hint. The way through the detail window
    // must not, so m_hints has to stay empty, and the chosen uid stays 0 because only a tap sets
    // it.
    OwnManager::getInstance()->locallyOnFlag(static_cast<e_EventFlagsType>(64));
    pWindow->onCloseDetailWindow(closing(2, EquipmentDetailWindow::kCommand_GrowFusion, true).get());
    settle();
    const std::shared_ptr<FusionGrowMaterialSelect> pMaterials = stacked<FusionGrowMaterialSelect>();
    ASSERT_TRUE(pMaterials);
    EXPECT_EQ(pMaterials->getBaseUID(), 2U);
    EXPECT_EQ(pMaterials->getLayoutRect(), kRect);
    EXPECT_TRUE(pWindow->getRoot()->isVisible());
    EXPECT_TRUE(m_hints.empty());
    EXPECT_EQ(pWindow->getChosenUID(), 0U);

    // A deposit of an item still in the copy, or another command for a gone item, keeps the row.
    pWindow->onCloseDetailWindow(closing(1, EquipmentDetailWindow::kCommand_Deposited, false).get());
    pWindow->onCloseDetailWindow(closing(77, EquipmentDetailWindow::kCommand_Cancel, false).get());
    EXPECT_EQ(rows(*pWindow), (std::vector<uidItemUID>{1, 2}));
    // Takes item 1 out of the working inventory, as a real deposit would, without touching the
    // rows on screen.
    pWindow->getInventory()
        ->getWorkingItemBox(ITEM_BOX_TYPE_INVENTORY)
        ->deleteItemInfo(*pWindow->getInventory()->findItemInfo(types, 1));
    ASSERT_FALSE(pWindow->getInventory()->findItemInfo(types, 1));
    // The item is gone now, but the command is not a deposit, so the row stays. Only both
    // conditions together remove it, as the next call shows.
    pWindow->onCloseDetailWindow(closing(1, EquipmentDetailWindow::kCommand_Cancel, false).get());
    EXPECT_EQ(rows(*pWindow), (std::vector<uidItemUID>{1, 2}));
    pWindow->onCloseDetailWindow(closing(1, EquipmentDetailWindow::kCommand_Deposited, false).get());
    EXPECT_EQ(rows(*pWindow), (std::vector<uidItemUID>{2}));
}

TEST_F(FusionGrowBaseSelectTest, TheEntranceShowsTheTitleAndTheTabsEvenWithoutThePopUpAction)
{
    startWindow();
    ownItems({{1}});
    // The second round runs without the action factory, so the pop-up action is not to be had and
    // the parts still have to end up opaque and at full scale.
    for (const bool withAction : {true, false}) {
        SCOPED_TRACE(withAction);
        if (!withAction) {
            gui::ActionFactory::terminate();
        }
        // Does not use open(), because that runs the entrance to its end and the opacity of 0 at
        // the start could no longer be seen.
        std::shared_ptr<FusionGrowBaseSelect> pWindow;
        gui::WindowManager::createWindow<FusionGrowBaseSelect>(
            [&](const std::shared_ptr<FusionGrowBaseSelect>& pMade) { pWindow = pMade; }, kRect);
        settle();
        ASSERT_TRUE(pWindow);
        EXPECT_EQ(pWindow->getPart("tabWeapon")->getOpacity(), 0);
        harness().runFor(1.0);
        for (const char* part : {"imageTitle", "tabWeapon", "tabProtector", "tabAuxiliary"}) {
            EXPECT_EQ(pWindow->getPart(part)->getOpacity(), 255) << part;
            EXPECT_FLOAT_EQ(pWindow->getPart(part)->getScale(), 1.0F) << part;
        }
        gui::WindowManager::terminateAllWindowSync();
        settle();
    }
    // Puts back the factory that the second round took away.
    gui::ActionFactory::initialize();
}

// Runs the window tests' fixture with the name of one layout part as parameter, the part to be
// left out.
class FusionGrowBaseSelectLayoutTest : public FusionGrowBaseSelectTest,
                                       public ::testing::WithParamInterface<std::string> {};

TEST_P(FusionGrowBaseSelectLayoutTest, AMissingPartMakesNoWindow)
{
    startWindow(growtest::baseSelectLayout(Layout(GetParam())));
    // Calls create() directly, so that the null result itself is seen and no window manager stands
    // between.
    EXPECT_EQ(FusionGrowBaseSelect::create(kRect), nullptr);
}

// One test for each name in requiredParts(); a part that becomes required is covered by adding it
// there.
INSTANTIATE_TEST_SUITE_P(EveryPart, FusionGrowBaseSelectLayoutTest, ::testing::ValuesIn(requiredParts()));

// The scroller is optional: the window opens and its tabs can be tapped, but the board list stays
// null, so code that uses the list has to expect that.
TEST_F(FusionGrowBaseSelectTest, WithoutTheScrollerTheWindowHasNoList)
{
    startWindow(growtest::baseSelectLayout(Layout("equipment_scroller")));
    ownItems({{1}});
    const std::shared_ptr<FusionGrowBaseSelect> pWindow = open();
    ASSERT_TRUE(pWindow);
    tabTo(*pWindow, "tabWeapon");
    EXPECT_EQ(pWindow->getBoardList(), nullptr);
}

// The protection changes sent on closing, at the scripted game server.
class FusionGrowBaseSelectProtectTest : public FusionGrowBaseSelectTest {
protected:
    FusionGrowBaseSelectProtectTest() { startWindow(); }

    // Kept out of the constructor because one test needs a game that has not logged in.
    void login() { m_game.login(); }

    // The window with item 1 (inventory) and 9 (weapon box) protected in the detail window.
    std::shared_ptr<FusionGrowBaseSelect> openChanged()
    {
        ownItems({{1}, {2}, {9, 9, 3, kSword, ITEM_BOX_TYPE_WEAPON}});
        std::shared_ptr<FusionGrowBaseSelect> pWindow = open();
        // Item 2 is owned but left alone, so that the requests can be checked to carry only the
        // items that changed.
        for (const uidItemUID uid : {1, 9}) {
            auto pEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
            pEvent->itemUID = uid;
            pEvent->isProtected = true;
            pWindow->onCloseDetailWindow(pEvent.get());
        }
        return pWindow;
    }

    // The (request id, box, [(uid, flag)]) of each protect request the peer has read.
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::vector<std::pair<uidItemUID, bool>>>>
    protects() const
    {
        std::vector<std::tuple<std::uint32_t, std::uint32_t, std::vector<std::pair<uidItemUID, bool>>>> found;
        // Reads everything the peer has received from the start, so the result grows over a test
        // and includes the requests of windows closed earlier.
        for (const std::string& bytes :
             m_game.peer().receivedGameProcedures(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ)) {
            testkit::GameProcedureReader reader(bytes);
            const std::uint32_t id = reader.u32();
            const std::uint32_t box = reader.u32();
            const std::uint32_t count = reader.u32();
            std::vector<std::pair<uidItemUID, bool>> states;
            for (std::uint32_t at = 0; at < count; ++at) {
                // A uid travels as two 32-bit halves, the high one first; uid 9 is 0 and then 9.
                // Each half is made unsigned before it is widened, since a low half with its top
                // bit set would otherwise spread ones over the high half. They are read in
                // statements of their own to keep the order of the reads fixed.
                const auto high = static_cast<std::uint32_t>(reader.i32());
                const auto low = static_cast<std::uint32_t>(reader.i32());
                states.emplace_back((static_cast<uidItemUID>(high) << 32) | low, reader.boolean());
            }
            found.emplace_back(id, box, states);
        }
        return found;
    }

    // A few frames hand the requests to the network thread; the wait goes on in real time, 10 ms a
    // frame and no frame after the first 50, so that the window's answer deadline moves by under a
    // second however long a loaded machine takes to deliver them.
    bool awaitProtects(std::size_t count)
    {
        constexpr int kMostFrames = 50;
        // Measured on the real clock, because the frames stop after a while and the harness clock
        // stops with them.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int frames = 0; protects().size() < count; ++frames) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            if (frames < kMostFrames) {
                harness().step();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // The loop also ends when more requests than wanted have come, and this comparison turns
        // that into a failure.
        return protects().size() == count;
    }

    // Expects two changed boxes, as openChanged() leaves them. The window has to report itself
    // busy as soon as the requests are on their way, before any answer.
    void closeAndWaitForTwo(FusionGrowBaseSelect& window)
    {
        window.onClose();
        EXPECT_EQ(window.shutdown(), gui::Window::kShutdownBusy);
        ASSERT_TRUE(awaitProtects(2U));
    }

    // Result 0 accepts the change and 1 refuses it. The request id ties the answer to one box's
    // request, and the frames afterwards let the answer travel to the window.
    void answer(std::uint32_t requestId, int result)
    {
        GmClProto::protect_result code;
        code.value = result;
        m_game.peer().sendGameProcedure(
            itemtest::procedure(Ids::FUNCTION_ID_C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, requestId, code));
        harness().runFor(0.3);
    }

    testkit::LoggedInGame m_game{harness()};
};

TEST_F(FusionGrowBaseSelectProtectTest, TheCloseWaitsForEveryBoxesAnswer)
{
    login();
    const std::shared_ptr<FusionGrowBaseSelect> pWindow = openChanged();
    ASSERT_TRUE(pWindow);
    closeAndWaitForTwo(*pWindow);
    const auto sent = protects();
    // Item 1 lies in the inventory, sent as 100, and item 9 in the weapon box, sent as 20100. Each
    // request holds only the changed item of its own box, and item 2 appears in neither.
    EXPECT_EQ(std::get<1>(sent[0]), 100U);
    EXPECT_EQ(std::get<2>(sent[0]), (std::vector<std::pair<uidItemUID, bool>>{{1, true}}));
    EXPECT_EQ(std::get<1>(sent[1]), 20100U);
    EXPECT_EQ(std::get<2>(sent[1]), (std::vector<std::pair<uidItemUID, bool>>{{9, true}}));
    EXPECT_EQ(pWindow->getProtectRequests().size(), 2U);
    // A second close request sends nothing more.
    pWindow->onClose();
    // No request has this id. The refusal in it must be ignored: it may neither raise a message
    // nor count as the answer of a box.
    answer(std::get<0>(sent[1]) + 100, 1);
    answer(std::get<0>(sent[0]), 0);
    // One box has answered and the other has not, so the window still has to wait.
    EXPECT_EQ(pWindow->shutdown(), gui::Window::kShutdownBusy);
    answer(std::get<0>(sent[1]), 0);
    EXPECT_EQ(pWindow->shutdown(), gui::Window::kShutdownReady);
    EXPECT_EQ(protects().size(), 2U);
    EXPECT_TRUE(popUpTexts().empty());
}

TEST_F(FusionGrowBaseSelectProtectTest, ARefusedOrMissingAnswerSaysSoOnceAndLetsTheWindowClose)
{
    login();
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered);
        // Removes the message of the round before, so that the single text expected at the end
        // belongs to this round.
        NotifyWindow::clearSelectLayerWindow(NotifyWindow::kNotifyWindowType_Normal);
        // The peer keeps the requests of the first round, so the ones of this round start at this
        // index.
        const std::size_t before = protects().size();
        const std::shared_ptr<FusionGrowBaseSelect> pWindow = openChanged();
        ASSERT_TRUE(pWindow);
        pWindow->onClose();
        ASSERT_TRUE(awaitProtects(before + 2));
        const auto sent = protects();
        if (answered) {
            // One refusal is enough to end the waiting, although the other box has not answered
            // yet.
            answer(std::get<0>(sent[before]), 1);
        } else {
            // The window gives up at a deadline between these two checks. The frames run by
            // awaitProtects() count towards it as well, which is why the first check stops at 14 s
            // and leaves room for them.
            harness().runFor(14.0);
            EXPECT_EQ(pWindow->shutdown(), gui::Window::kShutdownBusy);
            harness().runFor(1.2);
        }
        EXPECT_EQ(pWindow->shutdown(), gui::Window::kShutdownReady);
        EXPECT_TRUE(pWindow->getProtectRequests().empty());
        // The other box's late answer changes nothing.
        answer(std::get<0>(sent[before + 1]), 1);
        harness().runFor(0.5);
        EXPECT_EQ(popUpTexts(), (std::vector<std::string>{"Protect not applied"}));
        gui::WindowManager::terminateAllWindowSync();
        settle();
        // The next round has to start with fresh boxes in which nothing is protected, or
        // protecting the same items would not be a change.
        ItemBoxManager::terminate();
    }
}

// Without a login there is nobody to answer, so the changes leave no request pending and
// shutdown() is ready in the same frame instead of waiting for the deadline.
TEST_F(FusionGrowBaseSelectProtectTest, WithoutTheServerTheWindowClosesAtOnce)
{
    const std::shared_ptr<FusionGrowBaseSelect> pWindow = openChanged();
    ASSERT_TRUE(pWindow);
    pWindow->onClose();
    EXPECT_EQ(pWindow->shutdown(), gui::Window::kShutdownReady);
    EXPECT_TRUE(pWindow->getProtectRequests().empty());
    gui::WindowManager::closeWindow(pWindow);
    settle(3);
    EXPECT_FALSE(stacked<FusionGrowBaseSelect>());
}

} // namespace
} // namespace jqv
