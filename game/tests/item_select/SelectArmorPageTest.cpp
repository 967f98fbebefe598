/*
 * The equipment page is built on a fixed set of weapons, protectors and accessories, and its slots
 * are checked after refresh(), which is the step that turns box contents into icons. page() makes
 * the data set and the page together and keeps the set in m_pSet, so a test can also reach the
 * set's signals. Further tests follow the tutorial's target and hints, the item count label, the
 * touch switch and the arguments without which creation fails.
 */
#include "item_select/SelectArmorPage.h"

#include "SelectPagesFixture.h"

#include "../item/equipment/EquipTutorialSteps.h"

#include "gui/Button.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/InventoryCountInfo.h"
#include "item_gui/ItemCostGui.h"
#include "quest/tutorial/TutorialManager.h"

#include <boost/signals2/connection.hpp>
#include <gtest/gtest.h>

namespace jqv {
namespace {

using EquipmentBuilder::DataSetCategory;
using equipmenttest::item;

class SelectArmorPageTest : public selecttest::SelectPagesFixture {
protected:
    void SetUp() override
    {
        startPages();
        // Capacity and maximum are both 5, one for each weapon slot the tests look at.
        ItemBoxManager::receiveItemBoxCapacity(ITEM_BOX_TYPE_WEAPON, 5, 5);
        fill(ITEM_BOX_TYPE_WEAPON, {item(11, 101, 1001), item(12, 101, 1002)});
        // Items 21 and 22 belong to a protector and an accessory slot; item 23 has category 950,
        // which matches no slot on this page.
        fill(ITEM_BOX_TYPE_PROTECTOR, {item(21, 201, 2001), item(22, 301, 3001), item(23, 950, 9501)});
        fill(ITEM_BOX_TYPE_INVENTORY, {item(1, 101, 1003)});
        // The order holds one item uid per slot and 0 for an empty one: slots 0 and 2 are empty,
        // slot 1 holds uid 11 with record 1001, and slot 3 holds uid 12 with record 1002.
        ItemBoxManager::receiveLoadWeaponOrder({0, 11, 0, 12});
    }

    // The data set is made anew on each call, so m_pSet belongs to the page created last.
    engine::RefPtr<SelectArmorPage> page(DataSetCategory category = DataSetCategory::kNormal)
    {
        m_pSet = dataSet(category);
        engine::RefPtr<SelectArmorPage> pPage(
            SelectArmorPage::create(m_pRoot.get(), engine::Size(720, 1280), m_pSet, m_pPvPSet));
        return pPage;
    }

