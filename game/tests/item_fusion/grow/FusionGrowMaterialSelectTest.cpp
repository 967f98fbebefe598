/*
 * Drives the window that chooses materials for growing an item by calling its handlers directly
 * and reading back its selection, board list, labels and buttons. The fixture fills an inventory
 * and sets the price parameters, a helper opens the window and fetches it from the window stack,
 * and further helpers tap boards by item uid. The inventory has to be prepared before a window is
 * opened on it. The later tests put the base select and the item list on the stack as well, to
 * check how the windows open, hide and close one another.
 */
#include "BaseSelectLayout.h"
#include "GrowMaterialFixture.h"
#include "game/tests/item_gui/ItemListLayout.h"

#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "gui/Tab.h"
#include "item/ItemSortInfoTable.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/equipment/port/EquipmentGrowPort.h"
#include "item_fusion/FusionCost.h"
#include "item_fusion/grow/FusionGrowBaseItem.h"
#include "item_fusion/grow/FusionGrowBaseSelect.h"
#include "item_fusion/grow/FusionGrowMaterialSelect.h"
#include "item_fusion/grow/FusionGrowMaterialSelectLink.h"
#include "item_gui/ItemListWindow.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using growtest::Owned;
using jqv::uidItemUID;
using Uids = std::vector<uidItemUID>;

// These uids start above 13 because 1 to 13 belong to the base and the plain materials. The 24
// also stands literally in the log line expected by the tab test, so the two have to change
// together.
constexpr uidItemUID kProtected = 20;
constexpr uidItemUID kArmour = 21;
constexpr uidItemUID kEquipped = 22;
constexpr uidItemUID kOtherArmour = 23;
constexpr uidItemUID kNoTab = 24;
constexpr uidItemUID kGreySkillMaterial = 30;

// Handlers are called in place of real touches, so a button that is held back doesn't stop a test
// from calling its handler; the state of the button is checked separately through held(). Opening
// and closing take effect over later frames, which is why settle() follows them.
class FusionGrowMaterialSelectTest : public growtest::GrowMaterialFixture {
protected:
    // Base 1 (a sword), fresh weapon materials 2 to 13, a protected one, armours, an equipped sword.
    void prepare(const std::string& layout = growtest::materialSelect())
    {
        startGrow(layout);
        // The 2 and 5 of the base are the same numbers that priceFor() hands to the cost formula.
        // Changing them in one place alone breaks the price checks.
        std::vector<Owned> items = {{1, growtest::kSword, 2, 5}};
        for (uidItemUID uid = 2; uid <= 13; ++uid) {
            // Twelve materials are two more than the ten that can be chosen, which leaves 12 and
            // 13 over for the eleventh tap and for the best select.
            items.push_back({uid});
        }
        items.push_back({kProtected, growtest::kGrowMaterial, 1, 1, 0, jqv::ITEM_BOX_TYPE_INVENTORY, true});
        Owned armour{kArmour, growtest::kArmour, 2, 5};
        armour.region = 2;
        Owned otherArmour{kOtherArmour, growtest::kArmour};
        otherArmour.region = 2;
        // Region 11 belongs to none of the three tabs. The tab test needs such a base to see every
        // tab disabled and the message logged.
        Owned noTab{kNoTab, 950, 2, 5};
        noTab.region = 11;
        items.insert(
            items.end(),
            {armour, {kEquipped, growtest::kSword, 1, 1, 0, jqv::ITEM_BOX_TYPE_WEAPON}, otherArmour, noTab});
        // This item is listed grey for the sword. The best select test counts on it being a
        // candidate that takes up a place although it cannot be chosen.
        Owned grey{kGreySkillMaterial, growtest::kSkillMaterial, 0};
        grey.targets = {jqv::SkillSlotKind::kRewritable};
        grey.ratio = 1.0F;
        items.push_back(grey);
        own(items);
        // The parameters go into one shared instance, from which priceFor() reads them again. They
        // must make the price depend on the number of materials, or the price checks for nine and
        // ten would prove nothing.
        jqv::FusionBonusParam::GrowCofe grow;
        grow.cost_shift = 50.0F;
        grow.cost_bonus = 1.0F;
        jqv::FusionBonusParam::getInstance().replace(grow, {}, {}, {}, 0);
    }

