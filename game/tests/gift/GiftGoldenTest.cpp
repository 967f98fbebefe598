// The gift box page with a masked money gift and marked selections, and the sell confirmation, on
// the software device, checked against their committed pictures (VARDEL_UPDATE_GOLDEN=1 rewrites them).
#include "GiftFixture.h"

#include "gift/GiftPageSellWindow.h"
#include "gui/SolidColorRectangle.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextureResource.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

namespace {

// Adds pixel access to the gift fixture. Both tests call startCached instead of startGift, then
// compare the finished screen with a stored picture.
class GiftGoldenTest : public GiftFixture {
protected:
    // The pictures come from the cache, so that no frame depends on how long the loader takes.
    void startCached()
    {
        // The pixel device is chosen before the shop starts and the textures load, so both work
        // with it.
        m_pPixels = &harness().usePixels();
        startGift();
        for (const char* path : {"gui/gift/button.png", "gui/gift/error.png", "gui/gift/frame.png",
                                 "gui/gift/giftSell/popup_sozaidodai.png", "gui/gift/001_002_00003.png"}) {
            // Blocks until the picture is loaded. Keeping the pointer in m_cached holds the
            // texture for the rest of the test, so the windows find it ready.
            m_cached.push_back(jqv::ResourceManager::loadBlockWait<jqv::TextureResource>(path));
            ASSERT_NE(m_cached.back(), nullptr) << path;
        }
    }

    // Turns the middle of the component's own area into world coordinates and reads that pixel,
    // dropping fractions. The result is the finished colour there, with whatever is drawn on top.
    engine::Color4B colourAtCentre(const jqv::gui::Component* pComponent) const
    {
        const engine::Size& size = pComponent->getContentSize();
        const engine::Vec2 at =
            pComponent->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        return m_pPixels->screenPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    }

    // Belongs to the harness and is null until startCached has run.
    engine::gfx::SoftwareDevice* m_pPixels = nullptr;
    std::vector<std::shared_ptr<jqv::Resource>> m_cached;
};

TEST_F(GiftGoldenTest, TheGiftBoxShowsItsMaskAndTheSelectionMarks)
{
    startCached();
    // 9999000 + 2000 = 10001000 passes the cap, so the money gift at index 0 is masked.
    setMoney(9999000);
    jqv::gui::WindowManager::createWindow<jqv::GiftPageWindow>(nullptr, engine::Rect(0, 0, 720, 1104));
    const std::shared_ptr<jqv::GiftPageWindow> pWindow = openedWindow<jqv::GiftPageWindow>();
    ASSERT_NE(pWindow, nullptr);
    deliverPage(page({money(0, 2000), item(1, 1), item(2, 1), gem(3), item(4, 2)}, 1, 2));
    tapGift(*pWindow, 1);
    tapGift(*pWindow, 2);
    harness().step(3);
    const auto& records = pWindow->getRecords();
    ASSERT_TRUE(records[0].isMasked());
    // Type 1 marks a gift selected for receiving; the selling mode uses 3.
    EXPECT_EQ(records[1].getSelectImage().getVisibleType(), 1);
    const engine::Color4B masked = colourAtCentre(records[0].getBlackMask());
    // Record 3 is the gem gift, whose mask is not shown. The same spot read there gives the
    // unmasked colour, which must have more red than the masked one.
    const engine::Color4B plain = colourAtCentre(records[3].getBlackMask());
    EXPECT_LT(masked.r, plain.r);
    EXPECT_TRUE(engine::testing::matchesGolden(
        *m_pPixels, testkit::sourcePath(VARDEL_GIFT_GOLDEN_DIR "/gift_box_mask_and_marks.png")));
}

TEST_F(GiftGoldenTest, TheSellConfirmationShowsTheItemsAndTheEmptyCells)
{
    startCached();
    jqv::GiftPageSellWindow::CreateParam param;
    param.rect = engine::Rect(0, 0, 720, 1104);
    // Seven items at 100 make the total of 700 and leave three empty cells in the second row of
    // five.
    for (int i = 0; i < 7; ++i) {
        param.gifts.push_back(item(i, 1, 1, 100));
    }
    jqv::GiftPageSellWindow::createOrOpen(param);
    const std::shared_ptr<jqv::GiftPageSellWindow> pWindow = openedWindow<jqv::GiftPageSellWindow>();
    ASSERT_NE(pWindow, nullptr);
    // Lets the opening motion end, so that the picture is taken from a window at rest.
    harness().runFor(0.5);
    EXPECT_EQ(pWindow->getTotalLabel()->getText(), "700");
    EXPECT_TRUE(engine::testing::matchesGolden(
        *m_pPixels, testkit::sourcePath(VARDEL_GIFT_GOLDEN_DIR "/gift_sell_confirm.png")));
}

} // namespace
