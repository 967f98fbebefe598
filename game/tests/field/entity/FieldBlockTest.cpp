/*
 * Checks the plain data objects of a field map: blocks, chips, structures, shadows and borders,
 * along with the kinds and tags they report. The tests fill the bytes of an info record by hand,
 * pass it to a constructor or to setupParam(), and read the values back through the getters, so
 * the byte positions used here pin down the record layout. Heights follow one rule throughout: a
 * level is 22 units high.
 */
#include "field/entity/FieldBlock.h"
#include "field/entity/FieldBorder.h"
#include "field/entity/FieldShadow.h"
#include "field/entity/FieldStructure.h"
#include "field/terrain/FieldTerrain.h"
#include "field/terrain/FieldTile.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

jqv::InfoChipBin chipInfo(std::uint8_t height)
{
    jqv::InfoChipBin info;
    info.bytes[0] = 1;
    // Byte 3 is the high byte of the last part of the ID, so 0x12 reads back as 0x1200.
    info.bytes[3] = 0x12;
    // Byte 24 is the chip's height, and bytes 25 to 27 are read back as getValue(0) to
    // getValue(2).
    info.bytes[24] = height;
    info.bytes[25] = 7;
    info.bytes[26] = 8;
    info.bytes[27] = 9;
    return info;
}

TEST(FieldBlockTest, ABlockReportsTheLevelOfItsTop)
{
    jqv::FieldBlock block;
    block.setupParam(4, 5, 3, 11, 1.0f);
    block.setChip(std::make_unique<jqv::FieldChip>(chipInfo(2), std::vector<jqv::field::FieldVertex>{}));
    // The block's level 3 plus the chip's height 2. The bottom stays at the block's own level, 3 x
    // 22 = 66.
    EXPECT_EQ(block.getLevel(), 5u);
    EXPECT_EQ(block.getBottom(), 66.0f);
    EXPECT_EQ(block.getTop(), 88.0f) << "one side height above the bottom until the height is set";
    // The chip's height raises the level but not the top, which follows the height set here: (3 +
    // 2) x 22 = 110.
    block.setHeight(2);
    EXPECT_EQ(block.getTop(), 110.0f);
    EXPECT_EQ(block.getCoord(), jqv::Coord(4, 5));
    EXPECT_EQ(block.getSize(), jqv::Coord(1, 1));
    EXPECT_EQ(block.getDepthOrder(), 11u);
    EXPECT_EQ(block.getEntities(), nullptr);

    jqv::FieldBlock bare;
    bare.setupParam(0, 0, 3, 0, 1.0f);
    EXPECT_EQ(bare.getLevel(), 3u) << "without a chip the block's own level";
}

TEST(FieldBlockTest, AChipKeepsItsRecordValuesAndPolygon)
{
    const jqv::FieldChip chip(chipInfo(2), std::vector<jqv::field::FieldVertex>{{1, 2, 0.5f, 0.25f}});
    EXPECT_EQ(chip.getID(), jqv::MultiID(1, 0, 0x1200));
    EXPECT_EQ(chip.getHeight(), 2u);
    EXPECT_EQ(chip.getValue(0), 7);
    EXPECT_EQ(chip.getValue(2), 9);
    ASSERT_EQ(chip.getVertices().size(), 1u);
    EXPECT_EQ(chip.getVertices()[0].texCoord.y, 0.25f);
}

TEST(FieldBlockTest, EntityKindsAndTags)
{
    jqv::FieldBlock block;
    jqv::FieldStructure structure;
    jqv::field::FieldTile tile;
    jqv::field::FieldTerrain terrain;
    struct Case {
        const jqv::IFieldEntity* pEntity;
        std::int32_t type;
        const char* tag;
    };
    // The kinds are written as plain numbers, so renumbering them makes this test fail. The
    // terrain reports kind 0 and the general tag.
    for (const Case& c : {Case{&terrain, 0, "FieldEntity"}, Case{&tile, 2, "FieldTile"},
                          Case{&block, 3, "FieldBlock"}, Case{&structure, 4, "FieldStructure"}}) {
        EXPECT_EQ(c.pEntity->getEntityType(), c.type) << c.tag;
        EXPECT_EQ(c.pEntity->getTag(), c.tag);
        EXPECT_TRUE(c.pEntity->isStatic());
    }
}