    std::shared_ptr<jqv::FusionGrowMaterialSelect> open(uidItemUID base = 1)
    {
        // The call gives no window back here, so the helper lets it settle and then takes the
        // window from the stack. The result is empty if no such window is there, and a window that
        // was already open is returned again with its new base.
        jqv::FusionGrowMaterialSelect::createOrOpen(engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F), base,
                                                    m_pInventory);
        settle();
        return stacked<jqv::FusionGrowMaterialSelect>();
    }

    static Uids rows(const jqv::FusionGrowMaterialSelect& window)
    {
        Uids uids;
        // The uids keep the order of the boards, which the tests that expect the selection at the
        // head of the list rely on.
        for (const auto& pBoard : window.getBoardList()->getBoards()) {
            uids.push_back(pBoard->getItemUID());
        }
        return uids;
    }

    // Gives null for an item that is not listed. tap() checks for this, while the tests that
    // dereference the result at once need the item to be on the list.
    static std::shared_ptr<jqv::EquipmentBoardOne> board(const jqv::FusionGrowMaterialSelect& window,
                                                         uidItemUID uid)
    {
        for (const auto& pBoard : window.getBoardList()->getBoards()) {
            if (pBoard->getItemUID() == uid) {
                return pBoard;
            }
        }
        return nullptr;
    }

    // A failed assertion leaves this helper but not the calling test, so the test then goes on
    // with its selection unchanged. The uid in the message tells which tap it was.
    static void tap(jqv::FusionGrowMaterialSelect& window, uidItemUID uid)
    {
        const auto pBoard = board(window, uid);
        ASSERT_TRUE(pBoard) << uid;
        window.onSelectBoardOne(jqv::cc_make_capsule(pBoard));
    }

    // Both ends are included, so 2 to 11 makes ten taps. A tap on a chosen board takes it out
    // again, so the range must not overlap the selection when the aim is to add.
    static void tapAll(jqv::FusionGrowMaterialSelect& window, uidItemUID first, uidItemUID last)
    {
        for (uidItemUID uid = first; uid <= last; ++uid) {
            tap(window, uid);
        }
    }

    template <class T> static T* part(const jqv::FusionGrowMaterialSelect& window, const char* name)
    {
        return window.getLayout()->findChildComponentByName<T>(name);
    }

    // Held means that the button takes no touches; whether it is visible is not looked at.
    static bool held(const jqv::FusionGrowMaterialSelect& window, const char* button)
    {
        return !part<jqv::gui::Button>(window, button)->isTouchEnabled();
    }

    static std::string count(const jqv::FusionGrowMaterialSelect& window)
    {
        return part<jqv::gui::Label>(window, "labelSelectCount")->getText();
    }

    // The flags come in the order weapon, protector, auxiliary, so {true, false, false} stands for
    // the weapon tab alone.
    static std::vector<bool> enabledTabs(const jqv::FusionGrowMaterialSelect& window)
    {
        std::vector<bool> tabs;
        for (const char* name : {"tabWeapon", "tabProtector", "tabAuxiliary"}) {
            tabs.push_back(part<jqv::gui::Tab>(window, name)->isEnabled());
        }
        return tabs;
    }

    // The expected price comes from the game's own formula. The tests therefore check that the
    // window feeds it the right item values and count, not that the formula itself is right.
    static std::uint32_t priceFor(std::uint32_t materials)
    {
        return jqv::fusion::calcGrowCost(jqv::FusionBonusParam::getInstance().grow, 2, 5, materials);
    }

    // Stands in for what a detail window reports when it closes, so a test can choose the outcome
    // without working its buttons. Callers pass the raw pointer within one expression, and the
    // event is released when that expression ends.
    std::shared_ptr<jqv::EquipmentDetailWindow::Event> detailEvent(uidItemUID uid, bool isProtected,
                                                                   int command = 0)
    {
        auto pEvent = jqv::cc_make_shared(jqv::EquipmentDetailWindow::Event::create());
        pEvent->itemUID = uid;
        pEvent->isProtected = isProtected;
        pEvent->command = command;
        return pEvent;
    }
};

