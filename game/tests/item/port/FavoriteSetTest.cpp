/*
 * Checks how a favorite set is compared, converted to and from its protocol record, and filled
 * from the working item boxes. The conversion tests go from a record to a set and back, so a loss
 * in either direction shows. The last test builds an inventory with the boxes the set is read
 * from, then varies the weapon box and the arguments of setup().
 */
#include "item/port/FavoriteSet.h"

#include "item/ItemReturnStatusCalculator.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace jqv {
namespace {

GmClProto::fav_items list(const std::vector<uidItemUID>& ids)
{
    GmClProto::fav_items items;
    for (const uidItemUID uid : ids) {
        items.add(toProtocolItemUID(uid));
    }
    return items;
}

TEST(FavoriteSetTest, TheWeaponsCompareInOrderAndTheOtherListsAsSets)
{
    FavoriteSet set;
    set.weapons = {1, 2};
    set.items = {3, 4};
    FavoriteSet other = set;
    other.items = {4, 3};
    // Swapping items 3 and 4 leaves the sets equal, while swapping weapons 1 and 2 makes them
    // differ, since a weapon's place in the list matters.
    EXPECT_EQ(set, other);
    other.weapons = {2, 1};
    EXPECT_NE(set, other);
    // The form with one argument matches 4, which is among the items, but not 5, which is in
    // neither list. The empty set does not match 0 either.
    EXPECT_TRUE(set.equal(4));
    EXPECT_FALSE(set.equal(5));
    EXPECT_FALSE(FavoriteSet::s_empty.equal(0));
}

TEST(FavoriteSetTest, ReceivedListsAreCutAtTheProtocolMaximumAndGoBackUnchanged)
{
    GmClProto::fav_set received;
    received.index = 2;
    received.name = "Set";
    received.job = 4;
    std::vector<uidItemUID> many;
    // More UIDs are offered than the set may hold, and it must end with exactly the maximum.
    for (uidItemUID uid = 1; uid <= 60; ++uid) {
        many.push_back(uid);
    }
    received.items = list(many);
    // This UID needs both 32-bit halves, 1 above and 2 below, so dropping or swapping a half would
    // show.
    received.weapons = list({0x100000002ULL});
    const FavoriteSet set(received);
    EXPECT_EQ(set.slot, 2U);
    EXPECT_EQ(set.name, "Set");
    EXPECT_EQ(set.job, 4);
    EXPECT_EQ(set.items.size(), FavoriteSet::kMaxItems);
    EXPECT_EQ(set.weapons, (std::vector<uidItemUID>{0x100000002ULL}));
    const FavoriteSet back(set.toProtocol());
    EXPECT_EQ(back, set);
    EXPECT_EQ(back.name, "Set");
}

TEST(FavoriteSetTest, ASetOfAnotherSlotNameOrJobDiffers)
{
    FavoriteSet set;
    set.job = 3;
    set.name = "Set 0";
    // Each change is applied to a fresh copy, so every field has to make the sets differ on its
    // own.
    for (const auto& change : std::vector<std::function<void(FavoriteSet&)>>{
             [](FavoriteSet& other) { other.slot = 1; }, [](FavoriteSet& other) { other.name = "Set 1"; },
             [](FavoriteSet& other) { other.job = 4; }}) {
        FavoriteSet other = set;
        change(other);
        EXPECT_NE(set, other);
    }
}

TEST(FavoriteSetTest, SetupTakesTheWeaponOrderAtTheBoxCapacityAndRefusesWithoutAJob)
{
    const auto pInventory =
        std::make_shared<WorkingItemInventory>(std::make_shared<ItemReturnStatusCalculator>());
    for (const e_ItemBoxType type :
         {ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_PROTECTOR, ITEM_BOX_TYPE_AUXILIARY,
          ITEM_BOX_TYPE_PROTECTOR_AUXILIARY, ITEM_BOX_TYPE_ACCESSORY_AUXILIARY, ITEM_BOX_TYPE_SHAPE}) {
        // Only boxes the inventory does not have yet are created.
        if (!pInventory->getWorkingItemBox(type)) {
            pInventory->createWorkingBox(type, 0, 0);
        }
    }
    struct Case {
        unsigned capacity;
        std::vector<uidItemUID> order;
        std::vector<uidItemUID> weapons;
    };
    // The weapon list always takes the length of the box capacity. With capacity 5 the order 7, 0,
    // 8 is filled up with zeros, with capacity 2 it is cut to 7, 0. The zero in the middle is an
    // empty slot and keeps its place.
    for (const Case& c : {Case{5, {7, 0, 8}, {7, 0, 8, 0, 0}}, Case{2, {7, 0, 8}, {7, 0}}}) {
        SCOPED_TRACE(c.capacity);
        const auto pWeapons = pInventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON);
        pWeapons->setCapacity(c.capacity);
        pWeapons->setOrder(c.order);
        FavoriteSet set;
        ASSERT_TRUE(set.setup(0, pInventory, 3, "Set 0"));
        EXPECT_EQ(set.weapons, c.weapons);
        EXPECT_EQ(set.job, 3);
        EXPECT_EQ(set.name, "Set 0");
        GmClProto::fav_set record;
        EXPECT_TRUE(set.toProtocol(record));
    }
    FavoriteSet unset;
    // A negative job and a null inventory are both refused, and the set stays without weapons.
    EXPECT_FALSE(unset.setup(0, pInventory, -1, "Set 0"));
    EXPECT_FALSE(unset.setup(0, nullptr, 3, "Set 0"));
    EXPECT_TRUE(unset.weapons.empty());
    GmClProto::fav_set untouched;
    // The marker 9 shows that a refused conversion leaves the caller's record as it was.
    untouched.index = 9;
    EXPECT_FALSE(unset.toProtocol(untouched));
    EXPECT_EQ(untouched.index, 9U);
}

} // namespace
} // namespace jqv
