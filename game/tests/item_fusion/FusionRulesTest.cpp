/*
 * Checks the rules that decide which rarities can release a level cap or an option, and which
 * categories the tabs of the grow and extend selections list. The fixture fills the global rarity
 * and category tables with small JSON tables, and the tests compare the answers with expected
 * rows. Both tables are ended again after each test, so nothing carries over to the next.
 */
#include "item_fusion/FusionRules.h"

#include "item/ItemRarityInfoTable.h"
#include "item/category/CategoryTable.h"

#include "base/json11/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds one rarity entry in which just the id and the two release switches vary; the other fields
// are fixed filler that the tests here don't look at.
std::string rarity(int id, bool levelCapRelease, bool optionRelease)
{
    return R"({"id": )" + std::to_string(id) + R"(, "name": "N", "sort_priority": 1, "level_cap_release": )" +
           (levelCapRelease ? "true" : "false") + R"(, "option_release": )" +
           (optionRelease ? "true" : "false") +
           R"(, "sixth_sense_rarity": 0, "icon": {"frame_image": "f.png"},
              "record": {"background_image": "bg.png", "parts_image": "parts.png"}})";
}

class FusionRulesTest : public ::testing::Test {
protected:
    FusionRulesTest()
    {
        std::string error;
        // Rarity 3 has neither release, 6 has both and 7 the level cap alone. The cases below
        // depend on this split, and on 9 being absent.
        jqv::ItemRarityInfoTable::parse(json11::Json::parse(R"({"version_1": [)" + rarity(3, false, false) +
                                                                "," + rarity(6, true, true) + "," +
                                                                rarity(7, true, false) + "]}",
                                                            error));
        jqv::item::category::CategoryTable::readJson(R"([
            {"id": 101, "attributes": ["weapon", "equipable"], "caption": "Sword"},
            {"id": 201, "attributes": ["protector", "equipable"], "caption": "Armour"},
            {"id": 301, "attributes": ["accessory", "equipable"], "caption": "Ring"},
            {"id": 901, "attributes": ["fusion_material_grow"], "caption": "Grow"},
            {"id": 902, "attributes": ["weapon", "fusion_material_grow"], "caption": "Weapon grow"},
            {"id": 903, "attributes": ["protector", "fusion_material_skill_grow"], "caption": "Skill grow"},
            {"id": 904, "attributes": ["accessory", "fusion_material_extend"], "caption": "Extend"}
        ])");
    }
    ~FusionRulesTest() override
    {
        jqv::ItemRarityInfoTable::terminate();
        jqv::item::category::CategoryTable::terminate();
    }
};

TEST_F(FusionRulesTest, RarityPredicatesReadTheRarityTable)
{
    struct Case {
        int rarity;
        int level;
        bool levelCapRelease;
        bool optionReleaseFuture;
    };
    // The option release needs both the switch and the level: rarity 6 fails at level 1 and passes
    // at level 2, while 7 fails at level 2 for want of the switch. Rarity 9 is not in the table
    // and gets false from both rules.
    const Case cases[] = {
        {3, 2, false, false}, {6, 1, true, false},  {6, 2, true, true},
        {7, 2, true, false},  {9, 2, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jqv::fusion::isLevelCapReleaseRarity(c.rarity), c.levelCapRelease) << c.rarity;
        EXPECT_EQ(jqv::fusion::isOptionReleaseFuture(c.rarity, c.level), c.optionReleaseFuture)
            << c.rarity << " " << c.level;
    }
}

// A material that is not equipable shows in the lists of its own kind only.
TEST_F(FusionRulesTest, TabPredicatesTakeEquipmentAndMaterialsOfTheirKind)
{
    using Factory = jqv::item::category::Predicate (*)();
    struct Row {
        const char* name;
        // A pointer to the function that makes the predicate, so the predicate is made inside the
        // loop, after the fixture has filled the category table.
        Factory predicate;
        std::vector<jqv::item::category::ID> accepted;
    };
    // 901 names no kind of equipment and so appears in no row. 902 is a weapon material for
    // growing, listed under grow weapon but not extend weapon. 903 shows that skill grow materials
    // count for growing, and 904 appears under extend accessory alone.
    const Row rows[] = {
        {"grow weapon", &jqv::fusion::targetGrowSelectWeapon, {101, 902}},
        {"grow protector", &jqv::fusion::targetGrowSelectProtector, {201, 903}},
        {"grow accessory", &jqv::fusion::targetGrowSelectAccessory, {301}},
        {"extend weapon", &jqv::fusion::targetExtendSelectWeapon, {101}},
        {"extend protector", &jqv::fusion::targetExtendSelectProtector, {201}},
        {"extend accessory", &jqv::fusion::targetExtendSelectAccessory, {301, 904}},
    };
    for (const Row& row : rows) {
        // Compares whole vectors, so an extra id or another order fails as well as a missing one.
        EXPECT_EQ(jqv::item::category::CategoryTable::selectCategoryId(row.predicate()), row.accepted)
            << row.name;
    }
}

} // namespace
