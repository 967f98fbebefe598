#include "item/ShallowItemInfo.h"

#include "item/ItemBoxManager.h"
#include "item/ItemGrowStatusCalculator.h"
#include "item/ItemReturnStatusCalculator.h"
#include "item/ItemShapeStatusCalculator.h"

#include <gtest/gtest.h>

#include <memory>

namespace jqv {
namespace {

std::shared_ptr<ItemOne> ownedItem(uidItemUID uid)
{
    auto pSrc = std::make_shared<ItemSrcOne>();
    pSrc->id = MultiID(0x01020003U);
    pSrc->category = 12;
    pSrc->rarity = 9;
    pSrc->raritySortPriority = 9;
    pSrc->cost = 4;
    pSrc->npcShopBuy = 300;
    pSrc->baseStatus.attack = 10;
    pSrc->skillMaterialLevelingRatio = 1.0e20F;
    auto pItem = std::make_shared<ItemOne>(pSrc);
    pItem->itemUID = uid;
    pItem->groupID = 3;
    pItem->stackCount = 1;
    pItem->level = 5;
    pItem->status.hitPoint = 3;
    pItem->coreInfo.status.hitPoint = 3;
    pItem->isProtected = true;
    return pItem;
}

TEST(ShallowItemInfoTest, SnapshotsTheItemAndItsRecordAndCalculates)
{
    const auto pItem = ownedItem(42);
    const ShallowItemInfo info(*pItem, ITEM_BOX_TYPE_WEAPON, ItemReturnStatusCalculator());
    EXPECT_EQ(info.uid, 42U);
    EXPECT_EQ(info.id.getValue(), 0x01020003U);
    EXPECT_EQ(info.workingBoxType, ITEM_BOX_TYPE_WEAPON);
    EXPECT_EQ(info.parentBoxType, 0);
    EXPECT_EQ(info.groupID, 3);
    EXPECT_EQ(info.category, 12U);
    EXPECT_EQ(info.raritySortPriority, 9);
    EXPECT_EQ(info.sellPrice, 300U);
    EXPECT_TRUE(info.isProtected);
    EXPECT_EQ(info.baseStatus.attack, 10);
    EXPECT_EQ(info.calculatedStatus.hitPoint, 3);
    EXPECT_EQ(info.overallPower, 10);
    EXPECT_EQ(info.skillMaterialLevelingRatio, INT32_MAX);
}

TEST(ShallowItemInfoTest, CalculatorsChangeOnlyTheDerivedFields)
{
    const auto pItem = ownedItem(42);
    ShallowItemInfo info(*pItem, ItemReturnStatusCalculator());
    EXPECT_EQ(info.calculateStatus(ItemGrowStatusCalculator()), 20);
    EXPECT_EQ(info.calculatedStatus.hitPoint, 6);
    EXPECT_EQ(info.calculateStatus(ItemShapeStatusCalculator()), 0);
    EXPECT_EQ(info.status.hitPoint, 3);
    EXPECT_EQ(info.workingBoxType, 0);
}

TEST(ShallowItemInfoTest, AnotherItemOverwritesAllButTheUID)
{
    ShallowItemInfo info(*ownedItem(42), ItemReturnStatusCalculator());
    auto pOther = ownedItem(43);
    pOther->level = 77;
    info.updateInfo(*pOther, ItemReturnStatusCalculator());
    EXPECT_EQ(info.uid, 42U);
    EXPECT_EQ(info.level, 77);
}

TEST(ShallowItemInfoTest, FindsTheOwnedItemWhileItsBoxHoldsIt)
{
    ItemBoxManager::initialize();
    ItemBoxManager::receiveItemBoxInfo(7, {ITEM_BOX_TYPE_INVENTORY});
    const auto pItem = ownedItem(42);
    ItemBoxManager::receiveItemInfo(7, ITEM_BOX_TYPE_INVENTORY, {pItem});
    const ShallowItemInfo info(*pItem, ItemReturnStatusCalculator());
    EXPECT_EQ(info.parentBoxType, ITEM_BOX_TYPE_INVENTORY);
    EXPECT_EQ(info.getItemOne(), pItem);
    ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY)->removeItem(42);
    EXPECT_EQ(info.getItemOne(), nullptr);
    EXPECT_EQ(info.level, 5);
    ItemBoxManager::terminate();
}

} // namespace
} // namespace jqv
