/*
 * Opens the sell confirmation and the change equipment screen over the same seven made-up items
 * and checks what they show. The constructor prepares the pixel device, pictures, local storage,
 * layouts and item box in that order, and ends with the inventory both tests hand to their window.
 * Each test then lets the window settle, runs some time, checks sizes, a pixel or item counts, and
 * calls `shoot`. The destructor takes the windows down before the data they use.
 */
#include "item_change/ChangeEquipment.h"
#include "item_change/SellEquipmentConfirm.h"

#include "ChangeWindowFixture.h"

#include "game/testing/resource/DdsFileWriter.h"

#include "gui/Image9Slice.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ItemSrcOne.h"
#include "item/WorkingItemInventory.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOneView.h"
#include "item_gui/SellEquipmentIcon.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "testing/files/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace jqv {
namespace {

std::string dds()
{
    DdsFileWriter file = DdsFileWriter::rgba8(4, 4);
    // Four by four pixels of four bytes make 64 bytes, and 255 in each of them gives opaque white.
    file.pixels.assign(4 * 4 * 4, 255);
    const std::vector<std::uint8_t> bytes = file.bytes();
    return std::string(bytes.begin(), bytes.end());
}

// The two screens drawn on the software device; with VARDEL_SHOT_DIR set their pictures are written.
class ChangeScreenPictureTest : public changetest::ChangeWindowFixture {
protected:
    ChangeScreenPictureTest()
    {
        // `pixelAt` and `shoot` read the device chosen here, so the choice comes before any window
        // is made.
        harness().usePixels();
        for (const char* path : {SellEquipmentIcon::kMedalPicture, SellEquipmentIcon::kPlusPicture,
                                 SellEquipmentIcon::kLimitPicture}) {
            // The icon pictures are named by constants of `SellEquipmentIcon` and not by
            // `codePictures`, so `startChange` would not provide them.
            m_extra.file(path, dds());
        }
        // Storage is pointed at the temporary directory before it is initialized and an account is
        // loaded, which keeps the test's data apart from a real user's.
        LocalStorageUserAccessor::configure(m_data.path(), "1");
        LocalStorageUserAccessor::initialize();
        LocalStorageUserAccessor::loadAccount("A");
        startChange();
        std::vector<std::shared_ptr<ItemOne>> items;
        // The seven items differ in their numbers: the third argument runs from 1002004 to
        // 1002010, and the last is 2 for uid 1, 7 for uid 6 and back to 1 for uid 7. The 101
        // matches the category the change screen test asks for.
        for (uidItemUID uid = 1; uid <= 7; ++uid) {
            auto pItem =
                equipmenttest::item(uid, 101, 1002003 + static_cast<int>(uid), 1 + static_cast<int>(uid % 7));
            pItem->src->npcShopBuy = 10;
            // Region 9 and a job value with all bits set match the masks `1U << 9` and
            // `0xFFFFFFFF` of the change screen test. Altering either can drop items from the
            // seven it expects.
            pItem->src->equipRegion = 9;
            pItem->src->job = 0xFFFFFFFFU;
            items.push_back(pItem);
        }
        ItemBoxManager::initialize();
        // The box has to be announced before it can be fetched and filled on the next line.
        ItemBoxManager::receiveItemBoxInfo(1, {ITEM_BOX_TYPE_INVENTORY});
        ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY)->receiveInfo(std::move(items));
        m_pInventory = std::make_shared<WorkingItemInventory>(
            std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>(), true);
    }

    ~ChangeScreenPictureTest() override
    {
        // Windows go first because they were given the inventory. The inventory, the item boxes
        // and the storage follow, in the reverse of the order they were set up.
        gui::WindowManager::terminateAllWindowSync();
        m_pInventory.reset();
        ItemBoxManager::terminate();
        LocalStorageUserAccessor::clear();
    }

    void shoot(const std::string& name)
    {
        // Without the variable nothing is written and the test's other checks still count. A
        // failed write is reported but does not stop the test.
        if (const char* pDirectory = std::getenv("VARDEL_SHOT_DIR")) {
            EXPECT_TRUE(harness().screenshot(std::string(pDirectory) + "/" + name));
        }
    }

    engine::Color4B pixelAt(const gui::Component& component, float x, float y)
    {
        // Takes a point in the component's own coordinates, converts it to world space and cuts
        // the fractions off. World units are used directly as screen pixels.
        const engine::Vec2 at = component.convertToWorldSpace(engine::Vec2(x, y));
        return harness().pixels()->screenPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    testkit::TemporaryDirectory m_data{"change-pictures"};
    std::shared_ptr<WorkingItemInventory> m_pInventory;
};

TEST_F(ChangeScreenPictureTest, TheSellConfirmationIsDrawn)
{
    SellEquipmentConfirm::CreateParam param;
    param.rect = engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F);
    param.itemUIDs = {1, 2, 3, 4, 5, 6, 7};
    param.inventory = m_pInventory;
    SellEquipmentConfirm::createOrOpen(param);
    settle();
    // The window gets 0.6 seconds to finish opening before its size and pixels are read.
    harness().runFor(0.6);
    const std::shared_ptr<SellEquipmentConfirm> pWindow = stacked<SellEquipmentConfirm>();
    ASSERT_TRUE(pWindow);
    // The background, 200 points taller, is drawn in the fixture picture's grey up to its top edge.
    const gui::Component& background = *pWindow->getPart("imageBG");
    const engine::Size size = background.getContentSize();
    EXPECT_EQ(size.height, 900.0F);
    // The point lies 20 in from the right and top edges, within the 200 added to the layout's 700,
    // so a background that had not grown would miss it. The 120 grey of the `codePictures` files
    // is a different picture.
    EXPECT_EQ(pixelAt(background, size.width - 20.0F, size.height - 20.0F), engine::Color4B(90, 90, 90, 255));
    shoot("sell_confirmation.png");
}

TEST_F(ChangeScreenPictureTest, TheChangeEquipmentScreenIsDrawn)
{
    auto pEvent = cc_make_shared(ChangeEquipment::Event::create());
    pEvent->inventory = m_pInventory;
    pEvent->currentUID = 1;
    // Bit 9 stands for the `equipRegion` of 9 given to the items.
    pEvent->equipRegionMask = 1U << 9;
    pEvent->jobMask = 0xFFFFFFFFU;
    pEvent->sourceBoxes = {ITEM_BOX_TYPE_INVENTORY};
    pEvent->categories = {101};
    std::shared_ptr<ChangeEquipment> pScreen;
    // The callback stores the screen in a local variable by reference, so `pScreen` is checked
    // after the window has had time to run.
    gui::WindowManager::createWindow<ChangeEquipment>(
        [&](const std::shared_ptr<ChangeEquipment>& pMade) { pScreen = pMade; },
        engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F), nullptr, nullptr, nullptr, pEvent);
    settle();
    harness().runFor(1.5);
    ASSERT_TRUE(pScreen);
    // All seven items are expected, including uid 1, which is also passed as `currentUID`.
    EXPECT_EQ(pScreen->getBoardList()->getDisplayItems().size(), 7U);
    ASSERT_FALSE(pScreen->getBoardList()->getVisibleViews().empty());
    EXPECT_TRUE(pScreen->getTargetView()->isVisible());
    shoot("change_equipment.png");
}

} // namespace
} // namespace jqv
