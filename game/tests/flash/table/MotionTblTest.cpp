/*
 * Tests the table that finds the animation for an object and a motion type. An object's elements
 * pair a type index with an index into a list of names; a type the object lacks is looked for
 * along its chain of base objects, and the name found leads to a file path and, through a second
 * index file, to a play time. The lookup tests decode sampleRoot straight from bytes, while the
 * file tests go through the static initialize and must terminate its instance. Objects, types and
 * names are addressed by position, so reordering the calls in sampleRoot changes the numbers
 * expected below.
 */
#include "../../resource/ResourceManagerFixture.h"

#include "flash/table/MotionTbl.h"
#include "game/testing/flash/TableFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::MotionTbl;
using ::testing::ElementsAre;

// An object's category, compared as a whole number.
constexpr std::uint32_t kEnemy = 2;
// A bit in a type's attribute. It has the same value as kEnemy but belongs to a different field.
constexpr std::uint32_t kShared = 2;

// Types: 0 F_STANDBY, 1 B_STANDBY (shared by enemy variants), 2 B_ATTACK. Objects: 0 human,
// 1 enemy, 2 enemy variant falling back to 1, 3 NPC falling back to 2, 4 short-named enemy.
motionTbl::data::Root sampleRoot()
{
    motionTbl::data::Root root;
    root.set_version(1);
    testkit::addMotionType(root, "F_STANDBY", 1);
    // The attribute is 10, the shared bit beside another one, so the table has to test the bit and
    // not compare the whole value.
    testkit::addMotionType(root, "B_STANDBY", kShared | 8);
    testkit::addMotionType(root, "B_ATTACK", 4);
    root.add_paths("anm_099_m_stb_001");
    root.add_paths("enm_001_002_003_stb");
    root.add_paths("enm_001_002_003_atk");
    root.add_paths("enm_1_2");
    motionTbl::data::MotionObject& human = testkit::addMotionObject(root, "human", 10, -20, 1);
    // The arguments after the object are the type index and the index into the paths above: here
    // type 0 uses name 0.
    testkit::addMotionElement(human, 0, 0);
    testkit::setMotionRect(human.mutable_drawingrange(), -30, -90, 60, 90);
    testkit::setMotionRect(human.mutable_fieldtouchrange(), -20, -80, 40, 80);
    testkit::setMotionRect(human.mutable_battletouchrange(), -25, -85, 50, 85);
    human.set_weaponshapecategory(motionTbl::data::MOTION_WEAPON_SHAPE_CATEGORY_3);
    motionTbl::data::MotionObject& enemy = testkit::addMotionObject(root, "enemy", 1, 2, kEnemy);
    testkit::addMotionElement(enemy, 1, 1);
    testkit::addMotionElement(enemy, 2, 2);
    // This object has no elements of its own, so whatever it answers comes from "enemy".
    testkit::addMotionObject(root, "variant", 3, 4, kEnemy).set_baseobject("enemy");
    // Category 3 contains the bit of kEnemy. The npc thereby shows that an enemy is recognised by
    // equality and not by a bit test.
    motionTbl::data::MotionObject& npc = testkit::addMotionObject(root, "npc", 5, 6, 3);
    npc.set_baseobject("variant");
    testkit::addMotionElement(npc, 0, 0);
    motionTbl::data::MotionObject& shortName = testkit::addMotionObject(root, "short", 7, 8, kEnemy);
    // Type 1 is shared and the object is an enemy, so only the short name keeps the variant from
    // being replaced.
    testkit::addMotionElement(shortName, 1, 3);
    shortName.set_weaponshapecategory(motionTbl::data::MOTION_WEAPON_SHAPE_CATEGORY_7);
    return root;
}

// Decodes the message without storage or the static instance. The bytes are gone when this
// returns, so the table must not refer to them afterwards.
std::unique_ptr<MotionTbl> tableOf(const motionTbl::data::Root& root)
{
    auto pTable = std::make_unique<MotionTbl>();
    const std::vector<unsigned char> bytes = testkit::serializeMessage(root);
    pTable->onLoad(bytes.data(), bytes.size());
    return pTable;
}

class MotionTblLookupTest : public testing::Test {
protected:
    std::unique_ptr<MotionTbl> m_pTable = tableOf(sampleRoot());
};

