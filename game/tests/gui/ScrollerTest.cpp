/*
 * Checks a virtual list: a Scroller measures the items of a data container, keeps row components
 * only for the items in view and recycles those that leave. Each test builds a scroller through
 * makeScroller, whose callbacks give item sizes and rows, then sends touches or calls and steps
 * the harness, since rows and scroll position are brought up to date frame by frame. Three shared
 * records tell the outcome: counts and names of made and reused rows, the touches that rows saw,
 * and the scroll events in order. Scroll positions grow down the list from 0 at the top, while row
 * positions are measured upwards from the view's bottom.
 */
#include "PictureFixture.h"
#include "TouchProbe.h"

#include "base/object/CCMakeShared.h"
#include "gui/GUIEvent.h"
#include "gui/GUIType.h"
#include "gui/Image9Slice.h"
#include "gui/ScrollBar.h"
#include "gui/Scroller.h"
#include "gui/StlScrollDataContainer.h"

#include "engine/loop/Director.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using jqv::gui::Component;
using jqv::gui::EventArgs;
using jqv::gui::Scroller;
using ::testing::ElementsAre;
using Items = jqv::StlScrollDataContainer<std::vector<float>>;

// A 200 x 300 scroller at (100, 100) in world space; rows are touch probes as high as their item.
constexpr float kViewX = 100.0f;
constexpr float kViewY = 100.0f;
constexpr float kViewWidth = 200.0f;
constexpr float kViewHeight = 300.0f;
// Six rows of this height fill the view exactly; a view that starts partway through a row meets
// seven.
constexpr float kRowHeight = 50.0f;

// Names the scroll events it is told of.
class ScrollEventRecorder : public engine::Ref {
public:
    static ScrollEventRecorder* create() { return engine::finishCreate(new ScrollEventRecorder(), true); }
    void onEvent(Component*, EventArgs* pArgs)
    {
        switch (pArgs->eventType) {
        case jqv::gui::kEvent_StartScrollOperation:
            events.push_back("start");
            break;
        case jqv::gui::kEvent_EndScrollOperation:
            events.push_back("end");
            break;
        case jqv::gui::kEvent_ScrollEnd:
            events.push_back("scrollEnd");
            break;
        case jqv::gui::kEvent_ScrollStopTop:
            events.push_back("stopTop");
            break;
        case jqv::gui::kEvent_ScrollStopBottom:
            events.push_back("stopBottom");
            break;
        case jqv::gui::kEvent_ScrollOverTop:
            events.push_back("overTop");
            break;
        case jqv::gui::kEvent_ScrollOverBottom:
            events.push_back("overBottom");
            break;
        // An event without a name here is recorded by its number, so an unexpected one still fails
        // an exact comparison.
        default:
            events.push_back(std::to_string(pArgs->eventType));
        }
    }
    std::vector<std::string> events;
};

constexpr int kScrollEvents = jqv::gui::kEvent_StartScrollOperation | jqv::gui::kEvent_EndScrollOperation |
                              jqv::gui::kEvent_ScrollEnd | jqv::gui::kEvent_ScrollStopTop |
                              jqv::gui::kEvent_ScrollStopBottom | jqv::gui::kEvent_ScrollOverTop |
                              jqv::gui::kEvent_ScrollOverBottom;

class ScrollerTest : public PictureFixture {
protected:
    ScrollerTest()
    {
        startWith(resourcetest::StorageContents()
                      .file(jqv::gui::ScrollBar::kDefaultSliderImagePath,
                            png(3, 3, engine::Color4B(90, 90, 90, 255)))
                      .file(jqv::gui::ScrollBar::kDefaultTrackImagePath,
                            png(3, 3, engine::Color4B(40, 40, 40, 255))));
        // At 160 dpi a point is 25.4 / 160 = 0.159 mm, which fixes the finger travel that counts
        // as a drag at about 9.4 points.
        engine::Director::getInstance().getView().setDpi(160.0f);
        m_pRoot = addRoot();
    }

