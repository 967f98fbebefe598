/*
 * Drives the equipment change screen through its event. The event names the slot, the filters, the
 * source boxes and the item now worn; the screen lists matching items and answers through the
 * event's callback when it is left. A test first fills the boxes with own(), then builds an event
 * and passes it to open(), which reuses a screen that is already shown. The tests cover stored
 * sort and filter choices, ways of leaving, the tutorial hint, the PvP cost limit, release of the
 * screen and layouts with a part left out.
 */
#include "item_change/ChangeEquipment.h"

#include "ChangeWindowFixture.h"

#include "../item/equipment/EquipTutorialSteps.h"
#include "../item/pvp/PvPSetFixture.h"
#include "base/object/CCCapsule.h"
#include "character/OwnManager.h"
#include "gui/DropDownList.h"
#include "gui/GUIEvent.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemSrcOne.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/equipment/board/EquipmentBoardOneView.h"
#include "item_select/OpenChangeEquipmentUI.h"
#include "quest/tutorial/TutorialManager.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace jqv {
namespace {

using Screen = ChangeEquipment;

// Has to be the category under which the screen keeps its settings, since the tests read and write
// those entries directly.
constexpr auto kCategory = static_cast<LocalStorageUserDataCategory>(3);

// Records each close of the screen in order, as the result and the chosen UID. The list runs
// across all openings within a test, so it shows missing and repeated reports as well as wrong
// ones.
class Opener : public engine::Ref {
public:
    static Opener* create() { return engine::finishCreate(new Opener(), true); }
    void onClosed(Screen::Event* pEvent) { closes.emplace_back(pEvent->result, pEvent->chosenUID); }

    std::vector<std::pair<std::int32_t, uidItemUID>> closes;
};

// Only the UID has to be given. The defaults describe an item that passes the filters of a default
// event(): inventory box, category 101 and region 9, which matches bit 9 of the event's mask.
// Tests change one property to have an item left out.
struct Owned {
    uidItemUID uid;
    e_ItemBoxType box = ITEM_BOX_TYPE_INVENTORY;
    item::category::ID category = 101;
    int rarity = 1;
    std::uint32_t region = 9;
    bool pvp = true;
    std::uint32_t cost = 7;
};

// Sets up storage, managers and window layouts for each test and offers the steps the tests share.
// own() has to come before event(), because the event takes the inventory that own() creates.
class ChangeEquipmentTest : public changetest::ChangeWindowFixture {
protected:
    ChangeEquipmentTest()
    {
        // Settings go into this fixture's temporary directory, so choices stored by one test do
        // not show up in another.
        LocalStorageUserAccessor::configure(m_data.path(), "1");
        LocalStorageUserAccessor::initialize();
        LocalStorageUserAccessor::loadAccount("A");
        OwnManager::initialize();
        startChange();
        m_pOpener = cc_make_shared(Opener::create());
    }

    ~ChangeEquipmentTest() override
    {
        // Windows close first, while the inventory and managers they work with still exist. The
        // managers and the storage then go in the reverse order of their start.
        gui::WindowManager::terminateAllWindowSync();
        m_pInventory.reset();
        ItemBoxManager::terminate();
        OwnManager::terminate();
        LocalStorageUserAccessor::clear();
    }

    // May be called again within a test and then builds a new inventory. An event made earlier
    // still holds the old one, so make events afterwards.
    void own(const std::vector<Owned>& items)
    {
        ItemBoxManager::initialize();
        ItemBoxManager::receiveItemBoxInfo(
            1, {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_UNNAMED});
        // Items are grouped first so that each box gets its whole content in one receiveInfo call.
        std::map<e_ItemBoxType, std::vector<std::shared_ptr<ItemOne>>> boxes;
        for (const Owned& owned : items) {
            // The item number follows from the UID, for example 1002005 for UID 2, so different
            // UIDs give different items.
            auto pItem = equipmenttest::item(owned.uid, owned.category, 1002003 + static_cast<int>(owned.uid),
                                             owned.rarity);
            pItem->src->equipRegion = owned.region;
            // With all job bits set here and in the event's mask, the job never decides whether an
            // item is listed.
            pItem->src->job = 0xFFFFFFFFU;
            pItem->src->availableForPvp = owned.pvp;
            pItem->src->cost = owned.cost;
            boxes[owned.box].push_back(pItem);
        }
        for (auto& box : boxes) {
            ItemBoxManager::getItemBox(box.first)->receiveInfo(std::move(box.second));
        }
        m_pInventory = std::make_shared<WorkingItemInventory>(
            std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>(), true);
    }