TEST_F(MotionTblLookupTest, ObjectLookupsAtTheEndsAndOutsideTheTable)
{
    const MotionTbl& table = *m_pTable;
    ASSERT_EQ(table.getObjectCount(), 5);
    const int last = table.getObjectCount() - 1;

    EXPECT_EQ(table.indexToObjectString(0), "human");
    EXPECT_EQ(table.indexToObjectString(last), "short");
    EXPECT_FLOAT_EQ(table.getPivotX(0), 10.0f);
    EXPECT_FLOAT_EQ(table.getPivotY(0), -20.0f);
    EXPECT_FLOAT_EQ(table.getPivotX(last), 7.0f);
    EXPECT_FLOAT_EQ(table.getPivotY(last), 8.0f);
    EXPECT_EQ(table.getMotionObjectCategory(0), 1u);
    EXPECT_EQ(table.getMotionObjectCategory(last), kEnemy);
    EXPECT_FALSE(table.isEnemyObject(0));
    EXPECT_TRUE(table.isEnemyObject(last));
    EXPECT_EQ(table.getDrawingRect(0), engine::Rect(-30, -90, 60, 90));
    EXPECT_EQ(table.getFieldTouchRect(0), engine::Rect(-20, -80, 40, 80));
    EXPECT_EQ(table.getBattleTouchRect(0), engine::Rect(-25, -85, 50, 85));
    // The last object was given no rectangles, and a missing one reads as a default Rect.
    EXPECT_EQ(table.getDrawingRect(last), engine::Rect());
    EXPECT_EQ(table.getWeaponShapeCategory(0), 3);
    EXPECT_EQ(table.getWeaponShapeCategory(last), 7);

    // The nearest indices outside the table: one before the first object and one after the last.
    for (const int outside : {-1, table.getObjectCount()}) {
        SCOPED_TRACE(outside);
        // The addresses are compared because the answer is a reference to one constant, which
        // stays valid for the caller.
        EXPECT_EQ(&table.indexToObjectString(outside), &MotionTbl::INVALID_OBJECT_NAME);
        EXPECT_TRUE(table.indexToObjectString(outside).empty());
        EXPECT_EQ(table.getPivotX(outside), 0.0f);
        EXPECT_EQ(table.getPivotY(outside), 0.0f);
        EXPECT_EQ(table.getMotionObjectCategory(outside), 0u);
        EXPECT_FALSE(table.isEnemyObject(outside));
        EXPECT_EQ(table.getDrawingRect(outside), engine::Rect());
        EXPECT_EQ(table.getFieldTouchRect(outside), engine::Rect());
        EXPECT_EQ(table.getBattleTouchRect(outside), engine::Rect());
        EXPECT_EQ(table.getWeaponShapeCategory(outside), 0);
        EXPECT_EQ(table.getFileName(outside, 0, false), "");
        EXPECT_EQ(table.getFilePath(outside, 0), "");
        EXPECT_EQ(table.getPlayTime(outside, 0), 0);
    }
}

TEST_F(MotionTblLookupTest, TypeLookupsAtTheEndsAndOutsideTheTable)
{
    const MotionTbl& table = *m_pTable;
    ASSERT_EQ(table.getTypeCount(), 3);
    EXPECT_EQ(table.getTypeAttribute(0), 1u);
    EXPECT_EQ(table.getTypeAttribute(2), 4u);
    EXPECT_EQ(table.getFileName(0, 0, false), "anm_099_m_stb_001");
    EXPECT_EQ(table.getFileName(1, 2, false), "enm_001_002_003_atk");
    // Valid types are 0 to 2, so these are the nearest ones outside. The object is valid here,
    // which leaves the type check alone to give the empty answers.
    for (const int outside : {-1, table.getTypeCount()}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(table.getTypeAttribute(outside), 0u);
        EXPECT_EQ(table.getFileName(0, outside, false), "");
        EXPECT_EQ(table.getFilePath(0, outside), "");
    }
}

