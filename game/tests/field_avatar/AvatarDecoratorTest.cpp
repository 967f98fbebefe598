/*
 * Checks how an avatar's shape is turned into image parts: first the file path built for a part,
 * then the sprites that end up on the clips of a playing motion. The path test needs no fixture.
 * The others store part images, give the avatar a shape, play a motion and let it settle before
 * reading the sprites, because the images come in over several frames. Sprites are compared by
 * their order and texture name.
 */
#include "AvatarFixture.h"

#include "field_avatar/AvatarDecorator.h"
#include "flash/node/FlashImageInstance.h"
#include "flash/node/FlashMovieClip.h"
#include "flash/player/FlashPlayer.h"
#include "flash/player/FlashSprite.h"
#include "resource/resources/TextureResource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jqv::AvatarDecorator;
using jqv::LinkageTbl;
using jqv::PBID;
using jqv::PCID;
using jqv::PSID;

TEST(AvatarDecoratorPathTest, EachCategoryLaysOutItsDirectoryAndFile)
{
    struct Case {
        int category;
        int site;
        int base;
        std::string path;
    };
    // Body, category 0, and equipment, 1 and 5, put the gender into the path, while weapons,
    // shields and sheaths, 2, 3 and 6, leave it out and use a directory named by the first number
    // alone. Category 7 has its three numbers in the directory and no gender. Categories 4 and 8
    // have no files and give an empty path.
    const std::vector<Case> cases{
        {0, 11, 14, "avatar/bod_002_f/bod_002_f_fac_0001"},
        {1, 2, 53, "avatar/eqp_012_003_001_f/eqp_012_003_001_f_u_upr_0001"},
        {5, 7, 50, "avatar/eqp_012_003_001_f/eqp_012_003_001_f_t_tal_0001"},
        {2, 9, 57, "avatar/wpn_012/wpn_012_003_001_0001"},
        {3, 9, 48, "avatar/shd_012/shd_012_003_001_0001"},
        {6, 9, 59, "avatar/shth_012/shth_012_003_001_0001"},
        {7, 11, 62, "avatar/enm_012_003_001/enm_012_003_001_hed_0001"},
        {4, 9, 54, ""},
        {8, 9, 54, ""},
    };
    for (const Case& c : cases) {
        // The body parts take the numbers 2, 0, 0, of which 002 appears in the path. The other
        // cases take 12, 3, 1, which gives 012_003_001.
        const int upper = c.category == 0 ? 2 : 12;
        EXPECT_EQ(AvatarDecorator::getFilePath(PCID{c.category}, PSID{c.site}, PBID{c.base}, "f", "0001",
                                               upper, c.category == 0 ? 0 : 3, c.category == 0 ? 0 : 1),
                  c.path)
            << c.category;
    }
}

class AvatarDecoratorTest : public avatartest::AvatarFixture {
protected:
    // The image instance of the clip showing the linkage item, in a motion played in `shape`.
    jqv::FlashImageInstance& instanceOf(jqv::Avatar& shown, const std::string& itemName)
    {
        // Goes from a placed instance to its clip, from the clip's linkage ID to the linkage
        // table, and compares the item's name there. The first match wins, so the player must
        // already have a motion with its instances.
        for (jqv::FlashImageInstance* pInstance : shown.getCurrentPlayer()->getImageInstances()) {
            const int uid = pInstance->getClip()->getResourceClip()->getLinkageId();
            const LinkageTbl::ItemObject* pItem = LinkageTbl::getItemFromUID(static_cast<unsigned>(uid));
            if (pItem && pItem->name == itemName) {
                return *pInstance;
            }
        }
        // The function returns a reference and has to yield something, so it records the failure
        // and hands back the first instance. A player with no instances at all would break this
        // fallback.
        ADD_FAILURE() << itemName;
        return *shown.getCurrentPlayer()->getImageInstances().front();
    }

    static std::vector<std::string> imagesOf(const jqv::FlashImageInstance& instance)
    {
        std::vector<std::string> names;
        for (const auto& pSprite : instance.getSprites()) {
            // The order is part of the text, so a sprite with the right image at the wrong depth
            // also fails the comparison. A sprite whose texture is not there yet gives its order
            // with an empty name.
            names.push_back(std::to_string(pSprite->getOrder()) + " " +
                            (pSprite->getTexture() ? pSprite->getTexture()->getName() : ""));
        }
        return names;
    }
};