// Each pass leaves one required part out of the layout and expects create() to return null. The
// complete layout then separates the other condition: uid 99 is not owned and fails, uid 1 is
// owned and succeeds.
TEST_F(FusionGrowMaterialSelectTest, CreationNeedsEveryRequiredPartAndAnOwnedBase)
{
    for (const std::string& missing : growtest::requiredParts()) {
        SCOPED_TRACE(missing);
        prepare(growtest::materialSelect(growtest::Layout(missing)));
        const engine::RefPtr<jqv::FusionGrowMaterialSelect> pWindow(
            jqv::FusionGrowMaterialSelect::create(engine::Rect(0, 0, 720, 1104), 1, m_pInventory));
        EXPECT_FALSE(pWindow);
    }
    prepare();
    EXPECT_FALSE(engine::RefPtr<jqv::FusionGrowMaterialSelect>(
        jqv::FusionGrowMaterialSelect::create(engine::Rect(0, 0, 720, 1104), 99, m_pInventory)));
    const engine::RefPtr<jqv::FusionGrowMaterialSelect> pWindow(
        jqv::FusionGrowMaterialSelect::create(engine::Rect(0, 0, 720, 1104), 1, m_pInventory));
    ASSERT_TRUE(pWindow);
    EXPECT_FALSE(pWindow->getLayout()->findChildComponentByName("ListScroll"))
        << "the board list replaces it";
    // The label shows the same ten at which the tap test sees the selection stop growing.
    EXPECT_EQ(part<jqv::gui::Label>(*pWindow, "labelSelectLimit")->getText(), "10");
    EXPECT_EQ(pWindow->getSetting()->getPathKey(), jqv::FusionGrowMaterialSelect::kSettingKey);
}

// Material 2 and the second armour serve as probes for the two kinds of list. Base 1 lists 2 but
// not 23, base 21 lists 23 but not 2, and base 24 has no tab and lists neither.
TEST_F(FusionGrowMaterialSelectTest, OnlyTheBasesTabListsAndTheBaseIsNeverListed)
{
    struct Case {
        uidItemUID base;
        std::vector<bool> tabs;
        bool listsWeapons;
    };
    const Case cases[] = {
        {1, {true, false, false}, true},
        {kArmour, {false, true, false}, false},
        {kNoTab, {false, false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        prepare();
        const auto pWindow = open(c.base);
        ASSERT_TRUE(pWindow);
        EXPECT_EQ(enabledTabs(*pWindow), c.tabs);
        const Uids listed = rows(*pWindow);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), c.base), 0);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), 2U), c.listsWeapons ? 1 : 0);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), kOtherArmour), c.base == kArmour ? 1 : 0);
        EXPECT_TRUE(held(*pWindow, "btnDecision")) << "nothing is selected";
        // A window left on the stack would be reused by the next open() and merely given the new
        // base, so each case would no longer test a fresh window.
        jqv::gui::WindowManager::terminateAllWindowSync();
    }
    EXPECT_TRUE(log().contains("FusionGrowMaterialSelect: no tab for the base item 24"));
}