TEST_F(MotionTblLookupTest, NamesGiveTheFirstIndexOrTheirMissingAnswer)
{
    const MotionTbl& table = *m_pTable;
    EXPECT_EQ(table.objectStringToIndex("human"), 0);
    EXPECT_EQ(table.objectStringToIndex("short"), 4);
    // A missing object name gives 0, which is also the index of "human", while a missing type name
    // gives -1. Only the type answer tells a caller that the name was not found.
    EXPECT_EQ(table.objectStringToIndex("unknown"), 0);
    EXPECT_EQ(table.typeStringToIndex("F_STANDBY"), 0);
    EXPECT_EQ(table.typeStringToIndex("B_ATTACK"), 2);
    EXPECT_EQ(table.typeStringToIndex("UNKNOWN"), -1);
    EXPECT_THAT(table.getMotionTypeNames(), ElementsAre("F_STANDBY", "B_STANDBY", "B_ATTACK"));
    // The names come in table order. The npc of category 3 is left out.
    EXPECT_THAT(table.getObjectNamesByCategory(kEnemy), ElementsAre("enemy", "variant", "short"));
    EXPECT_TRUE(table.getObjectNamesByCategory(9).empty());
}

TEST_F(MotionTblLookupTest, AMissingMotionComesFromTheChainOfBaseObjects)
{
    const MotionTbl& table = *m_pTable;
    // variant → enemy; npc → variant → enemy.
    EXPECT_EQ(table.getFileName(2, 2, false), "enm_001_002_003_atk");
    EXPECT_EQ(table.getFileName(3, 2, false), "enm_001_002_003_atk");
    // The npc has an element for type 0 itself, so no base object is needed.
    EXPECT_EQ(table.getFileName(3, 0, false), "anm_099_m_stb_001");
    // Neither the variant nor its base has type 0, and "enemy" names no further base, so the
    // search ends with an empty name.
    EXPECT_EQ(table.getFileName(2, 0, false), "");
}

TEST_F(MotionTblLookupTest, AnEnemysSharedMotionNamesVariantZeroUnlessTheVariantIsKept)
{
    const MotionTbl& table = *m_pTable;
    // The variant is the third number in the name: 003 becomes 000 for an enemy's shared motion.
    EXPECT_EQ(table.getFileName(1, 1, false), "enm_001_002_000_stb");
    EXPECT_EQ(table.getFileName(1, 1, true), "enm_001_002_003_stb");
    // Found on the enemy base, asked of the enemy variant: the asked object decides.
    EXPECT_EQ(table.getFileName(2, 1, false), "enm_001_002_000_stb");
    // Not an enemy, although its base chain ends at one.
    EXPECT_EQ(table.getFileName(3, 1, false), "enm_001_002_003_stb");
    // A type without the shared bit.
    EXPECT_EQ(table.getFileName(1, 2, false), "enm_001_002_003_atk");
    // Too short to hold a variant: left as it is.
    EXPECT_EQ(table.getFileName(4, 1, false), "enm_1_2");
    // getFilePath has no flag to keep the variant, so the file name carries 000. The folder uses
    // only the first three parts of the name.
    EXPECT_EQ(table.getFilePath(1, 1), "motion/enm/enm_001_002/enm_001_002_000_stb.qxan");
}

TEST(MotionTblFilePath, LaysTheNameOutByItsPrefixsTemplate)
{
    // The known prefixes sort a file into a folder named by its first two parts, or first three
    // for "enm". A part the name lacks leaves its placeholder, such as "{3}", standing. An empty
    // part between two underscores counts as a part, but nothing after a final underscore does, so
    // "anm__x" and "anm_" differ. Braces that come from the name itself are not filled in again.
    // Names with another prefix go directly below "motion/", and the prefix is compared with its
    // case.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"anm_099_m_wat_011", "motion/anm/anm_099/anm_099_m_wat_011.qxan"},
        {"npc_011_001_002_f", "motion/npc/npc_011/npc_011_001_002_f.qxan"},
        {"efc_099_levelup_000", "motion/efc/efc_099/efc_099_levelup_000.qxan"},
        {"tre_005_box", "motion/tre/tre_005/tre_005_box.qxan"},
        {"enm_001_002_003_atk", "motion/enm/enm_001_002/enm_001_002_003_atk.qxan"},
        {"enm_001", "motion/enm/enm_001_{3}/enm_001.qxan"},
        {"anm__x", "motion/anm/anm_/anm__x.qxan"},
        {"anm_", "motion/anm/anm_{2}/anm_.qxan"},
        {"npc_1_", "motion/npc/npc_1/npc_1_.qxan"},
        {"npc_{2}_x", "motion/npc/npc_{2}/npc_{2}_x.qxan"},
        {"title_logo", "motion/title_logo.qxan"},
        {"ANM_099_m", "motion/ANM_099_m.qxan"},
        {"", "motion/.qxan"},
    };
    for (const auto& [name, path] : cases) {
        EXPECT_EQ(MotionTbl::makeFilePath(name), path) << name;
    }
}

