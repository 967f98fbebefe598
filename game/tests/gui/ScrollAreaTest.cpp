/*
 * Drives a scroll area with simulated touches and checks where its group of rows goes, what is
 * drawn and clipped, and what its change handlers hear. A test builds an area with makeArea,
 * queues touches on the harness and calls step, because a touch takes effect in the next frame.
 * Results are then read from the group's position, the recorded changes or the row draws. Most
 * numbers come from one layout: 300 visible points over ten rows of 50, which leaves 200 points to
 * scroll.
 */
#include "PictureFixture.h"

#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/GUIType.h"
#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "gui/ScrollArea.h"
#include "gui/ScrollEventArgs.h"
#include "gui/SolidColorRectangle.h"

#include "engine/gfx/RecordingDevice.h"
#include "engine/math/Rect.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using jqv::gui::Button;
using jqv::gui::Component;
using jqv::gui::EventArgs;
using jqv::gui::Group;
using jqv::gui::ScrollArea;
using jqv::gui::ScrollEventArgs;
using jqv::gui::SolidColorRectangle;
using ::testing::ElementsAre;
using ::testing::FloatNear;

// A 200 x 300 area at (100, 100) in world space holding ten rows 200 x 50: the group is 500 high,
// so it is at its start at y 300 and at its end at y 500.
constexpr float kAreaX = 100.0f;
constexpr float kAreaY = 100.0f;
constexpr float kAreaWidth = 200.0f;
constexpr float kAreaHeight = 300.0f;
constexpr float kRowHeight = 50.0f;
constexpr int kRows = 10;

// Keeps what the area tells its change handlers.
class ChangeRecorder : public engine::Ref {
public:
    static ChangeRecorder* create() { return engine::finishCreate(new ChangeRecorder(), true); }
    void onChange(Component*, EventArgs* pArgs)
    {
        auto* pScroll = dynamic_cast<ScrollEventArgs*>(pArgs);
        // ASSERT_NE returns from this handler only; the test that caused the call goes on and is
        // marked as failed.
        ASSERT_NE(pScroll, nullptr);
        changes.push_back({pScroll->marker, pScroll->position, pScroll->delta});
    }
    struct Change {
        int marker;
        float position;
        float delta;
    };
    std::vector<Change> changes;
};

// Puts the two default bar images into storage before a test creates an area. They are 6 points
// wide, and that thickness comes back in the bar and drag zone tests.
class ScrollAreaTest : public PictureFixture {
protected:
    ScrollAreaTest()
    {
        startWith(resourcetest::StorageContents()
                      .file(ScrollArea::kDefaultBarImagePath, png(6, 30, engine::Color4B(90, 90, 90, 255)))
                      .file(ScrollArea::kDefaultBaseImagePath, png(6, 30, engine::Color4B(40, 40, 40, 255))));
        m_pRoot = addRoot();
    }

    // The change handler is added last, so what happens while the area is being filled is not
    // recorded.
    ScrollArea* makeArea(int rows = kRows, Component* pParent = nullptr)
    {
        ScrollArea* pArea = ScrollArea::create();
        pArea->setPosition(kAreaX, kAreaY);
        pArea->setContentSize(engine::Size(kAreaWidth, kAreaHeight));
        for (int row = 0; row < rows; ++row) {
            pArea->addChildComponent(makeRow(row));
        }
        (pParent ? pParent : m_pRoot)->addChildComponent(pArea);
        pArea->addEventHandlers(m_pChanges.get(),
                                static_cast<Component::EventAction>(&ChangeRecorder::onChange),
                                jqv::gui::kEvent_Change, nullptr);
        return pArea;
    }

    // Red 10 and blue 200 are the mark by which rowDraws finds rows, so changing them here means
    // changing them there. Green carries the row number. The anchor is the upper left corner.
    static SolidColorRectangle* makeRow(int row)
    {
        auto* pRow = SolidColorRectangle::create(10, static_cast<std::uint8_t>(row), 200, 255,
                                                 engine::Size(kAreaWidth, kRowHeight));
        pRow->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
        pRow->setName("row" + std::to_string(row));
        return pRow;
    }

