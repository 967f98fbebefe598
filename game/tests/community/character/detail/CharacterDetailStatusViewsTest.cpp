/*
 * Checks the two status views of the character detail page: one shows the parameters as values
 * with bars, the other the elements as values with a radar chart and a looping flash. Data goes in
 * through visitDetail(), and refresh() brings it to the labels, bars and chart. startAnimation()
 * then lets the bars grow or the chart appear after a delay. A button on each view cycles through
 * values with graphics, values alone and graphics alone. The calculations behind the bars, the
 * dominant element and the colours are also tested without a view.
 */
#include "DetailViewsFixture.h"

#include "community/character/detail/CharacterDetailStatusElementView.h"
#include "community/character/detail/CharacterDetailStatusParamView.h"
#include "community/character/detail/StatusBarAnimator.h"
#include "community_model/CommunityCharInfo.h"
#include "flash/player/FlashPlayer.h"
#include "gui/GUIEvent.h"
#include "gui/Label.h"
#include "gui/RadarChart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using jqv::CharacterDetailStatusElementView;
using jqv::CharacterDetailStatusParamView;
using Info = jqv::ICharacterDetailVisitor::CharacterUpdateInfo;
using Element = CharacterDetailStatusElementView;

// In the order of ownStatus()'s parameters, so one index serves the frames, the expected texts and
// the expected ratios. The overall power is left out because its frame has no bar.
constexpr const char* kBarFrames[] = {"hitpoint_frame",     "attack_frame",        "defense_frame",
                                      "magic_attack_frame", "magic_defense_frame", "critical_frame",
                                      "hitrate_frame",      "avoidrate_frame"};

// hp, atk, def, magic atk, magic def, critical, hit rate (as the server counts it), avoid.
Info ownStatus(int hp, int attack, int defense, int magicAttack, int magicDefense, int critical, int hit,
               int avoid)
{
    // The hit rate goes in with the server's base of 1000 still on it: 3000 here is shown as 2000.
    // Elements are not set and keep their defaults.
    Info info;
    info.cuid = communitytest::kOwnCUID;
    info.status.hitPoint = hp;
    info.status.attack = attack;
    info.status.defense = defense;
    info.status.magicAttack = magicAttack;
    info.status.magicDefense = magicDefense;
    info.status.criticalRate = critical;
    info.status.hitRate = hit;
    info.status.avoidRate = avoid;
    return info;
}

// Water, fire, earth, wind, light, dark.
Info elements(const std::array<int, 6>& values)
{
    Info info;
    info.status.waterAttack = values[0];
    info.status.fireAttack = values[1];
    info.status.earthAttack = values[2];
    info.status.windAttack = values[3];
    info.status.lightAttack = values[4];
    info.status.darkAttack = values[5];
    return info;
}

// The views are started by the helpers and not in a SetUp(), so a test can still change the
// layouts or the flash before it asks for a view.
class StatusViewsTest : public detailviewstest::DetailViewsFixture {
protected:
    std::shared_ptr<CharacterDetailStatusParamView> paramView()
    {
        startViews();
        return CharacterDetailStatusParamView::create(m_pParent);
    }

    std::shared_ptr<CharacterDetailStatusElementView> elementView()
    {
        startViews();
        // The flash player arrives some frames after the view is made, so frames run until it is
        // there. The outcome of the wait is not reported here; a test that needs the player checks
        // it.
        std::shared_ptr<CharacterDetailStatusElementView> pView =
            CharacterDetailStatusElementView::create(m_pParent);
        runUntil([&] { return pView && pView->getFlashPlayer(); });
        return pView;
    }

    // The frames use the same child names, "value" and "bar", so the frame has to be found first.
    // A missing frame or child gives null.
    static jqv::gui::Component* child(jqv::gui::Component* pRoot, const std::string& frame, const char* name)
    {
        jqv::gui::Component* pFrame = pRoot->findChildComponentByName(frame);
        return pFrame ? pFrame->findChildComponentByName(name) : nullptr;
    }

    static std::string value(jqv::gui::Component* pRoot, const std::string& frame)
    {
        const auto* pLabel = dynamic_cast<const jqv::gui::Label*>(child(pRoot, frame, "value"));
        return pLabel ? pLabel->getText() : "<none>";
    }

    // A bar's length is its horizontal scale, with 1 for a full bar.
    static float bar(jqv::gui::Component* pRoot, const std::string& frame)
    {
        return child(pRoot, frame, "bar")->getScaleX();
    }

