/*
 * Checks how item IDs, skill codes and table entries become picture paths. The first tests need no
 * loaded tables and run without a fixture; those on ItemPathsTablesTest read the tables that the
 * fixture provides. A code without a picture gives an empty string, not an error, so callers have
 * to cope with an empty path. Paths built from table entries must also pass the rule for relative
 * paths that is tested here on its own.
 */
#include "item/ItemPaths.h"

#include "ItemTablesFixture.h"
#include "item/ItemText.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

TEST(ItemPathsTest, LotItemPathsSplitTheIdIntoThreePaddedParts)
{
    // 1002003 splits into 1, 2 and 3, each padded to three digits; the first two name the folder
    // and all three the file. The first argument, 0 here and 9 below, does not show in the path.
    EXPECT_EQ(item::createLotItemResourcePathIcon(0, 1002003),
              "lotitem/001_002/lotitem_001_002_003_icon.dds");
    EXPECT_EQ(item::createLotItemResourcePathDrop(9, 1002003),
              "lotitem/001_002/lotitem_001_002_003_drop.qxan");
    EXPECT_EQ(item::createLotItemResourcePathSubject(0, 45006007),
              "lotitem/045_006/lotitem_045_006_007_subject.dds");
    // Each part is taken modulo 1000, so the leading 1 of this ten-digit ID is lost and the upper
    // part is 234, not 1234.
    EXPECT_EQ(item::genLotItemResourcePathIDUpper(1234567890), 234);
    EXPECT_EQ(item::genLotItemResourcePathIDMid(1234567890), 567);
    EXPECT_EQ(item::genLotItemResourcePathIDLower(1234567890), 890);
}

TEST(ItemPathsTest, SkillPicturesFollowTheirTablesAndUnknownCodesHaveNone)
{
    using namespace item::skill;
    EXPECT_EQ(generatePathFromSkillEffectShowKind(1), "gui/common_base/icon/skill/skill_01.png");
    // Kinds 2 and 3 are crossed: 2 uses picture 03 and 3 uses picture 02. The code therefore
    // cannot be put straight into the file name.
    EXPECT_EQ(generatePathFromSkillEffectShowKind(2), "gui/common_base/icon/skill/skill_03.png");
    EXPECT_EQ(generatePathFromSkillEffectShowKind(3), "gui/common_base/icon/skill/skill_02.png");
    EXPECT_EQ(generatePathFromSkillEffectShowKind(4), "");
    EXPECT_EQ(generatePathFromSkillSlotKind(SkillSlotKind::kRewritable),
              "gui/common_base/icon/icon_soubi/skilltype03.png");
    EXPECT_EQ(generatePathFromSkillSlotKind(SkillSlotKind::kNone), "");
    EXPECT_EQ(generatePathFromSkillActionAttribute(2),
              "gui/common_base/icon/icon_soubi/parameter_icon02.png");
    // Here too code and file number differ: element 3 has picture 01, and element 1 has none.
    EXPECT_EQ(generatePathFromSkillElement(3), "gui/common_base/icon/skill/skillparameter_zokusei01.png");
    EXPECT_EQ(generatePathFromSkillElement(1), "");
}

// The box types on the list must be accepted; the inventory and the unnamed box stand for those
// that are not.
TEST(ItemPathsTest, EquippedBoxesAreTheSevenOfTheScreens)
{
    for (const e_ItemBoxType type :
         {ITEM_BOX_TYPE_EQUIP_EXTRA, ITEM_BOX_TYPE_WEAPON, ITEM_BOX_TYPE_PROTECTOR, ITEM_BOX_TYPE_AUXILIARY,
          ITEM_BOX_TYPE_SHAPE, ITEM_BOX_TYPE_PROTECTOR_AUXILIARY, ITEM_BOX_TYPE_ACCESSORY_AUXILIARY}) {
        EXPECT_TRUE(item::isEquipedBoxType(type)) << type;
    }
    EXPECT_FALSE(item::isEquipedBoxType(ITEM_BOX_TYPE_INVENTORY));
    EXPECT_FALSE(item::isEquipedBoxType(ITEM_BOX_TYPE_UNNAMED));
}

struct PathCase {
    const char* path;
    bool accepted;
};

