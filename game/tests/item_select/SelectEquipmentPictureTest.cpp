// The equipment select screen drawn on the software device once its opening animation has run.
#include "SelectEquipmentFixture.h"

#include "item/equipment/icon/EquipmentIcon.h"
#include "item_select/SelectArmorPage.h"

#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace jqv {
namespace {

// Each empty picture is filled with one opaque colour of its own, so a single pixel from its
// middle tells which picture was drawn.
const engine::Color4B kEmptyWeapon(200, 40, 40, 255);
const engine::Color4B kEmptyLower(40, 40, 200, 255);
const engine::Color4B kEmptyHead(200, 200, 40, 255);

class SelectEquipmentPictureTest : public selecttest::SelectEquipmentFixture {
protected:
    void SetUp() override
    {
        // Pixel drawing is switched on and the three coloured pictures are added before
        // startScreen prepares the rest.
        harness().usePixels();
        m_extra.file("gui/Equipment/soubi_parts04.png", png(80, 80, kEmptyWeapon))
            .file("gui/Equipment/soubi_parts06.png", png(80, 80, kEmptyLower))
            .file("gui/Equipment/soubi_parts07.png", png(80, 80, kEmptyHead));
        startScreen();
    }

    // The fixture's layouts give no positions: centre the screen's root and its pager on the screen and
    // spread the armour page's icons, all at their frames' origin, over rows.
    static void placeParts(const SelectEquipment& screen)
    {
        // 360, 552 is the middle of the 720 by 1104 rectangle that open gives the screen.
        screen.getRoot()->setPosition(engine::Vec2(360.0F, 552.0F));
        screen.getRoot()
            ->findChildComponentByName<gui::Component>("ContentPage")
            ->setPosition(engine::Vec2(360.0F, 552.0F));
        const SelectArmorPage& page = *screen.getArmorPage();
        const std::pair<const SelectArmorPage::Icons*, float> rows[] = {{&page.getWeaponIcons(), 850.0F},
                                                                        {&page.getProtectorIcons(), 700.0F},
                                                                        {&page.getAccessoryIcons(), 550.0F}};
        for (const auto& [pIcons, y] : rows) {
            float x = 100.0F;
            for (const auto& pIcon : *pIcons) {
                engine::Node& view = *pIcon->getView();
                // The wanted point is on the screen, while a position counts in the parent's
                // space, hence the conversion. Weapon icons 0 to 4 land at x 100, 210, 320, 430
                // and 540, a step wider than the 80 pixels of an empty picture.
                view.setPosition(view.getParent()->convertToNodeSpace(engine::Vec2(x, y)));
                x += 110.0F;
            }
        }
    }

    // Samples the place of the empty picture whatever the slot currently shows, which lets the
    // same helper check a worn slot for a different colour.
    engine::Color4B centreOf(const EquipmentIcon& icon)
    {
        const gui::Component& view = *icon.getEmptyIcon();
        const engine::Vec2 centre = view.convertToWorldSpace(
            engine::Vec2(view.getContentSize().width / 2, view.getContentSize().height / 2));
        return harness().pixels()->screenPixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    }
};

TEST_F(SelectEquipmentPictureTest, TheOpenedScreenDrawsItsEmptySlots)
{
    const auto pScreen = open();
    ASSERT_TRUE(pScreen);
    // The opening animation moves parts, so it has to be over before placeParts sets positions;
    // the short run afterwards draws the parts at their new places.
    settle(120);
    placeParts(*pScreen);
    const SelectArmorPage& page = *pScreen->getArmorPage();
    harness().runFor(0.2);

    // Slot 0 holds the fixture's weapon, so slots 1 and 4 stand for the empty ones.
    EXPECT_EQ(centreOf(*page.getWeaponIcons()[1]), kEmptyWeapon);
    EXPECT_EQ(centreOf(*page.getWeaponIcons()[4]), kEmptyWeapon);
    // The upper protector is worn; the lower slot shows its empty picture.
    EXPECT_NE(centreOf(*page.getProtectorIcons()[0]), kEmptyLower);
    EXPECT_EQ(centreOf(*page.getProtectorIcons()[1]), kEmptyLower);
    EXPECT_EQ(centreOf(*page.getAccessoryIcons()[0]), kEmptyHead);
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR) +
                                                                        "/equipment_select.png"));
    // The extra screenshot is written only when the variable names a directory; without it the
    // golden comparison above is the last check.
    if (const char* pDirectory = std::getenv("VARDEL_SHOT_DIR")) {
        EXPECT_TRUE(harness().screenshot(std::string(pDirectory) + "/equipment_select.png"));
    }
}

} // namespace
} // namespace jqv