    // The draws of the last frame in the rows' colour, with their scissor state.
    std::vector<engine::gfx::RecordedDraw> rowDraws()
    {
        // The draws are copied, so they outlive later frames. The check for empty vertices must
        // come before vertices[0] is read; the bars' greys do not match the row colour.
        std::vector<engine::gfx::RecordedDraw> draws;
        for (const auto& draw : harness().device().draws()) {
            if (!draw.vertices.empty() && draw.vertices[0].r == 10 && draw.vertices[0].b == 200) {
                draws.push_back(draw);
            }
        }
        return draws;
    }

    // In a vertical area the group is anchored at its top edge, so this is the height of that edge
    // inside the area: 300 is level with the area's top, and larger values are scrolled further.
    static float groupY(const ScrollArea* pArea) { return pArea->getGroup()->getPositionY(); }

    Component* m_pRoot = nullptr;
    engine::RefPtr<ChangeRecorder> m_pChanges = engine::RefPtr<ChangeRecorder>(ChangeRecorder::create());
};

TEST_F(ScrollAreaTest, TheGroupHangsFromTheTopOrSitsOnTheBottomWhenShorter)
{
    // Two rows make a group of 100 in an area of 300. Started at the beginning, its top is at 300;
    // started at the end, its top is at 100, which puts its bottom at 0.
    ScrollArea* pArea = makeArea(2);
    EXPECT_EQ(pArea->getGUIType(), jqv::gui::kGUI_ScrollArea);
    EXPECT_FLOAT_EQ(groupY(pArea), kAreaHeight);
    EXPECT_EQ(pArea->getGroup()->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_TRUE(pArea->isGroupSizeLessThanScrollAreaSize());

    pArea->setScrollStartLocation(ScrollArea::kStartLocationEnd, true);
    EXPECT_FLOAT_EQ(groupY(pArea), 2 * kRowHeight);

    pArea->setScrollStartLocation(ScrollArea::kStartLocationBegin, true);
    pArea->setScrollDirection(ScrollArea::kScrollHorizontal);
    EXPECT_FALSE(pArea->isVertical());
    EXPECT_EQ(pArea->getGroup()->getAnchorPoint(), engine::Vec2(0.0f, 0.5f));
    EXPECT_FLOAT_EQ(pArea->getGroup()->getPositionX(), 0.0f);
}

TEST_F(ScrollAreaTest, AnUnknownDirectionIsIgnoredButTheGroupStillGoesBackToItsStart)
{
    ScrollArea* pArea = makeArea();
    // 420 lies within the range, so the return to 300 comes from the setScrollDirection call and
    // not from a limit.
    pArea->getGroup()->setPositionY(420.0f);
    pArea->setScrollDirection(5);
    EXPECT_EQ(pArea->getScrollDirection(), ScrollArea::kScrollVertical);
    EXPECT_FLOAT_EQ(groupY(pArea), kAreaHeight);
}

TEST_F(ScrollAreaTest, TheScrollPositionRunsFromZeroToOneAndIsZeroAtEqualLengths)
{
    ScrollArea* pArea = makeArea();
    EXPECT_FLOAT_EQ(pArea->getScrollPosition(), 0.0f);
    // (400 - 300) / (500 - 300) = 0.5. The 900 below would give 3 and is cut to 1.
    pArea->getGroup()->setPositionY(400.0f);
    EXPECT_FLOAT_EQ(pArea->getScrollPosition(), 0.5f);
    pArea->getGroup()->setPositionY(900.0f);
    EXPECT_FLOAT_EQ(pArea->getScrollPosition(), 1.0f);

    // Six rows are exactly 300 high, so there is no range to divide by; the position is 0 even
    // with the group moved off its start.
    ScrollArea* pEven = makeArea(6);
    pEven->getGroup()->setPositionY(350.0f);
    EXPECT_FLOAT_EQ(pEven->getScrollPosition(), 0.0f);
}

// The limits are the lowest and highest y of the group's top edge. A group shorter than the area
// has one resting place, so both limits are equal: 300 at the beginning, 100 at the end.
TEST_F(ScrollAreaTest, LimitsFollowTheGroupLengthAndTheStartLocation)
{
    struct Case {
        int rows;
        ScrollArea::ScrollingStartLocation location;
        float min;
        float max;
    };
    for (const Case& c : {Case{10, ScrollArea::kStartLocationBegin, 300, 500},
                          Case{2, ScrollArea::kStartLocationBegin, 300, 300},
                          Case{2, ScrollArea::kStartLocationEnd, 100, 100}}) {
        ScrollArea* pArea = makeArea(c.rows);
        pArea->setScrollStartLocation(c.location, true);
        float min = 0;
        float max = 0;
        pArea->calcLimitArea(min, max);
        EXPECT_FLOAT_EQ(min, c.min) << c.rows;
        EXPECT_FLOAT_EQ(max, c.max) << c.rows;
        // The second argument widens the limits, its edge included: 5 past the maximum passes and
        // the point stays as it was. At 6 below the minimum the check fails and writes the minimum
        // back into the point.
        engine::Vec2 inside(0, c.max + 5);
        EXPECT_TRUE(pArea->checkLimitArea(inside, 5.0f));
        EXPECT_FLOAT_EQ(inside.y, c.max + 5);
        engine::Vec2 below(0, c.min - 6);
        EXPECT_FALSE(pArea->checkLimitArea(below, 5.0f));
        EXPECT_FLOAT_EQ(below.y, c.min);
    }
}

TEST_F(ScrollAreaTest, RowsDrawInsideTheAreasScissorBoxAndRowsOutsideAreLeftOut)
{
    makeArea();
    harness().step();
    const auto draws = rowDraws();
    // Rows 0 to 5 meet the area; row 6 only touches its bottom edge.
    ASSERT_EQ(draws.size(), 6u);
    for (const auto& draw : draws) {
        EXPECT_TRUE(draw.state.scissorEnabled);
        EXPECT_EQ(draw.state.scissorBox, engine::Rect(kAreaX, kAreaY, kAreaWidth, kAreaHeight));
    }
    // Clipping is off again after the frame, so it does not reach what is drawn next.
    EXPECT_FALSE(harness().device().isScissorEnabled());
    // Leaving a row out of the draws does not change its visible flag.
    for (const auto& pRow :
         *static_cast<const Component*>(m_pRoot)->getChildComponents()->front()->getChildComponents()) {
        EXPECT_TRUE(pRow->isVisible()) << pRow->getName();
    }
}

// A floating group is used so that the inner area keeps the position given to it instead of being
// laid out as a row.
TEST_F(ScrollAreaTest, AnAreaInsideAnotherClipsToBothBoxes)
{
    ScrollArea* pOuter = makeArea(0);
    ScrollArea* pInner = ScrollArea::create();
    pInner->setPosition(150.0f, 200.0f);
    pInner->setContentSize(engine::Size(200.0f, 50.0f));
    pInner->addChildComponent(makeRow(0));
    pInner->getGroup()->setAnchor(0);
    pInner->getGroup()->setPosition(0.0f, 50.0f);
    Group* pFloating = Group::create();
    pFloating->setAlign(Group::kAlignFloating);
    pOuter->setGroup(pFloating);
    pFloating->addChildComponent(pInner);
    pFloating->setAnchor(0);
    pFloating->setPosition(0.0f, kAreaHeight);
    pFloating->setContentSize(engine::Size(kAreaWidth, kAreaHeight));
    harness().step();
    const auto draws = rowDraws();
    ASSERT_EQ(draws.size(), 1u);
    // The floating group hangs from the middle of its top edge at (0, 300), so its lower left
    // corner is at (-100, 0) in the outer area, or (0, 100) in the world. The inner area then
    // covers x 150 to 350 and y 300 to 350. The outer one ends at x 300, which leaves a width of
    // 150.
    EXPECT_EQ(draws[0].state.scissorBox, engine::Rect(150.0f, 300.0f, 150.0f, 50.0f));
    EXPECT_FALSE(harness().device().isScissorEnabled());
}

// The parameter is how far the finger moves up, in points.
class TapTest : public ScrollAreaTest, public ::testing::WithParamInterface<float> {};

TEST_P(TapTest, ATouchWithinTenPointsStaysWithTheRowAndBeyondItScrolls)
{
    // The area starts empty so that the button becomes the top row. It covers y 350 to 400 in the
    // world, where the touch at 380 lands; nine rows below it bring the group to its usual 500.
    ScrollArea* pArea = makeArea(0);
    Button* pButton = Button::create();
    pButton->setEnabledContentSize(true);
    pButton->setContentSize(engine::Size(kAreaWidth, kRowHeight));
    pButton->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    pButton->setName("btn");
    pArea->addChildComponent(pButton);
    for (int row = 1; row < kRows; ++row) {
        pArea->addChildComponent(makeRow(row));
    }
    auto pRecorder = engine::RefPtr<HandlerRecorder>(HandlerRecorder::create());
    pButton->addEventHandlers(pRecorder.get(), recorded(), 0xFF, nullptr);
    harness().step();

    const float moved = GetParam();
    harness().touchDown(0, engine::Vec2(200.0f, 380.0f));
    harness().step();
    harness().touchMove(0, engine::Vec2(200.0f, 380.0f + moved));
    harness().step();
    // The limit itself still counts as a tap. Once it is passed, the group moves by the whole
    // distance and not just by the excess: a move of 10.5 puts it at 310.5.
    const bool tap = moved <= ScrollArea::kTapDistance;
    EXPECT_EQ(pArea->getSelectedChild() == pButton, tap);
    EXPECT_FLOAT_EQ(groupY(pArea), tap ? kAreaHeight : kAreaHeight + moved);
    const std::vector<std::string> calls = pRecorder->takeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "btn:1");
    // When the area takes the touch over for scrolling, the button's last call is btn:128; after a
    // tap-sized move it is something else.
    EXPECT_EQ(calls.back() == "btn:128", !tap);
}

