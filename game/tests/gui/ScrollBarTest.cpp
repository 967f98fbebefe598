/*
 * Pins down how a ScrollBar turns two ratios into the height and place of its slider, and how a
 * drag turns a finger's height back into a position ratio. The fixture builds one bar in a running
 * scene, and the tests drive it through its public calls, handing self-made touches straight to
 * the drag methods. Time matters in the fade tests, where the harness clock runs forward by parts
 * of a second and the fade action is looked up by its tag.
 */
#include "PictureFixture.h"

#include "gui/Button.h"
#include "gui/Image9Slice.h"
#include "gui/ScrollBar.h"

#include "engine/input/Touch.h"

#include <gtest/gtest.h>

namespace {

using jqv::gui::ScrollBar;

// A bar 10 x 200 with its lower-left corner at (100, 100) in world space.
class ScrollBarTest : public PictureFixture {
protected:
    ScrollBarTest()
    {
        // Both default images go into storage first, because create() is given no image paths.
        startWith(resourcetest::StorageContents()
                      .file(ScrollBar::kDefaultSliderImagePath, png(3, 3, engine::Color4B(90, 90, 90, 255)))
                      .file(ScrollBar::kDefaultTrackImagePath, png(3, 3, engine::Color4B(40, 40, 40, 255))));
        m_pBar = ScrollBar::create();
        m_pBar->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        m_pBar->setPosition(100.0f, 100.0f);
        m_pBar->setContentSize(engine::Size(10.0f, 200.0f));
        addRoot()->addChildComponent(m_pBar);
        // The drag zone takes its place by its anchors at the first draw.
        harness().step();
    }

    // A touch at height `y` above the bar's bottom, inside its drag zone.
    static engine::RefPtr<engine::Touch> touchAt(float y)
    {
        return engine::RefPtr<engine::Touch>(
            engine::Touch::create(0, engine::Vec2(105.0f, 100.0f + y), 1280.0f));
    }

    float sliderY() const { return m_pBar->getSlider()->getPositionY(); }