TEST(ItemPathsTest, OnlyRelativeResourcePathsAreAccepted)
{
    // Refused are an empty path, a leading slash, a part that is "." or "..", an empty part from a
    // double or trailing slash, a backslash and a line break. "a/..b/c" passes because only a
    // whole part equal to ".." climbs up, so a plain search for two dots would be too strict.
    const PathCase cases[] = {
        {"gui/a/b.png", true}, {"b.png", true},  {"", false},          {"/abs.png", false},
        {"../up.png", false},  {"a/./b", false}, {"a//b", false},      {"a\\b", false},
        {"a/b/", false},       {"a\nb", false},  {"a/../../b", false}, {"a/..b/c", true},
    };
    for (const PathCase& test : cases) {
        EXPECT_EQ(item::isRelativeResourcePath(test.path), test.accepted) << test.path;
    }
}

class ItemPathsTablesTest : public itemtest::ItemTablesFixture {};

TEST_F(ItemPathsTablesTest, CostLabelsPickTheFirstRangeHoldingTheCost)
{
    // The number is padded to two digits, so 7 becomes 07. Costs 10 and 19 share one range, and 30
    // lies in none.
    EXPECT_EQ(item::generateEquipCostNumberLabelPath(7), "cost/low07.png");
    EXPECT_EQ(item::generateEquipCostNumberLabelPath(10), "cost/high10.png");
    EXPECT_EQ(item::generateEquipCostNumberLabelPath(19), "cost/high19.png");
    EXPECT_EQ(item::generateEquipCostNumberLabelPath(30), "");
    // A path leaving the resource roots is refused, also after the formatting.
    EXPECT_EQ(item::generateEquipCostNumberLabelPath(25), "");
    // Costs 25 and 30 both give an empty path; only this log line tells a refused path from a
    // missing range.
    EXPECT_TRUE(m_log.contains("[Item][Warning] [item] refused resource path: ../cost25.png"));
    EXPECT_EQ(item::generateEquipTotalCostNormalNumberLabelPath(), "cost/normal.png");
    EXPECT_EQ(item::generateEquipTotalCostOverNumberLabelPath(), "");
}

TEST_F(ItemPathsTablesTest, CategoryPicturesByClassWithTheIdModulo10000)
{
    EXPECT_EQ(item::generatePathFromItemCategory(101),
              "gui/common_base/icon/icon_item_category/bukiicon101.png");
    // 10102 modulo 10000 is 102, so the digits above the lowest four do not reach the file name.
    EXPECT_EQ(item::generatePathFromItemCategory(10102),
              "gui/common_base/icon/icon_item_category/bukiicon102.png");
    EXPECT_EQ(item::generatePathFromItemCategory(201),
              "gui/common_base/icon/icon_item_category/protectoricon201.png");
    EXPECT_EQ(item::generatePathFromItemCategory(301),
              "gui/common_base/icon/icon_item_category/accessoryicon301.png");
    // None of these three has a picture: neither a category outside the weapon, protector and
    // accessory classes, nor zero, nor an unknown ID.
    EXPECT_EQ(item::generatePathFromItemCategory(901), "");
    EXPECT_EQ(item::generatePathFromItemCategory(0), "");
    EXPECT_EQ(item::generatePathFromItemCategory(555), "");
}

TEST_F(ItemPathsTablesTest, BoxNamesAndBoardSpritesComeFromTheirTables)
{
    EXPECT_EQ(item::getItemBoxName(ITEM_BOX_TYPE_WEAPON), "Weapons");
    EXPECT_EQ(item::getItemBoxName(ITEM_BOX_TYPE_UNNAMED), "");
    const item::EquipmentBoardSpriteInfo sprites = item::generateEquipmentBoardBaseSpriteInfo(3);
    EXPECT_EQ(sprites.backgroundImage, "board/bg3.png");
    EXPECT_EQ(sprites.partsImage, "board/parts3.png");
    // An unknown board still returns a struct, with both paths empty, so the caller must check the
    // paths themselves.
    const item::EquipmentBoardSpriteInfo none = item::generateEquipmentBoardBaseSpriteInfo(77);
    EXPECT_EQ(none.backgroundImage, "");
    EXPECT_EQ(none.partsImage, "");
}

} // namespace
} // namespace jqv
