/*
 * Checks which items the filters accept, and the static table that builds a filter from a type
 * number and supplies its name and icon path. The info helper makes an ordinary unequipped item
 * that a setup function can alter, and the param helper supplies the settings for filters built by
 * type. Filters are then called on the info like functions. Favourites, PvP sets and labels are
 * static state outside the info, so the tests that use them set them up before calling a filter or
 * reading a name.
 */
#include "item/ItemFilterInfoTable.h"

#include "ItemTablesFixture.h"
#include "item/FilterElement.h"
#include "item/FilterEquipment.h"
#include "item/FilterFusion.h"
#include "item/FilterItemState.h"
#include "item/FilterLogical.h"
#include "item/ItemReturnStatusCalculator.h"
#include "item/ShallowItemInfo.h"
#include "item/favorite/FavoriteEquipments.h"
#include "item/pvp/PvPEquipmentSetDataTable.h"

#include "game/testing/port/ScopedPort.h"

#include <gtest/gtest.h>

#include <functional>

namespace jqv {
namespace {

using InfoPtr = std::shared_ptr<ShallowItemInfo>;

// The plain info counts as ungrown, unequipped and sellable, so a row needs to change only the
// value it is about. The setup runs last and can override each of these defaults.
InfoPtr info(const std::function<void(ShallowItemInfo&)>& setup = nullptr)
{
    ItemOne item(std::make_shared<ItemSrcOne>());
    auto pInfo = std::make_shared<ShallowItemInfo>(item, ItemReturnStatusCalculator());
    pInfo->uid = 11;
    pInfo->level = 1;
    pInfo->sellPrice = 10;
    pInfo->category = 101;
    pInfo->workingBoxType = ITEM_BOX_TYPE_INVENTORY;
    if (setup) {
        setup(*pInfo);
    }
    return pInfo;
}

// The defaults suit the plain info, whose category is 101 too; tests change the job to get a
// refusal.
FilterParam param(std::int32_t job = 3, std::vector<item::category::ID> categories = {101})
{
    return FilterParam({}, job, nullptr, 0, 3, ItemElementType::kFire, std::move(categories), 0,
                       kFilterEquipedAny);
}

// Stores one set of that id holding weapon 11 in a new PvP set table.
void storeOnePvPSet(std::uint32_t id)
{
    item::PvPEquipmentSetDataTable::initialize();
    item::PvPEquipmentSetData data(item::PvPEquipmentSetDataID{id});
    // Uid 11 is the one the info helper gives, so the plain info belongs to this set.
    data.createItemBox(ITEM_BOX_TYPE_WEAPON, {11});
    item::PvPEquipmentSetDataTable::getInstance()->receiveGetResponse(true, data);
}

// The filter is held through its base class, which lets filters of different classes share one
// table and one loop.
struct FilterCase {
    const char* what;
    std::shared_ptr<FilterBase> pFilter;
    InfoPtr pInfo;
    bool accepted;
};

class ItemFilterTest : public itemtest::ItemTablesFixture {};

TEST_F(ItemFilterTest, EachFilterAcceptsWhatItsRowSays)
{
    // The info stores the element as an int, hence the cast.
    const auto element = [](ItemElementType type) {
        return info([type](ShallowItemInfo& i) { i.element = static_cast<int>(type); });
    };
    // Bit n of the job mask stands for job n: 8 is bit 3, so job 3 passes and job 2 does not. Jobs
    // -1 and 32 lie outside the 32 bits and are refused even with each bit set. Element filters
    // want the exact element, so an item of element all is not fire here. An info that is null is
    // refused rather than read.
    const FilterCase cases[] = {
        {"fire is fire", std::make_shared<FilterElementFire>(), element(ItemElementType::kFire), true},
        {"all is no fire", std::make_shared<FilterElementFire>(), element(ItemElementType::kAll), false},
        {"dark is dark", std::make_shared<FilterElementDark>(), element(ItemElementType::kDark), true},
        {"wind is no water", std::make_shared<FilterElementWater>(), element(ItemElementType::kWind), false},
        {"ungrown", std::make_shared<FilterUnGrowth>(), info(), true},
        {"grown by exp", std::make_shared<FilterUnGrowth>(), info([](ShallowItemInfo& i) { i.exp = 1; }),
         false},
        {"grown by level", std::make_shared<FilterUnGrowth>(), info([](ShallowItemInfo& i) { i.level = 2; }),
         false},
        {"job 3 in mask", std::make_shared<FilterJobEquip>(3),
         info([](ShallowItemInfo& i) { i.jobMask = 8; }), true},
        {"job 2 not in mask", std::make_shared<FilterJobEquip>(2),
         info([](ShallowItemInfo& i) { i.jobMask = 8; }), false},
        {"job -1 matches nothing", std::make_shared<FilterJobEquip>(-1),
         info([](ShallowItemInfo& i) { i.jobMask = 0xffffffffU; }), false},
        {"job 32 matches nothing", std::make_shared<FilterJobEquip>(32),
         info([](ShallowItemInfo& i) { i.jobMask = 0xffffffffU; }), false},
        {"category listed", std::make_shared<FilterItemCategory>(std::vector<item::category::ID>{5, 101}),
         info(), true},
        {"protected", std::make_shared<FilterUnProtected>(),
         info([](ShallowItemInfo& i) { i.isProtected = true; }), false},
        {"moved into the weapon box", std::make_shared<FilterEquiped>(kFilterEquipedScreen),
         info([](ShallowItemInfo& i) {
             // The two boxes differ on purpose: the parent is still the inventory, and the working
             // box alone makes the item count as equipped.
             i.parentBoxType = ITEM_BOX_TYPE_INVENTORY;
             i.workingBoxType = ITEM_BOX_TYPE_WEAPON;
         }),
         true},
        {"inventory is not equipped", std::make_shared<FilterEquiped>(kFilterEquipedAny), info(), false},
        {"unknown kind never", std::make_shared<FilterEquiped>(static_cast<FilterEquipedKindType>(3)),
         info([](ShallowItemInfo& i) { i.workingBoxType = ITEM_BOX_TYPE_WEAPON; }), false},
        {"unequipped", std::make_shared<FilterUnEquiped>(kFilterEquipedScreen), info(), true},
        {"sell", std::make_shared<FilterSell>(), info(), true},
        {"sell price 0", std::make_shared<FilterSell>(), info([](ShallowItemInfo& i) { i.sellPrice = 0; }),
         false},
        {"sell equipped", std::make_shared<FilterSell>(),
         info([](ShallowItemInfo& i) { i.workingBoxType = ITEM_BOX_TYPE_SHAPE; }), false},
        {"grow material", std::make_shared<FilterFusionGrowMaterialCategory>(),
         info([](ShallowItemInfo& i) { i.category = 901; }), true},
        {"any material", std::make_shared<FilterFusionMaterialCategory>(),
         info([](ShallowItemInfo& i) { i.category = 903; }), true},
        {"weapon is no material", std::make_shared<FilterFusionMaterialCategory>(), info(), false},
        {"not a skill-grow material", std::make_shared<FilterUnFusionSkillGrowMaterialCategory>(), info(),
         true},
        {"null info", std::make_shared<FilterElementFire>(), nullptr, false},
    };
    for (const FilterCase& test : cases) {
        EXPECT_EQ((*test.pFilter)(test.pInfo), test.accepted) << test.what;
    }
}

TEST_F(ItemFilterTest, TheFavouriteSetsAndThePvPSetCount)
{
    // The PvP filters are first asked with a table that exists but holds no set, where the item
    // must count as unequipped.
    item::PvPEquipmentSetDataTable::initialize();
    const InfoPtr pInfo = info();
    EXPECT_FALSE(FilterFavorited()(pInfo));
    EXPECT_FALSE(FilterPvPEquiped()(pInfo));
    EXPECT_TRUE(FilterPvPUnEquiped()(pInfo));
    {
        FavoriteSet set;
        set.slot = 0;
        // Uid 11 makes the plain info a favourite, and that alone stops its sale: its price is
        // still 10 and it is not equipped.
        set.weapons = {11};
        FavoriteEquipments::setSet(set);
        EXPECT_TRUE(FilterFavorited()(pInfo));
        EXPECT_FALSE(FilterSell()(pInfo));
        // Removes the favourite set again before the PvP checks.
        FavoriteEquipments::terminate();
    }
    // Both calls store a set with the same weapon, but only the one with id 0 makes the item count
    // as equipped for PvP.
    storeOnePvPSet(1);
    EXPECT_FALSE(FilterPvPEquiped()(pInfo));
    storeOnePvPSet(0);
    EXPECT_TRUE(FilterPvPEquiped()(pInfo));
    EXPECT_TRUE(FilterEquiped(kFilterEquipedAny)(pInfo));
    EXPECT_TRUE(FilterEquiped(kFilterEquipedPvP)(pInfo));
    // The working box is still the inventory, so the screen kind refuses what the PvP kind and the
    // any kind accept through the set.
    EXPECT_FALSE(FilterEquiped(kFilterEquipedScreen)(pInfo));
    item::PvPEquipmentSetDataTable::terminate();
}

TEST_F(ItemFilterTest, LogicalFiltersCountANullOperandAsRejectingAndAnEmptyFunctionRejects)
{
    // The base class accepts everything, so each result below depends only on the null operands.
    const auto pAll = std::make_shared<FilterBase>();
    const InfoPtr pInfo = info();
    EXPECT_TRUE(FilterLogicalAnd(pAll, pAll)(pInfo));
    EXPECT_FALSE(FilterLogicalAnd(pAll, nullptr)(pInfo));
    EXPECT_TRUE(FilterLogicalOr(nullptr, pAll)(pInfo));
    EXPECT_FALSE(FilterLogicalOr(nullptr, nullptr)(pInfo));
    EXPECT_TRUE(FilterByFunction([](const InfoPtr& p) { return p->uid == 11; })(pInfo));
    // Calling an empty std::function would throw, so the filter has to notice it and refuse
    // instead.
    EXPECT_FALSE(FilterByFunction(nullptr)(pInfo));
    EXPECT_TRUE(m_log.contains("Assert failed"));
}

// The restriction belongs to the material, while rarity and step are those of the base item.
struct StepCase {
    std::int32_t restriction;
    int baseRarity;
    int baseStep;
    bool passes;
};

TEST_F(ItemFilterTest, TheExtendStepRestrictionByItsCode)
{
    // Rarity 4 releases its level cap in the fixture's rarity file, rarity 3 does not.
    const StepCase cases[] = {
        {0, 4, 9, true}, {1, 3, 0, true},  {1, 4, 0, false}, {2, 3, 0, true},  {2, 3, 1, false},
        {3, 3, 1, true}, {3, 3, 2, false}, {4, 3, 2, true},  {4, 3, 3, false}, {5, 3, 0, false},
    };
    // Code 0 passes even at step 9. Code 1 depends on the rarity: 3 passes, 4 does not. Codes 2 to
    // 4 allow a step up to the code minus 2, so code 3 takes step 1 and refuses step 2. Code 5 is
    // refused already at step 0.
    for (const StepCase& test : cases) {
        const InfoPtr pMaterial =
            info([&](ShallowItemInfo& i) { i.extendStepRestriction = test.restriction; });
        EXPECT_EQ(FilterExtendMaterial::isExtendStepRestriction(pMaterial, test.baseRarity, test.baseStep),
                  test.passes)
            << test.restriction << " " << test.baseRarity << " " << test.baseStep;
    }
}

TEST_F(ItemFilterTest, ExtendAndSkillGrowMaterialsTakeElementAllForAnyBase)
{
    const InfoPtr pExtend = info([](ShallowItemInfo& i) {
        i.category = 903;
        // The same rarity as the base passed below.
        i.rarity = 3;
        i.element = static_cast<int>(ItemElementType::kAll);
    });
    // An extend material of category 903 has no class of the base's: the class test refuses it.
    EXPECT_FALSE(FilterExtendMaterial::isExtendFusionMaterial(pExtend, 3, 0, ItemElementType::kWater, 101));
    // The same fusion group extends at once.
    const InfoPtr pSameGroup = info([](ShallowItemInfo& i) { i.fusionGroupID = 7; });
    EXPECT_TRUE(FilterExtendMaterial(7, 3, ItemElementType::kWater, 101, 0)(pSameGroup));
    // Base group 0 does not match the item's group 7, and without that match a plain item of
    // category 101 is no extend material.
    EXPECT_FALSE(FilterExtendMaterial(0, 3, ItemElementType::kWater, 101, 0)(pSameGroup));

    // Level 1 of 5 leaves room to grow, so a refusal further down is not caused by a finished
    // skill.
    SkillOne baseSkill;
    baseSkill.skillID = MultiID(9);
    baseSkill.level = 1;
    baseSkill.maxLevel = 5;
    baseSkill.slotKind = SkillSlotKind::kNative;
    const InfoPtr pSkillGrow = info([](ShallowItemInfo& i) {
        i.category = 902;
        i.element = static_cast<int>(ItemElementType::kAll);
        // The material aims at native slots, the slot kind of the base skill.
        i.skillMaterialTargets = {SkillSlotKind::kNative};
        i.skillMaterialRarityRestriction = 5;
        i.skillMaterialLevelRestriction = 3;
    });
    // A skill-grow material's own category is no weapon: the class test refuses it for a weapon base.
    EXPECT_FALSE(FilterSkillGrowMaterialLevelUp({baseSkill}, 3, 101, ItemElementType::kDark)(pSkillGrow));
    // A plain element filter does not treat element all as dark, just as the fire filter above
    // refuses it.
    EXPECT_FALSE(FilterElementDark()(pSkillGrow));

    // Carries skill 9 like the base, which is enough to raise it without being a special material.
    const InfoPtr pSameSkill = info([](ShallowItemInfo& i) {
        SkillOne skill;
        skill.skillID = MultiID(9);
        i.skills = {skill};
    });
    EXPECT_TRUE(FilterSkillLevelUp({baseSkill}, 3, 101, ItemElementType::kDark)(pSameSkill));
    // At its maximum the skill cannot rise, so the level-up filter refuses the same item. The
    // plain skill filter compares no room for growth and still accepts it. Each filter is built
    // anew from baseSkill, so the changed level reaches it.
    baseSkill.level = 5;
    EXPECT_FALSE(FilterSkillLevelUp({baseSkill}, 3, 101, ItemElementType::kDark)(pSameSkill));
    EXPECT_TRUE(FilterSkill({baseSkill})(pSameSkill));
}

class ItemFilterInfoTableTest : public itemtest::ItemTablesFixture {
protected:
    // Runs after each test, so labels loaded by one do not show up in the next.
    ~ItemFilterInfoTableTest() override { ItemFilterInfoTable::terminate(); }
};

TEST_F(ItemFilterInfoTableTest, TypesWithoutAClassBuildTheAcceptAllFilter)
{
    // The sell and category filters refuse this info, as the checks at the end show, so acceptance
    // by the types in the loops points to a filter that accepts everything. The table is not
    // initialized here: building filters does not depend on the labels.
    const InfoPtr pRejected = info([](ShallowItemInfo& i) {
        i.sellPrice = 0;
        i.isProtected = true;
        i.category = 555;
    });
    for (int type = 20; type <= 41; ++type) {
        EXPECT_TRUE((*ItemFilterInfoTable::getFunc(static_cast<ItemFilterInfoTable::FilterType>(type),
                                                   param()))(pRejected))
            << type;
    }
    // Numbers outside the known types, negative ones included, must also give a usable filter and
    // not null, since the result is called directly.
    for (const int type : {0, 45, 1000, -1}) {
        EXPECT_TRUE((*ItemFilterInfoTable::getFunc(static_cast<ItemFilterInfoTable::FilterType>(type),
                                                   param()))(pRejected))
            << type;
    }
    EXPECT_FALSE((*ItemFilterInfoTable::getFunc(ItemFilterInfoTable::kSell, param()))(pRejected));
    EXPECT_FALSE((*ItemFilterInfoTable::getFunc(ItemFilterInfoTable::kItemCategory, param()))(pRejected));
    // Job -1 matches no bit of a mask, so the filter refuses whatever jobs the item allows.
    EXPECT_FALSE(
        (*ItemFilterInfoTable::getFunc(ItemFilterInfoTable::kCurrentJobEquip, param(-1)))(pRejected));
}

TEST_F(ItemFilterInfoTableTest, NamesComeFromTheLabelsThenTheNameTable)
{
    // No label table in the fixture: every filter logs its missing setting, names come from the table.
    ItemFilterInfoTable::initialize();
    EXPECT_TRUE(m_log.contains("Not exist filter setting. value : currentjobequip"));
    EXPECT_EQ(ItemFilterInfoTable::getNameFromType(ItemFilterInfoTable::kElementFire, 0), "element_fire");
    EXPECT_EQ(ItemFilterInfoTable::getNameSelectedFromType(ItemFilterInfoTable::kSell, 0), "sell");
    // These types have neither a label nor a name to fall back on, so the result is empty.
    for (const int type : {2, 6, 8, 9, 43, 44}) {
        EXPECT_EQ(ItemFilterInfoTable::getNameFromType(static_cast<ItemFilterInfoTable::FilterType>(type), 0),
                  "")
            << type;
    }
    // For the category type the second argument selects the category: 201 gives both the name and
    // the number in the icon path. The other types here are asked with 0.
    EXPECT_EQ(ItemFilterInfoTable::getNameFromType(ItemFilterInfoTable::kItemCategory, 201), "Armour");
    EXPECT_EQ(ItemFilterInfoTable::getIconPath(ItemFilterInfoTable::kItemCategory, 201),
              "gui/common_base/icon/icon_item_category/protectoricon201.png");
    EXPECT_EQ(ItemFilterInfoTable::getIconPath(ItemFilterInfoTable::kSell, 0), "");
    // An unknown name gives kAll and no error, so a caller cannot tell it from a real match on
    // that type.
    EXPECT_EQ(ItemFilterInfoTable::getTypeFromName("nothing"), ItemFilterInfoTable::kAll);
}

TEST_F(ItemFilterInfoTableTest, TheLabelTableGivesLinesSelectedLinesAndCheckedIconPaths)
{
    // The entries are incomplete in different ways: sell has all three values, skill has no
    // selected line, and ungrowth has nothing but that.
    installPatch(
        resourcetest::StorageContents().file("json_resource/equipment_filter_type_labels.json", R"json({
        "equipment_filter_type_labels": {
            "sell": {"line": "Sellable", "selected": "Sellable (on)", "path": "gui/filter/sell.png"},
            "skill": {"line": "With skill", "path": "../outside.png"},
            "ungrowth":
{
    "selected" : "Not grown (on)"
}
}
})json"));
    // The order matters: the patch must be installed before the texts are loaded again, and the
    // texts must be loaded before the filter table takes its labels from them.
    jqv::LocalizeText::terminate();
    jqv::LocalizeText::initialize({"./json_resource/equipment_filter_type_labels.json"});
    ItemFilterInfoTable::initialize();
    EXPECT_FALSE(m_log.contains("Not exist filter setting. value : sell"));
    // An entry with only a selected line still counts as a setting; a filter without an entry,
    // such as unprotected, is logged.
    EXPECT_FALSE(m_log.contains("Not exist filter setting. value : ungrowth"));
    EXPECT_TRUE(m_log.contains("Not exist filter setting. value : unprotected"));
    EXPECT_EQ(ItemFilterInfoTable::getNameFromType(ItemFilterInfoTable::kSell, 0), "Sellable");
    EXPECT_EQ(ItemFilterInfoTable::getNameSelectedFromType(ItemFilterInfoTable::kSell, 0), "Sellable (on)");
    EXPECT_EQ(ItemFilterInfoTable::getIconPath(ItemFilterInfoTable::kSell, 0), "gui/filter/sell.png");
    // A missing selected line is the line; a missing line is the name.
    EXPECT_EQ(ItemFilterInfoTable::getNameSelectedFromType(ItemFilterInfoTable::kSkill, 0), "With skill");
    EXPECT_EQ(ItemFilterInfoTable::getNameFromType(ItemFilterInfoTable::kUnGrowth, 0), "ungrowth");
    EXPECT_EQ(ItemFilterInfoTable::getNameSelectedFromType(ItemFilterInfoTable::kUnGrowth, 0),
              "Not grown (on)");
    // A path leaving the resource root is refused.
    EXPECT_EQ(ItemFilterInfoTable::getIconPath(ItemFilterInfoTable::kSkill, 0), "");
    // The way back from a name to a type compares the normal line only. The selected text
    // "Sellable (on)" is therefore unknown and gives kAll.
    EXPECT_EQ(ItemFilterInfoTable::getTypeFromName("With skill"), ItemFilterInfoTable::kSkill);
    EXPECT_EQ(ItemFilterInfoTable::getTypeFromName("Sellable (on)"), ItemFilterInfoTable::kAll);
}

} // namespace
} // namespace jqv