TEST(FieldBlockTest, TheTerrainReportsItsMapSize)
{
    jqv::field::FieldTerrain terrain;
    terrain.setSize(jqv::Coord(40, 30));
    EXPECT_EQ(terrain.getSize(), jqv::Coord(40, 30));
    // Asked through its IFieldDrawable base, the terrain must give the same size as when asked
    // directly.
    EXPECT_EQ(static_cast<const jqv::IFieldDrawable&>(terrain).getSize(), jqv::Coord(40, 30));
    EXPECT_EQ(terrain.getPosition().x, 0.0f);
    EXPECT_EQ(terrain.getCoord(), jqv::Coord(0, 0));
    EXPECT_EQ(terrain.getLevel(), 0u);
}

TEST(FieldBlockTest, AStructureStandsOnTheLevelBelowAndSpansItsRecord)
{
    jqv::InfoObjectBin info;
    info.bytes[24] = 2;
    info.bytes[25] = 3;
    info.bytes[26] = 4;
    info.bytes[27] = 1;
    info.bytes[28] = 1;
    jqv::FieldStructure structure;
    structure.setupParam(info, 1, 1, 3, 14, 100, {{0, 0, 0, 0}});
    // Level 3 plus the height 2 from byte 24, which puts the top at 5 x 22 = 110. The size comes
    // from bytes 25 and 26.
    EXPECT_EQ(structure.getLevel(), 5u);
    EXPECT_EQ(structure.getTop(), 110.0f);
    EXPECT_EQ(structure.getSize(), jqv::Coord(3, 4));
    EXPECT_TRUE(structure.isClimbable());
    EXPECT_TRUE(structure.getIsSwf());
    EXPECT_EQ(structure.getScale(), 1.0f);
    EXPECT_EQ(structure.getDepthOrder(), 14u);

    jqv::FieldStructure onGround;
    info.bytes[27] = 0;
    // Level 0 is the edge case: one below it wraps round in unsigned arithmetic, and the additions
    // after it wrap back to 0 + 2 = 2. The scale is a percentage, so 50 gives 0.5.
    onGround.setupParam(info, 0, 0, 0, 0, 50, {});
    EXPECT_EQ(onGround.getLevel(), 2u) << "the level below wraps and comes back";
    EXPECT_FALSE(onGround.isClimbable());
    EXPECT_EQ(onGround.getScale(), 0.5f);
}

TEST(FieldBlockTest, ShadowAndBorderRecords)
{
    jqv::InfoShadowBin shadowInfo;
    shadowInfo.bytes[0] = 3;
    jqv::FieldShadow shadow;
    // The last argument is a percentage as well: 40 becomes an alpha of 0.4.
    shadow.setupParam(shadowInfo, "map/shadow.png", 40.0f);
    EXPECT_EQ(shadow.getID(), jqv::MultiID(3, 0, 0));
    EXPECT_FLOAT_EQ(shadow.getAlpha(), 0.4f);
    EXPECT_EQ(shadow.getImagePath(), "map/shadow.png");

    jqv::InfoBorderBin borderInfo;
    borderInfo.bytes[24] = 1;
    jqv::FieldBorder border;
    // Set beforehand to show that setupParam() clears the copy path, so a reused border does not
    // keep its old one.
    border.setCopyImagePath("old.png");
    border.setupParam(borderInfo, "map/border.png", 6);
    EXPECT_TRUE(border.getFlag());
    EXPECT_EQ(border.getCopyImagePath(), "");
    EXPECT_EQ(border.getValue(), 6);
    // The flag is true for 1 but not for 2, so it is not a test for a value other than zero.
    borderInfo.bytes[24] = 2;
    border.setupParam(borderInfo, "map/border.png", 6);
    EXPECT_FALSE(border.getFlag());
}

} // namespace