TEST_F(AvatarDecoratorTest, TheWeaponCategoryDecidesWhetherAWeaponIsDrawnAndTheShadowDrawsNothing)
{
    start(avatartest::partFiles());
    // The same motion and clothes are used for both objects, so a difference in the weapon's
    // sprites comes from the object set in the shape.
    for (int object : {avatartest::kHuman, avatartest::kLancer}) {
        jqv::Avatar& shown = avatar();
        jqv::ShapeInfo shape = avatartest::dressedShape();
        shape.setShapeInfo(0, object, 0, 0, 0, 1, 3, 3, 2, 2, 1.0f);
        shown.getShapeInfo() = shape;
        ASSERT_TRUE(shown.playMotion("pc_stand"));
        ASSERT_TRUE(settle(shown));
        AvatarDecorator decorator(&shown);
        jqv::FlashImageInstance& weapon = instanceOf(shown, "hum.Weapon_f");
        // Playing the motion has already decorated the clip. Clearing it makes the number of
        // sprites counted below the result of this one call.
        weapon.removeAllSprite();
        // The result is true for both objects: drawing nothing on purpose counts as handled, and
        // is not the same as a failure.
        EXPECT_TRUE(decorator.decorate(weapon, *LinkageTbl::findItem("hum.Weapon_f"), "0001"));
        ASSERT_TRUE(settle(shown));
        EXPECT_EQ(weapon.getSprites().size(), object == avatartest::kHuman ? 1u : 0u);
        jqv::FlashImageInstance& shadow = instanceOf(shown, "hum.Shadow");
        // The shadow is not cleared first, so its empty list also shows that playing the motion
        // put no sprite on it.
        EXPECT_TRUE(decorator.decorate(shadow, *LinkageTbl::findItem("hum.Shadow"), "0001"));
        EXPECT_TRUE(shadow.getSprites().empty());
    }
}

TEST_F(AvatarDecoratorTest, AHeadItemHidingTheFaceLeavesOnlyTheEquipmentLayersOfTheFace)
{
    // The images are all the same, as only their names are compared. The argument is ignored and
    // merely keeps the file names readable at the calls.
    const auto part = [](const std::string&) { return avatartest::png(2, 2, {100, 100, 100, 255}); };
    const std::string head = "avatar/eqp_020_001_001_m/eqp_020_001_001_m";
    const std::string face = "avatar/eqp_021_001_001_m/eqp_021_001_001_m";
    const std::string neck = "avatar/eqp_022_001_001_m/eqp_022_001_001_m";
    resourcetest::StorageContents files = avatartest::partFiles();
    // The info file beside the head item's images lists the face as hidden, which is what removes
    // the face's body images from the result.
    files.file(head + ".info", R"({"hideHairs":["Face"]})")
        .file(head + "_h_hdb_0001.png", part(""))
        .file(head + "_h_hdf_0001.png", part(""))
        .file(head + "_h_hdt_0001.png", part(""))
        .file(face + "_e_fcq_0001.png", part(""))
        .file(face + "_e_fqb_0001.png", part(""))
        .file(neck + "_n_nkb_0001.png", part(""))
        .file(neck + "_n_nkf_0001.png", part(""));
    start(files);
    jqv::Avatar& shown = avatar();
    jqv::ShapeInfo shape = avatartest::dressedShape();
    // The numbers 20, 21 and 22 match the head, face and neck paths above, so each image in the
    // result can be traced to the item it came from.
    shape.getSites()[0].setID(20, 1, 1);
    shape.getSites()[1].setID(21, 1, 1);
    shape.getSites()[3].setID(22, 1, 1);
    shown.getShapeInfo() = shape;
    ASSERT_TRUE(shown.playMotion("pc_stand"));
    ASSERT_TRUE(settle(shown));

    // None of the names comes from a body directory, so the bare face is gone while the
    // equipment's layers remain. The back layers have the low orders and the front ones the high:
    // the upper-body item's neck parts at 3 and 16 enclose those of the neck item at 4 and 15,
    // with the head and face items between them. The matcher also fails on an extra sprite or a
    // changed sequence.
    EXPECT_THAT(imagesOf(instanceOf(shown, "hum.Face_ceo")),
                ::testing::ElementsAre("3 avatar/eqp_012_003_001_m/eqp_012_003_001_m_u_nkb_0001.png",
                                       "4 " + neck + "_n_nkb_0001.png", "5 " + head + "_h_hdb_0001.png",
                                       "8 " + head + "_h_hdf_0001.png", "13 " + head + "_h_hdt_0001.png",
                                       "14 " + face + "_e_fcq_0001.png", "15 " + neck + "_n_nkf_0001.png",
                                       "16 avatar/eqp_012_003_001_m/eqp_012_003_001_m_u_nkf_0001.png"));
}

} // namespace
