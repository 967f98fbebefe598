/*
 * Draws five equipment icons side by side and compares the rendered pixels with a stored picture.
 * SetUp() packs generated images and starts the gui with a layout in which the marks have their
 * own colours; iconAt() then places an icon and keeps it in m_icons. The test puts the icons into
 * different states, waits until the item pictures have loaded, and only then takes the pixels. The
 * wait goes through m_icons, so an icon made without iconAt() would not be waited for.
 */
#include "../EquipmentGuiFixture.h"

#include "item/equipment/icon/EquipmentIcon.h"

#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <vector>

namespace {

using equipmenttest::image;
using equipmenttest::label;
using jqv::EquipmentIcon;
using jqv::EquipmentIconInfo;
using jqv::ItemElementType;

constexpr const char* kWeaponPicture = "icon/item/wpn_001_002_003/wpn_001_002_003_icon.png";

// Returns a layout fragment that starts with a comma, so it has to follow an earlier field; at(45,
// 45) gives ", position = {45, 45}".
std::string at(int x, int y)
{
    return ", position = {" + std::to_string(x) + ", " + std::to_string(y) + "}";
}

// The icon layout with a picture of its own colour on every mark, each in a corner of its own.
std::string markedIconLayout()
{
    using equipmenttest::button;
    using equipmenttest::group;
    // The empty and locked marks share the centre, and the level and cost frames share (60, 12).
    // Each pair holds alternatives that are not shown together, so neither covers the other.
    return equipmenttest::layout(equipmenttest::root(
        {button("TouchButton", {image("Drawing")}), group("IconFrame", {}, at(45, 45)),
         image("EmptyIcon", "mark/empty.png", at(45, 45)), image("LockedIcon", "mark/locked.png", at(45, 45)),
         image("SpecialRareIcon", "", at(12, 78)),
         group("LevelFrame", {image("LevelBG", equipmenttest::kLevelBackground), label("Level")}, at(60, 12)),
         group("EquipCostFrame", {image("EquipCostImage")}, at(60, 12)),
         image("GiftIcon", "mark/gift.png", at(78, 78)), image("MasterIcon", "mark/master.png", at(12, 12)),
         group("EffectBase")},
        90, 90));
}

class EquipmentIconGoldenTest : public equipmenttest::EquipmentGuiFixture {
protected:
    void SetUp() override
    {
        harness().usePixels();
        resourcetest::StorageContents package;
        package.file(kWeaponPicture, png(40, 40, [](int x, int y) {
                         // A gradient, unlike a flat colour, makes a shifted or mirrored picture
                         // visible in the comparison. With 40 pixels a side the largest value is 6
                         // * 39 = 234, which still fits into a byte.
                         return engine::Color4B(static_cast<std::uint8_t>(6 * x),
                                                static_cast<std::uint8_t>(6 * y), 160, 255);
                     }));
        const struct {
            const char* path;
            engine::Color4B color;
        } marks[] = {
            {"mark/empty.png", engine::Color4B(90, 90, 90, 255)},
            {"mark/locked.png", engine::Color4B(140, 0, 140, 255)},
            {"mark/gift.png", engine::Color4B(255, 140, 0, 255)},
            {"mark/master.png", engine::Color4B(255, 255, 255, 255)},
        };
        for (const auto& mark : marks) {
            package.file(mark.path, png(20, 20, mark.color));
        }
        start(package, markedIconLayout());
    }

    // An icon with its lower-left corner at (x, y) on the screen: the view centres on its parent.
    EquipmentIcon* iconAt(float x, float y)
    {
        // The parent has no size and stands where the icon's centre belongs: x = 10 puts it at 55,
        // and the 90 wide view then spans 10 to 100.
        jqv::gui::Component* pParent = placed(x + 45, y + 45, 0, 0);
        m_pRoot->addChildComponent(pParent);
        m_icons.push_back(jqv::cc_make_shared(EquipmentIcon::create(pParent)));
        return m_icons.back().get();
    }

    static EquipmentIconInfo weapon(int rarity, ItemElementType element, int level, int levelCapStep)
    {
        return EquipmentIconInfo(0, 1002003, 101, element, rarity, level, 50, levelCapStep, 7, {}, {});
    }

    std::vector<std::shared_ptr<EquipmentIcon>> m_icons;
};

TEST_F(EquipmentIconGoldenTest, IconsCarryingTheirMarks)
{
    iconAt(10, 10);
    iconAt(110, 10)->setLocked(false);

    EquipmentIcon* pLevel = iconAt(210, 10);
    pLevel->setLocked(false);
    pLevel->setupIcon(weapon(1, ItemElementType::kFire, 12, 0));
    pLevel->setEnabledLevel(true);

    EquipmentIcon* pSpecial = iconAt(310, 10);
    pSpecial->setLocked(false);
    pSpecial->setupIcon(weapon(3, ItemElementType::kWater, 30, 1));
    pSpecial->setEnabledLevel(true);
    pSpecial->setEnabledSpecialRarityIcon(true);
    pSpecial->setGift(true);

    EquipmentIcon* pMaster = iconAt(410, 10);
    pMaster->setLocked(false);
    pMaster->setupIcon(weapon(7, ItemElementType::kLight, 50, 2));
    pMaster->setEnabledLevel(true);
    pMaster->setEnabledSpecialRarityIcon(true);

    ASSERT_TRUE(harness().runUntil(
        [this] {
            for (const auto& pIcon : m_icons) {
                auto* pPicture = pIcon->getIconFrame()->findChildComponentByTag<jqv::gui::Image>(
                    EquipmentIcon::kPictureTag);
                // The first two icons are never set up, so an icon without a picture counts as
                // ready; a picture that does not show the weapon file yet keeps the wait going.
                if (pPicture && pPicture->getResourcePath() != kWeaponPicture) {
                    return false;
                }
            }
            return true;
        },
        500));
    harness().step(2);
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(),
                                               testkit::sourcePath(VARDEL_GOLDEN_DIR "/icon_marks.png")));
}

} // namespace
