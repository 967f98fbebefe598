/*
 * Checks the two value objects behind the icon displays. EquipmentIconInfo is built from an item,
 * or from a fusion's copy of one, and is then compared with items to tell whether the icon would
 * look the same. InventoryCountInfo is built from a working inventory and adds up the items of the
 * listed boxes, while its capacity comes from the inventory box. itemWithCores() supplies items
 * with fixed values for both halves, and addItems() fills the boxes that are counted.
 */
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "item/FusionItemOne.h"
#include "item/ItemOne.h"
#include "item/ItemReturnStatusCalculator.h"
#include "item/ItemSrcOne.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "item/equipment/icon/InventoryCountInfo.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <memory>

namespace {

using jqv::EquipmentIconInfo;

// Each call builds a new source and a new item from the same values, so two results differ in
// nothing but their cores and identity until a test changes a field.
std::shared_ptr<jqv::ItemOne> itemWithCores(const std::vector<jqv::CoreDetail>& cores)
{
    auto pSrc = std::make_shared<jqv::ItemSrcOne>();
    pSrc->iconID = 1002003;
    pSrc->category = 101;
    pSrc->rarity = 3;
    pSrc->element = 4;
    pSrc->cost = 9;
    auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
    pItem->itemUID = 5;
    pItem->level = 10;
    pItem->levelCap = 40;
    pItem->levelCapStep = 1;
    pItem->coreDetails = cores;
    return pItem;
}

jqv::CoreDetail core(std::uint32_t id, const char* name, float aux)
{
    jqv::CoreDetail detail;
    detail.id = jqv::MultiID(id);
    detail.name = name;
    detail.auxBonus = aux;
    return detail;
}

TEST(EquipmentIconInfoTest, TheOwnSexIsStoredInsteadOfItsStandIn)
{
    EXPECT_NE(EquipmentIconInfo().getSex(), INT_MAX);
    EXPECT_NE(EquipmentIconInfo(EquipmentIconInfo::kSexMyself, *itemWithCores({})).getSex(), INT_MAX);
    EXPECT_EQ(EquipmentIconInfo(1, *itemWithCores({})).getSex(), 1);
}

TEST(EquipmentIconInfoTest, AnItemMatchesWhileWhatTheIconShowsIsUnchanged)
{
    const auto pItem = itemWithCores({core(7, "Fire", 0.0f), core(8, "Wind", 1.0f)});
    const EquipmentIconInfo info(0, *pItem);
    EXPECT_EQ(info.getIconID(), 1002003);
    EXPECT_EQ(info.getElement(), jqv::ItemElementType::kFire);
    EXPECT_EQ(info.getEquipCost(), 9U);
    EXPECT_TRUE(info == *pItem);

    // Cores compare by their item id only.
    EXPECT_TRUE(info == *itemWithCores({core(7, "Other", 5.0f), core(8, "Names", 0.0f)}));
    // Both the number and the order of the cores count: one core instead of two, or 8 before 7, is
    // a mismatch.
    EXPECT_FALSE(info == *itemWithCores({core(7, "Fire", 0.0f)}));
    EXPECT_FALSE(info == *itemWithCores({core(8, "Wind", 1.0f), core(7, "Fire", 0.0f)}));
    // The cores repeat those of the described item, so the step from 1 to 2 is the only difference
    // that can break the match.
    const auto pLevelled = itemWithCores({core(7, "Fire", 0.0f), core(8, "Wind", 1.0f)});
    pLevelled->levelCapStep = 2;
    EXPECT_FALSE(info == *pLevelled);
}

// The copy a fusion keeps describes the icon as the item it was taken from does.
TEST(EquipmentIconInfoTest, AFusionsCopyOfAnItemGivesTheItemsDescription)
{
    const auto pItem = itemWithCores({core(7, "Fire", 0.0f)});
    const jqv::FusionItemOne copy(*pItem);
    for (const int sex : {0, 1, EquipmentIconInfo::kSexMyself}) {
        const EquipmentIconInfo fromCopy(sex, copy);
        const EquipmentIconInfo fromItem(sex, *pItem);
        EXPECT_EQ(fromCopy.getSex(), fromItem.getSex()) << sex;
        EXPECT_TRUE(fromCopy == *pItem) << sex;
        EXPECT_EQ(fromCopy.getLevelCapStep(), 1) << sex;
        EXPECT_EQ(fromCopy.getCoreDetails().size(), 1U) << sex;
        EXPECT_EQ(fromCopy.isAccomplished(), fromItem.isAccomplished()) << sex;
    }
}

TEST(InventoryCountInfoTest, CountsTheListedBoxesAgainstTheInventoryCapacity)
{
    // The capacity is not taken from whichever box exists: with only the UNNAMED box of 10 it
    // stays 0. Once the inventory box is created with 30 and 50, the first of the two numbers is
    // reported.
    jqv::WorkingItemInventory inventory(std::make_shared<jqv::ItemReturnStatusCalculator>(), false);
    inventory.createWorkingBox(jqv::ITEM_BOX_TYPE_UNNAMED, 10, 10);
    const jqv::item::InventoryCountInfo withoutInventory(inventory);
    EXPECT_EQ(withoutInventory.getCapacity(), 0U);
    EXPECT_EQ(withoutInventory.getCount(), 0U);

    inventory.createWorkingBox(jqv::ITEM_BOX_TYPE_INVENTORY, 30, 50);
    const jqv::item::InventoryCountInfo counted(inventory,
                                                {jqv::ITEM_BOX_TYPE_INVENTORY, jqv::ITEM_BOX_TYPE_WEAPON});
    EXPECT_EQ(counted.getCapacity(), 30U);
    EXPECT_EQ(counted.getCount(), 0U);
}

// Adds items count of one kind to the working box, their UIDs from `firstUID` on.
void addItems(jqv::WorkingItemBox& box, jqv::uidItemUID firstUID, int count)
{
    for (int i = 0; i < count; ++i) {
        const auto pItem = itemWithCores({});
        // itemWithCores() gives every item UID 5, so each one gets its own here: firstUID 100 and
        // count 3 give 100, 101 and 102.
        pItem->itemUID = firstUID + static_cast<jqv::uidItemUID>(i);
        box.addItemInfoWithCreating(*pItem);
    }
}

TEST(InventoryCountInfoTest, CountsOnlyTheListedBoxesAndTakesTheCapacityOfTheInventoryBoxAlone)
{
    jqv::WorkingItemInventory inventory(std::make_shared<jqv::ItemReturnStatusCalculator>(), false);
    addItems(*inventory.createWorkingBox(jqv::ITEM_BOX_TYPE_INVENTORY, 30, 50), 100, 3);
    addItems(*inventory.createWorkingBox(jqv::ITEM_BOX_TYPE_UNNAMED, 10, 10), 200, 2);
    addItems(*inventory.createWorkingBox(jqv::ITEM_BOX_TYPE_WEAPON, 10, 10), 300, 4);
    // Without a list the inventory and UNNAMED boxes are counted, 3 + 2 = 5; the 4 items in the
    // weapon box are left out.
    const jqv::item::InventoryCountInfo byDefault(inventory);
    EXPECT_EQ(byDefault.getCount(), 5U);
    EXPECT_EQ(byDefault.getCapacity(), 30U);

    // The auxiliary box is never created and adds nothing, so its row yields just the 2 items of
    // UNNAMED. An empty list counts 0 items but still reports a capacity of 30, because the
    // inventory box need not be listed for that.
    const struct {
        std::initializer_list<jqv::e_ItemBoxType> types;
        unsigned int count;
    } cases[] = {
        {{jqv::ITEM_BOX_TYPE_INVENTORY}, 3},
        {{jqv::ITEM_BOX_TYPE_WEAPON}, 4},
        {{jqv::ITEM_BOX_TYPE_INVENTORY, jqv::ITEM_BOX_TYPE_UNNAMED, jqv::ITEM_BOX_TYPE_WEAPON}, 9},
        {{jqv::ITEM_BOX_TYPE_UNNAMED, jqv::ITEM_BOX_TYPE_AUXILIARY}, 2},
        {{}, 0},
    };
    for (const auto& c : cases) {
        const jqv::item::InventoryCountInfo counted(inventory, c.types);
        EXPECT_EQ(counted.getCount(), c.count) << c.types.size();
        EXPECT_EQ(counted.getCapacity(), 30U) << c.types.size();
    }
}

// A missing inventory box sets the capacity to 0 without stopping the count, so a count above the
// capacity is a possible result.
TEST(InventoryCountInfoTest, WithoutAnInventoryBoxTheOtherListedBoxesStillCount)
{
    jqv::WorkingItemInventory inventory(std::make_shared<jqv::ItemReturnStatusCalculator>(), false);
    addItems(*inventory.createWorkingBox(jqv::ITEM_BOX_TYPE_UNNAMED, 10, 10), 200, 2);
    const jqv::item::InventoryCountInfo byDefault(inventory);
    EXPECT_EQ(byDefault.getCount(), 2U);
    EXPECT_EQ(byDefault.getCapacity(), 0U);
}

} // namespace
