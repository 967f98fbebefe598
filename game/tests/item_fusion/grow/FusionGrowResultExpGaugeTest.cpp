/*
 * Plays the experience gauge of the grow result on a manually stepped clock and compares its bar,
 * level labels and pictures with the expected moments. Items made by a small builder give the
 * values before and after, and a counter receives the gauge's end callback. Times are counted from
 * the last start, so a run has to begin through the fixture's start helper. Besides the full run,
 * the tests cover gains within one level, the level cap, skipping, a cleared callback and
 * incomplete layouts.
 */
#include "../FusionFixture.h"

#include "gui/Image.h"
#include "gui/Label.h"
#include "item/FusionItemOne.h"
#include "item_fusion/grow/FusionGrowResultExpGauge.h"
#include "sprite/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using fusiontest::FusionFixture;
using jqv::FusionGrowResultExpGauge;

// The bar's fill is exp over required, as 50 of 100 gives 0.5, while the gain shown is the
// difference of the absolute values. The two are set independently, so a case can combine them
// freely, even with a total that falls.
jqv::FusionItemOne grown(int level, unsigned exp, unsigned required, unsigned absolute)
{
    jqv::ItemOne item(std::make_shared<jqv::ItemSrcOne>());
    item.level = level;
    item.exp = exp;
    item.nextLevelRequiredExp = required;
    item.absoluteExp = absolute;
    item.levelCap = 50;
    return jqv::FusionItemOne(item);
}

// Counts the calls instead of setting a flag, so that a second report of the same end is noticed.
// It is a Ref because the gauge's callback is an object together with one of its methods.
class EndCounter : public engine::Ref {
public:
    void onEnd() { ++ends; }
    int ends = 0;
};

class FusionGrowResultExpGaugeTest : public FusionFixture {
protected:
    // The result is null when create() fails, and then nothing is set on it. The callback is in
    // place before any start, so even an end within actionStart() is counted.
    engine::RefPtr<FusionGrowResultExpGauge> make(const jqv::FusionItemOne& before,
                                                  const jqv::FusionItemOne& after)
    {
        engine::RefPtr<FusionGrowResultExpGauge> pGauge(FusionGrowResultExpGauge::create(m_pRoot.get()));
        if (pGauge) {
            pGauge->setItemInfo(before, after);
            pGauge->setExpActionEndCallbackFunc(m_pCounter.get(), &EndCounter::onEnd);
        }
        return pGauge;
    }

    // Runs the manual clock to `seconds` after the start.
    void runTo(float seconds)
    {
        // Times are absolute, and the clock advances by the difference: 0.1 s is frame 6 and 0.4 s
        // is frame 24, so the second call makes 18 steps. Rounding keeps a float just below a
        // whole frame from losing one, and the times of one run must not go backwards.
        const int frame = static_cast<int>(std::lround(seconds * 60.0F));
        harness().step(frame - m_frame);
        m_frame = frame;
    }

    std::string text(const FusionGrowResultExpGauge& gauge, const std::string& name) const
    {
        return gauge.getLayout()->findChildComponentByName<jqv::gui::Label>(name)->getText();
    }

    // The picture is stretched horizontally, so its scale is the filled share from 0 to 1.
    float bar(const FusionGrowResultExpGauge& gauge) const
    {
        return gauge.getLayout()->findChildComponentByName("imageExp")->getScaleX();
    }

    bool visible(const FusionGrowResultExpGauge& gauge, const std::string& name) const
    {
        return gauge.getLayout()->findChildComponentByName(name)->isVisible();
    }

    // Resets the frame count together with the start, because the harness clock itself runs on
    // from one gauge to the next.
    void startAt(FusionGrowResultExpGauge& gauge)
    {
        m_frame = 0;
        gauge.actionStart();
    }

    engine::RefPtr<EndCounter> m_pCounter = engine::RefPtr<EndCounter>::adopt(new EndCounter());
    int m_frame = 0;
};