TEST(MotionTblElements, TheSearchStopsAtTheFirstGreaterTypeAndBadPathsGiveNoName)
{
    motionTbl::data::Root root = sampleRoot();
    // The elements of this object are out of order: types 0, 2, 1. The search expects them
    // ascending and gives up at the first type greater than the one asked for.
    motionTbl::data::MotionObject& odd = testkit::addMotionObject(root, "odd", 0, 0, 1);
    testkit::addMotionElement(odd, 0, 4);
    testkit::addMotionElement(odd, 2, 2);
    testkit::addMotionElement(odd, 1, 1);
    // Taken before "wide" is added, so that object is at oddIndex + 1.
    const int oddIndex = root.objects_size() - 1;
    motionTbl::data::MotionObject& wide = testkit::addMotionObject(root, "wide", 0, 0, 1);
    // Truncated to 16 bits: type 1, path 0xFFFF.
    testkit::addMotionElement(wide, 0x10001, -1);
    const std::unique_ptr<MotionTbl> pTable = tableOf(root);

    EXPECT_EQ(pTable->getFileName(oddIndex, 2, false), "enm_001_002_003_atk");
    // The element for type 1 exists, but type 2 stands before it and ends the search.
    EXPECT_EQ(pTable->getFileName(oddIndex, 1, false), "");
    // Path 4 is past the four names.
    EXPECT_EQ(pTable->getFileName(oddIndex, 0, false), "");
    // An empty name gives an empty path here, although makeFilePath would turn it into
    // "motion/.qxan".
    EXPECT_EQ(pTable->getFilePath(oddIndex, 0), "");
    // The truncated type is found as 1, but the path index 0xFFFF is also past the four names.
    EXPECT_EQ(pTable->getFileName(oddIndex + 1, 1, false), "");
}

TEST(MotionTblElements, ACycleOfBaseObjectsEndsTheSearch)
{
    motionTbl::data::Root root;
    root.set_version(1);
    testkit::addMotionType(root, "F_STANDBY", 0);
    // Type 1 is a valid index that no object has an element for. The check of the type index
    // therefore cannot end the search, and only noticing the cycle does.
    testkit::addMotionType(root, "B_STANDBY", 0);
    root.add_paths("anm_1");
    testkit::addMotionObject(root, "a", 0, 0).set_baseobject("b");
    testkit::addMotionObject(root, "b", 0, 0).set_baseobject("a");
    testkit::addMotionElement(*root.mutable_objects(1), 0, 0);
    testkit::addMotionObject(root, "self", 0, 0).set_baseobject("self");
    const std::unique_ptr<MotionTbl> pTable = tableOf(root);

    // The element is on "b", the base of "a", and is found before the chain returns to its start.
    EXPECT_EQ(pTable->getFileName(0, 0, false), "anm_1");
    EXPECT_EQ(pTable->getFileName(0, 1, false), "");
    // An object that is its own base is the shortest cycle.
    EXPECT_EQ(pTable->getFileName(2, 1, false), "");
}

TEST(MotionTblLoad, ADamagedFileKeepsWhatWasDecodedBeforeTheFault)
{
    motionTbl::data::Root root;
    root.set_version(1);
    testkit::addMotionObject(root, "whole", 3, 4);
    // Measured before the second object is added, so that a few bytes more end the file inside
    // that object.
    const std::size_t wholeSize = testkit::serializeMessage(root).size();
    testkit::addMotionObject(root, "cut_off_here", 2, 2);
    // The objects come first in the file: the types and names after the cut are lost.
    testkit::addMotionType(root, "F_STANDBY", 1);
    std::vector<unsigned char> bytes = testkit::serializeMessage(root);
    // The second object is begun but not whole, and the type added last is cut away entirely.
    bytes.resize(wholeSize + 4);

    // Has to exist before the load, whose message it catches.
    LogCapture log;
    MotionTbl table;
    table.onLoad(bytes.data(), bytes.size());
    EXPECT_EQ(table.indexToObjectString(0), "whole");
    EXPECT_FLOAT_EQ(table.getPivotY(0), 4.0f);
    EXPECT_EQ(table.getTypeCount(), 0);
    EXPECT_TRUE(log.contains(
        "[Flash][Error] [MotionTbl] the motion table did not parse whole; its decoded part is used."));
}