    // A scroller over `count` items of the given heights (kRowHeight when none are given).
    Scroller* makeScroller(std::size_t count, std::vector<float> heights = {})
    {
        // When heights are given, their number decides the item count and `count` is not used.
        if (heights.empty()) {
            heights.assign(count, kRowHeight);
        }
        Scroller* pScroller = Scroller::create();
        pScroller->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        pScroller->setPosition(kViewX, kViewY);
        pScroller->setContentSize(engine::Size(kViewWidth, kViewHeight));
        pScroller->setCalculateContentSizeFunc(
            [](const engine::Vec2& position, Scroller::DataContainerPtr& pData, std::uint32_t index) {
                // The cast relies on the container being the Items set below; another container
                // type needs other callbacks.
                const auto& items = static_cast<Items&>(*pData).data;
                return engine::Rect(position, engine::Size(kViewWidth, items[index]));
            });
        pScroller->setCreateRenderComponentFunc([this](Scroller::ComponentPtr& pRecycled,
                                                       Scroller::DataContainerPtr& pData,
                                                       std::uint32_t index) {
            return makeRow(pRecycled, static_cast<Items&>(*pData).data[index], index);
        });
        // The fixture shares the container with the scroller, so a test can change the data behind
        // a live list.
        m_pItems = std::make_shared<Items>(std::move(heights));
        pScroller->setDataContainer(m_pItems);
        pScroller->addEventHandlers(m_pEvents.get(),
                                    static_cast<Component::EventAction>(&ScrollEventRecorder::onEvent),
                                    kScrollEvents, nullptr);
        m_pRoot->addChildComponent(pScroller);
        return pScroller;
    }

    Scroller::ComponentPtr makeRow(Scroller::ComponentPtr& pRecycled, float height, std::uint32_t index)
    {
        Scroller::ComponentPtr pRow = pRecycled;
        // A recycled row still bears the name of the item it last showed, so it is noted before
        // the renaming below. That makes m_reused a list of old indices in the order the pool
        // handed them out.
        if (pRow) {
            m_reused.push_back(pRow->getName());
        } else {
            ++m_made;
            pRow = jqv::cc_make_shared<Component>(TouchProbe::create("row", m_pTouches));
            pRow->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        }
        // Name, tag and size are set on new and recycled rows alike, since a recycled one carries
        // those of another item.
        pRow->setName("row" + std::to_string(index));
        pRow->setTag(static_cast<int>(index));
        pRow->setContentSize(engine::Size(kViewWidth, height));
        return pRow;
    }

    static std::vector<int> rowIndices(const Scroller* pScroller)
    {
        std::vector<int> indices;
        for (const auto& row : pScroller->getRows()) {
            indices.push_back(row.first);
        }
        return indices;
    }

    static float scrollY(const Scroller* pScroller) { return pScroller->getScrollPosition().y; }

    // What reached the rows that took a touch (the rows that refused it left out).
    std::vector<std::string> rowTouches() const
    {
        std::vector<std::string> touches;
        std::copy_if(m_pTouches->begin(), m_pTouches->end(), std::back_inserter(touches),
                     [](const std::string& touch) { return touch.find("refused") == std::string::npos; });
        return touches;
    }

    // A finger at `y` points above the scroller's bottom edge.
    static engine::Vec2 at(float y) { return engine::Vec2(kViewX + 50.0f, kViewY + y); }

    Component* m_pRoot = nullptr;
    std::shared_ptr<Items> m_pItems;
    // Counts rows built from nothing; it stays still while the pool can supply them.
    int m_made = 0;
    std::vector<std::string> m_reused;
    // One log is shared by all the probes, so the touches of different rows appear in the order
    // they came.
    TouchProbe::Log m_pTouches = std::make_shared<std::vector<std::string>>();
    engine::RefPtr<ScrollEventRecorder> m_pEvents =
        engine::RefPtr<ScrollEventRecorder>(ScrollEventRecorder::create());
};

TEST_F(ScrollerTest, AnEmptySourceHasNoRowsAndAFullBar)
{
    Scroller* pScroller = makeScroller(0);
    harness().step(2);
    EXPECT_EQ(pScroller->getGUIType(), jqv::gui::kGUI_Scroller);
    EXPECT_TRUE(pScroller->getRows().empty());
    EXPECT_EQ(pScroller->getScrollableSize(), engine::Size());
    // With nothing to scroll, the slider fills the track and its position ratio is 0.
    EXPECT_FLOAT_EQ(pScroller->getScrollBar()->getSliderPositionRatio(), 0.0f);
    EXPECT_FLOAT_EQ(pScroller->getScrollBar()->getSliderLengthRatio(), 1.0f);
}

