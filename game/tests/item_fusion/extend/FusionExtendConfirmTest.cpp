/*
 * Opens the last question before an extension and checks the money it shows, its two buttons, the
 * back key and its look. Each test calls prepare() for the layout, the owned items, the price
 * parameters and the player's money, and then open(), which builds the window from an estimation
 * of the item after the extension. The callbacks only count, so m_yes and m_no tell how often an
 * answer reached the owner. A window that was answered with no is hidden and stays on the stack.
 */
#include "item_fusion/extend/FusionExtendConfirm.h"

#include "ExtendFixture.h"

#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/Label.h"
#include "item_fusion/FusionBonusParam.h"
#include "item_fusion/extend/FusionExtendBaseItem.h"
#include "item_fusion/extend/FusionExtendSampleItem.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace jqv {
namespace {

using ConfirmWindow = FusionExtendConfirm;

class FusionExtendConfirmTest : public extendtest::ExtendFixture {
protected:
    // Base 1 (rarity 2, level 5: a cost of 95) and material 2; the player holds the money.
    void prepare(std::uint32_t money, const std::string& layout = extendtest::confirm())
    {
        startExtend(growtest::baseSelectLayout(), extendtest::materialSelect(), layout);
        ownItems(extendtest::everyKind());
        FusionBonusParam::ExtendCofe extend;
        // With level 5 and rarity 2 the cost is (5 * 1.0 + 0.5 + 2 * 2.0) * 10.0 = 95, the amount
        // that the expected balances below are based on.
        extend.cost_tangent = 1.0F;
        extend.cost_shift = 0.5F;
        extend.cost_bonus = 10.0F;
        extend.rality_tangent = 2.0F;
        FusionBonusParam::getInstance().replace({}, extend, {}, {}, 0);
        GmClProto::t_ObjectParamOne record;
        record.ulMask = 0x0080;
        record.ulMoney = money;
        OwnManager::getInstance()->setPlayerParam(record);
    }

    // The estimation is the item as it will be: the same UID as the base, but with level cap 60
    // and rarity 3. The result is null when the window could not be made.
    std::shared_ptr<ConfirmWindow> open()
    {
        GmClProto::fusion_estimation estimation;
        estimation.item.uid = toProtocolItemUID(1);
        estimation.item.iCategory = static_cast<int>(extendtest::kSword);
        estimation.item.ulLevel = 5;
        estimation.item.level_cap = 60;
        estimation.item.iRarelity = 3;
        ConfirmWindow::CreateParam param;
        param.rect = engine::Rect(0.0F, 0.0F, 720.0F, 1104.0F);
        param.estimations = {FusionEstimation(estimation)};
        param.inventory = m_pInventory;
        param.baseUID = 1;
        param.materialUID = 2;
        param.yesCallback = [this] { ++m_yes; };
        param.noCallback = [this] { ++m_no; };
        ConfirmWindow::createOrOpen(param);
        settle();
        return stacked<ConfirmWindow>();
    }