    ScrollBar* m_pBar = nullptr;
};

TEST_F(ScrollBarTest, TheSliderShowsTheShareInViewAndWhereTheViewIs)
{
    // A quarter of the 200-point track makes the slider 50 high and leaves 150 points of travel.
    // Ratio 1 therefore puts its bottom at 150 and 0.5 at 75, while 1.7 is clamped to 1.
    m_pBar->setSliderLengthRatio(0.25f);
    m_pBar->setSliderPositionRatio(1.0f);
    EXPECT_FLOAT_EQ(m_pBar->getSlider()->getContentSize().height, 50.0f);
    EXPECT_FLOAT_EQ(sliderY(), 150.0f);
    EXPECT_FLOAT_EQ(m_pBar->getSlider()->getPositionX(), 5.0f);
    m_pBar->setSliderPositionRatio(0.5f);
    EXPECT_FLOAT_EQ(sliderY(), 75.0f);
    m_pBar->setSliderPositionRatio(1.7f);
    EXPECT_FLOAT_EQ(m_pBar->getSliderPositionRatio(), 1.0f);
    EXPECT_FLOAT_EQ(sliderY(), 150.0f);
}

TEST_F(ScrollBarTest, ASliderAsTallAsTheTrackSitsAtTheBottomAndCannotBeDragged)
{
    // No length ratio is set, so the slider still fills the track and has no travel: the 0.6 asked
    // for reads back as 0.
    m_pBar->setSliderPositionRatio(0.6f);
    EXPECT_FLOAT_EQ(sliderY(), 0.0f);
    const auto touch = touchAt(120.0f);
    EXPECT_FALSE(m_pBar->startDraging(touch.get()));
    EXPECT_FLOAT_EQ(m_pBar->getSliderPositionRatio(), 0.0f);
    EXPECT_FALSE(m_pBar->isDraging());
}

TEST_F(ScrollBarTest, DraggingSetsTheRatioFromHalfASliderAboveTheBottom)
{
    m_pBar->setSliderLengthRatio(0.25f);
    struct Case {
        float y;
        float ratio;
    };
    // With a slider 50 high the ratio is (y - 25) / 150, so height 100 gives 75 / 150 = 0.5. Each
    // pass starts a drag anew without finishing the one before.
    for (const Case& c : {Case{25.0f, 0.0f}, Case{100.0f, 0.5f}, Case{175.0f, 1.0f}}) {
        const auto touch = touchAt(c.y);
        EXPECT_TRUE(m_pBar->startDraging(touch.get())) << c.y;
        EXPECT_FLOAT_EQ(m_pBar->getSliderPositionRatio(), c.ratio) << c.y;
    }
    // Height 250 would give 225 / 150 = 1.5, which is held at 1.
    const auto further = touchAt(250.0f);
    m_pBar->updateDraging(further.get());
    EXPECT_FLOAT_EQ(m_pBar->getSliderPositionRatio(), 1.0f);
    m_pBar->finishDraging();
    // An update after finishDraging is ignored; with the drag still on, height 25 would have set
    // the ratio to 0.
    const auto back = touchAt(25.0f);
    m_pBar->updateDraging(back.get());
    EXPECT_FLOAT_EQ(m_pBar->getSliderPositionRatio(), 1.0f);
}

TEST_F(ScrollBarTest, TheDragZoneIsAtLeastTheBarWideAndFollowsItsSize)
{
    m_pBar->setDragTouchableWidth(90.0f);
    EXPECT_EQ(m_pBar->getDragArea()->getContentSize(), engine::Size(90.0f, 200.0f));
    // A width below the bar's own 10 points is raised to 10.
    m_pBar->setDragTouchableWidth(4.0f);
    EXPECT_FLOAT_EQ(m_pBar->getDragTouchableWidth(), 10.0f);
    m_pBar->setContentSize(engine::Size(12.0f, 300.0f));
    EXPECT_EQ(m_pBar->getDragArea()->getContentSize(), engine::Size(12.0f, 300.0f));
    EXPECT_FALSE(m_pBar->getDragArea()->isTouchEnabled());
}

TEST_F(ScrollBarTest, InAutoHideTheBarFadesHalfASecondAfterTheLastChange)
{
    m_pBar->setSliderLengthRatio(0.5f);
    m_pBar->setViewMode(ScrollBar::kViewMode_AutoHide);
    harness().runFor(0.3);
    // The same value again is no change and leaves the timer running.
    m_pBar->setSliderPositionRatio(m_pBar->getSliderPositionRatio());
    // 0.55 seconds have now passed since the last real change, so the fade is running. Had the
    // repeated value restarted the timer, only 0.25 seconds would count and there would be no
    // action yet.
    harness().runFor(0.25);
    ASSERT_NE(m_pBar->getActionByTag(ScrollBar::kFadeActionTag), nullptr);
    harness().runFor(ScrollBar::kFadeSeconds + 0.05);
    EXPECT_EQ(m_pBar->getOpacity(), 0);

    // A real change during or after a fade removes the action and restores full opacity at once,
    // without waiting for a frame.
    m_pBar->setSliderPositionRatio(0.5f);
    EXPECT_EQ(m_pBar->getOpacity(), 255);
    EXPECT_EQ(m_pBar->getActionByTag(ScrollBar::kFadeActionTag), nullptr);
    harness().runFor(0.4);
    EXPECT_EQ(m_pBar->getOpacity(), 255);
}

TEST_F(ScrollBarTest, AlwaysShownBarsNeverFade)
{
    harness().runFor(1.0);
    EXPECT_EQ(m_pBar->getViewMode(), ScrollBar::kViewMode_Visible);
    EXPECT_EQ(m_pBar->getOpacity(), 255);
    EXPECT_EQ(m_pBar->getActionByTag(ScrollBar::kFadeActionTag), nullptr);
}

TEST_F(ScrollBarTest, AHiddenBarShowsNothingAndTakesNoDrags)
{
    m_pBar->setSliderLengthRatio(0.25f);
    m_pBar->setViewMode(ScrollBar::kViewMode_Invisible);
    EXPECT_FALSE(m_pBar->getSlider()->isVisible());
    EXPECT_FALSE(m_pBar->getTrack()->isVisible());
    const auto touch = touchAt(100.0f);
    EXPECT_FALSE(m_pBar->startDraging(touch.get()));
    m_pBar->setViewMode(ScrollBar::kViewMode_Visible);
    EXPECT_TRUE(m_pBar->getSlider()->isVisible());
    EXPECT_TRUE(m_pBar->startDraging(touch.get()));
}

} // namespace