    // A current UID of 0 means that nothing is worn in the slot. Only the inventory box is
    // searched, and category 201 is absent from the list, which the candidate test relies on.
    std::shared_ptr<Screen::Event> event(std::int32_t boxCategory = Screen::kBoxCategoryWeapon,
                                         bool pvp = false, uidItemUID current = 0)
    {
        auto pEvent = cc_make_shared(Screen::Event::create());
        pEvent->inventory = m_pInventory;
        pEvent->currentUID = current;
        pEvent->equipRegionMask = 1U << 9;
        pEvent->jobMask = 0xFFFFFFFFU;
        pEvent->isPvP = pvp;
        pEvent->sourceBoxes = {ITEM_BOX_TYPE_INVENTORY};
        pEvent->categories = {101, 950};
        pEvent->boxCategory = boxCategory;
        pEvent->setCallback(m_pOpener.get(), &Opener::onClosed);
        return pEvent;
    }

    // A screen already in the stack gets the new event through openUI, and pSet is then not passed
    // on. A test that needs another set must close the shown screen first.
    std::shared_ptr<Screen> open(const std::shared_ptr<Screen::Event>& pEvent,
                                 const std::shared_ptr<item::PvPEquipmentSet>& pSet = nullptr)
    {
        if (std::shared_ptr<Screen> pOpen = stacked<Screen>()) {
            pOpen->openUI(pEvent);
            return pOpen;
        }
        std::shared_ptr<Screen> pScreen;
        gui::WindowManager::createWindow<Screen>(
            [&](const std::shared_ptr<Screen>& pMade) { pScreen = pMade; },
            engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F), nullptr, nullptr, pSet, pEvent);
        settle();
        return pScreen;
    }

    static std::vector<uidItemUID> rows(const Screen& screen)
    {
        std::vector<uidItemUID> uids;
        for (const auto& pInfo : screen.getBoardList()->getDisplayItems()) {
            uids.push_back(pInfo->uid);
        }
        return uids;
    }

    // The screen's handlers receive the board wrapped in a capsule. Returning a RefPtr keeps the
    // capsule alive until the end of the calling expression, which makes board(...).get() usable
    // as an argument. The result is empty if no board shows the item.
    static engine::RefPtr<CCCapsule<std::shared_ptr<EquipmentBoardOne>>> board(const Screen& screen,
                                                                               uidItemUID uid)
    {
        for (const auto& pBoard : screen.getBoardList()->getBoards()) {
            if (pBoard->getItemUID() == uid) {
                return engine::RefPtr<CCCapsule<std::shared_ptr<EquipmentBoardOne>>>(
                    CCCapsule<std::shared_ptr<EquipmentBoardOne>>::create(pBoard));
            }
        }
        return {};
    }

    // Hands the answer of a detail window straight to the screen's handler, so no detail window
    // has to be open.
    static void closeDetail(Screen& screen, std::int32_t command, uidItemUID uid)
    {
        auto pDetail = cc_make_shared(EquipmentDetailWindow::Event::create());
        pDetail->command = command;
        pDetail->itemUID = uid;
        screen.onCloseDetailWindow(pDetail.get());
    }

    testkit::TemporaryDirectory m_data{"change-equipment"};
    std::shared_ptr<Opener> m_pOpener;
    std::shared_ptr<WorkingItemInventory> m_pInventory;
};

