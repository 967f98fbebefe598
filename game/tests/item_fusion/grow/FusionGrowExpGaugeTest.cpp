/*
 * Checks how the experience gauge turns an item's level, experience and cap, plus an added amount,
 * into bar scales, labels and a predicted level. setupNowExp() sets the item's present state and
 * setupPlusExp() then lays the added experience over it, so the tests call them in that order. The
 * prediction also depends on the level table installed by expTable(), which is indexed by level.
 */
#include "../FusionFixture.h"

#include "gui/Group.h"
#include "gui/Label.h"
#include "item_fusion/grow/FusionGrowExpGauge.h"

#include <gtest/gtest.h>

namespace {

using fusiontest::FusionFixture;

// Builds a loose item that belongs to no inventory, because the gauge needs just these four
// numbers.
jqv::ItemOne itemAt(int level, unsigned exp, unsigned required, unsigned cap)
{
    jqv::ItemOne item(std::make_shared<jqv::ItemSrcOne>());
    item.level = level;
    item.exp = exp;
    item.nextLevelRequiredExp = required;
    item.levelCap = cap;
    return item;
}

class FusionGrowExpGaugeTest : public FusionFixture {
protected:
    // The result is null when the gauge cannot be built, which the last test relies on.
    engine::RefPtr<jqv::FusionGrowExpGauge> make()
    {
        return engine::RefPtr<jqv::FusionGrowExpGauge>(jqv::FusionGrowExpGauge::create(m_pRoot.get()));
    }

    std::string text(const jqv::FusionGrowExpGauge& gauge, const std::string& name) const
    {
        auto* pLabel = gauge.getLayout()->findChildComponentByName<jqv::gui::Label>(name);
        return pLabel ? pLabel->getText() : "<none>";
    }

    float scaleOf(const jqv::FusionGrowExpGauge& gauge, const std::string& name) const
    {
        return gauge.getLayout()->findChildComponentByName(name)->getScaleX();
    }

    bool visible(const jqv::FusionGrowExpGauge& gauge, const std::string& name) const
    {
        return gauge.getLayout()->findChildComponentByName(name)->isVisible();
    }
};

TEST_F(FusionGrowExpGaugeTest, TheBarsLabelsAndLevelFrameFollowTheAddedExperience)
{
    startFusion();
    // Level 5 begins at 1000, level 6 at 1100, level 7 at 1200, level 8 at 5000.
    expTable({0, 10, 100, 300, 600, 1000, 1100, 1200, 5000});
    const auto pGauge = make();
    ASSERT_TRUE(pGauge);
    pGauge->setupNowExp(itemAt(5, 30, 100, 50));

    struct Case {
        int added;
        float plusBar;
        const char* plus;
        bool plusShown;
        bool frame;
        int predicted;
    };
    // The item stands at 1000 + 30 = 1030 in total. Adding 50 gives 1080, still level 5, and a bar
    // of 80 / 100. Adding 200 gives 1230, past the 1200 of level 7, while the bar stops at 1.0
    // instead of 2.3. Adding 0 hides the plus group and leaves the bar at 0.3.
    const Case cases[] = {
        {50, 0.8F, "50", true, false, 5},
        {200, 1.0F, "200", true, true, 7},
        {0, 0.3F, "0", false, false, 5},
    };
    for (const Case& c : cases) {
        pGauge->setupPlusExp(c.added);
        EXPECT_FLOAT_EQ(scaleOf(*pGauge, "imageExp"), 0.3F) << c.added;
        EXPECT_FLOAT_EQ(scaleOf(*pGauge, "imageExpPlus"), c.plusBar) << c.added;
        // The remainder is 100 - 30 and ignores the added experience.
        EXPECT_EQ(text(*pGauge, "labelExpRemain"), "70");
        EXPECT_EQ(text(*pGauge, "labelExpPlus"), c.plus);
        EXPECT_EQ(visible(*pGauge, "groupPlus"), c.plusShown) << c.added;
        EXPECT_EQ(visible(*pGauge, "groupLvFrame"), c.frame) << c.added;
        EXPECT_EQ(pGauge->getPredictedLevel(), c.predicted) << c.added;
    }
    // The loop ended on 0, so a level gain is set again to read both level labels.
    pGauge->setupPlusExp(200);
    EXPECT_EQ(text(*pGauge, "labelLvNow"), "5");
    EXPECT_EQ(text(*pGauge, "labelLvNext"), "7");
}

TEST_F(FusionGrowExpGaugeTest, NoPredictionPastTheCapOrTheTableAndNoQuotientOfZero)
{
    startFusion();
    expTable({0, 10, 100, 300, 600, 1000, 1100, 1200, 5000});
    const auto pGauge = make();
    ASSERT_TRUE(pGauge);

    // At its level cap the prediction stays at the cap.
    pGauge->setupNowExp(itemAt(5, 30, 100, 5));
    // 1030 + 500 = 1530 would reach level 7 by the table if the cap of 5 did not hold it.
    pGauge->setupPlusExp(500);
    EXPECT_EQ(pGauge->getPredictedLevel(), 5);
    EXPECT_FALSE(visible(*pGauge, "groupLvFrame"));

    // A table shorter than level + 1 entries predicts nothing.
    pGauge->setupNowExp(itemAt(9, 30, 100, 50));
    // The table has 9 entries, indexes 0 to 8, so level 9 has none. The prediction is 0 until
    // experience is added, then falls back to the item's own level however much that is.
    EXPECT_EQ(pGauge->getPredictedLevel(), 0);
    pGauge->setupPlusExp(100000);
    EXPECT_EQ(pGauge->getPredictedLevel(), 9);
    EXPECT_FALSE(visible(*pGauge, "groupLvFrame"));

    // Required 0: both labels 0 and both bars full, never a NaN scale.
    pGauge->setupNowExp(itemAt(3, 40, 0, 50));
    pGauge->setupPlusExp(10);
    EXPECT_EQ(text(*pGauge, "labelExpRemain"), "0");
    EXPECT_EQ(text(*pGauge, "labelExpPlus"), "0");
    EXPECT_FLOAT_EQ(scaleOf(*pGauge, "imageExp"), 1.0F);
    EXPECT_FLOAT_EQ(scaleOf(*pGauge, "imageExpPlus"), 1.0F);

    // A current experience above the required one stays within the frame.
    pGauge->setupNowExp(itemAt(3, 400, 100, 50));
    pGauge->setupPlusExp(0);
    // 400 / 100 would stretch the bar to four times its width without the limit.
    EXPECT_FLOAT_EQ(scaleOf(*pGauge, "imageExp"), 1.0F);
}

// Each named part is required: leaving out a single one must stop the gauge from being created.
TEST_F(FusionGrowExpGaugeTest, ALayoutWithoutAPartMakesNoGauge)
{
    for (const char* part : {"imageExp", "labelExpPlus", "groupExpValue", "labelLvNext", "imageLvBG"}) {
        SCOPED_TRACE(part);
        startFusion({{jqv::FusionGrowExpGauge::kLayoutFile, fusiontest::gauge(fusiontest::Layout(part))}});
        EXPECT_FALSE(make());
    }
}

} // namespace
