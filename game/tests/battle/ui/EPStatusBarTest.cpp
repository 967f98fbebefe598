// The EP bar: its gauge eases towards the current share of the total, and a rise flashes it.
#include "../../field_avatar/AvatarFixture.h"
#include "../../resource/ResourceManagerFixture.h"

#include "battle/ui/EPStatusBar.h"
#include "gui/UsageCounterLabel.h"
#include "sprite/RenderSprite.h"

#include "game/testing/resource/NumberSheetFiles.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

using jqv::EPStatusBar;

// These tests set totals and current values on an EPStatusBar in a live scene and read back its
// gauge width, counter position and flash sprites. The fixture supplies plain pictures and digit
// sheets, creates the bar and adds it to the scene. Value changes are taken at once, but the gauge
// and the flashes move on only as the harness steps frames, so each expected number depends on the
// steps run before it.
class EPStatusBarTest : public resourcetest::ResourceManagerFixture {
protected:
    EPStatusBarTest()
    {
        // The pictures must be in place before create() below. The gauge picture is 100 pixels
        // wide, so the widths expected in the tests also read as percent of the total.
        startWith(resourcetest::StorageContents()
                      .file("gui/Battle/bat_ep_base.png", avatartest::png(120, 20, {10, 10, 10, 255}))
                      .file("gui/Battle/bat_ep_gauge.png", avatartest::png(100, 10, {200, 200, 40, 255}))
                      .file("gui/Battle/bat_ep_waku.png", avatartest::png(120, 20, {250, 250, 250, 255}))
                      .file("gui/Battle/bat_ep_font01.png", avatartest::png(24, 16, {250, 250, 250, 255}))
                      .file("gui/Battle/bat_ep_font02.png", avatartest::png(8, 16, {250, 250, 250, 255}))
                      .file("gui/Battle/ep_01/ep_01.bss", numbersheets::sheetFile(numbersheets::digits()))
                      .file("gui/Battle/ep_01/digits.dds", numbersheets::textureFile())
                      .file("gui/Battle/ep_02/ep_02.bss", numbersheets::sheetFile(numbersheets::digits()))
                      .file("gui/Battle/ep_02/digits.dds", numbersheets::textureFile()));
        m_pBar = EPStatusBar::create();
        m_harness.scene().addChild(m_pBar.get());
    }

    // The base fixture's scene outlives m_pBar, so the bar is detached here while both still
    // exist.
    ~EPStatusBarTest() override { m_pBar->removeFromParent(true); }

    // Counts the direct children that are RenderSprites. The bar's fixed parts do not match, as
    // the count of 0 after the flashes end shows.
    int flares() const
    {
        int count = 0;
        for (const engine::Node* pChild : m_pBar->getChildren()) {
            count += dynamic_cast<const jqv::RenderSprite*>(pChild) ? 1 : 0;
        }
        return count;
    }

    engine::RefPtr<EPStatusBar> m_pBar;
};

TEST_F(EPStatusBarTest, TheGaugeClosesFivePercentOfTheGapEveryFrame)
{
    ASSERT_NE(m_pBar, nullptr);
    EXPECT_FLOAT_EQ(m_pBar->getGaugeWidth(), 0.0f) << "empty at the start";
    m_pBar->setTotalEP(10);
    m_pBar->setCurrentEP(5);
    m_harness.step();
    // 5 of 10 is a target of 50; the first frame covers 5% of that gap, 2.5.
    EXPECT_NEAR(m_pBar->getGaugeWidth(), 2.5f, 1e-4f);
    m_harness.step();
    // The gap is now 47.5, so this step adds 2.375 and gives 4.875.
    EXPECT_NEAR(m_pBar->getGaugeWidth(), 2.5f + 47.5f * 0.05f, 1e-4f);
    // After 202 frames the gap is 50 * 0.95^202, about 0.002, which is inside the tolerance.
    m_harness.step(200);
    EXPECT_NEAR(m_pBar->getGaugeWidth(), 50.0f, 0.01f);
    m_pBar->setCurrentEP(15);
    m_harness.step(300);
    EXPECT_NEAR(m_pBar->getGaugeWidth(), 100.0f, 0.01f) << "above the total is a full bar";
    m_pBar->setTotalEP(0);
    m_harness.step(300);
    EXPECT_NEAR(m_pBar->getGaugeWidth(), 0.0f, 0.01f) << "no total is an empty bar";
}

TEST_F(EPStatusBarTest, TheCounterStandsInItsPlaceBeforeAnyValueComes)
{
    // With no EP record the values stay 0 / 0 and never change: the counter stands where 0 / 0 stands
    // after values have come and gone.
    const engine::Vec2 fresh = m_pBar->getCounterLabel()->getPosition();
    m_pBar->setTotalEP(10);
    m_pBar->setCurrentEP(5);
    m_pBar->setCurrentEP(0);
    m_pBar->setTotalEP(0);
    const jqv::gui::UsageCounterLabel& counter = *m_pBar->getCounterLabel();
    // Two labels never laid out would agree trivially, so the counter must have a real size.
    ASSERT_GT(counter.getContentSize().height, 0.0f);
    EXPECT_FLOAT_EQ(fresh.x, counter.getPositionX());
    EXPECT_FLOAT_EQ(fresh.y, counter.getPositionY());
    EXPECT_LT(fresh.x, 0.0f) << "left of the bar's middle, clear of the origin";
    // The rise's flash finishes before the bar goes.
    m_harness.runFor(0.4);
}

TEST_F(EPStatusBarTest, EachRiseFlashesOnceAndAFallNever)
{
    m_pBar->setTotalEP(10);
    m_pBar->setCurrentEP(3);
    // An equal value is no rise, so only the step from 0 to 3 flashes.
    m_pBar->setCurrentEP(3);
    EXPECT_EQ(flares(), 1);
    m_pBar->setCurrentEP(1);
    EXPECT_EQ(flares(), 1);
    // The rise is measured from the last value, 1, and not from the earlier peak. No frame has run
    // since the first flash, so that sprite is still a child.
    m_pBar->setCurrentEP(4);
    EXPECT_EQ(flares(), 2) << "a second copy beside the first";
    EXPECT_EQ(m_pBar->getCurrentEP(), 4);
    m_harness.runFor(0.4);
    EXPECT_EQ(flares(), 0) << "both finish on their own";
}

} // namespace