    std::shared_ptr<EquipmentBuilder::DataSet> m_pSet;
};

struct IconState {
    bool locked;
    bool empty;
    int shown;
};

IconState stateOf(const EquipmentIcon& icon)
{
    // For a locked or empty icon the shown id is 0 and getInfo() is not asked, so the expected
    // rows can be written without a real record.
    return {icon.isLocked(), icon.isEmpty(),
            icon.isEmpty() || icon.isLocked() ? 0 : icon.getInfo().getIconID()};
}

TEST_F(SelectArmorPageTest, SlotsFollowTheWeaponOrderAndTheProtectorCategories)
{
    const auto pPage = page();
    ASSERT_TRUE(pPage);
    // Until the first refresh() every slot of the three rows is locked, whatever the boxes
    // contain.
    for (const auto* pIcons :
         {&pPage->getWeaponIcons(), &pPage->getProtectorIcons(), &pPage->getAccessoryIcons()}) {
        for (const auto& pIcon : *pIcons) {
            EXPECT_TRUE(pIcon->isLocked());
        }
    }
    pPage->refresh();
    // An order of four entries: slot 4 stays locked.
    const IconState weapons[] = {
        {false, true, 0}, {false, false, 1001}, {false, true, 0}, {false, false, 1002}, {true, true, 0}};
    for (std::size_t slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        const IconState state = stateOf(*pPage->getWeaponIcons()[slot]);
        EXPECT_EQ(state.locked, weapons[slot].locked);
        EXPECT_EQ(state.empty, weapons[slot].empty);
        EXPECT_EQ(state.shown, weapons[slot].shown);
    }
    // The upper armour and the head ring; the item of no slot's category is not shown.
    EXPECT_EQ(stateOf(*pPage->getProtectorIcons()[0]).shown, 2001);
    EXPECT_TRUE(pPage->getProtectorIcons()[1]->isEmpty());
    EXPECT_EQ(stateOf(*pPage->getAccessoryIcons()[0]).shown, 3001);
    EXPECT_TRUE(pPage->getAccessoryIcons()[1]->isEmpty());
    EXPECT_TRUE(pPage->getAccessoryIcons()[2]->isEmpty());
    // The slot is open but has nothing in it; empty and locked are separate states.
    EXPECT_FALSE(pPage->getAccessoryIcons()[2]->isLocked());
    EXPECT_FALSE(pPage->getCostGui()->getCostGroup()->isVisible());
}

TEST_F(SelectArmorPageTest, ThePvPSetLocksProtectorsAndShowsCostsOnWeapons)
{
    const auto pPage = page(DataSetCategory::kPvP);
    pPage->refresh();
    for (const auto* pIcons : {&pPage->getProtectorIcons(), &pPage->getAccessoryIcons()}) {
        for (const auto& pIcon : *pIcons) {
            EXPECT_TRUE(pIcon->isLocked());
        }
    }
    // The same uid 11 as in the normal set: the lock covers the protector and accessory rows and
    // leaves this weapon slot usable.
    EXPECT_EQ(stateOf(*pPage->getWeaponIcons()[1]).shown, 1001);
    EXPECT_EQ(pPage->getWeaponIcons()[1]->getInfo().getEquipCost(), 7U);
    EXPECT_TRUE(pPage->getCostGui()->getCostGroup()->isVisible());
}

TEST_F(SelectArmorPageTest, TheTutorialPointsAtTheLeftmostEmptySlotElseAtTheFirstWeapon)
{
    const auto pPage = page();
    // Slot 3 lies furthest left at 0 but holds a weapon, so a choice by position alone would be
    // wrong. Of the empty slots, 2 at 100 beats 0 at 300.
    const float xs[] = {300, 200, 100, 0, 400};
    for (std::size_t slot = 0; slot < 5; ++slot) {
        pPage->getWeaponIcons()[slot]->getView()->setPositionX(xs[slot]);
    }
    pPage->refresh();
    // Slots 0 and 2 are empty; slot 2 lies further left.
    EXPECT_EQ(pPage->getTutorialTarget(), pPage->getWeaponIcons()[2]->getView());
    // Two entries without a 0 leave no empty slot, as the slots past the end of the order are
    // locked. The fallback goes by index: slot 0 at 300 is chosen although slot 1 at 200 lies
    // further left.
    working(ITEM_BOX_TYPE_WEAPON).setOrder({11, 12});
    pPage->refresh();
    EXPECT_EQ(pPage->getTutorialTarget(), pPage->getWeaponIcons()[0]->getView());
}

TEST_F(SelectArmorPageTest, TheUpdatePointsTheEquipToSlotHintAtTheTarget)
{
    // Declared before the scoped steps that record into it, so it outlives them.
    equipmenttest::EquipSteps::Calls calls;
    const equipmenttest::ScopedEquipSteps tutorial(calls);
    ASSERT_TRUE(tutorial.isInitialized());
    const auto pPage = page();
    // No refresh has run yet, so this update has no target and reports step -1. After the refresh
    // the next update reports the equip step with the empty slot 0.
    pPage->update(0.0F);
    pPage->refresh();
    pPage->update(0.0F);
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[0].first, -1);
    EXPECT_EQ(calls[1].first, TutorialManager::kEquipToSlot);
    EXPECT_EQ(calls[1].second, pPage->getWeaponIcons()[0]->getView());
}

TEST_F(SelectArmorPageTest, TheTutorialTurnsOffHoldingTheWeaponSlots)
{
    // The tutorial counts as running while its first flag is set and the done flag is not. Each
    // change shows on the buttons only after a refresh().
    OwnManager::getInstance()->locallyOnFlag(SelectArmorPage::kEquipTutorialFlag);
    const auto pPage = page();
    pPage->refresh();
    EXPECT_FALSE(pPage->getWeaponIcons()[0]->getTouchButton()->isHoldEnabled());
    OwnManager::getInstance()->locallyOnFlag(SelectArmorPage::kEquipTutorialDoneFlag);
    pPage->refresh();
    EXPECT_TRUE(pPage->getWeaponIcons()[0]->getTouchButton()->isHoldEnabled());
}

TEST_F(SelectArmorPageTest, TheBoxCountFollowsTheDataSetsSignal)
{
    const auto pPage = page();
    // The lambda holds a plain pointer. The scoped connection is declared after pPage and so
    // disconnects before the page is released.
    SelectArmorPage* pShown = pPage.get();
    const boost::signals2::scoped_connection connection = m_pSet->inventoryCountChanged.connect(
        [pShown](const item::InventoryCountInfo& info) { pShown->refreshItemBoxCount(info); });
    // Sends the first count through the signal; the label reads 1 because SetUp() put a single
    // item into the inventory box.
    EquipmentBuilder::updateInventoryCountInfo(*m_pSet);
    const auto* pLabel = pPage->getRoot()->findChildComponentByName<gui::Label>("text");
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLabel->getText(), "1 / 50");
    // The label has to follow from this call alone, as updateInventoryCountInfo() is not called by
    // the test a second time.
    fill(ITEM_BOX_TYPE_INVENTORY, {item(2, 101, 1004)});
    EXPECT_EQ(pLabel->getText(), "2 / 50");
}

