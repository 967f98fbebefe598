/*
 * Checks the patch progress bar: setProgress() only stores a clamped target, and the fill moves
 * towards it frame by frame.
 */
#include "EntranceFixture.h"

#include "entrance/PatchGauge.h"

#include <gtest/gtest.h>

namespace {

using jqv::PatchGauge;

class PatchGaugeTest : public EntranceFixture {
protected:
    PatchGaugeTest() { startEntrance(); }
};

TEST_F(PatchGaugeTest, TheProgressIsClampedToTheBar)
{
    const engine::RefPtr<PatchGauge> pGauge = PatchGauge::create();
    ASSERT_NE(pGauge, nullptr);
    const struct {
        float given;
        float kept;
    } cases[] = {{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.4f, 0.4f}};
    for (const auto& c : cases) {
        pGauge->setProgress(c.given);
        EXPECT_FLOAT_EQ(pGauge->getProgress(), c.kept) << c.given;
    }
}

TEST_F(PatchGaugeTest, TheFillCoversFifteenPercentOfTheRemainingWayEachFrame)
{
    const engine::RefPtr<PatchGauge> pGauge = PatchGauge::create();
    scene().addChild(pGauge.get());
    jqv::gui::Image* pBar = pGauge->getBar();
    // An anchor at 0 placed half a width left of the centre pins the left edge, so scaling makes
    // the bar grow to the right.
    EXPECT_FLOAT_EQ(pBar->getScaleX(), 0.0f);
    EXPECT_FLOAT_EQ(pBar->getAnchorPoint().x, 0.0f);
    EXPECT_FLOAT_EQ(pBar->getPositionX(), -pBar->getContentSize().width / 2);

    pGauge->setProgress(1.0f);
    harness().step();
    EXPECT_NEAR(pBar->getScaleX(), 0.15f, 1e-6f);
    harness().step();
    // The second frame adds 15 percent of the 0.85 still to go: 0.15 + 0.1275 = 0.2775.
    EXPECT_NEAR(pBar->getScaleX(), 0.15f + 0.85f * 0.15f, 1e-6f);
    pGauge->removeFromParent();
}

} // namespace