TEST_F(ChangeEquipmentTest, EachSlotKindHasItsTabAndEachSetItsStoredChoices)
{
    struct Case {
        std::int32_t boxCategory;
        bool pvp;
        std::uint32_t tab;
        bool auxiliary;
        const char* key;
    };
    // The tabs do not simply follow the box category: 8 maps to tab 4, while 6 and 7 map to tabs 5
    // and 6. The key depends only on whether the set is a PvP set.
    const Case kCases[] = {{2, false, 0, false, "ChangeEquipment_itemlist_setting"},
                           {3, false, 1, false, "ChangeEquipment_itemlist_setting"},
                           {4, true, 2, false, "ChangeEquipment_pvp_itemlist_setting"},
                           {5, false, 3, true, "ChangeEquipment_itemlist_setting"},
                           {6, false, 5, true, "ChangeEquipment_itemlist_setting"},
                           {7, true, 6, true, "ChangeEquipment_pvp_itemlist_setting"},
                           {8, false, 4, false, "ChangeEquipment_itemlist_setting"}};
    own({{1}});
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.boxCategory);
        const std::shared_ptr<Screen> pScreen = open(event(c.boxCategory, c.pvp));
        ASSERT_TRUE(pScreen);
        EXPECT_EQ(pScreen->getSetting()->getSelectCategory(), c.tab);
        EXPECT_EQ(pScreen->getSetting()->getPathKey(), c.key);
        EXPECT_EQ(pScreen->getBoardList()->m_isAuxiliaryEffectSync, c.auxiliary);
        // Writes through the returned reference. The value differs for each tab, 11 for tab 3 for
        // example, so a choice saved under the wrong tab would be noticed.
        pScreen->getSetting()->getSortType() = 8 + static_cast<int>(c.tab);
        KeypadEventDispatcher::EventInfo back{KeypadEventDispatcher::kKeyBack};
        // Storage is read only after the back key, so the check passes only if leaving the screen
        // has saved the choice.
        pScreen->onKeypadClicked(&back);
        std::string stored;
        LocalStorageUserAccessor::get(kCategory, {c.key, "sort", "tab" + std::to_string(c.tab)}, stored);
        EXPECT_EQ(stored, std::to_string(8 + c.tab));
    }
    EXPECT_EQ(m_pOpener->closes.size(), 7U);
    // Leaving with the back key reports result 0 and no item, once for each of the seven cases.
    EXPECT_EQ(m_pOpener->closes.back(), (std::pair<std::int32_t, uidItemUID>{0, 0}));
}

TEST_F(ChangeEquipmentTest, CandidatesAreTheSlotsItemsInTheChosenSort)
{
    // Item 3 fails on its category, 4 on its region and 6 on its box. Item 5 matches the slot but
    // is not available for PvP.
    own({{1, ITEM_BOX_TYPE_INVENTORY, 101, 2},
         {2, ITEM_BOX_TYPE_INVENTORY, 101, 5},
         {3, ITEM_BOX_TYPE_INVENTORY, 201, 6},
         {4, ITEM_BOX_TYPE_INVENTORY, 101, 3, 4},
         {5, ITEM_BOX_TYPE_INVENTORY, 101, 4, 9, false},
         {6, ITEM_BOX_TYPE_WEAPON, 101, 7}});
    std::shared_ptr<Screen> pScreen = open(event());
    ASSERT_TRUE(pScreen);
    // Sort 3 is the rarity view order, highest first; the fixture's sort priority is the rarity.
    std::vector<uidItemUID> shown = rows(*pScreen);
    // Sorting the UIDs limits the check to which items are listed, not their order.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<uidItemUID>{1, 2, 5}));
    EXPECT_FALSE(pScreen->getTargetView()->isVisible());
    KeypadEventDispatcher::EventInfo back{KeypadEventDispatcher::kKeyBack};
    pScreen->onKeypadClicked(&back);

    // The PvP set lists only the items available for PvP, in cost mode.
    pScreen = open(event(Screen::kBoxCategoryWeapon, true, 1), pvptest::editedSet());
    // Item 5 now drops out, while item 1 stays listed although it is the one worn. It also fills
    // the target view, which was hidden without a current item.
    shown = rows(*pScreen);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<uidItemUID>{1, 2}));
    EXPECT_TRUE(pScreen->getBoardList()->m_isCostMode);
    EXPECT_EQ(pScreen->getBoardList()->m_equipKind, 2U);
    EXPECT_TRUE(pScreen->getTargetView()->isVisible());
}