// The values lie well below, exactly on, just above and far above the threshold.
INSTANTIATE_TEST_SUITE_P(Moves, TapTest, ::testing::Values(4.0f, 10.0f, 10.5f, 30.0f));

TEST_F(ScrollAreaTest, TheGroupFollowsTheFingerAndTellsEachMove)
{
    ScrollArea* pArea = makeArea();
    harness().step();
    harness().touchDown(0, engine::Vec2(200.0f, 200.0f));
    harness().step();
    // 20 points are more than the tap distance, so this first move already scrolls.
    harness().touchMove(0, engine::Vec2(200.0f, 220.0f));
    harness().step();
    harness().touchMove(0, engine::Vec2(203.0f, 250.0f));
    harness().step();
    EXPECT_FLOAT_EQ(groupY(pArea), 350.0f);
    // The finger also went 3 points sideways, but a vertical area leaves the group's x at its
    // centre.
    EXPECT_FLOAT_EQ(pArea->getGroup()->getPositionX(), kAreaWidth / 2);
    ASSERT_EQ(m_pChanges->changes.size(), 2u);
    EXPECT_EQ(m_pChanges->changes[1].marker, ScrollEventArgs::kMarkerMoved);
    // In the event the position is in points from the start, 350 - 300 = 50, unlike the 0 to 1 of
    // getScrollPosition. The delta belongs to the last move alone.
    EXPECT_FLOAT_EQ(m_pChanges->changes[1].position, 50.0f);
    EXPECT_FLOAT_EQ(m_pChanges->changes[1].delta, 30.0f);
    EXPECT_TRUE(pArea->isBarsActive());
}