    // Notifies the button's handlers directly, without going through a touch at a position.
    static void tap(jqv::gui::Component* pRoot, const char* button)
    {
        pRoot->findChildComponentByName(button)->notifyEventHandlers(jqv::gui::kEvent_TouchUpInside, nullptr);
    }
};

TEST(StatusBarRatioTest, TheRatioEasesOutAndIsCappedOnlyAbove)
{
    struct Case {
        int value;
        int max;
        float ratio;
    };
    // With r as value by maximum, the ratio is r × (1.6 − 0.6 × r). Half of the maximum gives 0.5
    // × 1.3 = 0.65, so small values already show a clear bar. Above the maximum the result stays
    // at 1. Below zero it is not cut off: -50 of 2000 gives -0.025 × 1.615, about -0.0404.
    const Case cases[] = {{0, 10000, 0.0F},     {5000, 10000, 0.65F}, {10000, 10000, 1.0F},
                          {25000, 10000, 1.0F}, {1000, 2000, 0.65F},  {-50, 2000, -0.0404F}};
    for (const Case& one : cases) {
        EXPECT_NEAR(CharacterDetailStatusParamView::calcBarLnegthRatio(one.value, one.max), one.ratio, 1e-4F)
            << one.value << " / " << one.max;
    }
}

TEST_F(StatusViewsTest, TheOwnStatusFillsNineValuesAndEightBarsByTheirMaxima)
{
    const std::shared_ptr<CharacterDetailStatusParamView> pView = paramView();
    ASSERT_TRUE(pView);
    const Info info = ownStatus(5000, 10000, 20000, 0, 2500, 1000, 3000, 500);
    pView->visitDetail(info);
    pView->refresh();
    jqv::gui::Component* pRoot = pView->getRoot();
    // A status of this kind brings no overall power of its own to compare with, so the expected
    // figure is calculated from the same status.
    EXPECT_EQ(value(pRoot, "allover_frame"), std::to_string(info.status.calcOverallPower()));
    // The seventh value is the hit rate of 3000 less the base of 1000.
    const char* values[] = {"5000", "10000", "20000", "0", "2500", "1000", "2000", "500"};
    // 2500 of 10000: 0.25 × (1.6 − 0.15).
    const float ratios[] = {0.65F, 1.0F, 1.0F, 0.0F, 0.3625F, 0.65F, 1.0F, 0.65F};
    for (std::size_t at = 0; at < 8; ++at) {
        SCOPED_TRACE(kBarFrames[at]);
        EXPECT_EQ(value(pRoot, kBarFrames[at]), values[at]);
        EXPECT_NEAR(bar(pRoot, kBarFrames[at]), ratios[at], 1e-5F);
    }
    EXPECT_EQ(child(pRoot, "allover_frame", "bar"), nullptr);
}

TEST_F(StatusViewsTest, ACommunityRecordGivesItsOverallPowerAndAHitRateBelowTheBaseGoesNegative)
{
    const std::shared_ptr<CharacterDetailStatusParamView> pView = paramView();
    jqv::CommunityCharInfo record;
    // A community record carries its overall power ready made, and the view shows that figure
    // instead of working one out from the status.
    record.m_bodyInfo.m_overallPower = 4321;
    record.m_bodyInfo.m_status.hitRate = 950;
    pView->visitDetail(record);
    pView->refresh();
    EXPECT_EQ(value(pView->getRoot(), "allover_frame"), "4321");
    // The value keeps its sign here, unlike the ranking, which shows a hit rate below the base as
    // 0. The bar follows it to a negative scale.
    EXPECT_EQ(value(pView->getRoot(), "hitrate_frame"), "-50");
    EXPECT_NEAR(bar(pView->getRoot(), "hitrate_frame"), -0.0404F, 1e-4F);
}

