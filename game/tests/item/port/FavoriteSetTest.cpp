#include "item/port/FavoriteSet.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(set, other);
    other.weapons = {2, 1};
    EXPECT_NE(set, other);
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
    for (uidItemUID uid = 1; uid <= 60; ++uid) {
        many.push_back(uid);
    }
    received.items = list(many);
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

} // namespace
} // namespace jqv