TEST_F(ScrollAreaTest, PastALimitTheGroupMovesSlowerTheFurtherOutItIs)
{
    struct Case {
        float startY;
        float expectedY;
    };
    // Half the area's length out: half the finger's speed; a full length out: it stays.
    for (const Case& c : {Case{150.0f, 140.0f}, Case{0.0f, 0.0f}, Case{-50.0f, -50.0f}}) {
        ScrollArea* pArea = makeArea();
        harness().step();
        pArea->getGroup()->setPositionY(c.startY);
        harness().touchDown(0, engine::Vec2(200.0f, 200.0f));
        harness().step();
        harness().touchMove(0, engine::Vec2(200.0f, 180.0f));
        harness().step();
        EXPECT_FLOAT_EQ(groupY(pArea), c.expectedY) << c.startY;
        // The touch is ended and the area removed so that the next case's touch meets only its own
        // area.
        harness().touchCancel(0, engine::Vec2(200.0f, 180.0f));
        harness().step();
        pArea->removeFromParentAndCleanup(true);
    }
}

TEST_F(ScrollAreaTest, AfterReleaseTheGroupGlidesAtNinetyFivePercentAFrame)
{
    // Thirty rows put the end at 1500, far beyond this glide, so neither slowing at a limit nor a
    // spring back disturbs the plain decay.
    ScrollArea* pArea = makeArea(30);
    harness().step();
    harness().touchDown(0, engine::Vec2(200.0f, 200.0f));
    harness().step();
    harness().touchMove(0, engine::Vec2(200.0f, 220.0f));
    harness().step();
    harness().touchUp(0, engine::Vec2(200.0f, 220.0f));
    harness().step();
    float expected = 320.0f;
    // The glide starts with the distance of the last move, 20 a frame. The group goes 320, 340,
    // 359, 377.05 and so on.
    float velocity = 20.0f;
    // The release frame already takes the first step.
    expected += velocity;
    velocity *= ScrollArea::kInertia;
    EXPECT_NEAR(groupY(pArea), expected, 1e-3f);
    while (velocity >= 1.0f) {
        harness().step();
        expected += velocity;
        velocity *= ScrollArea::kInertia;
        ASSERT_NEAR(groupY(pArea), expected, 1e-2f) << velocity;
    }
    // Below 1 point a frame the glide ends. Further frames must not move the group, the velocity
    // is cleared, and inside the limits no bounce is started.
    harness().step(3);
    EXPECT_NEAR(groupY(pArea), expected, 1e-2f);
    EXPECT_EQ(pArea->getVelocity(), engine::Vec2());
    EXPECT_EQ(pArea->getGroup()->getActionByTag(ScrollArea::kBounceBackActionTag), nullptr);
}