TEST_F(ScrollerTest, ItemsAreMeasuredOnceWithTheGapAndOnlyVisibleRowsAreMade)
{
    Scroller* pScroller = makeScroller(20);
    pScroller->setGap(10.0f);
    harness().step();
    // The gap counts between items and not after the last one: 20 * 60 - 10 = 1190. Item 3
    // therefore starts at 3 * 60 = 180.
    EXPECT_EQ(pScroller->getScrollableSize(), engine::Size(kViewWidth, 20 * 60 - 10));
    EXPECT_EQ(pScroller->getItemRects()[3], engine::Rect(0, 180, kViewWidth, kRowHeight));
    // Rows 0 to 4 meet the 300-point view; row 5 begins at 300.
    EXPECT_THAT(rowIndices(pScroller), ElementsAre(0, 1, 2, 3, 4));
    // A row's y is the view height less its item's top and its own height: 300 - 0 - 50 = 250 for
    // row 0, and 300 - 240 - 50 = 10 for row 4.
    EXPECT_EQ(pScroller->getRows()[0].second->getPosition(), engine::Vec2(0, 250));
    EXPECT_EQ(pScroller->getRows()[4].second->getPosition(), engine::Vec2(0, 10));
    EXPECT_FLOAT_EQ(pScroller->getScrollBar()->getSliderLengthRatio(), kViewHeight / 1190.0f);
    // The bar's ratio runs against the scroll position: 1 is the top of the list and 0 its end.
    EXPECT_FLOAT_EQ(pScroller->getScrollBar()->getSliderPositionRatio(), 1.0f);
}