// Follows the selection up to its limit and one step back, checking the label, both buttons and
// the price each time, since they all have to change with it.
TEST_F(FusionGrowMaterialSelectTest, TapsSelectUpToTenAndTheCountPriceAndButtonsFollow)
{
    prepare();
    const auto pWindow = open();
    ASSERT_TRUE(pWindow);
    // Both items are on the list, so tap() finds their boards and it is the window that refuses
    // them.
    tap(*pWindow, kProtected);
    tap(*pWindow, kEquipped);
    EXPECT_TRUE(pWindow->getSelection().empty()) << "grey items cannot be chosen";
    EXPECT_TRUE(board(*pWindow, kProtected)->m_isGrayScaled && board(*pWindow, kEquipped)->m_isGrayScaled);
    tapAll(*pWindow, 2, 11);
    EXPECT_EQ(pWindow->getSelection().size(), 10U);
    EXPECT_EQ(count(*pWindow), "10");
    EXPECT_TRUE(held(*pWindow, "btnBastSelect"));
    EXPECT_FALSE(held(*pWindow, "btnDecision"));
    EXPECT_EQ(pWindow->getBaseItem()->getCost(), priceFor(10));
    // Item 12 could be chosen by itself; it is refused here because the taps on 2 to 11 have
    // filled the ten places.
    tap(*pWindow, 12);
    EXPECT_EQ(pWindow->getSelection().size(), 10U) << "the eleventh tap changes nothing";
    EXPECT_FALSE(board(*pWindow, 12)->m_isSelected);
    // A second tap on a chosen item frees its place, so the best select becomes available again
    // and the price falls back to that of nine.
    tap(*pWindow, 11);
    EXPECT_EQ(pWindow->getSelection(), (Uids{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(board(*pWindow, 11)->m_isSelected);
    EXPECT_EQ(count(*pWindow), "9");
    EXPECT_FALSE(held(*pWindow, "btnBastSelect"));
    EXPECT_EQ(pWindow->getBaseItem()->getCost(), priceFor(9));
    // Guards the two price checks above: if nine and ten cost the same, they could not show that
    // the price follows the count.
    EXPECT_NE(priceFor(9), priceFor(10));
}

TEST_F(FusionGrowMaterialSelectTest, ARebuildKeepsTheSelectionFirstAndEveryListChoiceEmptiesIt)
{
    prepare();
    const auto pWindow = open();
    ASSERT_TRUE(pWindow);
    // Tapped as 9, 4 but expected at the head of the list as 4, 9, so the order there does not
    // come from the order of the taps.
    tap(*pWindow, 9);
    tap(*pWindow, 4);
    pWindow->setupItemList(0);
    const Uids listed = rows(*pWindow);
    ASSERT_GE(listed.size(), 3U);
    EXPECT_EQ((Uids{listed[0], listed[1]}), (Uids{4, 9}));
    EXPECT_EQ(enabledTabs(*pWindow), (std::vector<bool>{true, false, false}));

    // Each of these changes what is listed or how it is ordered. Unlike the plain rebuild above,
    // they have to drop the selection and hold the decision button back.
    const std::vector<std::pair<const char*, std::function<void()>>> choices = {
        {"sort", [&] { pWindow->onSelectDropDownListSort(jqv::ItemSortInfoTable::getNameFromType(3)); }},
        {"filter", [&] { pWindow->onSelectDropDownListFilter("", jqv::ItemFilterInfoTable::kAll, 0); }},
        {"toggle", [&] { pWindow->onTouchSortChange(nullptr, nullptr); }},
    };
    for (const auto& [what, choose] : choices) {
        SCOPED_TRACE(what);
        // Something must be selected for the choice to empty it. In the first pass 4 and 9 are
        // still chosen as well, because the rebuild kept them.
        tap(*pWindow, 5);
        ASSERT_FALSE(pWindow->getSelection().empty());
        choose();
        EXPECT_TRUE(pWindow->getSelection().empty());
        EXPECT_TRUE(held(*pWindow, "btnDecision"));
    }
}

// The steps build on each other, so their order matters. The selection goes from {2, 3} to {2}
// when 3 is protected, to {2, 20} after 20 is released and tapped, to {20} once 2 is deposited,
// and is empty when 4 becomes the base.
TEST_F(FusionGrowMaterialSelectTest, TheDetailWindowProtectsDepositsAndRebasesAMaterial)
{
    prepare();
    const auto pWindow = open();
    ASSERT_TRUE(pWindow);
    pWindow->onReqBoardDetailOne(jqv::cc_make_capsule(board(*pWindow, 2)));
    settle();
    harness().runFor(0.5);
    const auto pDetail = stacked<jqv::EquipmentDetailWindow>();
    ASSERT_TRUE(pDetail);
    EXPECT_EQ(pDetail->getButtonViewFlg(), jqv::FusionGrowMaterialSelect::kMaterialDetailButtons);
    pDetail->closeUI();
    harness().runFor(0.5);
    pWindow->onTouchHoldBaseSelect(nullptr, nullptr);
    settle();
    harness().runFor(0.5);
    // The detail window opened by holding the base select refers to item 1, the base, and offers a
    // different set of buttons from that of a material.
    EXPECT_EQ(stacked<jqv::EquipmentDetailWindow>()->getBeforeItemUID(), 1U);
    EXPECT_EQ(stacked<jqv::EquipmentDetailWindow>()->getButtonViewFlg(),
              jqv::FusionGrowMaterialSelect::kBaseDetailButtons);

    tap(*pWindow, 2);
    tap(*pWindow, 3);
    pWindow->onCloseDetailWindow(detailEvent(3, true).get());
    EXPECT_EQ(pWindow->getSelection(), (Uids{2})) << "a protected material leaves the selection";
    EXPECT_TRUE(board(*pWindow, 3)->m_isGrayScaled);
    EXPECT_EQ(count(*pWindow), "1");

    // Lifting the protection makes the item selectable but does not select it, so a tap has to
    // follow.
    pWindow->onCloseDetailWindow(detailEvent(kProtected, false).get());
    EXPECT_FALSE(board(*pWindow, kProtected)->m_isGrayScaled);
    tap(*pWindow, kProtected);
    EXPECT_EQ(pWindow->getSelection(), (Uids{2, kProtected}));

    // The item leaves the box before the event is sent, because the command reports a deposit that
    // has already happened. The window then has to drop 2 from both the selection and the list.
    jqv::ItemBoxManager::getItemBox(jqv::ITEM_BOX_TYPE_INVENTORY)->removeItem(2);
    pWindow->onCloseDetailWindow(detailEvent(2, false, jqv::EquipmentDetailWindow::kCommand_Deposited).get());
    EXPECT_EQ(pWindow->getSelection(), (Uids{kProtected}));
    const Uids afterDeposit = rows(*pWindow);
    EXPECT_EQ(std::count(afterDeposit.begin(), afterDeposit.end(), 2U), 0);

    // The former base 1 becomes an ordinary sword once 4 takes its place, so it must turn up in
    // the list from which 4 disappears.
    pWindow->onCloseDetailWindow(
        detailEvent(4, false, jqv::EquipmentDetailWindow::kCommand_GrowFusion).get());
    settle();
    EXPECT_EQ(stacked<jqv::FusionGrowMaterialSelect>(), pWindow) << "the same window takes the new base";
    EXPECT_EQ(pWindow->getBaseUID(), 4U);
    EXPECT_TRUE(pWindow->getSelection().empty());
    const Uids rebased = rows(*pWindow);
    EXPECT_EQ(std::count(rebased.begin(), rebased.end(), 4U), 0);
    EXPECT_EQ(std::count(rebased.begin(), rebased.end(), 1U), 1);
}

// Covers the automatic pick with no rarity set, with one free place, with none, and with a
// candidate that the tap rules refuse.
TEST_F(FusionGrowMaterialSelectTest, TheBestSelectFillsTheFreePlacesThroughTheTapRules)
{
    prepare();
    const auto pWindow = open();
    ASSERT_TRUE(pWindow);
    pWindow->onTouchBestSelect(nullptr, nullptr);
    EXPECT_EQ(m_shown, (std::vector<std::string>{"[nothing to pick]"})) << "no rarity is admitted";
    // The options are handed over as if the option window had just closed. They have to reach the
    // setting, from which later picks take the admitted rarities.
    jqv::ItemAutoSelectOptionWindow::CloseParam options;
    options.flags = jqv::kAutoSelectRarity4;
    pWindow->onCloseItemAutoSelectOptionWindow(options);
    EXPECT_EQ(pWindow->getSetting()->getAutoSelectOptionFlags(), options.flags);

    // Nine taps leave one free place, so a pick that ignored the existing selection would go past
    // ten.
    tapAll(*pWindow, 2, 10);
    pWindow->onTouchBestSelect(nullptr, nullptr);
    ASSERT_EQ(pWindow->getSelection().size(), 10U) << "nine and one";
    EXPECT_EQ(count(*pWindow), "10");
    const Uids listed = rows(*pWindow);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_TRUE(board(*pWindow, listed[i])->m_isSelected) << "the selection heads the list";
    }
    pWindow->onTouchBestSelect(nullptr, nullptr);
    EXPECT_EQ(m_shown.back(), "[ten chosen]");

    // Newest first, the grey skill material is the first candidate: it takes a place and is not added.
    pWindow->onTouchSortChange(nullptr, nullptr);
    // The sort type is changed through the reference that the setting returns, and the list
    // follows with the rebuild on the next line.
    pWindow->getSetting()->getSortType() = 1;
    pWindow->setupItemList(0);
    // The sort toggle has emptied the selection, so these taps leave eight chosen and two places
    // free.
    tapAll(*pWindow, 2, 9);
    pWindow->onTouchBestSelect(nullptr, nullptr);
    const Uids& chosen = pWindow->getSelection();
    // The two free places go to the first two candidates, 30 and 13. Item 30 is refused, which
    // gives 8 + 1 = 9, and its place is not passed on to 12.
    EXPECT_EQ(chosen.size(), 9U);
    EXPECT_EQ(std::count(chosen.begin(), chosen.end(), kGreySkillMaterial), 0);
    EXPECT_EQ(std::count(chosen.begin(), chosen.end(), 13U), 1);
    EXPECT_EQ(std::count(chosen.begin(), chosen.end(), 12U), 0);
}

TEST_F(FusionGrowMaterialSelectTest, GoingBackWithoutTheBaseSelectClosesTheWindow)
{
    prepare();
    auto pWindow = open();
    ASSERT_TRUE(pWindow);
    jqv::KeypadEventDispatcher::EventInfo back{jqv::KeypadEventDispatcher::kKeyBack};
    pWindow->onKeypadClicked(&back);
    settle();
    // The test's own pointer still holds the window after the close, so the stack is asked and not
    // the pointer.
    EXPECT_FALSE(stacked<jqv::FusionGrowMaterialSelect>());
}

// Uses the base select button three ways in turn: it opens the base select, later hides this
// window behind it, and finally the base select's own close removes both.
TEST_F(FusionGrowMaterialSelectTest, WithTheBaseSelectOpenGoingBackHidesTheWindowAndRefreshesTheBaseSelect)
{
    m_extra.file(jqv::FusionGrowBaseSelect::kLayoutFile, growtest::baseSelectLayout());
    prepare();
    auto pWindow = open();
    ASSERT_TRUE(pWindow);
    pWindow->onTouchBaseSelect(nullptr, nullptr);
    settle();
    const std::shared_ptr<jqv::FusionGrowBaseSelect> pBaseSelect = stacked<jqv::FusionGrowBaseSelect>();
    ASSERT_TRUE(pBaseSelect);
    EXPECT_EQ(pBaseSelect->getLayoutRect(), pWindow->getLayoutRect());
    // Hiding the list by hand leaves a trace to look for: it is visible again later if the
    // material window has refreshed the base select on its way back.
    pBaseSelect->getRoot()->setVisible(false);
    tap(*pWindow, 2);
    pWindow->onTouchBaseSelect(nullptr, nullptr);
    settle();
    EXPECT_EQ(stacked<jqv::FusionGrowMaterialSelect>(), pWindow) << "hidden behind the base select";
    EXPECT_FALSE(pWindow->isVisible());
    EXPECT_TRUE(pWindow->getSelection().empty());
    EXPECT_TRUE(pBaseSelect->getRoot()->isVisible()) << "the base select's list is shown again";
    // The hidden window is shown again with base 3 instead of a second one being made, so pWindow
    // itself must report the change.
    jqv::FusionGrowMaterialSelect::createOrOpen(engine::Rect(), 3, m_pInventory);
    EXPECT_TRUE(pWindow->isVisible());
    EXPECT_EQ(pWindow->getBaseUID(), 3U);

    jqv::gui::WindowManager::executeCloseWindow<jqv::FusionGrowBaseSelect>();
    settle(3);
    EXPECT_FALSE(stacked<jqv::FusionGrowBaseSelect>());
    EXPECT_FALSE(stacked<jqv::FusionGrowMaterialSelect>()) << "the base select takes it along";
}

TEST_F(FusionGrowMaterialSelectTest, TheItemListsGrowButtonOpensItForTheItem)
{
    m_extra.file(jqv::ItemListWindow::kLayoutFile, itemlisttest::itemListLayout());
    prepare();
    // Installs the link as the grow port for the length of this test. The list's grow command
    // reaches the material window through it.
    testkit::ScopedPort<jqv::EquipmentGrowPort> link{std::make_unique<jqv::FusionGrowMaterialSelectLink>()};
    jqv::ItemListWindow::OpenInfo info;
    info.inventory = m_pInventory;
    info.settingKey = "list";
    // The window is delivered through the callback, so pList is filled during the creation and
    // checked after settle().
    std::shared_ptr<jqv::ItemListWindow> pList;
    jqv::gui::WindowManager::createWindow<jqv::ItemListWindow>(
        [&](const std::shared_ptr<jqv::ItemListWindow>& pMade) { pList = pMade; },
        engine::Rect(0, 0, 720, 1104), info);
    settle();
    ASSERT_TRUE(pList);
    // The event goes to the item list, not to the grow window. The list has to pass on both the
    // item's uid and its own inventory, which the last two checks compare.
    pList->onCloseEquipmentDetailWindow(
        detailEvent(1, false, jqv::EquipmentDetailWindow::kCommand_GrowFusion).get());
    settle(4);
    const auto pWindow = stacked<jqv::FusionGrowMaterialSelect>();
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(pWindow->getBaseUID(), 1U);
    EXPECT_EQ(pWindow->getInventory(), m_pInventory);
}

} // namespace