TEST_F(ScrollAreaTest, AGlidePastTheEndHalvesTheSpeedEachFrameAndSpringsBack)
{
    ScrollArea* pArea = makeArea();
    harness().step();
    // From 470 the 30-point move ends exactly on the limit, which is not yet past it.
    pArea->getGroup()->setPositionY(470.0f);
    harness().touchDown(0, engine::Vec2(200.0f, 200.0f));
    harness().step();
    harness().touchMove(0, engine::Vec2(200.0f, 230.0f));
    harness().step();
    EXPECT_FLOAT_EQ(groupY(pArea), 500.0f);
    harness().touchUp(0, engine::Vec2(200.0f, 230.0f));
    // Clearing here drops the drag's own changes; the release is handled in the first step of the
    // loop below.
    m_pChanges->changes.clear();
    // Release frame: at the limit, the next point is past it, so the group glides on at full speed.
    std::vector<float> expected;
    float y = 500.0f;
    float velocity = 30.0f;
    bool pastBefore = false;
    while (std::fabs(velocity) >= 1.0f) {
        // Both the present and the next point must be past the end before the speed is halved.
        // Frame one starts at 500 and goes to 530 at full speed, leaving 28.5; frame two halves
        // that to 14.25 and reaches 544.25; frame three goes on by about 6.77.
        const bool past = y > 500.0f && y + velocity > 500.0f;
        if (past) {
            velocity *= 0.5f;
        }
        pastBefore = past;
        y += velocity;
        velocity *= ScrollArea::kInertia;
        expected.push_back(y);
    }
    ASSERT_TRUE(pastBefore);
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        harness().step();
        ASSERT_NEAR(groupY(pArea), expected[frame], 1e-3f) << frame;
    }
    // The spring back starts in the frame in which the glide falls below 1 point, so its action is
    // already there after the last compared frame.
    EXPECT_NE(pArea->getGroup()->getActionByTag(ScrollArea::kBounceBackActionTag), nullptr);
    bool sawLimit = false;
    for (const auto& change : m_pChanges->changes) {
        sawLimit = sawLimit || change.marker == ScrollEventArgs::kMarkerLimit;
        EXPECT_LE(change.position, 500.0f);
    }
    EXPECT_TRUE(sawLimit);
    // The extra 0.05 s covers frame rounding, so the action has ended and the group is exactly on
    // the limit.
    harness().runFor(ScrollArea::kBounceBackSeconds + 0.05);
    EXPECT_FLOAT_EQ(groupY(pArea), 500.0f);
    EXPECT_EQ(pArea->getGroup()->getActionByTag(ScrollArea::kBounceBackActionTag), nullptr);
}

