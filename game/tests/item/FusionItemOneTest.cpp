/*
 * Checks that a FusionItemOne holds an item's values as they were when the snapshot was taken,
 * even after the item and its master record are replaced. sword() builds the item with known
 * values, the first test overwrites it and reads the old values back through the getters, and
 * applyInfo then brings a copy of the snapshot up to date.
 */
#include "item/FusionItemOne.h"

#include "item/ItemOne.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::shared_ptr<jqv::ItemOne> sword()
{
    auto pSrc = std::make_shared<jqv::ItemSrcOne>();
    pSrc->iconID = 41;
    pSrc->category = 101;
    pSrc->element = 4;
    pSrc->rarity = 6;
    pSrc->cost = 9;
    pSrc->potentialPowerTable = {{10, jqv::MultiID(501)}, {30, jqv::MultiID(502)}};
    auto pItem = std::make_shared<jqv::ItemOne>(pSrc);
    pItem->itemUID = 77;
    pItem->level = 12;
    pItem->levelCap = 50;
    pItem->levelCapStep = 1;
    pItem->exp = 30;
    pItem->nextLevelRequiredExp = 100;
    pItem->absoluteExp = 1230;
    pItem->status.attack = 321;
    jqv::SkillOne slash;
    slash.name = "Slash";
    slash.skillID = jqv::MultiID(7);
    slash.level = 2;
    pItem->skills = {slash};
    // Native skills repeat the general list, so the snapshot can be checked through either one.
    pItem->nativeSkills = pItem->skills;
    jqv::CoreDetail core;
    core.id = jqv::MultiID(900);
    core.name = "Core";
    pItem->coreDetails = {core};
    pItem->coreInfo.status.defense = 12;
    return pItem;
}

TEST(FusionItemOneTest, ASnapshotKeepsItsValuesAfterTheItemIsReplaced)
{
    std::shared_ptr<jqv::ItemOne> pOwned = sword();
    // Must be taken before the replacement below, since the expectations rest on the values set in
    // sword().
    const jqv::FusionItemOne before(*pOwned);

    // The server's result replaces the owned item and its master record.
    auto pResult = std::make_shared<jqv::ItemOne>(std::make_shared<jqv::ItemSrcOne>(*pOwned->src));
    // The result has its own copy of the master record, so this does not alter the one the
    // snapshot was taken from.
    pResult->src->rarity = 7;
    pResult->level = 20;
    pResult->coreDetails.clear();
    *pOwned = *pResult;
    // The master record is also changed in place after the replacement; the snapshot still has to
    // report icon 41.
    pOwned->src->iconID = 99;

    EXPECT_EQ(before.getIconID(), 41);
    EXPECT_EQ(before.getCategoryId(), 101U);
    // The raw element 4 of the master record comes back as the fire type.
    EXPECT_EQ(before.getElementType(), jqv::ItemElementType::kFire);
    EXPECT_EQ(before.getRarity(), 6);
    EXPECT_EQ(before.getLevel(), 12);
    EXPECT_EQ(before.getLevelCap(), 50);
    EXPECT_EQ(before.getLevelCapStep(), 1);
    EXPECT_EQ(before.getEquipCost(), 9);
    EXPECT_EQ(before.getExp(), 30);
    EXPECT_EQ(before.getExpRequiredNext(), 100);
    EXPECT_EQ(before.getAbsoluteExp(), 1230);
    EXPECT_EQ(before.getStatus().attack, 321);
    ASSERT_EQ(before.getCoreDetails().size(), 1U);
    EXPECT_EQ(before.getCoreInfo().status.defense, 12);
    ASSERT_EQ(before.getPotentialPowerTable().size(), 2U);
    ASSERT_EQ(before.getSkills().size(), 1U);
    EXPECT_EQ(before.getNativeSkills().front().name, "Slash");

    // A copy is independent, and applyInfo refreshes a kept snapshot in place.
    jqv::FusionItemOne refreshed = before;
    // Takes level 20 and rarity 7 from the replaced item and drops the core that the old values
    // held. The original snapshot stays at level 12, so the two share no state.
    refreshed.applyInfo(*pOwned);
    EXPECT_EQ(refreshed.getRarity(), 7);
    EXPECT_EQ(refreshed.getLevel(), 20);
    EXPECT_TRUE(refreshed.getCoreDetails().empty());
    EXPECT_EQ(before.getLevel(), 12);
}

TEST(FusionItemOneTest, TheDefaultSnapshotIsEmpty)
{
    const jqv::FusionItemOne empty;
    EXPECT_EQ(empty.getCategoryId(), 0U);
    EXPECT_EQ(empty.getLevel(), 0);
    EXPECT_TRUE(empty.getSkills().empty());
}

} // namespace
