/*
 * Checks the texts built from an item's cores, and the search for release levels. The name depends
 * on how many cores there are and, without cores, on whether potential powers exist; the bonus
 * texts are formatted from table strings that the fixture loads. The release level functions need
 * no tables, but they reorder the vector they are given.
 */
#include "item/ItemPrefixName.h"

#include "ItemTablesFixture.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

CoreDetail core(const std::string& name, float statusBonus, float auxBonus)
{
    CoreDetail detail;
    detail.name = name;
    detail.statusBonus = statusBonus;
    detail.auxBonus = auxBonus;
    return detail;
}

class ItemPrefixNameTest : public itemtest::ItemTablesFixture {};

TEST_F(ItemPrefixNameTest, TheOptionNameByTheNumberOfCores)
{
    const std::vector<PotentialPower> none;
    const std::vector<PotentialPower> powers = {PotentialPower{10, MultiID(5)}};
    EXPECT_EQ(item::createPrefixName({}, none), "No core");
    // Powers without a core give a different text from having neither.
    EXPECT_EQ(item::createPrefixName({}, powers), "Unknown core");
    EXPECT_EQ(item::createPrefixName({core("Red-fire", 0, 0)}, none), "Red-fire");
    // The parts before the hyphens, Red and Blue, go into the name, while the last word, Storm, is
    // in neither core's name.
    EXPECT_EQ(item::createPrefixName({core("Red-fire", 0, 0), core("Blue-wind", 0, 0)}, none),
              "Red of Blue and Storm");
    EXPECT_EQ(
        item::createPrefixName({core("Red-fire", 0, 0), core("Blue-dark", 0, 0), core("x-wind", 0, 0)}, none),
        "not matched suffix");
}

TEST_F(ItemPrefixNameTest, BonusTextsGoThroughTheCheckedFormatter)
{
    EXPECT_EQ(item::createPrefixCommonName(core("a", 12.5F, 0)), "Status +12.5%");
    EXPECT_EQ(item::createPrefixCommonName(core("a", 0, 0)), "");
    // The auxiliary text holds an integer conversion: refused for the float bonus, logged, unformatted.
    EXPECT_EQ(item::createPrefixSpecialName(core("a", 0, 3.0F)), "Aux %d");
    EXPECT_TRUE(m_log.contains("option text format refused: Aux %d"));
    // Core b has no bonus and is left out entirely, so there is no blank line between the other
    // two.
    EXPECT_EQ(item::createPrefixCommonName({core("a", 1, 0), core("b", 0, 0), core("c", 2, 0)}),
              "Status +1.0%\nStatus +2.0%");

    CoreInfo info;
    info.skills = {CoreSkill{"Blaze", MultiID(7), 1}, CoreSkill{"Gust", MultiID(8), 2}};
    // Without a core the skills are ignored. With one, even if its own bonus is zero, their names
    // are listed one per line.
    EXPECT_EQ(item::createPrefixSpecialName({}, info), "");
    EXPECT_EQ(item::createPrefixSpecialName({core("a", 0, 0)}, info), "Blaze\nGust");
    EXPECT_EQ(item::getEmptyText(), "-");
}

TEST(ItemReleaseLevelTest, NearAndNextSortTheTableInPlace)
{
    std::vector<PotentialPower> table = {{30, MultiID(1)}, {10, MultiID(2)}, {50, MultiID(3)}};
    // Next is the lowest level above 20, found by sorting upwards, so 10 moves to the front. Near
    // is the highest level not above 20, found by sorting downwards, so 50 does. A caller must not
    // keep indexes into the table across these calls.
    EXPECT_EQ(item::getNextReleaseOptionLevel(20, table), 30U);
    EXPECT_EQ(table.front().level, 10U);
    EXPECT_EQ(item::getNearReleaseOptionLevel(20, table), 10U);
    EXPECT_EQ(table.front().level, 50U);
    // A level equal to the item's counts as near but not as next. Zero means that there is no such
    // level, as with an empty table.
    EXPECT_EQ(item::getNearReleaseOptionLevel(50, table), 50U);
    EXPECT_EQ(item::getNextReleaseOptionLevel(50, table), 0U);
    EXPECT_EQ(item::getNearReleaseOptionLevel(5, table), 0U);
    std::vector<PotentialPower> empty;
    EXPECT_EQ(item::getNextReleaseOptionLevel(20, empty), 0U);
    EXPECT_EQ(item::getNearReleaseOptionLevel(20, empty), 0U);
}

} // namespace
} // namespace jqv