TEST_F(ScrollerTest, RowsLeavingTheViewAreReusedForRowsComingIn)
{
    Scroller* pScroller = makeScroller(20);
    harness().step();
    ASSERT_EQ(m_made, 6);
    // The view now spans 125 to 425, from row 2 (100 to 150) to row 8 (400 to 450). Rows 0 and 1
    // go to the pool and three rows come in, so a seventh has to be made.
    pScroller->setScrollPosition(engine::Vec2(0, 125));
    harness().step();
    EXPECT_THAT(rowIndices(pScroller), ElementsAre(2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(m_reused, ElementsAre("row0", "row1"));
    EXPECT_EQ(pScroller->getRows()[0].second->getPosition(), engine::Vec2(0, 300 - (100 - 125) - 50));
    m_reused.clear();
    // Back at the top, rows 6, 7 and 8 leave and only 0 and 1 come in. The pool hands out its
    // oldest first, which leaves the former row 8 waiting there.
    pScroller->setScrollPosition(engine::Vec2(0, 0));
    harness().step();
    EXPECT_THAT(rowIndices(pScroller), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(m_reused, ElementsAre("row6", "row7"));
    EXPECT_EQ(m_made, 7);
    EXPECT_EQ(pScroller->getRecycledCount(), 1u);
}

TEST_F(ScrollerTest, InvalidatingSendsEveryRowToThePoolOldestFirst)
{
    Scroller* pScroller = makeScroller(4);
    harness().step();
    pScroller->invalidateContainer();
    harness().step();
    EXPECT_THAT(m_reused, ElementsAre("row0", "row1", "row2", "row3"));
    // All four rows come back from the pool, so the count does not rise.
    EXPECT_EQ(m_made, 4);
}

TEST_F(ScrollerTest, AChangedSourceIsMeasuredAgainAndKeepsItsRows)
{
    Scroller* pScroller = makeScroller(4);
    harness().step();
    m_pItems->data.push_back(80.0f);
    // The flag is what tells the scroller of the new item. Asking for the size is enough to
    // measure again, 4 * 50 + 80 = 280, and to clear the flag, with no frame in between.
    m_pItems->setChanged(true);
    EXPECT_EQ(pScroller->getScrollableSize(), engine::Size(kViewWidth, 280));
    EXPECT_FALSE(m_pItems->isChanged());
    harness().step();
    EXPECT_THAT(rowIndices(pScroller), ElementsAre(0, 1, 2, 3, 4));
    // The four rows in view stay in use; only the fifth is new.
    EXPECT_TRUE(m_reused.empty());
}

TEST_F(ScrollerTest, AShortListSitsAtTheTopOrWithItsStartLocationAtTheBottom)
{
    Scroller* pScroller = makeScroller(2);
    harness().step();
    // From the top, row 1 lies at 300 - 50 - 50 = 200. With the bottom as start location the 100
    // points of rows rest on the lower edge, still in the same order.
    EXPECT_EQ(pScroller->getRows()[1].second->getPosition(), engine::Vec2(0, 200));
    pScroller->setScrollingStartLocation(Scroller::kStartLocationBottom);
    harness().step();
    EXPECT_EQ(pScroller->getRows()[0].second->getPosition(), engine::Vec2(0, 50));
    EXPECT_EQ(pScroller->getRows()[1].second->getPosition(), engine::Vec2(0, 0));
}

TEST_F(ScrollerTest, AMoveBelowOneAndAHalfMillimetresLeavesTheTouchWithTheRow)
{
    Scroller* pScroller = makeScroller(20);
    harness().step();
    // 160 dpi: 9 points are 1.43 mm.
    harness().touchDown(0, at(275));
    harness().touchMove(0, at(284));
    harness().touchUp(0, at(284));
    harness().step();
    EXPECT_THAT(rowTouches(), ElementsAre("row0 began", "row0 moved", "row0 ended"));
    EXPECT_FLOAT_EQ(scrollY(pScroller), 0.0f);
    // The end event is sent on release even though no scroll was started.
    EXPECT_THAT(m_pEvents->events, ElementsAre("end"));
}

TEST_F(ScrollerTest, ADragFollowsTheFingerAndCancelsTheRow)
{
    Scroller* pScroller = makeScroller(20);
    harness().step();
    harness().touchDown(0, at(100));
    harness().step();
    // 20 points are about 3.2 mm and so past the drag limit. The row, which has already seen the
    // touch begin, gets a cancel in place of the move.
    harness().touchMove(0, at(120));
    harness().step();
    EXPECT_TRUE(pScroller->isScrolling());
    EXPECT_FLOAT_EQ(scrollY(pScroller), 20.0f);
    // The move that starts the drag does not move the last touch point: the next one counts from the start.
    harness().touchMove(0, at(130));
    harness().step();
    EXPECT_FLOAT_EQ(scrollY(pScroller), 50.0f);
    harness().touchMove(0, at(140));
    harness().step();
    EXPECT_FLOAT_EQ(scrollY(pScroller), 60.0f);
    EXPECT_THAT(rowTouches(), ElementsAre("row4 began", "row4 cancelled"));
    EXPECT_THAT(m_pEvents->events, ElementsAre("start"));
}

TEST_F(ScrollerTest, PulledPastTheTopItResistsThenSpringsBackAndStops)
{
    Scroller* pScroller = makeScroller(20);
    harness().step();
    harness().touchDown(0, at(200));
    harness().step();
    // The movement that starts the drag counts in full, even though it leaves the range.
    harness().touchMove(0, at(180));
    harness().step();
    EXPECT_FLOAT_EQ(scrollY(pScroller), -20.0f);
    // Each movement that would leave the range counts 30 %.
    harness().touchMove(0, at(160));
    harness().step();
    EXPECT_FLOAT_EQ(scrollY(pScroller), -20.0f - 40.0f * 0.3f);
    harness().touchMove(0, at(140));
    harness().step();
    float y = -32.0f - 20.0f * 0.3f;
    EXPECT_FLOAT_EQ(scrollY(pScroller), y);
    harness().touchUp(0, at(140));
    harness().step();
    // Out of range the release gives no speed; the step pulls back by a fifth of the distance.
    EXPECT_FLOAT_EQ(scrollY(pScroller), y);
    EXPECT_FLOAT_EQ(pScroller->getVelocity().y, -y * Scroller::kPullBackRate);
    EXPECT_THAT(m_pEvents->events, ElementsAre("start", "end", "overTop"));
    // Each frame takes away a fifth of what is left: -38, then -30.4, then -24.32.
    for (int frame = 0; frame < 5; ++frame) {
        harness().step();
        y *= 1.0f - Scroller::kPullBackRate;
        ASSERT_NEAR(scrollY(pScroller), y, 1e-3f) << frame;
    }
    harness().runFor(2.0);
    EXPECT_NEAR(scrollY(pScroller), 0.0f, 0.05f);
    // The end of the movement is reported first and the edge it came to rest at second.
    EXPECT_THAT(m_pEvents->events, ElementsAre("start", "end", "overTop", "scrollEnd", "stopTop"));
}

TEST_F(ScrollerTest, AFlingGlidesWithFrictionAndEndsAtRest)
{
    // 40 rows are 2000 points high, which leaves a range of 1700, room enough for the glide to die
    // out before the end.
    Scroller* pScroller = makeScroller(40);
    harness().step();
    harness().touchDown(0, at(50));
    harness().step();
    for (float y : {70.0f, 90.0f, 110.0f, 130.0f}) {
        harness().touchMove(0, at(y));
        harness().step();
    }
    harness().touchUp(0, at(130));
    harness().step();
    float velocity = pScroller->getVelocity().y;
    // The friction is the fast one while the speed is above 15 % of the release speed.
    ASSERT_GT(velocity, 3.0f);
    float y = scrollY(pScroller);
    for (int frame = 0; frame < 10; ++frame) {
        harness().step();
        // The position moves by the speed first and friction lowers the speed after, so the order
        // of these two lines matters to the expected values.
        y += velocity;
        velocity *= Scroller::kFastFriction;
        ASSERT_NEAR(scrollY(pScroller), y, 1e-2f) << frame;
    }
    harness().runFor(3.0);
    EXPECT_FLOAT_EQ(pScroller->getVelocity().y, 0.0f);
    EXPECT_FALSE(pScroller->isScrolling());
    // No stop event follows, because the list came to rest between its edges.
    EXPECT_THAT(m_pEvents->events, ElementsAre("start", "end", "scrollEnd"));
}

TEST_F(ScrollerTest, AFingerHeldStillForMoreThanTwoHundredMillisecondsReleasesWithoutSpeed)
{
    Scroller* pScroller = makeScroller(40);
    harness().step();
    // A quick release gives the list speed; this shows that the stillness checked below comes from
    // the pause.
    harness().drag(at(50), at(130), 4);
    ASSERT_GT(pScroller->getVelocity().y, 0.0f);
    // The glide has to die out first, or the next touch would merely stop it and not begin a drag.
    harness().runFor(3.0);
    harness().touchDown(0, at(50));
    harness().step();
    harness().touchMove(0, at(90));
    harness().step();
    harness().runFor(0.25);
    // Read after the pause, so any movement from the release onwards shows up as a difference.
    const float held = scrollY(pScroller);
    harness().touchUp(0, at(90));
    harness().step(3);
    EXPECT_FLOAT_EQ(pScroller->getVelocity().y, 0.0f);
    EXPECT_FLOAT_EQ(scrollY(pScroller), held);
}

TEST_F(ScrollerTest, ATouchStopsACoastingListAndTheRowsDoNotSeeIt)
{
    Scroller* pScroller = makeScroller(40);
    harness().step();
    harness().drag(at(50), at(130), 4);
    // The drag itself reached a row, so its entries are cleared to leave only what the stopping
    // touch adds.
    m_pTouches->clear();
    harness().touchDown(0, at(200));
    harness().step();
    const float held = scrollY(pScroller);
    harness().step(3);
    EXPECT_FLOAT_EQ(scrollY(pScroller), held);
    EXPECT_TRUE(m_pTouches->empty());
}

TEST_F(ScrollerTest, ASecondFingerIsTakenButNeitherScrollsNorReachesTheRows)
{
    Scroller* pScroller = makeScroller(20);
    harness().step();
    harness().touchDown(1, at(200));
    harness().step();
    // 60 points would be well past the drag limit for touch 0; with id 1 nothing scrolls, though
    // the release still sends the end event.
    harness().touchMove(1, at(260));
    harness().step();
    EXPECT_FLOAT_EQ(scrollY(pScroller), 0.0f);
    harness().touchUp(1, at(260));
    harness().step();
    EXPECT_TRUE(m_pTouches->empty());
    EXPECT_THAT(m_pEvents->events, ElementsAre("end"));
}

TEST_F(ScrollerTest, FocusingBeyondTheLastItemGoesToTheLastWithinTheRange)
{
    Scroller* pScroller = makeScroller(20);
    harness().step();
    // Index 99 becomes the last item, 19, whose top is at 950. The range ends at 1000 - 300 = 700,
    // so that is where the list goes.
    pScroller->setFocusIndex(99, 0.0f);
    // Even with no duration the jump waits for the next frame, and the state shows it as pending
    // until then.
    EXPECT_EQ(pScroller->getState(), Scroller::kState_Focusing);
    harness().step();
    EXPECT_FLOAT_EQ(scrollY(pScroller), 1000.0f - kViewHeight);
    EXPECT_EQ(pScroller->getState(), Scroller::kState_Free);

    pScroller->setFocusIndex(4, 0.5f);
    harness().step();
    // The first frame covers 55 % of the way from 700 to 200: 315 + 110 = 425.
    EXPECT_FLOAT_EQ(scrollY(pScroller), 700.0f * 0.45f + 200.0f * 0.55f);
    harness().runFor(1.0);
    EXPECT_FLOAT_EQ(scrollY(pScroller), 200.0f);
    // The view spans 200 to 500; row 10 begins just at its lower edge and is left out.
    EXPECT_THAT(rowIndices(pScroller), ElementsAre(4, 5, 6, 7, 8, 9));
}

TEST_F(ScrollerTest, DraggingTheBarScrollsTheList)
{
    Scroller* pScroller = makeScroller(20);
    harness().step(2);
    // The bar is 10 wide at the right edge, its slider a tenth... of 300 long: 90 points.
    const float slider = pScroller->getScrollBar()->getSlider()->getContentSize().height;
    // The finger lands half a slider, 45 points, above the bottom of the bar. That is ratio 0, so
    // the press alone takes the list to its end at 700.
    harness().touchDown(0, engine::Vec2(kViewX + kViewWidth - 5, kViewY + slider * 0.5f));
    harness().step();
    EXPECT_EQ(pScroller->getState(), Scroller::kState_BarDragging);
    EXPECT_FLOAT_EQ(scrollY(pScroller), 700.0f);
    // At height 150 the ratio is (150 - 45) / 210 = 0.5, and half of the 700-point range is 350.
    harness().touchMove(0, engine::Vec2(kViewX + kViewWidth - 5, kViewY + kViewHeight * 0.5f));
    harness().step();
    EXPECT_FLOAT_EQ(scrollY(pScroller), 350.0f);
    harness().touchUp(0, engine::Vec2(kViewX + kViewWidth - 5, kViewY + kViewHeight * 0.5f));
    harness().step();
    EXPECT_EQ(pScroller->getState(), Scroller::kState_Free);
    EXPECT_THAT(m_pEvents->events, ElementsAre("start", "end"));
}

TEST_F(ScrollerTest, ARowFunctionGivingNothingIsLoggedAndLeavesTheItemWithoutARow)
{
    Scroller* pScroller = makeScroller(3);
    // This replaces the function set by makeScroller before the first frame, so no row has yet
    // been made by the old one.
    pScroller->setCreateRenderComponentFunc(
        [this](Scroller::ComponentPtr& pRecycled, Scroller::DataContainerPtr& pData, std::uint32_t index) {
            return index == 1 ? Scroller::ComponentPtr() : makeRow(pRecycled, kRowHeight, index);
        });
    harness().step();
    // A null row leaves a hole: the items after it still get their rows.
    EXPECT_THAT(rowIndices(pScroller), ElementsAre(0, 2));
    EXPECT_TRUE(log().contains(Scroller::kFactoryReturnedNull));
}

TEST_F(ScrollerTest, ATenThousandRowListMakesOnlyTheVisibleRowsWhileItScrolls)
{
    Scroller* pScroller = makeScroller(10000);
    harness().step();
    EXPECT_EQ(pScroller->getScrollableSize().height, 10000 * kRowHeight);
    EXPECT_EQ(m_made, 6);
    for (int fling = 0; fling < 5; ++fling) {
        harness().drag(at(20), at(280), 4);
        for (int frame = 0; frame < 60; ++frame) {
            harness().step();
            // A 300-point view can meet at most seven 50-point rows, however far the list has
            // moved.
            ASSERT_LE(pScroller->getRows().size(), 7u);
            ASSERT_LE(pScroller->getChildComponents()->size(), 8u);
        }
    }
    EXPECT_GT(scrollY(pScroller), 1000.0f);
    EXPECT_LE(m_made, 7);
    const auto& first = pScroller->getRows().front();
    // The first row is the item that holds the scroll position: 1234 / 50 = 24.68 would give row
    // 24.
    EXPECT_EQ(first.first, static_cast<int>(scrollY(pScroller) / kRowHeight));
    pScroller->setFocusIndex(9999, 0.0f);
    harness().step(2);
    EXPECT_EQ(pScroller->getRows().back().first, 9999);
    // A jump across thousands of items still draws on the pool, so no further rows are made.
    EXPECT_LE(m_made, 7);
}

} // namespace