TEST_F(StatusViewsTest, BarsGrowAfterTheDelayAtTheirPaceAndARefreshMovesOnlyTheTargets)
{
    const std::shared_ptr<CharacterDetailStatusParamView> pView = paramView();
    pView->visitDetail(ownStatus(10000, 5000, 0, 0, 0, 0, 1000, 0));
    pView->refresh();
    // The refresh has already set the bars to their full lengths; starting the animation puts them
    // back to zero for the delay.
    pView->startAnimation();
    jqv::gui::Component* pRoot = pView->getRoot();
    EXPECT_FLOAT_EQ(bar(pRoot, "hitpoint_frame"), 0.0F);
    // 0.65 s is still inside the delay, and 0.45 s more leads into the growth.
    harness().runFor(0.65);
    EXPECT_FLOAT_EQ(bar(pRoot, "hitpoint_frame"), 0.0F);
    EXPECT_TRUE(pView->getAnimator()->isDuringAnimation());
    // Past the delay: a zero bar is done at once, a full one takes 0.8 s with a sine ease.
    harness().runFor(0.45);
    const jqv::StatusBarAnimator::BarAnimeInfo& defense = *pView->getAnimator()->getInfos()[2];
    EXPECT_TRUE(defense.finished);
    EXPECT_FLOAT_EQ(defense.duration, 0.0F);
    const float hitPoint = bar(pRoot, "hitpoint_frame");
    // The bar is under way to 1. The bounds are wide enough not to depend on the exact frame on
    // which the growth began.
    EXPECT_GT(hitPoint, 0.6F);
    EXPECT_LT(hitPoint, 0.8F);

    // The new figures change where the bars end, not where they are.
    pView->visitDetail(ownStatus(5000, 10000, 0, 0, 0, 0, 1000, 0));
    pView->refresh();
    EXPECT_FLOAT_EQ(bar(pRoot, "hitpoint_frame"), hitPoint);
    // Enough for the rest of the growth, after which the bars stand on the new targets and not on
    // those the animation began with.
    harness().runFor(1.0);
    EXPECT_FALSE(pView->getAnimator()->isDuringAnimation());
    EXPECT_FLOAT_EQ(bar(pRoot, "hitpoint_frame"), 0.65F);
    EXPECT_FLOAT_EQ(bar(pRoot, "attack_frame"), 1.0F);
}

TEST_F(StatusViewsTest, ThreeTapsCycleTheParameterViewBackToValuesAndBars)
{
    const std::shared_ptr<CharacterDetailStatusParamView> pView = paramView();
    jqv::gui::Component* pRoot = pView->getRoot();
    struct Shown {
        int mode;
        bool values;
        bool bars;
    };
    // The view starts with both shown, so the first tap leads to mode 1 and the third one back to
    // 0.
    const Shown afterTaps[] = {{1, true, false}, {2, false, true}, {0, true, true}};
    for (const Shown& shown : afterTaps) {
        tap(pRoot, "status_button");
        SCOPED_TRACE(shown.mode);
        EXPECT_EQ(pView->getViewMode(), shown.mode);
        for (const char* frame : kBarFrames) {
            EXPECT_EQ(child(pRoot, frame, "value")->isVisible(), shown.values);
            EXPECT_EQ(child(pRoot, frame, "bar")->isVisible(), shown.bars);
        }
        // The overall power has no bar to take its place, so its value stays in each mode.
        EXPECT_TRUE(child(pRoot, "allover_frame", "value")->isVisible());
    }
    // A mode outside the three falls back to showing everything.
    pView->setViewMode(7);
    EXPECT_EQ(pView->getViewMode(), CharacterDetailStatusParamView::kViewMode_All);
}

TEST_F(StatusViewsTest, AViewWithoutItsLayoutIsNotMadeAndMissingPartsAreSkipped)
{
    // The layout lacks the named parts, the first bar's frame and the button. Both changes to the
    // layouts come before paramView(), which starts the views.
    m_layouts[CharacterDetailStatusParamView::kLayoutPath] =
        detailviewstest::statusBaseLayout({"hitpoint_frame", "status_button"});
    m_layouts.erase(CharacterDetailStatusElementView::kLayoutPath);
    const std::shared_ptr<CharacterDetailStatusParamView> pParam = paramView();
    ASSERT_TRUE(pParam);
    pParam->visitDetail(ownStatus(1, 2, 3, 4, 5, 6, 1007, 8));
    pParam->refresh();
    pParam->startAnimation();
    // Runs past the delay and the growth, so the animation also has to cope with the bar that is
    // not there.
    harness().runFor(2.0);
    // The last frame is still filled, so a missing first one does not end the refresh early.
    EXPECT_EQ(value(pParam->getRoot(), "avoidrate_frame"), "8");
    // Without its layout the view is not made, and the log names the file that could not be
    // loaded.
    EXPECT_FALSE(CharacterDetailStatusElementView::create(m_pParent));
    EXPECT_TRUE(log().contains("Failed to load [character status element window] file. "
                               "gui/menu/top/status/status_element.lua"));
}

