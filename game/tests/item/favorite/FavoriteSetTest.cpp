/*
 * Exercises FavoriteSet as a value, as a protocol record and as a snapshot of a working inventory.
 * Sets are filled by hand, from a received record or through setup, then checked with operator==
 * or field by field. Weapons are a sequence in which place matters and zero marks an empty place,
 * while the other lists compare without regard to order. The inventory tests first create six box
 * types and then remove boxes on purpose, because setup refuses to run when the shape box is gone.
 * A set without a job can neither be set up nor written to a record.
 */
#include "item/favorite/FavoriteSet.h"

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
    set.protectors = {3, 4};
    FavoriteSet other = set;
    // Swapping the protectors keeps the sets equal, so the later inequality can come from the
    // weapon order alone.
    other.protectors = {4, 3};
    EXPECT_EQ(set, other);
    other.weapons = {2, 1};
    EXPECT_NE(set, other);
    // Id 4 is the second protector and 5 is in no list, so the lookup is not limited to weapons.
    // The shared empty set must not match even id 0.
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
    // Sixty distinct non-zero ids go in, so the size check below holds only while kMaxItems is at
    // most 60.
    for (uidItemUID uid = 1; uid <= 60; ++uid) {
        many.push_back(uid);
    }
    received.items = list(many);
    // This id needs more than 32 bits: its upper half is 1 and its lower half is 2. A conversion
    // that lost the upper half would give back 2.
    received.weapons = list({0x100000002ULL});
    const FavoriteSet set(received);
    EXPECT_EQ(set.slot, 2);
    EXPECT_EQ(set.name, "Set");
    EXPECT_EQ(set.job, 4);
    EXPECT_EQ(set.protectors.size(), FavoriteSet::kMaxItems);
    EXPECT_EQ(set.weapons, (std::vector<uidItemUID>{0x100000002ULL}));
    // The round trip starts from the list that was already cut, so a second pass through the
    // record must lose nothing more.
    const FavoriteSet back(set.toProtocol());
    EXPECT_EQ(back, set);
    EXPECT_EQ(back.name, "Set");
}

TEST(FavoriteSetTest, ASetOfAnotherSlotNameOrJobDiffers)
{
    FavoriteSet set;
    set.job = 3;
    set.name = "Set 0";
    // Each lambda changes one field of a fresh copy, so a field left out of the comparison fails
    // on its own turn.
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
        // A box the inventory already holds is kept; just the absent ones are created.
        if (!pInventory->getWorkingItemBox(type)) {
            pInventory->createWorkingBox(type, 0, 0);
        }
    }
    struct Case {
        unsigned capacity;
        std::vector<uidItemUID> order;
        std::vector<uidItemUID> weapons;
    };
    // The weapon list takes the length of the box capacity. With capacity 5 the order 7, 0, 8 is
    // padded to 7, 0, 8, 0, 0; with capacity 2 it is cut to 7, 0. The zero in the middle stays,
    // since dropping it would move 8 to another place.
    for (const Case& c : {Case{5, {7, 0, 8}, {7, 0, 8, 0, 0}}, Case{2, {7, 0, 8}, {7, 0}}}) {
        SCOPED_TRACE(c.capacity);
        // Both cases use the same box, so capacity and order are set again on each turn.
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
    // Job -1 is the value of a set without a job. That call and the one with a null inventory must
    // both fail before any weapon is written.
    FavoriteSet unset;
    EXPECT_FALSE(unset.setup(0, pInventory, -1, "Set 0"));
    EXPECT_FALSE(unset.setup(0, nullptr, 3, "Set 0"));
    EXPECT_TRUE(unset.weapons.empty());
    // The index 9 is a marker: a refused conversion must leave the caller's record as it was.
    GmClProto::fav_set untouched;
    untouched.index = 9;
    EXPECT_FALSE(unset.toProtocol(untouched));
    EXPECT_EQ(untouched.index, 9U);
}

} // namespace
} // namespace jqv

