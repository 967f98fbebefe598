/*
 * Checks the shared table that turns protocol ratios into whole percents by rarity, including
 * duplicate entries, unknown rarities and values an int cannot hold.
 */
#include "item/ItemDeriveRatioTable.h"

#include <gtest/gtest.h>

#include <limits>

namespace jqv {
namespace {

GmClProto::skill_deriving_ratio_table ratios(const std::vector<std::pair<std::uint32_t, float>>& entries)
{
    GmClProto::skill_deriving_ratio_table table;
    for (const auto& [rarity, ratio] : entries) {
        GmClProto::skill_deriving_ratio entry;
        entry.rarelity = rarity;
        entry.ratio = ratio;
        table.add(entry);
    }
    return table;
}

struct RatioCase {
    int rarity;
    int percent;
};

TEST(ItemDeriveRatioTableTest, ThePercentOfTheFirstEntryRoundedDownAndSaturated)
{
    ItemDeriveRatioTable& table = ItemDeriveRatioTable::getInstance();
    // 0.255 becomes 25.5 and is rounded down to 25; -0.001 becomes -0.1 and goes down to -1, not
    // to 0. The later 0.9 for rarity 1 is ignored, NaN gives 0, and the two huge ratios stop at
    // the limits of int.
    table.setRatioTable(ratios({{1, 0.255F},
                                {2, 1.0F},
                                {1, 0.9F},
                                {3, std::numeric_limits<float>::quiet_NaN()},
                                {4, 1e10F},
                                {5, -1e10F},
                                {6, -0.001F}}));
    const RatioCase cases[] = {{1, 25}, {2, 100}, {3, 0}, {4, 2147483647}, {5, -2147483647 - 1},
                               {6, -1}, {7, 0}};
    for (const RatioCase& test : cases) {
        EXPECT_EQ(table.getRatio(test.rarity), test.percent) << test.rarity;
    }
    // An empty table replaces the former one completely, so rarity 1 now gives 0 like an unknown
    // rarity.
    table.setRatioTable(ratios({}));
    EXPECT_EQ(table.getRatio(1), 0);
}

} // namespace
} // namespace jqv
