#include "item_gui/SellEquipmentIcon.h"

#include "detail/DetailWindowFixture.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "item/equipment/icon/EquipmentIcon.h"

#include "game/testing/resource/DdsFileWriter.h"

#include <gtest/gtest.h>

namespace jqv {
namespace {

std::string dds()
{
    // A 4 by 4 RGBA image needs 4 * 4 * 4 = 64 bytes; filling them with 255 gives opaque white.
    DdsFileWriter file = DdsFileWriter::rgba8(4, 4);
    file.pixels.assign(4 * 4 * 4, 255);
    const std::vector<std::uint8_t> bytes = file.bytes();
    return std::string(bytes.begin(), bytes.end());
}

class SellEquipmentIconTest : public detailtest::DetailWindowFixture {
protected:
    SellEquipmentIconTest()
    {
        for (const char* path : {SellEquipmentIcon::kMedalPicture, SellEquipmentIcon::kPlusPicture,
                                 SellEquipmentIcon::kLimitPicture}) {
            m_extra.file(path, dds());
        }
        startDetail();
        // Members are initialised before the constructor body runs, so the item already exists
        // here. Its entry of 5 coins is the threshold the limit test compares against.
        m_pCoined->src->sixthSenseCoinsWhenSold = {{1, 5}};
    }

    engine::RefPtr<SellEquipmentIcon> make(const std::shared_ptr<ItemOne>& pItem)
    {
        SellEquipmentIcon::CreateParam param;
        param.item = pItem;
        // The lambda captures the fixture, so an icon must not outlive it; the tests keep theirs
        // in locals.
        param.changed = [this] { ++m_changes; };
        return engine::RefPtr<SellEquipmentIcon>(SellEquipmentIcon::create(param));
    }

    std::shared_ptr<ItemOne> m_pCoined = equipmenttest::item(5, 101, 1002003, 3);
    int m_changes = 0;
};

TEST_F(SellEquipmentIconTest, AnItemWithoutCoinsShowsOnlyTheIcon)
{
    const engine::RefPtr<SellEquipmentIcon> pIcon = make(equipmenttest::item(6, 101, 1002004, 3));
    ASSERT_TRUE(pIcon);
    EXPECT_FALSE(pIcon->getCoinGroup());
    // With no coin group, setting a count must neither fail nor raise the warning.
    pIcon->setCoinGetCount(3);
    EXPECT_FALSE(pIcon->isLimitWarningVisibled());
    EXPECT_EQ(pIcon->getContentSize(), engine::Size(90.0F, 90.0F));
}

TEST_F(SellEquipmentIconTest, FewerCoinsThanTheItemsEntryShowTheLimitWarningInsteadOfTheNumber)
{
    const engine::RefPtr<SellEquipmentIcon> pIcon = make(m_pCoined);
    ASSERT_TRUE(pIcon && pIcon->getCoinGroup());
    ASSERT_TRUE(pIcon->getLimitImage() && pIcon->getPlusImage());
    EXPECT_FALSE(pIcon->getLimitImage()->isVisible());
    pIcon->setCoinGetCount(5);
    EXPECT_FALSE(pIcon->isLimitWarningVisibled());
    EXPECT_TRUE(pIcon->getCoinNumber()->isVisible());
    EXPECT_EQ(pIcon->getCoinNumber()->getNumber(), 5);
    // 3 is below the entry's 5, so the warning replaces the number; the 5 above matched it
    // exactly.
    pIcon->setCoinGetCount(3);
    EXPECT_TRUE(pIcon->isLimitWarningVisibled());
    EXPECT_FALSE(pIcon->getCoinNumber()->isVisible());
}

TEST_F(SellEquipmentIconTest, HoldingTheIconOpensTheDetailWindowWithoutButtonsAndTheReleaseDisabled)
{
    const engine::RefPtr<SellEquipmentIcon> pIcon = make(m_pCoined);
    gui::Button* pButton = pIcon->getIcon()->getTouchButton();
    ASSERT_NE(pButton, nullptr);
    pButton->notifyEventHandlers(gui::kEvent_TouchHold, nullptr);
    settle();
    const auto pWindow = stacked<EquipmentDetailWindow>();
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(pWindow->getButtonViewFlg(), 0);
    EXPECT_EQ(pWindow->getButtonDisabledFlg(), EquipmentDetailWindow::kButtonDisabledPrefixRelease);
    EXPECT_EQ(pWindow->getBeforeItemUID(), 5U);
    EXPECT_EQ(pWindow->getParameter().viewMode, EquipmentDetailWindow::kViewMode_Single);
    EXPECT_TRUE(pWindow->getParameter().canReleaseOptionSecondary);
    // The change callback runs only when an option release changed the item.
    pWindow->closeUI();
    harness().runFor(0.3);
    EXPECT_EQ(m_changes, 0);
    pButton->notifyEventHandlers(gui::kEvent_TouchHold, nullptr);
    settle();
    // Set while the window is open, since the callback is expected only after closing.
    pWindow->getEvent()->isItemChanged = true;
    pWindow->closeUI();
    harness().runFor(0.3);
    EXPECT_EQ(m_changes, 1);
}

} // namespace
} // namespace jqv