TEST_F(FusionGrowResultExpGaugeTest, ThreeLevelsFillFlashAndStepOnTheManualClock)
{
    startFusion();
    // The expected numbers follow from these values: the gain is 1500 - 1000 = 500, the bar starts
    // at 50 / 100 = 0.5 and ends at 30 / 200 = 0.15.
    const auto pGauge = make(grown(10, 50, 100, 1000), grown(13, 30, 200, 1500));
    ASSERT_TRUE(pGauge);
    EXPECT_EQ(text(*pGauge, "labelGetExp"), "EXP +500");
    EXPECT_FLOAT_EQ(bar(*pGauge), 0.5F);
    EXPECT_EQ(text(*pGauge, "labelBeforeExp"), "Lv.10");
    EXPECT_EQ(text(*pGauge, "labelAfterExp"), "Lv.11");
    EXPECT_TRUE(pGauge->isNextLevelUp());
    startAt(*pGauge);

    struct Point {
        float at;
        int level;
        float barLow;
        float barHigh;
        const char* after;
    };
    // 0.2 s fill, flash 0.4 s, level 11; 0.4 s fills (11 and 12 are above 3 x 0.8) each with its
    // flash; level 13 at 2.2 s, then 0.8 s to the after fill and 0.4 s of finish.
    const Point points[] = {
        {0.1F, 10, 0.5F, 1.0F, "Lv.11"},    {0.4F, 10, 1.0F, 1.0F, "Lv.11"},
        {0.8F, 11, 0.4F, 0.6F, "Lv.12"},    {1.2F, 11, 1.0F, 1.0F, "Lv.12"},
        {1.6F, 12, 0.4F, 0.6F, "Lv.13"},    {2.0F, 12, 1.0F, 1.0F, "Lv.13"},
        {2.6F, 13, 0.01F, 0.149F, "Lv.13"}, {3.1F, 13, 0.15F, 0.15F, "Lv.13"},
    };
    // Where both bounds are equal the bar is pinned to one value, and the small margin absorbs
    // float error. Elsewhere a range is enough to show that it is moving.
    for (const Point& p : points) {
        runTo(p.at);
        EXPECT_EQ(pGauge->getShownLevel(), p.level) << p.at;
        EXPECT_GE(bar(*pGauge), p.barLow - 1e-4F) << p.at;
        EXPECT_LE(bar(*pGauge), p.barHigh + 1e-4F) << p.at;
        EXPECT_EQ(text(*pGauge, "labelAfterExp"), p.after) << p.at;
        EXPECT_EQ(m_pCounter->ends, 0) << p.at;
    }
    // The run ends at 2.2 + 0.8 + 0.4 = 3.4 s, and this moment lies just after it. The labels then
    // show the whole step from level 10 to 13 rather than the last single level.
    runTo(3.5F);
    EXPECT_EQ(m_pCounter->ends, 1);
    EXPECT_EQ(text(*pGauge, "labelBeforeExp"), "Lv.10");
    EXPECT_EQ(text(*pGauge, "labelAfterExp"), "Lv.13");
    runTo(5.0F);
    EXPECT_EQ(m_pCounter->ends, 1);
    // The frame's last flash has faded out: drawn with additive blending, it adds no light.
    const auto* pFrame = pGauge->getLayout()->findChildComponentByName<jqv::gui::Image>("imageFrame");
    ASSERT_NE(pFrame->getSprite(), nullptr);
    const auto quad = pFrame->getSprite()->getQuad();
    EXPECT_EQ(quad[0].r + quad[0].g + quad[0].b, 0);
}

