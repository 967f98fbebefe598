/*
 * Tests that a quest reward's icon shows the owned item's values when the inventory box holds the
 * reward's UID, and the reward's own values otherwise. The box is announced first and then filled
 * with one item, and createParam looks the item up through the item port.
 */
#include "startup/adapters/quest/QuestItemModel.h"

#include "item/ItemBoxManager.h"
#include "quest/QuestRewardRecord.h"
#include "quest_gui/icon/QuestRewardIconResult.h"

#include "engine/testing/Harness.h"
#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(QuestItemModelTest, RewardIconsOfOwnedItemsReadTheInventoryBox)
{
    engine::testing::Harness harness;
    testkit::ScopedPort<jqv::ItemModelPort> items{std::make_unique<jqv::QuestItemModel>()};
    jqv::ItemBoxManager::initialize();
    jqv::ItemBoxManager::receiveItemBoxInfo(7, {jqv::ITEM_BOX_TYPE_INVENTORY});
    auto pSrc = std::make_shared<jqv::ItemSrcOne>();
    pSrc->iconID = 55;
    pSrc->category = 9;
    pSrc->element = 6;
    pSrc->rarity = 4;
    pSrc->cost = 8;
    auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
    // The UID needs more than 32 bits: a lookup that kept just the low half would search for 2 and
    // miss the item.
    pItem->itemUID = 0x100000002ULL;
    pItem->stackCount = 1;
    pItem->level = 6;
    jqv::ItemBoxManager::receiveItemInfo(7, jqv::ITEM_BOX_TYPE_INVENTORY, {pItem});

    jqv::QuestRewardRecord record;
    record.kind = jqv::QuestRewardIcon::kKindEquipment;
    record.item.uidItemUID = 0x100000002ULL;
    // Differs from the item's 55, so the icon number in the result tells which source was used.
    record.item.iconID = 12;
    const auto info = jqv::QuestRewardIconResult::createParam(record).iconInfo;
    EXPECT_EQ(info.getIconID(), 55);
    EXPECT_EQ(info.getCategoryID(), 9U);
    EXPECT_EQ(info.getElement(), jqv::ItemElementType::kWind);
    EXPECT_EQ(info.getRarity(), 4);
    EXPECT_EQ(info.getLevel(), 6);
    EXPECT_EQ(info.getEquipCost(), 8U);

    // An item the box does not hold keeps the reward's own values.
    record.item.uidItemUID = 5;
    EXPECT_EQ(jqv::QuestRewardIconResult::createParam(record).iconInfo.getIconID(), 12);
    jqv::ItemBoxManager::terminate();
}

} // namespace