namespace jqv {
namespace {

// Gives an inventory with all six box types present, so a test that wants a box missing has to
// delete it itself.
std::shared_ptr<WorkingItemInventory> equippedBoxes()
{
    auto pInventory = std::make_shared<WorkingItemInventory>(std::make_shared<ItemReturnStatusCalculator>());
    for (const e_ItemBoxType type :
         {ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_PROTECTOR, ITEM_BOX_TYPE_AUXILIARY,
          ITEM_BOX_TYPE_PROTECTOR_AUXILIARY, ITEM_BOX_TYPE_ACCESSORY_AUXILIARY, ITEM_BOX_TYPE_SHAPE}) {
        if (!pInventory->getWorkingItemBox(type)) {
            pInventory->createWorkingBox(type, 5, 5);
        }
    }
    return pInventory;
}

// Slot -2 means no slot; 0 could not serve, as setup accepts 0 as a real slot.
TEST(FavoriteSetTest, AnEmptySetHasNoSlotNoJobAndNoItems)
{
    const FavoriteSet set;
    EXPECT_TRUE(set.empty());
    EXPECT_EQ(set.slot, -2);
    EXPECT_EQ(set.job, -1);
    EXPECT_TRUE(set.name.empty());
    EXPECT_TRUE(FavoriteSet::s_empty.empty());
}

TEST(FavoriteSetTest, EqualityComparesTheWeaponsInOrderAndTheOtherListsByLengthAndMembers)
{
    FavoriteSet set;
    set.slot = 1;
    set.name = "Set";
    set.job = 3;
    set.weapons = {1, 2};
    set.auxiliaries = {5, 6};
    set.protectors = {7};
    // One change to a copy of the base set, with the result operator== must then give. The list
    // {7, 7} has the same members as {7}, so it differs by its length alone; a check of membership
    // without length would call the two equal.
    struct Case {
        const char* what;
        std::function<void(FavoriteSet&)> change;
        bool equal;
    };
    const Case cases[] = {
        {"auxiliaries reordered",
         [](FavoriteSet& s) {
             s.auxiliaries = {6, 5};
         },
         true},
        {"weapons reordered",
         [](FavoriteSet& s) {
             s.weapons = {2, 1};
         },
         false},
        {"a longer list",
         [](FavoriteSet& s) {
             s.protectors = {7, 7};
         },
         false},
        {"another member", [](FavoriteSet& s) { s.shapes = {9}; }, false},
        {"a name of other bytes", [](FavoriteSet& s) { s.name = "set"; }, false},
        {"another slot", [](FavoriteSet& s) { s.slot = 2; }, false},
    };
    for (const Case& c : cases) {
        FavoriteSet other = set;
        c.change(other);
        EXPECT_EQ(set == other, c.equal) << c.what;
    }
}

TEST(FavoriteSetTest, SetupLeavesOutZeroIdsAndAMissingBoxLeavesTheSetUnchanged)
{
    const auto pInventory = equippedBoxes();
    const auto pProtectors = pInventory->getWorkingItemBox(ITEM_BOX_TYPE_PROTECTOR);
    ItemOne zero;
    zero.itemUID = 0;
    ItemOne armour;
    armour.itemUID = 71;
    // The item with id 0 is added before the real one, so the expected list {71} shows that the
    // zero is skipped and does not end the collection.
    pProtectors->addItemInfoWithCreating(zero);
    pProtectors->addItemInfoWithCreating(armour);
    const auto pWeapons = pInventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON);
    pWeapons->setCapacity(5);
    // Seven ids against a capacity of 5: the first five are taken and 6 and 7 fall away.
    pWeapons->setOrder({1, 2, 3, 4, 5, 6, 7});
    FavoriteSet set;
    ASSERT_TRUE(set.setup(4, pInventory, 2, "Four"));
    EXPECT_EQ(set.slot, 4);
    EXPECT_EQ(set.protectors, (std::vector<uidItemUID>{71}));
    EXPECT_EQ(set.weapons, (std::vector<uidItemUID>{1, 2, 3, 4, 5}));

    // With the shape box gone setup must fail as a whole. The copy proves that neither slot 6 nor
    // the name "Six" was written before the failure.
    pInventory->deleteWorkingBox(ITEM_BOX_TYPE_SHAPE);
    const FavoriteSet before = set;
    EXPECT_FALSE(set.setup(6, pInventory, 2, "Six"));
    EXPECT_EQ(set, before);

    // Unlike setup, setItem goes on when boxes are missing and leaves slot, name and job alone.
    // Both marker lists belong to deleted boxes, yet they end differently: shapes keeps 88 while
    // auxiliaries is emptied.
    set.shapes = {88};
    pInventory->deleteWorkingBox(ITEM_BOX_TYPE_AUXILIARY);
    set.auxiliaries = {99};
    set.setItem(pInventory);
    EXPECT_EQ(set.slot, 4);
    EXPECT_EQ(set.name, "Four");
    EXPECT_EQ(set.job, 2);
    EXPECT_EQ(set.shapes, (std::vector<uidItemUID>{88}));
    EXPECT_TRUE(set.auxiliaries.empty());
    EXPECT_EQ(set.protectors, (std::vector<uidItemUID>{71}));
}

TEST(FavoriteSetTest, TheProtocolRecordHoldsEveryIdWithTheProtectorsAsItems)
{
    FavoriteSet set;
    set.slot = 3;
    set.name = "Three";
    set.job = 1;
    // Every list gets its own ids, so one written to the wrong list of the record would break the
    // comparison at the end.
    set.protectors = {7};
    set.weapons = {1, 0, 0};
    set.auxiliaries = {2};
    set.shapes = {3};
    set.auxiliariesForProtectors = {4};
    set.auxiliariesForAccessories = {5};
    GmClProto::fav_set record;
    ASSERT_TRUE(set.toProtocol(record));
    EXPECT_EQ(record.index, 3U);
    EXPECT_EQ(record.job, 1U);
    EXPECT_EQ(record.items.get().size(), 1U);
    EXPECT_EQ(toItemUID(record.items.get()[0]), 7U);
    // The two zeros count: the record carries all three weapon places, not just the filled one.
    EXPECT_EQ(record.weapons.get().size(), 3U);
    EXPECT_EQ(FavoriteSet(record), set);
}

} // namespace
} // namespace jqv