TEST_F(ScrollAreaTest, ATouchStopsTheGlideAtOnce)
{
    ScrollArea* pArea = makeArea();
    harness().step();
    harness().drag(engine::Vec2(200.0f, 150.0f), engine::Vec2(200.0f, 230.0f), 4);
    harness().step(2);
    harness().touchDown(0, engine::Vec2(200.0f, 200.0f));
    harness().step();
    // Read after the step that handled the touch, so movement in the five following frames would
    // show.
    const float held = groupY(pArea);
    harness().step(5);
    EXPECT_FLOAT_EQ(groupY(pArea), held);
    EXPECT_EQ(pArea->getVelocity(), engine::Vec2());
}

TEST_F(ScrollAreaTest, TheVerticalBarRunsDownTheRightEdgeAsLongAsTheVisiblePart)
{
    ScrollArea* pArea = makeArea();
    jqv::gui::Image9Slice* pBase = pArea->getScrollBaseInfo();
    jqv::gui::Image9Slice* pBar = pArea->getScrollBarInfo();
    // The base keeps 1 point from the right edge: 200 - 6 - 1 = 193. It is 298 long, 2 less than
    // the area.
    EXPECT_EQ(pBase->getPosition(), engine::Vec2(kAreaWidth - 6 - 1, -1));
    EXPECT_EQ(pBase->getContentSize(), engine::Size(6, kAreaHeight - 2));
    // The visible share is 298 / 498 of the base's 298 points, about 178.3.
    const float length = 298.0f * 298.0f / 498.0f;
    EXPECT_FLOAT_EQ(pBar->getContentSize().height, length);
    // At the start the bar is a little below the top: of the 119.7 points left free, 2 / 200 are
    // taken off, which gives about 118.5.
    EXPECT_THAT(pBar->getPositionY(), FloatNear((298.0f - length) * (1.0f - 2.0f / 200.0f), 1e-3f));
    // The bar is above the base, and both are above the area.
    EXPECT_EQ(pBar->getLocalZOrder(), pArea->getLocalZOrder() + 2);
    EXPECT_EQ(pBase->getLocalZOrder(), pArea->getLocalZOrder() + 1);
}

TEST_F(ScrollAreaTest, AHorizontalAreaTurnsTheBarsAndLaysTheBaseAlongTheBottom)
{
    ScrollArea* pArea = makeArea(0);
    pArea->setScrollDirection(ScrollArea::kScrollHorizontal);
    pArea->setGroupAlign(Group::kAlignHorizontal);
    for (int column = 0; column < 4; ++column) {
        pArea->addChildComponent(makeRow(column));
    }
    jqv::gui::Image9Slice* pBase = pArea->getScrollBaseInfo();
    EXPECT_FLOAT_EQ(pBase->getRotation(), 90.0f);
    EXPECT_FLOAT_EQ(pArea->getScrollBarInfo()->getRotation(), 90.0f);
    EXPECT_EQ(pBase->getPosition(), engine::Vec2(1, 6));
    // The size is that before the rotation, so the thickness stays in the width and the length
    // along the bottom, 200 - 2, is in the height.
    EXPECT_EQ(pBase->getContentSize(), engine::Size(6, kAreaWidth - 2));
    float min = 0;
    float max = 0;
    pArea->calcLimitArea(min, max);
    // Four columns of 200 are 800 wide. A horizontal group is held by its left edge, which starts
    // at 0 and moves left to 200 - 800 = -600 at the end.
    EXPECT_FLOAT_EQ(min, kAreaWidth - 4 * kAreaWidth);
    EXPECT_FLOAT_EQ(max, 0.0f);
}

