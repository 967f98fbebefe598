#include "item/WorkingItemInventory.h"

#include "item/ItemBoxManager.h"
#include "item/ItemReturnStatusCalculator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace jqv {
namespace {

using ::testing::ElementsAre;

std::shared_ptr<ItemOne> item(uidItemUID uid, unsigned stack = 1, int level = 1, unsigned group = 0)
{
    auto pItem = std::make_shared<ItemOne>(std::make_shared<ItemSrcOne>());
    pItem->itemUID = uid;
    pItem->stackCount = stack;
    pItem->level = level;
    pItem->groupID = group;
    return pItem;
}

std::vector<uidItemUID> uids(const WorkingItemBox& box)
{
    std::vector<uidItemUID> result;
    for (const auto& pInfo : box.getInfos()) {
        result.push_back(pInfo->uid);
    }
    return result;
}

class WorkingItemInventoryTest : public ::testing::Test {
protected:
    WorkingItemInventoryTest()
    {
        ItemBoxManager::initialize();
        ItemBoxManager::receiveItemBoxInfo(7, {ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_WEAPON});
        ItemBoxManager::receiveItemBoxCapacity(ITEM_BOX_TYPE_WEAPON, 3, 5);
        ItemBoxManager::receiveItemInfo(7, ITEM_BOX_TYPE_INVENTORY, {item(1), item(2)});
        ItemBoxManager::receiveLoadWeaponOrder({0, 0, 0});
        pInventory = std::make_unique<WorkingItemInventory>(std::make_shared<ItemReturnStatusCalculator>());
    }
    ~WorkingItemInventoryTest() override
    {
        pInventory.reset();
        ItemBoxManager::terminate();
    }

    WorkingItemBox& working(e_ItemBoxType type) { return *pInventory->getWorkingItemBox(type); }

    std::unique_ptr<WorkingItemInventory> pInventory;
};

TEST_F(WorkingItemInventoryTest, MirrorsTheOwnedBoxesAtCreation)
{
    EXPECT_EQ(
        pInventory->countItems({ITEM_BOX_TYPE_INVENTORY, ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_INVENTORY}), 4U);
    EXPECT_EQ(working(ITEM_BOX_TYPE_WEAPON).getCapacity(), 3U);
    EXPECT_THAT(working(ITEM_BOX_TYPE_WEAPON).getOrder(), ElementsAre(0U, 0U, 0U));
    const WorkingItemInventory quiet(nullptr, false);
    EXPECT_EQ(quiet.countItems({ITEM_BOX_TYPE_INVENTORY}), 0U);
    EXPECT_EQ(quiet.getWorkingItemBox(ITEM_BOX_TYPE_WEAPON)->getCapacity(), 3U);
}

TEST_F(WorkingItemInventoryTest, EventStepsFollowTheInfoWhereverItWasMoved)
{
    const auto pInfo = working(ITEM_BOX_TYPE_INVENTORY).findInfo(1);
    pInventory->moveItemTo(*pInfo, ITEM_BOX_TYPE_WEAPON);
    EXPECT_THAT(uids(working(ITEM_BOX_TYPE_WEAPON)), ElementsAre(1U));

    struct Step {
        std::vector<std::pair<uidItemUID, unsigned>> message;
        std::vector<uidItemUID> inventory;
        std::vector<uidItemUID> weapons;
    };
    const Step steps[] = {
        // A change refreshes the moved info where it is now.
        {{{1, 1}}, {2}, {1}},
        {{{3, 1}}, {2, 3}, {1}},
        // A removal takes the moved info out of the weapon working box.
        {{{1, 0}}, {2, 3}, {}},
        // Added and removed in one message: the addition finds no item and is skipped.
        {{{4, 1}, {4, 0}}, {2, 3}, {}},
        {{{2, 2}, {2, 0}}, {3}, {}},
    };
    for (const Step& step : steps) {
        std::vector<std::shared_ptr<ItemOne>> items;
        for (const auto& entry : step.message) {
            items.push_back(item(entry.first, entry.second, 9));
        }
        ItemBoxManager::receiveItemInfo(7, ITEM_BOX_TYPE_INVENTORY, std::move(items));
        EXPECT_EQ(uids(working(ITEM_BOX_TYPE_INVENTORY)), step.inventory);
        EXPECT_EQ(uids(working(ITEM_BOX_TYPE_WEAPON)), step.weapons);
    }
    EXPECT_EQ(working(ITEM_BOX_TYPE_INVENTORY).findInfo(3)->level, 9);
}

TEST_F(WorkingItemInventoryTest, AnotherGroupAddsAFreshInfo)
{
    ItemBoxManager::receiveItemInfo(7, ITEM_BOX_TYPE_INVENTORY, {item(1, 1, 5, 8)});
    const auto& infos = working(ITEM_BOX_TYPE_INVENTORY).getInfos();
    EXPECT_EQ(std::count_if(infos.begin(), infos.end(), [](const auto& pInfo) { return pInfo->uid == 1; }),
              2);
}

TEST_F(WorkingItemInventoryTest, LockedBoxKeepsItsOrderAndCapacity)
{
    working(ITEM_BOX_TYPE_WEAPON).setLocked(true);
    working(ITEM_BOX_TYPE_WEAPON).setOrder({2, 0, 0});
    ItemBoxManager::receiveLoadWeaponOrder({5, 6, 7});
    ItemBoxManager::receiveItemBoxCapacity(ITEM_BOX_TYPE_WEAPON, 9, 9);
    ItemBoxManager::receiveItemInfo(7, ITEM_BOX_TYPE_WEAPON, {item(5)});
    EXPECT_THAT(working(ITEM_BOX_TYPE_WEAPON).getOrder(), ElementsAre(2U, 0U, 0U));
    EXPECT_EQ(working(ITEM_BOX_TYPE_WEAPON).getCapacity(), 3U);
    EXPECT_THAT(uids(working(ITEM_BOX_TYPE_WEAPON)), ElementsAre(5U));
    working(ITEM_BOX_TYPE_WEAPON).setLocked(false);
    ItemBoxManager::receiveLoadWeaponOrder({5, 0, 0});
    EXPECT_THAT(working(ITEM_BOX_TYPE_WEAPON).getOrder(), ElementsAre(5U, 0U, 0U));
}

TEST_F(WorkingItemInventoryTest, NewBoxesGetWorkingBoxesAndEventsWithoutOneAreIgnored)
{
    ItemBoxManager::receiveItemBoxInfo(7, {ITEM_BOX_TYPE_SHAPE});
    ItemBoxManager::receiveItemInfo(7, ITEM_BOX_TYPE_SHAPE, {item(11)});
    EXPECT_THAT(uids(working(ITEM_BOX_TYPE_SHAPE)), ElementsAre(11U));
    pInventory->deleteWorkingBox(ITEM_BOX_TYPE_SHAPE);
    ItemBoxManager::receiveItemInfo(7, ITEM_BOX_TYPE_SHAPE, {item(12)});
    EXPECT_EQ(pInventory->getWorkingItemBox(ITEM_BOX_TYPE_SHAPE), nullptr);
    std::vector<WorkingItemInventory::InfoPtr> selected;
    pInventory->selectItems(selected, {ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_INVENTORY}, nullptr);
    EXPECT_EQ(selected.size(), 2U);
    EXPECT_EQ(pInventory->findItemOne({ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_INVENTORY}, 2)->getItemUID(), 2U);
}

} // namespace
} // namespace jqv
