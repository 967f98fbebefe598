/*
 * Checks that setting the shared experience table replaces its whole content: after {0, 10, 30}, a
 * table holding only 5 leaves {5}, with nothing left over from the longer one.
 */
#include "item/ItemExpTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace jqv {
namespace {

TEST(ItemExpTableTest, ANewTableReplacesTheOldOne)
{
    ItemExpTable& table = ItemExpTable::getInstance();
    GmClProto::item_exp2level_table values;
    for (const std::uint32_t exp : {0U, 10U, 30U}) {
        values.add(exp);
    }
    table.setExpTable(values);
    EXPECT_EQ(table.getExpTable(), (std::vector<std::uint32_t>{0, 10, 30}));
    GmClProto::item_exp2level_table shorter;
    shorter.add(5U);
    table.setExpTable(shorter);
    EXPECT_EQ(table.getExpTable(), (std::vector<std::uint32_t>{5}));
}

} // namespace
} // namespace jqv
