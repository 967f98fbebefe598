/*
 * Draws the save window with real pixels and checks that its empty weapon and armour slots reach
 * the screen. SetUp gives the two empty icon images distinct flat colours, the test moves the
 * icons to clear positions, and centreOf() reads back the pixel in the middle of each.
 */
#include "item_favorite/FavoriteOperation.h"

#include "../item/favorite/FavoriteFixture.h"

#include "gui/Image.h"
#include "item/equipment/icon/EquipmentIcon.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace jqv {
namespace {

const engine::Color4B kWeaponSlot(200, 40, 40, 255);
const engine::Color4B kUpperSlot(40, 200, 40, 255);

class FavoriteOperationPictureTest : public favoritetest::FavoriteFixture {
protected:
    void SetUp() override
    {
        // Pixel mode and colours are set before startFavorites(), so the fixture starts with both
        // in place.
        harness().usePixels();
        m_slotColors[EquipmentIcon::getEmptyIconFileName(EquipmentIcon::kEmptyWeapon)] = kWeaponSlot;
        m_slotColors[EquipmentIcon::getEmptyIconFileName(EquipmentIcon::kEmptyProtector1)] = kUpperSlot;
        startFavorites();
    }

    // The middle is taken in the view's own space and then converted, so offsets of its ancestors
    // are included.
    engine::Color4B centreOf(const gui::Component& view)
    {
        const engine::Vec2 centre = view.convertToWorldSpace(
            engine::Vec2(view.getContentSize().width / 2, view.getContentSize().height / 2));
        return harness().pixels()->screenPixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    }

    // Puts the node's origin at (x, y) on the screen.
    static void placeAt(engine::Node& node, float x, float y)
    {
        // setPosition() works in the parent's space, so the node must already have a parent.
        node.setPosition(node.getParent()->convertToNodeSpace(engine::Vec2(x, y)));
    }
};

TEST_F(FavoriteOperationPictureTest, TheSaveWindowDrawsItsEmptyWeaponAndArmourSlots)
{
    // No weapons or armour are set, so the icons fall back to their empty images.
    FavoriteSet empty;
    empty.slot = 1;
    empty.job = 3;
    FavoriteOperation::createOrOpen(std::make_shared<FavoriteOperation::CreateParam>(
        engine::Rect(0, 0, 720, 1104), FavoriteOperation::kSave, m_pInventory, 1, empty, nullptr, nullptr));
    settle();
    const auto pWindow = stacked<FavoriteOperation>();
    ASSERT_NE(pWindow, nullptr);
    harness().step(30);
    // The fixture layout has no placement of its own: the scrolling body and two icons are put on the
    // screen here.
    gui::Component& body = *pWindow->getRoot()->findChildComponentByName("scrollList");
    body.setAnchorPoint(engine::Vec2(0.0F, 0.0F));
    // The body is placed before the icons: placeAt() converts through the parent's current
    // transform, and moving an ancestor later would carry an icon off its point.
    placeAt(body, 40.0F, 200.0F);
    harness().step(1);
    placeAt(*pWindow->getWeaponIcons()[1]->getView(), 140.0F, 500.0F);
    placeAt(*pWindow->getProtectorIcons()[0]->getView(), 340.0F, 500.0F);
    harness().step(1);
    // The picture is written only when the variable is set; the pixel checks below run either way.
    if (const char* pDirectory = std::getenv("VARDEL_SHOT_DIR")) {
        EXPECT_TRUE(harness().screenshot(std::string(pDirectory) + "/favorite_operation_save.png"));
    }
    EXPECT_EQ(centreOf(*pWindow->getWeaponIcons()[1]->getEmptyIcon()), kWeaponSlot);
    EXPECT_EQ(centreOf(*pWindow->getProtectorIcons()[0]->getEmptyIcon()), kUpperSlot);
}

} // namespace
} // namespace jqv
