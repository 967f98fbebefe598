/*
 * Checks how the shape page spreads the items of the shape box over its slots by category, and
 * when it locks them. The tests change the working inventory behind a page that already exists and
 * then call refresh(), after which the icons must match the box.
 */
#include "item_select/SelectShapePage.h"

#include "SelectPagesFixture.h"

#include "item/equipment/icon/EquipmentIcon.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

using equipmenttest::item;

class SelectShapePageTest : public selecttest::SelectPagesFixture {
protected:
    void SetUp() override { startPages(); }
};

TEST_F(SelectShapePageTest, EachShapeSlotShowsTheLastItemOfItsCategory)
{
    fill(ITEM_BOX_TYPE_SHAPE, {item(41, 201, 4101), item(42, 301, 4201), item(43, 950, 4301)});
    fill(ITEM_BOX_TYPE_INVENTORY, {item(44, 201, 4401)});
    const auto pSet = dataSet();
    const engine::RefPtr<SelectShapePage> pPage(
        SelectShapePage::create(m_pRoot.get(), engine::Size(720, 1280), pSet));
    ASSERT_TRUE(pPage);
    // Until the first refresh the slots stay locked, even though the box already holds items.
    for (const auto& pIcon : pPage->getShapeIcons()) {
        EXPECT_TRUE(pIcon->isLocked());
    }
    // A second upper item later in the list replaces the first.
    m_pInventory->moveItemTo(*working(ITEM_BOX_TYPE_INVENTORY).findInfo(44), ITEM_BOX_TYPE_SHAPE);
    pPage->refresh();
    // Expected icon per slot, 0 for an empty one. Items 41 and 44 share category 201, so the later
    // 4401 wins slot 0; category 301 goes to slot 2, and 950 belongs to no slot.
    const int shown[] = {4401, 0, 4201, 0, 0};
    for (std::size_t slot = 0; slot < SelectShapePage::kShapeCount; ++slot) {
        SCOPED_TRACE(slot);
        const EquipmentIcon& icon = *pPage->getShapeIcons()[slot];
        EXPECT_FALSE(icon.isLocked());
        EXPECT_EQ(icon.isEmpty(), shown[slot] == 0);
        if (shown[slot] != 0) {
            EXPECT_EQ(icon.getInfo().getIconID(), shown[slot]);
        }
    }
    pPage->setTouchEnabled(false);
    // Slot 3 is empty, so the page's switch must reach slots without an item too.
    EXPECT_FALSE(pPage->getShapeIcons()[3]->getTouchButton()->isEnabled());
}

TEST_F(SelectShapePageTest, WithoutAShapeBoxEverySlotIsLocked)
{
    const auto pSet = dataSet();
    const engine::RefPtr<SelectShapePage> pPage(
        SelectShapePage::create(m_pRoot.get(), engine::Size(720, 1280), pSet));
    // The box goes after the page was made, so refresh() itself has to cope with a box that is no
    // longer there.
    m_pInventory->deleteWorkingBox(ITEM_BOX_TYPE_SHAPE);
    pPage->refresh();
    for (const auto& pIcon : pPage->getShapeIcons()) {
        EXPECT_TRUE(pIcon->isLocked());
    }
}

} // namespace
} // namespace jqv
