#include "localworld/EnemyPictures.h"

#include "localworld/DataTables.h"

#include "game/tests/field_avatar/AvatarFixture.h"

#include "field_avatar/AvatarPartsScaleInfoTable.h"
#include "field_avatar/ShapeInfo.h"
#include "flash/linkage/LinkageTbl.h"
#include "flash/node/FlashImageInstance.h"
#include "flash/node/FlashMovieClip.h"
#include "flash/player/FlashPlayer.h"
#include "flash/player/FlashSprite.h"
#include "flash/table/MotionTbl.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using vardel::localworld::CharacterMotion;

class LocalWorldEnemyPicturesTest : public avatartest::AvatarFixture {
protected:
    LocalWorldEnemyPicturesTest()
    {
        resourcetest::StorageContents package;
        for (const auto& [path, bytes] : vardel::localworld::dataTables()) {
            package.file(path, bytes);
        }
        for (const auto& [path, bytes] : vardel::localworld::enemyFiles()) {
            package.file(path, bytes);
        }
        start(package);
        jqv::AvatarPartsScaleInfoTable::initialize("avatar/scale.json");
    }

    ~LocalWorldEnemyPicturesTest() override { jqv::AvatarPartsScaleInfoTable::terminate(); }
};

// Per linkage item, how many of its clips' pictures are loaded.
std::map<std::string, std::size_t> loadedEnemyParts(const jqv::FlashPlayer& player)
{
    std::map<std::string, std::size_t> pictures;
    for (const jqv::FlashImageInstance* pInstance : player.getImageInstances()) {
        const jqv::FlashResource::MovieClip* pClip = pInstance->getClip()->getResourceClip();
        const jqv::LinkageTbl::ItemObject* pItem =
            jqv::LinkageTbl::getItemFromUID(static_cast<unsigned>(pClip->getLinkageId()));
        std::size_t loaded = 0;
        for (const auto& pSprite : pInstance->getSprites()) {
            loaded += pSprite->getTexture() ? 1 : 0;
        }
        pictures[pItem ? pItem->name : std::string()] = loaded;
    }
    return pictures;
}

// The foe's motion object is an enemy's, each of its motions is the one the motion table names for
// it and is loaded when a battle character is set up, and in the enemy look the table gives it every
// clip of every motion finds and loads its picture, at the scale the package gives its body.
TEST_F(LocalWorldEnemyPicturesTest, EveryMotionDressesEveryClipWithLoadedParts)
{
    jqv::AvatarPartsScaleInfo scale{0.0f};
    ASSERT_TRUE(jqv::AvatarPartsScaleInfoTable::get("enm_001_001_000", scale));
    EXPECT_EQ(scale.scale, 1.0f);
    const jqv::MotionTbl& table = *jqv::MotionTbl::getInstance();
    const int object = vardel::localworld::motionObjectNumber(vardel::localworld::kEnemyMotionObject);
    ASSERT_GE(object, 0);
    EXPECT_TRUE(table.isEnemyObject(object));
    const std::map<std::string, std::size_t> parts = {{"enm.Head", 1},   {"enm.Upper", 1},  {"enm.Lower", 1},
                                                      {"enm.Arm_up", 1}, {"enm.Arm_dw", 1}, {"enm.Leg_up", 1},
                                                      {"enm.Foot", 1},   {"enm.Wep", 1}};
    for (const CharacterMotion& motion : vardel::localworld::enemyMotions()) {
        SCOPED_TRACE(motion.type);
        EXPECT_EQ(table.getFileName(object, table.typeStringToIndex(motion.type), false), motion.file);
        EXPECT_EQ(table.getTypeAttribute(table.typeStringToIndex(motion.type)) &
                      jqv::MotionTbl::kAttributeBattleSetup,
                  jqv::MotionTbl::kAttributeBattleSetup);
        jqv::Avatar& shown = avatar();
        shown.getShapeInfo().setEnemyShape(object);
        ASSERT_TRUE(shown.playMotion(motion.file));
        ASSERT_TRUE(settle(shown));

        EXPECT_FALSE(shown.hasFailedParts());
        EXPECT_EQ(loadedEnemyParts(*shown.getCurrentPlayer()), parts);
    }
}

} // namespace