TEST_F(ScrollAreaTest, InvisibleBarsAreClearAndTheDragZoneIsAtLeastTheBarsThickness)
{
    ScrollArea* pArea = makeArea();
    pArea->setScrollBarType(ScrollArea::kScrollBar_Invisible);
    EXPECT_EQ(pArea->getScrollBarInfo()->getOpacity(), 0);
    EXPECT_EQ(pArea->getScrollBaseInfo()->getOpacity(), 0);
    // An unknown type is ignored, and the one set before stays.
    pArea->setScrollBarType(7);
    EXPECT_EQ(pArea->getScrollBarType(), ScrollArea::kScrollBar_Invisible);
    // 2 would be narrower than the 6-point bar, so it is raised to 6.
    pArea->setDragTouchableWidth(2.0f);
    EXPECT_FLOAT_EQ(pArea->getDragTouchableWidth(), 6.0f);
    EXPECT_EQ(pArea->getScrollDragInfo()->getContentSize(), engine::Size(6, kAreaHeight - 2));
    // A width of 0 is not taken over but replaced by the default.
    pArea->setScrollBarWidth(0);
    EXPECT_EQ(pArea->getScrollBarWidth(), ScrollArea::kDefaultScrollBarWidth);
}

TEST_F(ScrollAreaTest, FocusCentresARowWithinTheLimits)
{
    ScrollArea* pArea = makeArea();
    const auto& rows = *pArea->getChildComponents();
    pArea->setFocus(rows[4].get());
    // Row 4's top is at 300 in the group; its centre goes to the area's centre.
    EXPECT_FLOAT_EQ(groupY(pArea), 500.0f - 300.0f + 25.0f + 150.0f);
    // Row 9 would need 450 + 25 + 150 = 625 to be centred, which is past the end, so the group
    // stops at 500.
    pArea->setFocus(rows[9].get());
    EXPECT_FLOAT_EQ(groupY(pArea), 500.0f);
    // Without a row the group stays where it is.
    pArea->setFocus(nullptr);
    EXPECT_FLOAT_EQ(groupY(pArea), 500.0f);
}

TEST_F(ScrollAreaTest, ClearingTheGroupDropsTheRowsAndGoesBackToTheStart)
{
    ScrollArea* pArea = makeArea();
    // Starting from 450 shows that clearing moves the group back and does not merely empty it.
    pArea->getGroup()->setPositionY(450.0f);
    EXPECT_TRUE(pArea->hasChildComponents());
    pArea->removeAllChildComponents();
    EXPECT_FALSE(pArea->hasChildComponents());
    EXPECT_FLOAT_EQ(groupY(pArea), kAreaHeight);
    EXPECT_EQ(pArea->getCurrentGroupSize(), engine::Size());
}

TEST_F(ScrollAreaTest, DraggingTheBarMovesTheGroupAlongItsRange)
{
    ScrollArea* pArea = makeArea();
    harness().step();
    const float bar = pArea->getScrollBarInfo()->getContentSize().height;
    const float free = kAreaHeight - 2 - bar;
    // The drag zone runs up the base, whose bottom is 1 point below the area's.
    const float bottom = kAreaY - 1 + bar * 0.5f;
    // x 290 is left of the bar image, which begins at 293: the drag zone is wider than the bar by
    // default. The touch alone moves the group to the middle of its range, with no move needed.
    harness().touchDown(0, engine::Vec2(290.0f, bottom + free * 0.5f));
    harness().step();
    EXPECT_TRUE(pArea->isDraging());
    EXPECT_NEAR(groupY(pArea), 400.0f, 1e-3f);
    // 40 points below the lowest place the group stops at its end, with no overshoot as in a
    // finger drag.
    harness().touchMove(0, engine::Vec2(290.0f, bottom - 40.0f));
    harness().step();
    EXPECT_FLOAT_EQ(groupY(pArea), 500.0f);
    harness().touchMove(0, engine::Vec2(290.0f, bottom + free));
    harness().step();
    EXPECT_FLOAT_EQ(groupY(pArea), kAreaHeight);
    harness().touchUp(0, engine::Vec2(290.0f, bottom + free));
    harness().step();
    EXPECT_FALSE(pArea->isDraging());
    // Letting go of the bar starts no glide.
    EXPECT_FLOAT_EQ(groupY(pArea), kAreaHeight);
}