TEST(StatusElementParamTest, TheDominantElementWinsTiesByTheLargerIndexAndRatesFollowIt)
{
    struct Case {
        std::array<int, 6> values;
        Element::ElementIndex dominant;
        std::array<float, 6> rates;
    };
    // Among equal values wind wins, then earth, dark, water, fire and light, which is the order of
    // the chart's axes read backwards and not the order of the values here. The rates keep the
    // order of the values, each divided by the largest: 4 of 5 gives 0.8 and 2 of 8 gives 0.25.
    // With no value above zero there is no dominant element, and the rates are 0 with no division
    // by the maximum.
    const Case cases[] = {
        {{5, 5, 5, 5, 5, 5}, Element::kElementWind, {1, 1, 1, 1, 1, 1}},
        {{5, 5, 5, 4, 5, 5}, Element::kElementEarth, {1, 1, 1, 0.8F, 1, 1}},
        {{5, 5, 0, 0, 5, 5}, Element::kElementDark, {1, 1, 0, 0, 1, 1}},
        {{5, 5, 0, 0, 5, 0}, Element::kElementWater, {1, 1, 0, 0, 1, 0}},
        {{0, 5, 0, 0, 5, 0}, Element::kElementFire, {0, 1, 0, 0, 1, 0}},
        {{0, 0, 0, 0, 8, 2}, Element::kElementLight, {0, 0, 0, 0, 1, 0.25F}},
        {{0, 0, 0, 0, 0, 0}, Element::kElementNone, {0, 0, 0, 0, 0, 0}},
        {{-3, -1, -2, 0, -5, -9}, Element::kElementNone, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& one : cases) {
        Element::ElementParam param;
        param.apply(elements(one.values).status);
        EXPECT_EQ(param.dominant, one.dominant) << one.values[0] << one.values[1] << one.values[2];
        for (std::size_t at = 0; at < 6; ++at) {
            EXPECT_FLOAT_EQ(param.rates[at], one.rates[at]);
        }
    }
}

TEST(StatusElementColorTest, EachElementHasItsFillAndOutlineAndNoneIsTransparent)
{
    struct Case {
        Element::ElementIndex index;
        engine::Color4B chart;
        engine::Color4B outline;
    };
    const Case cases[] = {
        {Element::kElementWater, {0, 172, 229, 150}, {0, 133, 178, 200}},
        {Element::kElementFire, {229, 0, 0, 150}, {195, 0, 0, 200}},
        {Element::kElementEarth, {208, 117, 10, 150}, {186, 104, 16, 200}},
        {Element::kElementWind, {22, 229, 160, 150}, {19, 178, 120, 200}},
        {Element::kElementLight, {255, 255, 67, 150}, {207, 207, 55, 200}},
        {Element::kElementDark, {139, 0, 139, 150}, {125, 0, 125, 200}},
        {Element::kElementNone, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {static_cast<Element::ElementIndex>(6), {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& one : cases) {
        // Both colours start from a value that no case expects, so the transparent result has to
        // be written and cannot be left over. An index past the last element is treated like none.
        engine::Color4B chart{1, 1, 1, 1};
        engine::Color4B outline{1, 1, 1, 1};
        Element::getElementColor(one.index, chart, outline);
        EXPECT_EQ(chart, one.chart) << one.index;
        EXPECT_EQ(outline, one.outline) << one.index;
    }
}

TEST_F(StatusViewsTest, TheElementViewShowsTheValuesAndAChartInTheDominantColour)
{
    const std::shared_ptr<CharacterDetailStatusElementView> pView = elementView();
    ASSERT_TRUE(pView);
    pView->visitDetail(elements({10, 40, 0, 20, 30, 5}));
    pView->refresh();
    jqv::gui::Component* pRoot = pView->getRoot();
    // The names must match the layout letter for letter, "watar_frame" included.
    const char* frames[] = {"watar_frame", "fire_frame",  "earth_frame",
                            "wind_frame",  "light_frame", "dark_frame"};
    const char* texts[] = {"10", "40", "0", "20", "30", "5"};
    for (std::size_t at = 0; at < 6; ++at) {
        EXPECT_EQ(value(pRoot, frames[at]), texts[at]);
    }
    const jqv::RadarChart& chart = *pView->getRadarChart();
    EXPECT_EQ(chart.getChartColor(), engine::Color4B(229, 0, 0, 150));
    EXPECT_EQ(chart.getOutlineColor(), engine::Color4B(195, 0, 0, 200));
    ASSERT_EQ(chart.getSegmentNum(), 6U);
    // Axes: light, fire, water, dark, earth, wind.
    const float axes[] = {0.75F, 1.0F, 0.25F, 0.125F, 0.0F, 0.5F};
    for (std::size_t axis = 0; axis < 6; ++axis) {
        EXPECT_FLOAT_EQ(chart.getValue(axis), axes[axis]) << axis;
    }
    // The first axis runs straight along y, 103 long.
    EXPECT_EQ(chart.getSegment(0).outerPoint, engine::Vec2(0, 103));

    // The same chart is updated, so the reference still holds. With no dominant element the
    // colours must go back to transparent and not keep the red of fire.
    pView->visitDetail(elements({0, 0, 0, 0, 0, 0}));
    pView->refresh();
    EXPECT_EQ(chart.getChartColor(), engine::Color4B(0, 0, 0, 0));
    EXPECT_EQ(chart.getOutlineColor(), engine::Color4B(0, 0, 0, 0));
}

TEST_F(StatusViewsTest, TheChartShowsAfterItsDelayAndTapsCycleTheElementView)
{
    const std::shared_ptr<CharacterDetailStatusElementView> pView = elementView();
    jqv::RadarChart* pChart = pView->getRadarChart();
    // Starting the animation hides the chart. It is still hidden after 0.75 s and shown by 0.85 s,
    // so the delay ends between the two.
    pView->startAnimation();
    EXPECT_FALSE(pChart->isVisible());
    harness().runFor(0.75);
    EXPECT_FALSE(pChart->isVisible());
    harness().runFor(0.1);
    EXPECT_TRUE(pChart->isVisible());

    jqv::gui::Component* pRoot = pView->getRoot();
    struct Shown {
        int mode;
        bool values;
        bool chart;
    };
    const Shown afterTaps[] = {{1, true, false}, {2, false, true}, {0, true, true}};
    for (const Shown& shown : afterTaps) {
        tap(pRoot, "element_button");
        EXPECT_EQ(pView->getViewMode(), shown.mode);
        // This view hides the whole frame of an element, where the parameter view hides only the
        // value inside it.
        EXPECT_EQ(pRoot->findChildComponentByName("fire_frame")->isVisible(), shown.values);
        EXPECT_EQ(pChart->isVisible(), shown.chart);
    }
}

// One flash to try: the label its marked frame carries, its frame rate and the time in seconds at
// which the loop should start again.
struct FlashCase {
    const char* label;
    int frameRate;
    float loopStart;
};

class ElementFlashTest : public StatusViewsTest, public ::testing::WithParamInterface<FlashCase> {};

TEST_P(ElementFlashTest, TheElementFlashLoopsFromItsLabelledFrame)
{
    const FlashCase& one = GetParam();
    // The flash has 60 frames with the label on frame 15. It is set before elementView(), which
    // starts the views and waits for the player.
    m_flash = detailviewstest::elementFlash(60, one.frameRate, one.label, 15);
    const std::shared_ptr<CharacterDetailStatusElementView> pView = elementView();
    jqv::FlashPlayer* pPlayer = pView->getFlashPlayer();
    ASSERT_TRUE(pPlayer);
    EXPECT_EQ(pPlayer->getParent(), pView->getRoot());
    EXPECT_EQ(pPlayer->getAnchorPoint(), engine::Vec2(0.5F, 1.0F));
    EXPECT_EQ(pPlayer->getState(), jqv::FlashPlayer::kStatePlaying);
    // Half a second of play moves the player away from the start, so a seek time of 0 afterwards
    // proves that it was sent back. The end of the loop is then reported by hand instead of
    // waiting for it.
    harness().runFor(0.5);
    pView->onLoopEndFlash(pPlayer);
    EXPECT_FLOAT_EQ(pPlayer->getSeekTime(), one.loopStart);
}

// The labelled frame 15 at 60 frames a second; without that label, the start.
INSTANTIATE_TEST_SUITE_P(Labels, ElementFlashTest,
                         ::testing::Values(FlashCase{"[loopFrame]", 60, 0.25F}, FlashCase{"", 60, 0.0F},
                                           FlashCase{"[otherFrame]", 60, 0.0F}));

} // namespace
