/*
 * Renders the armour and auxiliary pages and reads pixels back from the screen. Every empty-slot
 * picture is a single colour, so the colour at a point tells which picture was drawn there. SetUp
 * switches the harness to pixels and registers the pictures before it starts the pages. The tests
 * then move the icons or the grid to known places, refresh the page, let some frames run and only
 * then sample the screen.
 */
#include "item_select/SelectArmorPage.h"
#include "item_select/SelectAuxiliaryPage.h"

#include "SelectPagesFixture.h"

#include "gui/GridView.h"
#include "gui/Image.h"
#include "item/equipment/icon/EquipmentIcon.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace jqv {
namespace {

using equipmenttest::item;

// The empty-slot pictures, one colour each: weapon, upper, lower, head, arm, leg, auxiliary.
const std::pair<const char*, engine::Color4B> kEmptyPictures[] = {
    {"gui/Equipment/soubi_parts04.png", engine::Color4B(200, 40, 40, 255)},
    {"gui/Equipment/soubi_parts05.png", engine::Color4B(40, 200, 40, 255)},
    {"gui/Equipment/soubi_parts06.png", engine::Color4B(40, 40, 200, 255)},
    {"gui/Equipment/soubi_parts07.png", engine::Color4B(200, 200, 40, 255)},
    {"gui/Equipment/soubi_parts08.png", engine::Color4B(200, 40, 200, 255)},
    {"gui/Equipment/soubi_parts09.png", engine::Color4B(40, 200, 200, 255)},
    {"gui/Equipment/soubi_parts10.png", engine::Color4B(160, 160, 160, 255)},
};

class SelectPagesPictureTest : public selecttest::SelectPagesFixture {
protected:
    void SetUp() override
    {
        harness().usePixels();
        for (const auto& [path, color] : kEmptyPictures) {
            m_extra.file(path, png(80, 80, color));
        }
        startPages();
    }

    // Takes the middle of the empty picture in its own coordinates, (40, 40) for a view of 80 by
    // 80, and converts it to the screen. The result is whatever colour is visible at that point,
    // so an icon covered by something else or hidden does not give its picture's colour.
    engine::Color4B centreOf(const EquipmentIcon& icon)
    {
        const gui::Component& view = *icon.getEmptyIcon();
        const engine::Vec2 centre = view.convertToWorldSpace(
            engine::Vec2(view.getContentSize().width / 2, view.getContentSize().height / 2));
        return harness().pixels()->screenPixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    }

    // Puts the node's origin at (x, y) on the screen.
    static void placeAt(engine::Node& node, float x, float y)
    {
        // A position is relative to the parent, so the screen point is converted first; the node
        // must already have a parent.
        node.setPosition(node.getParent()->convertToNodeSpace(engine::Vec2(x, y)));
    }

    void shot(const char* name)
    {
        // Pictures are written only when the variable names a directory, so an ordinary run leaves
        // no files. Once it is set, a screenshot that cannot be written fails the test.
        if (const char* pDirectory = std::getenv("VARDEL_SHOT_DIR")) {
            EXPECT_TRUE(harness().screenshot(std::string(pDirectory) + "/" + name));
        }
    }
};

TEST_F(SelectPagesPictureTest, TheArmourPageDrawsItsEmptySlotsInRows)
{
    ItemBoxManager::receiveItemBoxCapacity(ITEM_BOX_TYPE_WEAPON, 5, 5);
    fill(ITEM_BOX_TYPE_WEAPON, {item(11, 101, 1001)});
    // The order has three entries: slot 0 holds item 11, slots 1 and 2 are empty, and slots 3 and
    // 4 lie past its end. The checks below use slot 1 as an empty one and slot 4 as a locked one.
    ItemBoxManager::receiveLoadWeaponOrder({11, 0, 0});
    const auto pSet = dataSet();
    const engine::RefPtr<SelectArmorPage> pPage(
        SelectArmorPage::create(m_pWindows.get(), engine::Size(720, 1280), pSet, m_pPvPSet));
    ASSERT_TRUE(pPage);
    // Rows lie 150 apart and icons 110 apart, more than the 80 of a picture, so no picture covers
    // the centre of another.
    const std::pair<const SelectArmorPage::Icons*, float> rows[] = {{&pPage->getWeaponIcons(), 1000.0F},
                                                                    {&pPage->getProtectorIcons(), 850.0F},
                                                                    {&pPage->getAccessoryIcons(), 700.0F}};
    for (const auto& [pIcons, y] : rows) {
        float x = 100.0F;
        for (const auto& pIcon : *pIcons) {
            placeAt(*pIcon->getView(), x, y);
            x += 110.0F;
        }
    }
    pPage->refresh();
    // The refreshed icons reach the screen only when frames are drawn, so this has to come before
    // the first pixel is read.
    harness().runFor(0.2);
    EXPECT_EQ(centreOf(*pPage->getWeaponIcons()[1]), kEmptyPictures[0].second);
    // Indexes count from zero: the second protector slot is the lower one, and the third accessory
    // slot below is the leg.
    EXPECT_EQ(centreOf(*pPage->getProtectorIcons()[1]), kEmptyPictures[2].second);
    EXPECT_EQ(centreOf(*pPage->getAccessoryIcons()[2]), kEmptyPictures[5].second);
    // Slots past the order are locked and show no empty picture.
    EXPECT_NE(centreOf(*pPage->getWeaponIcons()[4]), kEmptyPictures[0].second);
    shot("equipment_select_armor.png");
}

TEST_F(SelectPagesPictureTest, TheAuxiliaryPageDrawsItsGridOfSlots)
{
    // 8 open slots out of at most 12: the page makes an icon for all 12, and the last one, index
    // 11, lies past the open ones and is locked.
    ItemBoxManager::receiveItemBoxCapacity(ITEM_BOX_TYPE_AUXILIARY, 8, 12);
    const auto pSet = dataSet();
    const engine::RefPtr<SelectAuxiliaryPage> pPage(
        SelectAuxiliaryPage::create(m_pWindows.get(), engine::Size(720, 1280), pSet, nullptr));
    ASSERT_TRUE(pPage);
    placeAt(*pPage->getGrid(), 80, 400);
    // Entered by hand, as no screen does it in this test; the onExit() at the end is its
    // counterpart.
    pPage->onEnter();
    pPage->refresh(true);
    harness().runFor(0.2);
    ASSERT_EQ(pPage->getIcons().size(), 12U);
    // Some of the grid's empty slots are drawn with the auxiliary picture.
    int shown = 0;
    // The grid decides where its slots lie, so the whole screen is sampled at every eighth pixel,
    // 90 by 160 points. A picture 80 pixels wide and high cannot slip between them, and one hit is
    // enough.
    for (int y = 0; y < 1280; y += 8) {
        for (int x = 0; x < 720; x += 8) {
            shown += harness().pixels()->screenPixel(x, y) == kEmptyPictures[6].second ? 1 : 0;
        }
    }
    EXPECT_GT(shown, 0);
    ASSERT_TRUE(pPage->getIcons()[11]);
    EXPECT_TRUE(pPage->getIcons()[11]->isLocked());
    shot("equipment_select_auxiliary.png");
    pPage->onExit();
}

} // namespace
} // namespace jqv
