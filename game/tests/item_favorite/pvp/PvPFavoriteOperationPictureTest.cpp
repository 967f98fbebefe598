/*
 * Draws the PvP save window into real pixels and compares it with a stored picture. The fixture's
 * layout gives no useful positions, so the test moves the parts into view itself before it samples
 * a pixel and compares the whole image.
 */
#include "item_favorite/pvp/PvPFavoriteOperation.h"

#include "PvPFavoriteFixture.h"

#include "engine/testing/GoldenImage.h"
#include "gui/Image.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item_gui/ItemCostGui.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

const engine::Color4B kWeaponSlot(200, 40, 40, 255);

class PvPFavoriteOperationPictureTest : public pvpfavoritetest::PvPFavoriteFixture {
protected:
    // Pixel drawing and the colour of the empty weapon slot are set before the fixture starts, so
    // that the window is built with both.
    void SetUp() override
    {
        harness().usePixels();
        m_slotColors[EquipmentIcon::getEmptyIconFileName(EquipmentIcon::kEmptyWeapon)] = kWeaponSlot;
        startPvPFavorites();
    }

    // Takes the middle of the view in its own coordinates and converts it to the screen, so the
    // result holds wherever the parents are placed.
    engine::Color4B centreOf(const gui::Component& view)
    {
        const engine::Vec2 centre = view.convertToWorldSpace(
            engine::Vec2(view.getContentSize().width / 2, view.getContentSize().height / 2));
        return harness().pixels()->screenPixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    }

    // Puts the node's origin at (x, y) on the screen.
    static void placeAt(engine::Node& node, float x, float y)
    {
        // The position is converted into the parent's space, so the node needs a parent and the
        // parent must already be in its final place.
        node.setPosition(node.getParent()->convertToNodeSpace(engine::Vec2(x, y)));
    }
};

TEST_F(PvPFavoriteOperationPictureTest, TheSaveWindowDrawsItsEmptyWeaponSlotsAndItsCost)
{
    PvPFavoriteOperation::createOrOpen(std::make_shared<PvPFavoriteOperation::CreateParam>(
        PvPFavoriteOperation::kSave, dataSet(), set(1), engine::Rect(0, 0, 720, 1104), nullptr));
    settle();
    const auto pWindow = stacked<PvPFavoriteOperation>();
    ASSERT_NE(pWindow, nullptr);
    harness().step(30);
    // The fixture layout has no placement of its own: the scrolling body, two icons and the cost are
    // put on the screen here.
    gui::Component& body = *pWindow->getRoot()->findChildComponentByName("scrollList");
    // With the anchor at the lower left corner, the position given next is that corner. The body
    // moves before the icons inside it, and a frame is stepped in between.
    body.setAnchorPoint(engine::Vec2(0.0F, 0.0F));
    placeAt(body, 40.0F, 200.0F);
    harness().step(1);
    placeAt(*pWindow->getWeaponIcons()[0]->getView(), 140.0F, 500.0F);
    placeAt(*pWindow->getProtectorIcons()[0]->getView(), 340.0F, 500.0F);
    placeAt(*pWindow->getRoot()->findChildComponentByName("group_equip_cost"), 200.0F, 800.0F);
    harness().step(1);
    EXPECT_EQ(centreOf(*pWindow->getWeaponIcons()[0]->getEmptyIcon()), kWeaponSlot);
    EXPECT_TRUE(pWindow->getProtectorIcons()[0]->isLocked());
    EXPECT_TRUE(engine::testing::matchesGolden(
        *harness().pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR "/pvp_favorite_operation_save.png")));
}

} // namespace
} // namespace jqv