class MotionTblFileTest : public resourcetest::ResourceManagerFixture {
protected:
    // The instance is static, and the first file test expects to find none.
    ~MotionTblFileTest() override { MotionTbl::terminate(); }

    static std::string tableText() { return resourcetest::textOf(testkit::serializeMessage(sampleRoot())); }

    // The animation index for two of the names. The enemy's entry carries variant 000 because play
    // times are looked up by the name after the variant was replaced.
    static std::string indexText()
    {
        qxan::table::Table table;
        table.set_version(1);
        testkit::addAnimation(table, "anm_099_m_stb_001", 45, 30);
        testkit::addAnimation(table, "enm_001_002_000_stb", 1, 3);
        return resourcetest::textOf(testkit::serializeMessage(table));
    }
};

TEST_F(MotionTblFileTest, InitializeReadsBothFilesBelowTheBaseDirectory)
{
    // Both paths are relative to the base directory that initialize is given.
    startWith(resourcetest::StorageContents()
                  .file("system/motion.tbl", tableText())
                  .file("motion/motionList.tbl", indexText()));
    EXPECT_EQ(MotionTbl::getInstance(), nullptr);
    EXPECT_FALSE(MotionTbl::isInitialied());

    EXPECT_EQ(MotionTbl::initialize("./"), 0);
    ASSERT_NE(MotionTbl::getInstance(), nullptr);
    EXPECT_TRUE(MotionTbl::isInitialied());
    const MotionTbl& table = *MotionTbl::getInstance();
    // 45 frames at 30 per second are 1500 ms.
    EXPECT_EQ(table.getPlayTime(0, 0), 1500);
    // Looked up by the name with the shared variant.
    EXPECT_EQ(table.getPlayTime(1, 1), 333);
    // "enm_001_002_003_atk" has a name in the table but no entry in the animation index.
    EXPECT_EQ(table.getPlayTime(1, 2), 0);

    MotionTbl::terminate();
    EXPECT_EQ(MotionTbl::getInstance(), nullptr);
    EXPECT_FALSE(MotionTbl::isInitialied());
}

TEST_F(MotionTblFileTest, WithoutTheMotionFileAnEmptyTableStaysUninitialised)
{
    startWith(resourcetest::StorageContents().file("motion/motionList.tbl", indexText()));
    // After this failure an instance exists all the same, so a non-null getInstance does not mean
    // that a table was loaded; isInitialied does.
    EXPECT_EQ(MotionTbl::initialize("./"), -100);
    ASSERT_NE(MotionTbl::getInstance(), nullptr);
    EXPECT_FALSE(MotionTbl::isInitialied());
    EXPECT_EQ(MotionTbl::getInstance()->getObjectCount(), 0);
    EXPECT_EQ(MotionTbl::getInstance()->getFileName(0, 0, false), "");
    EXPECT_EQ(MotionTbl::getInstance()->getPlayTime(0, 0), 0);
}

TEST_F(MotionTblFileTest, WithoutTheAnimationIndexTheTableIsUsedWithoutPlayTimes)
{
    startWith(resourcetest::StorageContents().file("system/motion.tbl", tableText()));
    // The code is the same as for a missing motion file, yet the table is in use. The return value
    // alone does not tell the two cases apart.
    EXPECT_EQ(MotionTbl::initialize("./"), -100);
    EXPECT_TRUE(MotionTbl::isInitialied());
    EXPECT_EQ(MotionTbl::getInstance()->getFileName(0, 0, false), "anm_099_m_stb_001");
    EXPECT_EQ(MotionTbl::getInstance()->getPlayTime(0, 0), 0);
}

TEST_F(MotionTblFileTest, InitializeReplacesTheTable)
{
    startWith(resourcetest::StorageContents()
                  .file("system/motion.tbl", tableText())
                  .file("motion/motionList.tbl", indexText()));
    ASSERT_EQ(MotionTbl::initialize("./"), 0);
    // The failed load leaves an empty instance in place of the loaded table.
    EXPECT_EQ(MotionTbl::initialize("./other/"), -100);
    EXPECT_NE(MotionTbl::getInstance(), nullptr);
    EXPECT_FALSE(MotionTbl::isInitialied());
    // A null base directory reaches the same files as "./".
    EXPECT_EQ(MotionTbl::initialize(nullptr), 0);
    EXPECT_TRUE(MotionTbl::isInitialied());
}

} // namespace