TEST_F(SelectArmorPageTest, TouchCanBeTurnedOffForEverySlotAndList)
{
    const auto pPage = page();
    pPage->refresh();
    pPage->setTouchEnabled(false);
    // A filled weapon slot and an empty accessory slot are sampled, so the switch must not depend
    // on whether a slot holds an item.
    EXPECT_FALSE(pPage->getWeaponIcons()[1]->getTouchButton()->isEnabled());
    EXPECT_FALSE(pPage->getAccessoryIcons()[2]->getTouchButton()->isEnabled());
    EXPECT_FALSE(pPage->getEquipmentListButton()->isTouchEnabled());
    EXPECT_FALSE(pPage->getPvPFavoriteListButton()->isTouchEnabled());
    pPage->setTouchEnabled(true);
    EXPECT_TRUE(pPage->getWeaponIcons()[1]->getTouchButton()->isEnabled());
}

TEST_F(SelectArmorPageTest, AMissingPartOrArgumentFailsTheCreationWithItsLine)
{
    const auto pSet = dataSet();
    // One argument is null in each call, and each has its own log line, so a line left by an
    // earlier call cannot satisfy a later check.
    EXPECT_FALSE(SelectArmorPage::create(nullptr, engine::Size(720, 1280), pSet, m_pPvPSet));
    EXPECT_TRUE(log().contains("It is necessary to set up a parent node."));
    EXPECT_FALSE(SelectArmorPage::create(m_pRoot.get(), engine::Size(720, 1280), nullptr, m_pPvPSet));
    EXPECT_TRUE(log().contains("DataSet is nullptr."));
    EXPECT_FALSE(SelectArmorPage::create(m_pRoot.get(), engine::Size(720, 1280), pSet, nullptr));
    EXPECT_TRUE(log().contains("PvPEquipmentSet is nullptr."));
}

} // namespace
} // namespace jqv