TEST_F(FusionGrowResultExpGaugeTest, SameLevelNoGainAndTheCap)
{
    startFusion();
    struct Case {
        const char* name;
        jqv::FusionItemOne before;
        jqv::FusionItemOne after;
        const char* gain;
        float endsAt;
        float finalBar;
        int finalLevel;
    };
    // A time of 0 marks a run that ends inside actionStart(). At the cap the required experience
    // is 0, and the bar is expected full instead of at a share of nothing; a smaller total is
    // shown as a gain of 0.
    const Case cases[] = {
        {"same level", grown(10, 20, 100, 1000), grown(10, 80, 100, 1060), "EXP +60", 1.3F, 0.8F, 10},
        {"no gain", grown(10, 20, 100, 1000), grown(10, 20, 100, 1000), "EXP +0", 0.0F, 0.2F, 10},
        {"smaller total", grown(10, 20, 100, 1000), grown(10, 20, 100, 900), "EXP +0", 1.3F, 0.2F, 10},
        {"cap", grown(10, 50, 100, 1000), grown(11, 0, 0, 1100), "EXP +100", 1.2F, 1.0F, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_pCounter->ends = 0;
        const auto pGauge = make(c.before, c.after);
        ASSERT_TRUE(pGauge);
        EXPECT_EQ(text(*pGauge, "labelGetExp"), c.gain);
        startAt(*pGauge);
        if (c.endsAt == 0.0F) {
            EXPECT_EQ(m_pCounter->ends, 1);
            EXPECT_FLOAT_EQ(bar(*pGauge), 0.2F);
            continue;
        }
        // Every remaining case ends at 1.2 s or later, so at 0.4 s no end may have been reported.
        runTo(0.4F);
        EXPECT_EQ(m_pCounter->ends, 0);
        runTo(c.endsAt + 0.2F);
        EXPECT_EQ(m_pCounter->ends, 1);
        EXPECT_NEAR(bar(*pGauge), c.finalBar, 1e-4F);
        EXPECT_EQ(pGauge->getShownLevel(), c.finalLevel);
    }
}

TEST_F(FusionGrowResultExpGaugeTest, ASkipAtAnyMomentEndsOnceOnTheFinalLook)
{
    startFusion();
    // By the schedule of the three-level run these moments fall on the start, the first fill, the
    // first flash, the second and third fills, the last fill and the finish.
    for (const float skipAt : {0.0F, 0.1F, 0.5F, 0.7F, 1.5F, 2.5F, 3.1F}) {
        SCOPED_TRACE(skipAt);
        m_pCounter->ends = 0;
        const auto pGauge = make(grown(10, 50, 100, 1000), grown(13, 30, 200, 1500));
        ASSERT_TRUE(pGauge);
        startAt(*pGauge);
        runTo(skipAt);
        pGauge->actionSkip();
        EXPECT_EQ(m_pCounter->ends, 1);
        EXPECT_FLOAT_EQ(bar(*pGauge), 0.15F);
        EXPECT_EQ(text(*pGauge, "labelBeforeExp"), "Lv.10");
        EXPECT_EQ(text(*pGauge, "labelAfterExp"), "Lv.13");
        EXPECT_TRUE(visible(*pGauge, "imageLevelUpBack"));
        EXPECT_FALSE(visible(*pGauge, "imageLevelUp"));
        EXPECT_FALSE(visible(*pGauge, "imageFrame"));
        // Four seconds are longer than the whole run of 3.4 s, so any step left over from before
        // the skip would have shown itself.
        runTo(skipAt + 4.0F);
        EXPECT_EQ(m_pCounter->ends, 1);
        EXPECT_FLOAT_EQ(bar(*pGauge), 0.15F);
        // Takes the gauge away before the next pass makes another one under the same root.
        pGauge->removeExpGauge();
    }
    // Without a level gained the back picture stays hidden.
    const auto pSame = make(grown(10, 20, 100, 1000), grown(10, 80, 100, 1060));
    ASSERT_TRUE(pSame);
    pSame->actionSkip();
    EXPECT_FALSE(visible(*pSame, "imageLevelUpBack"));
}

TEST_F(FusionGrowResultExpGaugeTest, AClearedCallbackReportsNothingAndABadFormatIsShownRaw)
{
    m_fusionTexts = std::string(fusiontest::kTexts);
    const std::string good = "\"getExp\": \"EXP +%u\"";
    // The text must contain the good format exactly as written above; otherwise find() gives npos
    // and replace() throws.
    m_fusionTexts.replace(m_fusionTexts.find(good), good.size(), "\"getExp\": \"EXP %s%n\"");
    startFusion();
    const auto pGauge = make(grown(10, 50, 100, 1000), grown(10, 60, 100, 1010));
    ASSERT_TRUE(pGauge);
    // The second gauge exists for the log check below: two gauges meet the same bad format, yet it
    // is logged once.
    const auto pSecond = make(grown(10, 50, 100, 1000), grown(10, 60, 100, 1010));
    EXPECT_EQ(text(*pGauge, "labelGetExp"), "EXP %s%n");
    const std::vector<std::string> lines = log().lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("fusion_result.getExp is not a number format") !=
                                       std::string::npos;
                            }),
              1);

    // The type has to be named because it cannot be deduced from two null pointers. The run to its
    // end and the skip after it are the two ways to report, and both must stay silent.
    pGauge->setExpActionEndCallbackFunc<EndCounter>(nullptr, nullptr);
    startAt(*pGauge);
    runTo(2.0F);
    pGauge->actionSkip();
    EXPECT_EQ(m_pCounter->ends, 0);
}

// The layout is loaded anew with one part missing in each pass, so a failure names the part whose
// check was lost.
TEST_F(FusionGrowResultExpGaugeTest, ALayoutWithoutAPartMakesNoGauge)
{
    for (const char* part : {"labelGetExp", "imageExp", "imageLevelUp", "imageLevelUpBack", "labelBeforeExp",
                             "labelAfterExp", "imageFrame"}) {
        startFusion(
            {{FusionGrowResultExpGauge::kLayoutFile, fusiontest::resultGauge(fusiontest::Layout(part))}});
        EXPECT_FALSE(FusionGrowResultExpGauge::create(m_pRoot.get())) << part;
    }
}

} // namespace