TEST_F(ChangeEquipmentTest, TheScreenReportsHowItWasLeft)
{
    own({{1}, {2}, {3}});
    std::shared_ptr<Screen> pScreen = open(event(Screen::kBoxCategoryWeapon, false, 1));
    ASSERT_TRUE(pScreen);
    pScreen->onSelectEquipmentBoardOne(board(*pScreen, 2).get());
    EXPECT_FALSE(pScreen->getRoot()->isVisible());
    // The screen lets go of its event when it closes, so a null event shows that the answer has
    // been given.
    EXPECT_FALSE(pScreen->getEvent());

    pScreen = open(event(Screen::kBoxCategoryWeapon, false, 1));
    // Cancelling the detail leaves the event in place, so the screen goes on waiting for a choice.
    closeDetail(*pScreen, EquipmentDetailWindow::kCommand_Cancel, 2);
    EXPECT_TRUE(pScreen->getEvent());
    closeDetail(*pScreen, EquipmentDetailWindow::kCommand_OKOne, 1);
    pScreen = open(event(Screen::kBoxCategoryWeapon, false, 1));
    closeDetail(*pScreen, EquipmentDetailWindow::kCommand_Deposited, 2);
    pScreen->onSelectEquipmentBoardOne(nullptr);
    using Close = std::pair<std::int32_t, uidItemUID>;
    // Only the first close carries an item, the chosen 2. The others report 0 as the UID and
    // differ in their result.
    EXPECT_EQ(m_pOpener->closes, (std::vector<Close>{{2, 2}, {1, 0}, {0, 0}}));
}

TEST_F(ChangeEquipmentTest, AStoredUnknownCategoryGivesWayToTheSlotsFirst)
{
    own({{1}});
    // Stored before the screen opens, so that it meets these values as earlier choices. 777 gives
    // way to 101, the first category of the event. 201 is kept, even though the event lists only
    // 101 and 950.
    LocalStorageUserAccessor::set(kCategory, {"ChangeEquipment_itemlist_setting", "filter_category", "tab0"},
                                  std::string("777"));
    LocalStorageUserAccessor::set(kCategory, {"ChangeEquipment_itemlist_setting", "filter_category", "tab1"},
                                  std::string("201"));
    std::shared_ptr<Screen> pScreen = open(event());
    EXPECT_EQ(pScreen->getSetting()->getItemCategoryId(), 101U);
    pScreen = open(event(Screen::kBoxCategoryProtector));
    EXPECT_EQ(pScreen->getSetting()->getItemCategoryId(), 201U);
    // With an empty category list there is no first category to fall back on, and the id becomes
    // 0.
    auto pEmpty = event(Screen::kBoxCategoryAccessory);
    pEmpty->categories.clear();
    pScreen = open(pEmpty);
    EXPECT_EQ(pScreen->getSetting()->getItemCategoryId(), 0U);
}

TEST_F(ChangeEquipmentTest, TheSortToggleFlipsTheDirectionAndTheMenuOffersOnlyThatOne)
{
    own({{1}});
    const std::shared_ptr<Screen> pScreen = open(event());
    ASSERT_TRUE(pScreen);
    EXPECT_TRUE(pScreen->getSortToggle()->isSelected());
    pScreen->onSelectSortButton(nullptr, nullptr);
    ASSERT_TRUE(pScreen->getDropDownList());
    const std::size_t greater = pScreen->getDropDownList()->getEntries().size();
    EXPECT_EQ(greater, 21U);
    // The test sets the toggle itself and then calls the handler, which has to turn sort 3 into 2:
    // the same criterion in the other direction.
    pScreen->getSortToggle()->setSelected(false);
    pScreen->onSelectSortChange(nullptr, nullptr);
    EXPECT_EQ(pScreen->getSetting()->getSortType(), 2);
    EXPECT_FALSE(pScreen->getSortToggle()->isSelected());
    pScreen->onSelectSortButton(nullptr, nullptr);
    // The menu keeps its 21 entries after the flip, since it offers one direction at a time.
    EXPECT_EQ(pScreen->getDropDownList()->getEntries().size(), 21U);
    pScreen->onSelectFilterButton(nullptr, nullptr);
    // Eight common filters and the two known categories of the slot.
    EXPECT_EQ(pScreen->getDropDownList()->getEntries().size(), 10U);
}