    int m_yes = 0;
    int m_no = 0;
};

TEST_F(FusionExtendConfirmTest, TheMoneyAfterIsComputedInSixtyFourBitsAndYesNeedsEnough)
{
    struct Case {
        std::uint32_t money;
        const char* after;
        bool canConfirm;
    };
    // The rows stand for plenty, the exact price, too little and the largest amount. 50 - 95 has
    // to read -45, where unsigned 32-bit arithmetic would wrap to 4294967251. 4294967295 - 95 =
    // 4294967200 is too large for a signed 32-bit value, so neither 32-bit type can hold all four
    // results.
    const Case kCases[] = {{1000, "905", true},
                           {95, "0", true},
                           {50, "-45", false},
                           {std::numeric_limits<std::uint32_t>::max(), "4294967200", true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.money);
        prepare(c.money);
        const auto pWindow = open();
        ASSERT_TRUE(pWindow);
        EXPECT_EQ(pWindow->getBaseItem()->getCost(), 95U);
        EXPECT_EQ(pWindow->getBeforeMoney()->getText(), std::to_string(c.money));
        EXPECT_EQ(pWindow->getAfterMoney()->getText(), c.after);
        EXPECT_EQ(pWindow->getYesButton()->isTouchEnabled(), c.canConfirm);
        // The windows are closed before the inventory they were given is released, and the item
        // boxes go last, so that the next turn can prepare everything again.
        gui::WindowManager::terminateAllWindowSync();
        m_pInventory.reset();
        ItemBoxManager::terminate();
    }
}

TEST_F(FusionExtendConfirmTest, YesAndNoCallBackOnceAndNoAndTheBackKeyClose)
{
    prepare(1000);
    const auto pWindow = open();
    ASSERT_TRUE(pWindow);
    EXPECT_EQ(pWindow->getSampleItem()->getExpectedItem()->getLevelCap(), 60U);
    // Yes reports to the owner but does not close the window. Both buttons are held, so a second
    // answer cannot be given while the first is being handled.
    pWindow->getYesButton()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(m_yes, 1);
    EXPECT_FALSE(pWindow->getNoButton()->isTouchEnabled()) << "both held while the owner decides";
    KeypadEventDispatcher::EventInfo back{KeypadEventDispatcher::kKeyBack};
    pWindow->onKeypadClicked(&back);
    EXPECT_EQ(m_no, 0) << "held buttons take no back key";

    // Once the buttons are released the same back key counts as no. Closing takes some time here,
    // hence the half second before the checks.
    pWindow->btnEnabled(true);
    pWindow->onKeypadClicked(&back);
    harness().runFor(0.5);
    EXPECT_EQ(m_no, 1);
    EXPECT_FALSE(pWindow->isVisible());
    EXPECT_TRUE(stacked<ConfirmWindow>()) << "hidden for reuse";
}

TEST_F(FusionExtendConfirmTest, WithoutThePopUpActionItOpensAndClosesAtOnce)
{
    prepare(1000);
    // Without the factory there is no pop-up action to wait for, so the window has to be fully
    // open after settling and hidden right after the touch, with no frame run in between.
    gui::ActionFactory::terminate();
    const auto pWindow = open();
    ASSERT_TRUE(pWindow);
    EXPECT_TRUE(pWindow->getLayout()->findChildComponentByName("groupBase")->isVisible());
    pWindow->getNoButton()->notifyEventHandlers(gui::kEvent_TouchUpInside, nullptr);
    EXPECT_EQ(m_no, 1);
    EXPECT_FALSE(pWindow->isVisible());
    // The factory is shared by the whole process, so it is started again for the tests that
    // follow.
    gui::ActionFactory::initialize();
}

TEST_F(FusionExtendConfirmTest, ALayoutWithoutARequiredPartMakesNoWindowAndTheSampleIsOptional)
{
    for (const std::string& part : extendtest::confirmParts()) {
        SCOPED_TRACE(part);
        prepare(1000, extendtest::confirm(fusiontest::Layout(part)));
        EXPECT_FALSE(open());
        m_pInventory.reset();
        ItemBoxManager::terminate();
    }
    // The sample item is the one part that may be absent: the window opens, getSampleItem() is
    // null and the money is still worked out.
    prepare(1000, extendtest::confirm(fusiontest::Layout("groupSampleItem")));
    const auto pWindow = open();
    ASSERT_TRUE(pWindow);
    EXPECT_FALSE(pWindow->getSampleItem());
    EXPECT_EQ(pWindow->getAfterMoney()->getText(), "905");
}

class FusionExtendConfirmPictureTest : public FusionExtendConfirmTest {
protected:
    // Drawing in pixels is switched on before any window is made; the other tests of the window do
    // without it.
    FusionExtendConfirmPictureTest() { harness().usePixels(); }
};

TEST_F(FusionExtendConfirmPictureTest, TheConfirmationIsDrawn)
{
    prepare(1000);
    const auto pWindow = open();
    ASSERT_TRUE(pWindow);
    harness().runFor(0.5);
    // The body has opened to its full size: its backdrop reaches its edge and no further.
    const gui::Component& body = *pWindow->getLayout()->findChildComponentByName("groupBase");
    // The two points lie 5 units to either side of the body's left edge. They are converted to
    // world space because the pixels are read in screen positions.
    const engine::Vec2 inside = body.convertToWorldSpace(engine::Vec2(5.0F, 450.0F));
    const engine::Vec2 outside = body.convertToWorldSpace(engine::Vec2(-5.0F, 450.0F));
    EXPECT_EQ(harness().pixels()->screenPixel(static_cast<int>(inside.x), static_cast<int>(inside.y)),
              engine::Color4B(90, 90, 90, 255));
    EXPECT_EQ(harness().pixels()->screenPixel(static_cast<int>(outside.x), static_cast<int>(outside.y)),
              engine::Color4B(0, 0, 0, 255));
    EXPECT_TRUE(engine::testing::matchesGolden(*harness().pixels(), testkit::sourcePath(VARDEL_GOLDEN_DIR) +
                                                                        "/extend_confirm.png"));
}

} // namespace
} // namespace jqv
