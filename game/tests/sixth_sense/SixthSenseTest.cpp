/*
 * Feeds server notices straight into SixthSenseNotices, without a network, and checks what they
 * leave in the model: item sets, groups, hand bonuses and the equipped ids. Each test starts from
 * a freshly initialized model, and the fixture records the size of every change signal from the
 * item container. Log lines are checked as well, because refused notices and unknown values are
 * reported there.
 */
#include "sixth_sense/SixthSense.h"

#include "SixthSenseFixture.h"
#include "sixth_sense/Region.h"
#include "sixth_sense/SixthSenseNotices.h"

#include "protocol/item_fusion_garage.h"

#include <gtest/gtest.h>

namespace jqv::sixth_sense {
namespace {

// Builds one level record with fixed times. The first time, 20, comes back as the last updated
// time and the second, 10, as the created time.
GmClProto::sixth_sense_level_t level(unsigned id, unsigned value)
{
    return GmClProto::sixth_sense_level_t(id, 900, value, GmClProto::time_t(0, 20), GmClProto::time_t(0, 10));
}

GmClProto::sixth_sense_levels_t levels(const std::vector<GmClProto::sixth_sense_level_t>& entries)
{
    GmClProto::sixth_sense_levels_t list;
    for (const auto& entry : entries) {
        list.add(entry);
    }
    return list;
}

// Each onChanged signal adds the number of sets it carried to m_changes, so the vector shows both
// how often the container signalled and how much changed each time.
class SixthSenseTest : public sixthsensetest::SixthSenseFixture {
protected:
    SixthSenseTest()
    {
        startTables();
        initialize();
        m_connection = getItemContainer().onChanged.connect(
            [this](const ItemContainer::ItemSets& sets) { m_changes.push_back(sets.size()); });
    }