// The equipment tutorial's weapon step: each frame the hint points at the top board's button, or
// closes without a board.
TEST_F(ChangeEquipmentTest, DuringTheTutorialTheHintFollowsTheTopBoardOfTheWeaponSlot)
{
    // Declared before the tutorial object, which records into it, so that it is destroyed after
    // that object.
    equipmenttest::EquipSteps::Calls calls;
    const equipmenttest::ScopedEquipSteps tutorial(calls);
    ASSERT_TRUE(tutorial.isInitialized());
    // Set before the screen opens; the buttons checked below are already locked right after
    // opening.
    OwnManager::getInstance()->locallyOnFlag(Screen::kTutorialStandingFlag);
    own({{1}, {2}});
    const std::shared_ptr<Screen> pScreen = open(event());
    ASSERT_TRUE(pScreen);
    EXPECT_FALSE(pScreen->getSortButton()->isTouchEnabled());
    EXPECT_FALSE(pScreen->getFilterButton()->isTouchEnabled());
    // Drops the calls made while opening, so the last entry must come from the single frame that
    // follows.
    calls.clear();
    harness().step(1);
    const std::shared_ptr<EquipmentBoardOne> pTop = pScreen->getBoardList()->getTopBoard();
    ASSERT_TRUE(pTop);
    engine::Node* pTopButton = nullptr;
    // A board holds no button of its own here; the button is found through the visible view that
    // currently shows the top board.
    for (EquipmentBoardOneView* pView : pScreen->getBoardList()->getVisibleViews()) {
        if (pView->getBoard() == pTop) {
            pTopButton = pView->getTouchButton();
        }
    }
    ASSERT_NE(pTopButton, nullptr);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), std::make_pair(static_cast<int>(TutorialManager::kEquipToWeapon), pTopButton));

    // Without candidates the hint closes.
    const std::shared_ptr<Screen::Event> pNoCandidates = event();
    // Both owned items are of category 101, so a list with 950 alone leaves no candidate. open()
    // then passes the event to the screen already shown.
    pNoCandidates->categories = {950};
    open(pNoCandidates);
    calls.clear();
    harness().step(1);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().first, -1);
}

// Opening the shown screen again through its opener adds its handlers once: one hold on the target
// opens one detail, which closes the tutorial's hint once.
TEST_F(ChangeEquipmentTest, ReopeningTheShownScreenAddsItsHandlersOnce)
{
    equipmenttest::EquipSteps::Calls calls;
    const equipmenttest::ScopedEquipSteps tutorial(calls);
    ASSERT_TRUE(tutorial.isInitialized());
    OwnManager::getInstance()->locallyOnFlag(Screen::kTutorialStandingFlag);
    own({{1}});
    const std::shared_ptr<Screen> pScreen = open(event());
    ASSERT_TRUE(pScreen);
    // Goes through the opener instead of open(), since that is the path that could add the
    // handlers again. A second set would make the hold below record the closing call twice.
    OpenChangeEquipmentUI(m_pInventory, engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F), nullptr, nullptr, nullptr,
                          event());
    settle();
    ASSERT_EQ(stacked<Screen>(), pScreen);
    calls.clear();
    pScreen->getTargetView()->getTouchButton()->notifyEventHandlers(gui::kEvent_TouchHold, nullptr);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), std::make_pair(-1, static_cast<engine::Node*>(nullptr))),
              1);
}