TEST_F(ScrollAreaTest, AutoHidingBarsShowWhileTheGroupMovesAndFadeAtRest)
{
    ScrollArea* pArea = ScrollArea::create();
    pArea->setScrollBarType(ScrollArea::kScrollBar_AutoHide);
    pArea->setPosition(kAreaX, kAreaY);
    pArea->setContentSize(engine::Size(kAreaWidth, kAreaHeight));
    for (int row = 0; row < kRows; ++row) {
        pArea->addChildComponent(makeRow(row));
    }
    m_pRoot->addChildComponent(pArea);
    // With nothing moving, the bars fade out by themselves after the area is added.
    harness().runFor(ScrollArea::kBarFadeSeconds + 0.05);
    EXPECT_EQ(pArea->getScrollBarInfo()->getOpacity(), 0);
    harness().touchDown(0, engine::Vec2(200.0f, 200.0f));
    harness().step();
    harness().touchMove(0, engine::Vec2(200.0f, 220.0f));
    harness().step();
    // A single frame of movement brings both bars back to full opacity, without a fade in.
    EXPECT_EQ(pArea->getScrollBarInfo()->getOpacity(), 255);
    EXPECT_EQ(pArea->getScrollBaseInfo()->getOpacity(), 255);
    harness().touchUp(0, engine::Vec2(200.0f, 220.0f));
    // Gliding, the bars stay.
    harness().step(5);
    EXPECT_TRUE(pArea->isBarsActive());
    EXPECT_EQ(pArea->getScrollBarInfo()->getOpacity(), 255);
    // Long enough for the glide, which runs into the end at 500, the spring back from there and
    // the fade that follows.
    harness().runFor(4.0);
    EXPECT_FALSE(pArea->isBarsActive());
    EXPECT_EQ(pArea->getScrollBarInfo()->getOpacity(), 0);
    EXPECT_EQ(pArea->getScrollBaseInfo()->getOpacity(), 0);
}

TEST_F(ScrollAreaTest, AnInnerAreaThatScrollsLocksTheOuterOne)
{
    ScrollArea* pOuter = makeArea(0);
    ScrollArea* pInner = ScrollArea::create();
    pInner->setScrollDirection(ScrollArea::kScrollHorizontal);
    pInner->setGroupAlign(Group::kAlignHorizontal);
    pInner->setContentSize(engine::Size(kAreaWidth, kRowHeight));
    for (int column = 0; column < 4; ++column) {
        SolidColorRectangle* pCell = makeRow(column);
        // The inner area runs sideways, so its cells are held by the middle of their left edge
        // instead of the upper left corner.
        pCell->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        pInner->addChildComponent(pCell);
    }
    pInner->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    pOuter->addChildComponent(pInner);
    for (int row = 1; row < kRows; ++row) {
        pOuter->addChildComponent(makeRow(row));
    }
    harness().step();
    // The middle of the outer area's top row, which is the inner area: 400 - 25 = 375 in y.
    const engine::Vec2 start(250.0f, kAreaY + kAreaHeight - 25.0f);
    harness().touchDown(0, start);
    harness().step();
    EXPECT_EQ(pOuter->getSelectedChild(), pInner);
    // The move is purely sideways. The inner area scrolls by it and the outer one locks itself, so
    // its group stays at the start until the touch ends and the lock is released.
    harness().touchMove(0, start + engine::Vec2(-30.0f, 0.0f));
    harness().step();
    EXPECT_FLOAT_EQ(pInner->getGroup()->getPositionX(), -30.0f);
    EXPECT_FLOAT_EQ(groupY(pOuter), kAreaHeight);
    EXPECT_TRUE(pOuter->isScrollLock());
    harness().touchUp(0, start + engine::Vec2(-30.0f, 0.0f));
    harness().step();
    EXPECT_FALSE(pOuter->isScrollLock());
}

} // namespace