    SixthSenseNotices m_notices;
    std::vector<std::size_t> m_changes;
    // Declared last so that it disconnects first on destruction, while the vector the slot writes
    // to still exists.
    boost::signals2::scoped_connection m_connection;
};

TEST_F(SixthSenseTest, LevelNoticesCreateAndUpdateSets)
{
    m_notices.S_GMCL_MODIFY_SIXTH_SENSE_LEVEL(levels({level(7, 3), level(2, 1)}));
    ASSERT_EQ(getItemContainer().getItemSets().size(), 2U);
    // The notice lists 7 before 2, yet set 2 comes first: the order here is by id, not by arrival.
    EXPECT_EQ(getItemContainer().getItemSets()[0]->getId(), 2U);
    const auto pSet = getItemContainer().find(7);
    ASSERT_TRUE(pSet);
    EXPECT_EQ(pSet->getLevel(), 3U);
    EXPECT_EQ(pSet->getCreatedTime(), 10U);
    EXPECT_EQ(pSet->getLastUpdatedTime(), 20U);
    EXPECT_TRUE(pSet->isRefreshNeeded());
    // One notice gives one signal that carries both sets, not one signal for each set.
    EXPECT_EQ(m_changes, (std::vector<std::size_t>{2}));
    EXPECT_TRUE(m_log.contains("Notify sixth sense level. 2 (counts)"));

    // Visiting clears the refresh mark. Sending level 3 again leaves it clear, and only the real
    // change to level 4 sets it again.
    pSet->visit({});
    m_notices.S_GMCL_MODIFY_SIXTH_SENSE_LEVEL(levels({level(7, 3)}));
    EXPECT_FALSE(pSet->isRefreshNeeded());
    m_notices.S_GMCL_MODIFY_SIXTH_SENSE_LEVEL(levels({level(7, 4)}));
    EXPECT_TRUE(pSet->isRefreshNeeded());
    // The notice that repeated level 3 still signalled, so there are three entries: 2 for the
    // first notice, then 1 and 1.
    EXPECT_EQ(m_changes, (std::vector<std::size_t>{2, 1, 1}));

    // An empty notice is logged with a count of 0 but sends no signal, so the number of changes
    // stays at 3.
    m_notices.S_GMCL_MODIFY_SIXTH_SENSE_LEVEL(levels({}));
    EXPECT_TRUE(m_log.contains("Notify sixth sense level. 0 (counts)"));
    EXPECT_EQ(m_changes.size(), 3U);
}

TEST_F(SixthSenseTest, NoticesOverTheirMaximumAreRefused)
{
    std::vector<GmClProto::sixth_sense_level_t> entries;
    // With 21 records the notice is refused as a whole; the container stays empty instead of
    // taking the records that would fit.
    for (unsigned id = 1; id <= 21; ++id) {
        entries.push_back(level(id, 1));
    }
    m_notices.S_GMCL_MODIFY_SIXTH_SENSE_LEVEL(levels(entries));
    EXPECT_TRUE(m_log.contains("Notify over its maximum. sixth_sense_levels_t"));
    EXPECT_TRUE(getItemContainer().getItemSets().empty());

    GmClProto::sixth_sense_hand_bonus_table table;
    // Hands 0 to 10 make eleven entries, which is over this table's limit, and again none of them
    // is kept.
    for (unsigned hand = 0; hand <= 10; ++hand) {
        table.get().push_back(GmClProto::sixth_sense_hand_bonus_t(hand, 0, 1));
    }
    m_notices.S_GMCL_NOTIFY_SIXTH_SENSE_HAND_BONUS_TABLE(table);
    EXPECT_TRUE(m_log.contains("Notify over its maximum. sixth_sense_hand_bonus_table"));
    EXPECT_TRUE(getHandBonusTable().getEntries().empty());
}

TEST_F(SixthSenseTest, TheContainerDropsNewSetsBeyondItsCap)
{
    // Fills the container exactly to its cap. The log line below names id 4097, so the cap is
    // 4096.
    for (ID id = 1; id <= kMaxItemSets; ++id) {
        getItemContainer().touch(id, 1, 0, 0);
    }
    EXPECT_FALSE(getItemContainer().touch(static_cast<ID>(kMaxItemSets + 1), 1, 0, 0));
    EXPECT_EQ(getItemContainer().getItemSets().size(), kMaxItemSets);
    EXPECT_TRUE(m_log.contains("Too many sixth senses, dropped. id:4097"));
    // The cap applies to new ids only; a set that is already held can still be updated when the
    // container is full.
    EXPECT_TRUE(getItemContainer().touch(1, 5, 0, 0));
}

TEST_F(SixthSenseTest, GroupsAreReplacedAndHandBonusesOnlyGrow)
{
    GmClProto::sixth_sense_group_list groups;
    groups.add(GmClProto::sixth_sense_group_t(3, 1, 30, 300));
    groups.add(GmClProto::sixth_sense_group_t(1, 2, 10, 100));
    m_notices.S_GMCL_NOTIFY_SIXTH_SENSE_GROUPS(groups);
    // The same list is sent twice and the size stays at 2, which shows replacement; appending
    // would give 4. Groups keep the order they were sent in, so id 3 stays ahead of id 1.
    m_notices.S_GMCL_NOTIFY_SIXTH_SENSE_GROUPS(groups);
    ASSERT_EQ(getGroupList().getGroups().size(), 2U);
    EXPECT_EQ(getGroupList().getGroups()[0].getId().getValue(), 3U);
    EXPECT_EQ(getGroupList().getGroups()[1].getMusic().getValue(), 100U);
    EXPECT_TRUE(m_log.contains("Notify sixth sense groups. 2 (groups)"));

    GmClProto::sixth_sense_hand_bonus_table first;
    first.add(GmClProto::sixth_sense_hand_bonus_t(1, 9, 2));
    GmClProto::sixth_sense_hand_bonus_table second;
    // Hand 1 already has the value 2 from the first table, and this later 5 does not change it.
    // Hand 3 is new, so its value 4 is taken in, and it is not added to the value of hand 1.
    second.add(GmClProto::sixth_sense_hand_bonus_t(1, 9, 5));
    second.add(GmClProto::sixth_sense_hand_bonus_t(3, 9, 4));
    m_notices.S_GMCL_NOTIFY_SIXTH_SENSE_HAND_BONUS_TABLE(first);
    m_notices.S_GMCL_NOTIFY_SIXTH_SENSE_HAND_BONUS_TABLE(second);
    EXPECT_EQ(getHandBonusTable().calculateAvailabalSkillCount(1), 2U);
    EXPECT_EQ(getHandBonusTable().calculateAvailabalSkillCount(3), 4U);
    EXPECT_TRUE(m_log.contains("Notify sixth sense hand bonus table. 2 (counts)"));
}

TEST_F(SixthSenseTest, TheEquippedNoticeStoresTheIdOfTheBanksRegion)
{
    m_notices.S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE(
        5, GmClProto::sixth_sense_bank(GmClProto::sixth_sense_bank::PVP));
    EXPECT_EQ(getEquippedSixthSense(EquippedRegion::PvP), 5U);
    EXPECT_EQ(getEquippedSixthSense(EquippedRegion::Default), 0U);
    GmClProto::sixth_sense_bank unknown;
    // A bank value of 7 matches no region. It is logged and treated as Default, so id 6 lands
    // there instead of being dropped.
    unknown.value = 7;
    m_notices.S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE(6, unknown);
    EXPECT_TRUE(m_log.contains("sixth_sense::region::bankToRegion() Unknown Bank"));
    EXPECT_EQ(getEquippedSixthSense(EquippedRegion::Default), 6U);
    // Reading a region outside the enum gives 0, the same value as a region with nothing equipped;
    // only the log tells the two apart.
    EXPECT_EQ(getEquippedSixthSense(static_cast<EquippedRegion>(2)), 0U);
    EXPECT_TRUE(m_log.contains("Unknown EquippedRegion. 2"));
}

TEST_F(SixthSenseTest, RegionsAndBanksMapBothWays)
{
    EXPECT_EQ(region::regionToBank(EquippedRegion::Default).value, GmClProto::sixth_sense_bank::DEFAULT);
    EXPECT_EQ(region::regionToBank(EquippedRegion::PvP).value, GmClProto::sixth_sense_bank::PVP);
    EXPECT_EQ(region::bankToRegion(GmClProto::sixth_sense_bank(1)), EquippedRegion::PvP);
    // The fallback works in this direction too: region 5 is unknown, so it is logged and mapped to
    // the DEFAULT bank.
    EXPECT_EQ(region::regionToBank(static_cast<EquippedRegion>(5)).value,
              GmClProto::sixth_sense_bank::DEFAULT);
    EXPECT_TRUE(m_log.contains("sixth_sense::region::regionToBank() Unknown EquippedRegion"));
}

TEST_F(SixthSenseTest, InitializeReplacesTheModelWithAnEmptyOne)
{
    m_notices.S_GMCL_MODIFY_SIXTH_SENSE_LEVEL(levels({level(7, 3)}));
    m_notices.S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE(7, GmClProto::sixth_sense_bank(0));
    // Called twice with no terminate in between: initializing over a live model is allowed and
    // drops the old contents, including the equipped id 7.
    initialize();
    initialize();
    EXPECT_TRUE(getItemContainer().getItemSets().empty());
    EXPECT_EQ(getEquippedSixthSense(EquippedRegion::Default), 0U);
    EXPECT_EQ(getEquippedSixthSense(EquippedRegion::PvP), 0U);
    EXPECT_EQ(getFilterFunctions().size(), 2U);
    // The sort label table holds a single label, so these six functions do not come one from each
    // label.
    EXPECT_EQ(getSortFunctions().size(), 6U);
    EXPECT_EQ(getSortFunctions().count("last_updated_time_mixing_unreleased"), 1U);
}

TEST_F(SixthSenseTest, NoticesWithoutAModelAreIgnored)
{
    // From here on there is no model. The notices return before they write their log lines, and
    // the equipped id reads as 0. The fixture's destructor later terminates again, so terminate
    // must accept a model that is already gone.
    terminate();
    EXPECT_FALSE(isInitialized());
    m_notices.S_GMCL_MODIFY_SIXTH_SENSE_LEVEL(levels({level(7, 3)}));
    m_notices.S_GMCL_NOTIFY_SIXTH_SENSE_GROUPS({});
    m_notices.S_GMCL_NOTIFY_SIXTH_SENSE_HAND_BONUS_TABLE({});
    m_notices.S_GMCL_NOTIFY_EQUIPPED_SIXTH_SENSE(7, GmClProto::sixth_sense_bank(0));
    EXPECT_EQ(getEquippedSixthSense(EquippedRegion::Default), 0U);
    EXPECT_FALSE(m_log.contains("Notify sixth sense"));
}

} // namespace
} // namespace jqv::sixth_sense
