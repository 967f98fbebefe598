#include "item/FusionItemOne.h"

#include "item/ItemOne.h"
#include "item/ItemRarityInfoTable.h"
#include "item/category/CategoryTable.h"
#include "item_fusion/FusionRules.h"

#include "base/json11/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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
    const jqv::FusionItemOne before(*pOwned);

    // The server's result replaces the owned item and its master record.
    auto pResult = std::make_shared<jqv::ItemOne>(std::make_shared<jqv::ItemSrcOne>(*pOwned->src));
    pResult->src->rarity = 7;
    pResult->level = 20;
    pResult->coreDetails.clear();
    *pOwned = *pResult;
    pOwned->src->iconID = 99;

    EXPECT_EQ(before.getIconID(), 41);
    EXPECT_EQ(before.getCategoryId(), 101U);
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
        Factory predicate;
        std::vector<jqv::item::category::ID> accepted;
    };
    const Row rows[] = {
        {"grow weapon", &jqv::fusion::targetGrowSelectWeapon, {101, 902}},
        {"grow protector", &jqv::fusion::targetGrowSelectProtector, {201, 903}},
        {"grow accessory", &jqv::fusion::targetGrowSelectAccessory, {301}},
        {"extend weapon", &jqv::fusion::targetExtendSelectWeapon, {101}},
        {"extend protector", &jqv::fusion::targetExtendSelectProtector, {201}},
        {"extend accessory", &jqv::fusion::targetExtendSelectAccessory, {301, 904}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(jqv::item::category::CategoryTable::selectCategoryId(row.predicate()), row.accepted)
            << row.name;
    }
}

} // namespace
