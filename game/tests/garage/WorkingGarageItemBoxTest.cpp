/*
 * Checks that a working item box follows the garage: a box made after the garage is filled already
 * has its rows, and later notices change, append, drop or clear them. The tests send the notices
 * through the fixture's deliver and then read the box through selectItems. Only the error for an
 * unknown kind is reached by calling the box directly. Login and fillGarage come before the box in
 * each test.
 */
#include "GarageFixture.h"

#include "garage/FilterBase.h"
#include "garage/WorkingGarageItemBox.h"
#include "garage/WorkingGarageItemOne.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace garagetest {
namespace {

using jqv::garage::GarageItemID;
using jqv::garage::WorkingGarageItemBox;
using jqv::garage::WorkingGarageItemOne;

constexpr unsigned kWorkingSwordId = 0x01020003;
constexpr unsigned kWorkingShieldId = 0x01020004;
constexpr unsigned kBowId = 0x01020005;

// Turns down each row it is given, so a selection through it must be empty even while the box
// still has rows.
class KeepNothing : public jqv::garage::FilterBase {
public:
    bool operator()(const WorkingGarageItemOne* /*pItem*/) const override { return false; }
};

// Reduces rows to their id texts in box order, so one vector comparison checks content, order and
// duplicates together.
std::vector<std::string> keysOf(const std::vector<std::shared_ptr<WorkingGarageItemOne>>& rows)
{
    std::vector<std::string> keys;
    keys.reserve(rows.size());
    for (const auto& pRow : rows) {
        keys.push_back(pRow->id.getItemID().toString());
    }
    return keys;
}

GmClProto::imaginary_item_t rareItem(unsigned itemId, int rarity)
{
    GmClProto::imaginary_item_t item = imaginaryItem(itemId, 0, 1);
    item.iRarelity = rarity;
    return item;
}

class WorkingGarageItemBoxTest : public GarageFixture {};

TEST_F(WorkingGarageItemBoxTest, FollowsTheGarageEventsListingAKindOnce)
{
    login();
    fillGarage({withResult(rareItem(kWorkingSwordId, 2)), withResult(rareItem(kWorkingShieldId, 3))});
    WorkingGarageItemBox box;
    ASSERT_EQ(box.selectItems().size(), 2u);
    const std::vector<std::string> filled = keysOf(box.selectItems());

    deliver(Ids::FUNCTION_ID_S_GMCL_NOTIFY_GARAGE_MODIFIED_WITH_DETAIL, kWorkingSwordId, 0u, 4u,
            withResult(rareItem(kWorkingSwordId, 7)));
    deliver(Ids::FUNCTION_ID_S_GMCL_NOTIFY_GARAGE_MODIFIED_WITH_DETAIL, kBowId, 0u, 1u,
            withResult(rareItem(kBowId, 1)));
    // The sword is already listed, so its notice updates the row in place, while the unlisted bow
    // goes to the end. Its id 0x01020005 reads as 001_002_00005: bytes 1 and 2, then the low 16
    // bits.
    std::vector<std::string> expected = filled;
    expected.emplace_back("001_002_00005");
    EXPECT_EQ(keysOf(box.selectItems()), expected);
    EXPECT_EQ(box.getItemByID(GarageItemID(jqv::MultiID(kWorkingSwordId), 0))->rarity, 7);

    // The order after the fill is not fixed by this test, so the first row's text decides which
    // kind is removed. That keeps the erase at the front of expected correct for either order.
    deliver(Ids::FUNCTION_ID_S_GMCL_NOTIFY_GARAGE_MODIFIED,
            filled[0] == "001_002_00003" ? kWorkingSwordId : kWorkingShieldId, 0u, 0u);
    expected.erase(expected.begin());
    EXPECT_EQ(keysOf(box.selectItems()), expected);
    EXPECT_EQ(keysOf(box.selectItems(nullptr)), expected);
    KeepNothing nothing;
    EXPECT_TRUE(box.selectItems(&nothing).empty());
}

TEST_F(WorkingGarageItemBoxTest, ARowOfARemovedKindFindsNoStoredKind)
{
    login();
    fillGarage({withResult(rareItem(kWorkingSwordId, 2))});
    WorkingGarageItemBox box;
    // This shared pointer keeps the row alive after the box drops it, so the lookup can be tried
    // again once the kind is gone.
    const std::shared_ptr<WorkingGarageItemOne> pRow = box.selectItems()[0];
    EXPECT_NE(pRow->getGarageItemOne(), nullptr);
    deliver(Ids::FUNCTION_ID_S_GMCL_NOTIFY_GARAGE_MODIFIED, kWorkingSwordId, 0u, 0u);
    EXPECT_EQ(pRow->getGarageItemOne(), nullptr);
    EXPECT_TRUE(box.selectItems().empty());

    // The box is empty by now, so a change to the bow matches no row and ends in the error log.
    box.onGarageItemModified(jqv::garage::GarageItemOne{1, GarageItemID(jqv::MultiID(kBowId), 0), nullptr});
    EXPECT_TRUE(m_log.contains("[ garage ][ error ] update working item, but not exist item."));
}

TEST_F(WorkingGarageItemBoxTest, ASizeNoticeEmptiesTheBox)
{
    login();
    fillGarage({withResult(rareItem(kWorkingSwordId, 2))});
    WorkingGarageItemBox box;
    deliver(Ids::FUNCTION_ID_S_GMCL_NOTIFY_MAX_GARAGE_SIZE, 50u, 5u, 60u, 6u);
    EXPECT_TRUE(box.selectItems().empty());
}

} // namespace
} // namespace garagetest