// The board list does not keep its screen: a change screen still shown when the window stack goes
// is released with the stack.
TEST_F(ChangeEquipmentTest, AScreenShownWhenTheStackGoesIsReleasedWithIt)
{
    own({{1}});
    // This extra reference keeps the screen alive for inspection after the window stack has gone.
    const engine::RefPtr<Screen> pHeld(open(event()).get());
    ASSERT_TRUE(pHeld);
    ASSERT_TRUE(pHeld->getEvent());
    gui::WindowManager::terminate();
    m_pWindows->removeAllChildComponents();
    harness().step(1);
    // A count of 1 means that only pHeld is left. If the board list owned its screen, the two
    // would hold each other and the count would stay higher.
    EXPECT_EQ(pHeld->getReferenceCount(), 1U);
}

TEST_F(ChangeEquipmentTest, APvPChoicePastTheSetsLimitMarksTheDetailWindowOver)
{
    struct Case {
        std::uint32_t total;
        std::uint32_t limit;
        std::uint32_t candidateCost;
        bool over;
    };
    // The cost of the worn item is replaced, not added to: 60 - 7 + 47 = 100 just fits, and 48
    // gives 101. In the last case the sum is 4294967303, which would wrap to 7 in 32 bits and look
    // affordable, so it has to be computed in a wider type.
    const Case kCases[] = {{60, 100, 47, false}, {60, 100, 48, true}, {0xFFFFFFF0U, 0xFFFFFFFFU, 30, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.candidateCost);
        // The set's total is the shown weapon's 7 and an unlisted item's rest.
        own({{1, ITEM_BOX_TYPE_INVENTORY, 101, 1, 9, true, 7},
             {2, ITEM_BOX_TYPE_INVENTORY, 101, 1, 9, true, c.candidateCost},
             {3, ITEM_BOX_TYPE_UNNAMED, 101, 1, 9, true, c.total - 7}});
        const auto pSet = pvptest::editedSet({1, 3}, c.limit);
        // The screen of the previous case has to be gone, or open() would reuse it and the new set
        // would never reach it.
        gui::WindowManager::terminateAllWindowSync();
        settle();
        const std::shared_ptr<Screen> pScreen = open(event(Screen::kBoxCategoryWeapon, true, 1), pSet);
        ASSERT_TRUE(pScreen);
        EXPECT_EQ(pScreen->getBoardList()->m_maxCost, c.limit);
        // The worn weapon's 7 is already taken off, so the cost of a candidate can be added
        // directly.
        EXPECT_EQ(pScreen->getBoardList()->m_currentCost, c.total - 7);
        pScreen->onRequestEquipmentDetail(board(*pScreen, 2).get());
        settle();
        const std::shared_ptr<EquipmentDetailWindow> pDetail = stacked<EquipmentDetailWindow>();
        ASSERT_TRUE(pDetail);
        EXPECT_EQ(pDetail->getParameter().isEquipCostOver, c.over);
        EXPECT_TRUE(pDetail->getParameter().showEquipCost);
        EXPECT_EQ(pDetail->getParameter().viewMode, EquipmentDetailWindow::kViewMode_Compare);
    }
}

// Runs once for each part name, which is left out of an otherwise complete layout.
class ChangeEquipmentLayoutTest : public changetest::ChangeWindowFixture,
                                  public ::testing::WithParamInterface<std::string> {};

TEST_P(ChangeEquipmentLayoutTest, AMissingPartMakesNoScreen)
{
    startChange(changetest::autoSelectLayout(), changetest::sellConfirmLayout(), changetest::listLayout(),
                changetest::changeLayout(changetest::Layout(GetParam())));
    // Creation has to fail as a whole and return null, not a screen that lacks one of its parts.
    EXPECT_EQ(Screen::create(engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F), nullptr, nullptr, nullptr, nullptr),
              nullptr);
}

// The names come from the fixture's list, so a part added there is tested without a change here.
INSTANTIATE_TEST_SUITE_P(EveryPart, ChangeEquipmentLayoutTest,
                         ::testing::ValuesIn(changetest::changeRequiredParts()));

} // namespace
} // namespace jqv
